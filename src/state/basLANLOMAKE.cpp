/*
 * Turns the crop plan of the current parcel into a summary row and a plan text, and keeps the
 * summary rows, the plan index and the used manure in step. An update routine builds the row,
 * stores it through kirjoitaRivi, which also rebooks the manure, and composes the text from the
 * plan records. It leaves the index alone, so the row number and text it gives back have to be
 * passed on to KirjaaSuunnitelmaHakemistoon. Removal goes the other way, from the index entry to
 * the row and its manure, and renumbers the entries behind it. The area total reaches the rows
 * through the index, so it depends on those row numbers being right.
 */
#include "state/basLANLOMAKE.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "state/GLOBAL.h"

#include <optional>

namespace basLANLOMAKE {

namespace {

const QString lantavirhe = "Virhe lannan kokonaismäärissä. Muisti voi olla lopussa.";
// The closing full stop matters: the cereal, grass and berry texts look for it at their end to
// decide whether the unit kg/ha still has to be added.
const QString eiVakilannoitetta = " Ei väkil.";

// Strips blanks from the end alone; blanks at the front of a name stay, unlike with trimmed().
QString ilmanLoppuvalilyonteja(QString teksti)
{
    while (teksti.endsWith(u' '))
        teksti.chop(1);
    return teksti;
}

// The seed varieties are fixed texts of 40 characters wherever they are kept.
QString lajikkeenaKiintea(const QString& lajike)
{
    // The last argument makes leftJustified cut as well as pad: a variety of 45 characters loses
    // its last 5, one of 10 gains 30 blanks.
    return lajike.leftJustified(40, u' ', true);
}

// A fertiliser as the plan text names it: its name and its rate in kg/ha,
// " 450" or " 12.5". An index outside the list names nothing.
QString lannoiteJaMaara(const LannoiteTaulukkoTyyppi& taulukko, qint16 indeksi, float kgHa)
{
    // The name stays empty for an index outside the table, but the blank and the rate still
    // follow. Index 0 is inside the table, so the callers test for an index above 0 before they
    // come here.
    QString nimi;
    if (indeksi >= 0 && indeksi < taulukko.size())
        nimi = ilmanLoppuvalilyonteja(taulukko[indeksi].nimi);
    return nimi + " " + common::Str(kgHa).trimmed();
}

// Follows the manure flag of the plan, not whether any spreading exists. The two blanks in front
// set the manure apart from the fertiliser part.
QString lannanSelite(const GLOBAL::State& tila, qint16 lannanKaytto)
{
    // Each type by its whole name, as the crop form shows it.
    return lannanKaytto > 0 ? "  " + tila.colLohkonLannat.LannanCaption(tila.LantalajiTaulukko) : QString();
}

// What every group's row takes alike: the parcel, its area, the manure and seed
// flags of its plan, the seed batches and the trace fertilisers.
template <typename Tietue>
void taytaPerusosa(YhteenvetoRivi& rivi, qint32 keyLohko, const Tietue& tietue, const GLOBAL::State& tila)
{
    // The key comes from the caller but the area and the seed come from the current parcel, so
    // LohkoTietue and SiemenTietue must already hold the parcel keyLohko when an update routine is
    // called.
    rivi.keyLohko = keyLohko;
    rivi.Pala = tila.LohkoTietue.Pala;
    rivi.lannanKaytto = tietue.lannanKaytto;
    rivi.siemenenKaytto = tietue.siemenenKaytto;
    const SiemenTietue& siemen = tila.SiemenTietue;
    // Padding gives an empty variety the same 40 blanks as a fresh row has, so rows compare equal
    // whether the variety was never set or set to nothing.
    rivi.lajike0 = lajikkeenaKiintea(siemen.lajike0);
    rivi.yhteensa0 = siemen.yhteensa0;
    rivi.lajike1 = lajikkeenaKiintea(siemen.lajike1);
    rivi.yhteensa1 = siemen.yhteensa1;
    rivi.BLanNimi = tietue.BLanNimi;
    rivi.BLanKg = tietue.BLanKg;
    rivi.CuLanNimi = tietue.CuLanNimi;
    rivi.CuLanKg = tietue.CuLanKg;
    rivi.ZnLanNimi = tietue.ZnLanNimi;
    rivi.ZnLanKg = tietue.ZnLanKg;
    rivi.MnLanNimi = tietue.MnLanNimi;
    rivi.MnLanKg = tietue.MnLanKg;
    rivi.MgLanNimi = tietue.MgLanNimi;
    rivi.MgLanKg = tietue.MgLanKg;
}

// The four fertiliser lines of a grass or berry plan, and the round the fourth is for.
template <typename Rivi, typename Tietue> void kopioiNeljaLannoitetta(Rivi& rivi, const Tietue& tietue)
{
    rivi.lan1Ind = tietue.lan1Ind;
    rivi.lan1Kg = tietue.lan1Kg;
    rivi.lan2Ind = tietue.lan2Ind;
    rivi.lan2Kg = tietue.lan2Kg;
    rivi.lan3Ind = tietue.lan3Ind;
    rivi.lan3Kg = tietue.lan3Kg;
    rivi.lan4Ind = tietue.lan4Ind;
    rivi.lan4Kg = tietue.lan4Kg;
    rivi.lan4Kerralle = tietue.lan4Kerralle;
}

// The parcel's row from 1 upwards, 0 when it has none.
template <typename Rivi> qsizetype etsiRivi(const QList<Rivi>& yhteenveto, qint32 keyLohko)
{
    // Starts at 1 because element 0 is a filler whose key is 0; that also leaves 0 free to mean
    // that nothing was found. An empty list gives 0 too.
    for (qsizetype i = 1; i < yhteenveto.size(); ++i) {
        if (yhteenveto[i].keyLohko == keyLohko)
            return i;
    }
    return 0;
}

// Writes the row over the parcel's old one or after the last, and moves the
// parcel's manure use from the old plan to the new one. The row number written.
template <typename Rivi> qint16 kirjoitaRivi(QList<Rivi>& yhteenveto, const Rivi& uusi, GLOBAL::State& tila)
{
    // The filler has to be in place before the first real row, which then gets number 1; as row 0
    // the searches would pass over it.
    if (yhteenveto.isEmpty())
        yhteenveto.append(Rivi{});
    qsizetype rivi = etsiRivi(yhteenveto, uusi.keyLohko);
    // The old row tells whether manure was booked, so this is read before the row is overwritten.
    // It also has to come before the new booking, because PoistaLohkonLannat removes every entry
    // of the parcel and would take the new ones with it.
    if (rivi > 0 && yhteenveto[rivi].lannanKaytto > 0)
        tila.colKaytetytLannat.PoistaLohkonLannat(uusi.keyLohko);
    // A failed booking is reported but does not stop the update: the row is still written with its
    // manure flag set, and the spreadings booked before the failure stay. The flag lets the next
    // update or removal clear them.
    if (uusi.lannanKaytto > 0 &&
        !tila.colKaytetytLannat.LisaaLohkonLannat(tila.colLohkonLannat, uusi.keyLohko, tila.LohkoTietue.Pala))
        common::show(lantavirhe);
    if (rivi > 0) {
        yhteenveto[rivi] = uusi;
    } else {
        yhteenveto.append(uusi);
        rivi = yhteenveto.size() - 1;
    }
    return qint16(rivi);
}

// Fertilisers 1 to 4 of a grass or berry plan end in " / "; the last "/ " goes
// and a rate gets its unit, unless the text ends in " Ei väkil. ".
QString paataLannoitukset(QString teksti)
{
    // Relies on the text ending in " / ", which holds because ensimmainenLannoite adds an item
    // even when no fertiliser is chosen. What the last item is decides on the unit: "A 450 / 200 /
    // " gets it, while a text whose last item is " Ei väkil. / " does not.
    teksti.chop(2);
    if (!teksti.endsWith(". "))
        teksti += " kg/ha.";
    return teksti;
}

// Names the round before the fertiliser: round 2 with 100 kg of a fertiliser A gives "+ 2:lle A
// 100 / ". Without a fourth fertiliser the text is empty, so nothing is said about it.
template <typename Tietue> QString lisalannoite(const Tietue& tietue, const LannoiteTaulukkoTyyppi& taulukko)
{
    if (tietue.lan4Ind <= 0)
        return {};
    return "+ " + QString::number(tietue.lan4Kerralle) + ":lle " +
           lannoiteJaMaara(taulukko, tietue.lan4Ind, tietue.lan4Kg) + " / ";
}

// Unlike the later items this one is never left out, so the fertiliser part of a grass or berry
// text cannot be empty.
template <typename Tietue> QString ensimmainenLannoite(const Tietue& tietue, const LannoiteTaulukkoTyyppi& taulukko)
{
    if (tietue.lan1Ind > 0)
        return lannoiteJaMaara(taulukko, tietue.lan1Ind, tietue.lan1Kg) + " / ";
    return eiVakilannoitetta + " / ";
}

QString viljanTeksti(const GLOBAL::State& tila)
{
    const ViljaTietue& v = tila.ViljaTietue;
    const LannoiteTaulukkoTyyppi& taulukko = tila.LannoiteTaulukko;
    // The crop's name is looked up in the list by its 0-based number, while the summary row takes
    // txtKasvilaji from the plan. A number outside the list leaves the name empty.
    const QString kasvi =
        v.KasviList >= 0 && v.KasviList < tila.Viljakasvit.size() ? tila.Viljakasvit[v.KasviList] : QString();
    QString teksti = kasvi + " " + tila.SiemenTietue.lajike0.trimmed() + ". |";
    teksti += v.lanInd > 0 ? lannoiteJaMaara(taulukko, v.lanInd, v.lanKg) : eiVakilannoitetta;
    // An autumn-sown crop states its autumn fertiliser even when there is none, as "/ Ei väkil.";
    // for another crop the second part appears just when a fertiliser is chosen.
    if (v.syysvilja != 0)
        teksti +=
            v.syysvilInd > 0 ? "/ " + lannoiteJaMaara(taulukko, v.syysvilInd, v.syysvilKg) : "/" + eiVakilannoitetta;
    else if (v.syysvilInd > 0)
        teksti += "/ " + lannoiteJaMaara(taulukko, v.syysvilInd, v.syysvilKg);
    // One unit closes the whole text and the last part decides: "A 450/ B 100" becomes "A 450/ B
    // 100 kg/ha.", but "A 450/ Ei väkil." already ends in a full stop and stays as it is.
    if (!teksti.endsWith(u'.'))
        teksti += " kg/ha.";
    return teksti + lannanSelite(tila, v.lannanKaytto);
}

QString nurmenTeksti(const GLOBAL::State& tila)
{
    const NurmiTietue& n = tila.NurmiTietue;
    const LannoiteTaulukkoTyyppi& taulukko = tila.LannoiteTaulukko;
    QString teksti;
    // Any mode other than 0 and 1 is written as hay.
    switch (n.optTuotantomuoto) {
    case 0:
        teksti = "S.rehu. |";
        break;
    case 1:
        teksti = "Laidun. |";
        break;
    default:
        teksti = "K.heinä. |";
    }
    teksti += ensimmainenLannoite(n, taulukko);
    // A ley being established is fertilised for its later cuts whatever the cuts say.
    const bool perustetaan = n.iPerustaminenSyksylla > 0 || n.iPerustaminenKesalla > 0;
    // With no establishment, korjuukerrat 0 gives one item, 1 gives two and 2 gives three, and a
    // missing fertiliser is then named as missing. Establishment adds the second and third
    // fertilisers that are chosen, but does not by itself call for a missing one to be named.
    if ((n.korjuukerrat > 0 || perustetaan) && n.lan2Ind > 0)
        teksti += lannoiteJaMaara(taulukko, n.lan2Ind, n.lan2Kg) + " / ";
    else if (n.korjuukerrat > 0)
        teksti += eiVakilannoitetta + " / ";
    if ((n.korjuukerrat == 2 || perustetaan) && n.lan3Ind > 0)
        teksti += lannoiteJaMaara(taulukko, n.lan3Ind, n.lan3Kg) + " / ";
    else if (n.korjuukerrat == 2)
        teksti += eiVakilannoitetta + " / ";
    // The supplementary fertiliser depends on its own index alone, not on korjuukerrat.
    teksti += lisalannoite(n, taulukko);
    return paataLannoitukset(teksti) + lannanSelite(tila, n.lannanKaytto);
}

QString muunKasvinTeksti(const GLOBAL::State& tila)
{
    const MuutTietue& m = tila.MuutTietue;
    const LannoiteTaulukkoTyyppi& taulukko = tila.LannoiteTaulukko;
    QString teksti = m.txtKasvilaji + " " + tila.SiemenTietue.lajike0.trimmed() + ". |";
    // Each rate carries its own unit here, so paataLannoitukset is not used: 300 kg of A and 50 kg
    // of B give "A 300 kg/ha. B 50 kg/ha".
    teksti += m.lanInd > 0 ? lannoiteJaMaara(taulukko, m.lanInd, m.lanKg) + " kg/ha. " : eiVakilannoitetta;
    if (m.lan2Ind > 0)
        teksti += lannoiteJaMaara(taulukko, m.lan2Ind, m.lan2Kg) + " kg/ha";
    return teksti + lannanSelite(tila, m.lannanKaytto);
}

QString marjanTeksti(const GLOBAL::State& tila)
{
    const MarjaTietue& m = tila.MarjaTietue;
    const LannoiteTaulukkoTyyppi& taulukko = tila.LannoiteTaulukko;
    QString teksti = m.txtKasvinNimi.trimmed() + " |";
    // After the first fertiliser a berry plan lists just those that are chosen; there is no count
    // of cuts that would call for naming a missing one.
    teksti += ensimmainenLannoite(m, taulukko);
    if (m.lan2Ind > 0)
        teksti += lannoiteJaMaara(taulukko, m.lan2Ind, m.lan2Kg) + " / ";
    if (m.lan3Ind > 0)
        teksti += lannoiteJaMaara(taulukko, m.lan3Ind, m.lan3Kg) + " / ";
    teksti += lisalannoite(m, taulukko);
    return paataLannoitukset(teksti) + lannanSelite(tila, m.lannanKaytto);
}

// An empty result tells a row number that points nowhere from a parcel whose area is 0. Row 0 is
// refused since it is the filler.
template <typename Rivi> std::optional<float> rivinAla(const QList<Rivi>& yhteenveto, qint16 rivi)
{
    if (rivi < 1 || rivi >= yhteenveto.size())
        return std::nullopt;
    return yhteenveto[rivi].Pala;
}

std::optional<float> rivinAla(const GLOBAL::AvoinSuunnitelma& tila, const SuunnitelmaHakemistoAlkio& alkio)
{
    // Without a default label a compiler that checks switches can point out a group added later.
    // Marja leaves the switch for the last return, so every path gives a value.
    switch (alkio.kasviryhma) {
    case plandb::Kasviryhma::Vilja:
        return rivinAla(tila.ViljaYhteenveto, alkio.yhteenvedonIndeksi);
    case plandb::Kasviryhma::Nurmi:
        return rivinAla(tila.NurmiYhteenveto, alkio.yhteenvedonIndeksi);
    case plandb::Kasviryhma::Muut:
        return rivinAla(tila.MuutYhteenveto, alkio.yhteenvedonIndeksi);
    case plandb::Kasviryhma::Marja:
        break;
    }
    return rivinAla(tila.MarjaYhteenveto, alkio.yhteenvedonIndeksi);
}

// Removes the parcel's row of one group; the index entries of that group that
// point behind it move up with their rows.
template <typename Rivi>
void poistaRivi(QList<Rivi>& yhteenveto, plandb::Kasviryhma ryhma, qint32 keyLohko, GLOBAL::AvoinSuunnitelma& tila)
{
    // Expects the parcel's own index entry to be still in place or gone; it changes neither the
    // number nor the order of the entries.
    const qsizetype rivi = etsiRivi(yhteenveto, keyLohko);
    if (rivi == 0)
        return;
    // Must come before removeAt, since the flag is read from the row that goes.
    if (yhteenveto[rivi].lannanKaytto > 0)
        tila.colKaytetytLannat.PoistaLohkonLannat(keyLohko);
    for (qsizetype i = 1; i < tila.SuunnitelmaHakemisto.size(); ++i) {
        SuunnitelmaHakemistoAlkio& alkio = tila.SuunnitelmaHakemisto.muutettava(i);
        // If row 2 goes, entries at 3 and 4 become 2 and 3. Entries of other groups number the
        // rows of another list and must not move. The entry at row 2 itself is left for the caller
        // to remove.
        if (alkio.kasviryhma == ryhma && alkio.yhteenvedonIndeksi > rivi)
            --alkio.yhteenvedonIndeksi;
    }
    yhteenveto.removeAt(rivi);
}

} // namespace

// The text is composed from the plan records, not from the row just stored, so both must be taken
// before another parcel is loaded into the state.
QString PaivitaViljanYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila)
{
    const ViljaTietue& v = tila.ViljaTietue;
    ViljaYhteenvetoRivi rivi;
    rivi.txtKasvilaji = v.txtKasvilaji;
    rivi.lanInd = v.lanInd;
    rivi.lanKg = v.lanKg;
    rivi.syysvilja = v.syysvilja;
    rivi.syysvilInd = v.syysvilInd;
    rivi.syysvilKg = v.syysvilKg;
    taytaPerusosa(rivi, keyLohko, v, tila);
    rivinumero = kirjoitaRivi(tila.ViljaYhteenveto, rivi, tila);
    return viljanTeksti(tila);
}

QString PaivitaNurmenYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila)
{
    const NurmiTietue& n = tila.NurmiTietue;
    NurmiYhteenvetoRivi rivi;
    rivi.txtKasvilaji = n.txtKasvilaji;
    rivi.optTuotantomuoto = n.optTuotantomuoto;
    kopioiNeljaLannoitetta(rivi, n);
    taytaPerusosa(rivi, keyLohko, n, tila);
    rivinumero = kirjoitaRivi(tila.NurmiYhteenveto, rivi, tila);
    return nurmenTeksti(tila);
}

QString PaivitaMuunKasvinYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila)
{
    const MuutTietue& m = tila.MuutTietue;
    MuutYhteenvetoRivi rivi;
    rivi.txtKasvilaji = m.txtKasvilaji;
    rivi.lanInd = m.lanInd;
    rivi.lanKg = m.lanKg;
    rivi.lan2Ind = m.lan2Ind;
    // The row takes a whole number, while the plan text takes the rate straight from the plan; a
    // rate of 12.5 keeps its decimal in the text.
    rivi.lan2Kg = common::CInt(m.lan2Kg);
    taytaPerusosa(rivi, keyLohko, m, tila);
    rivinumero = kirjoitaRivi(tila.MuutYhteenveto, rivi, tila);
    return muunKasvinTeksti(tila);
}

QString PaivitaMarjanYhteenveto(qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila)
{
    const MarjaTietue& m = tila.MarjaTietue;
    MarjaYhteenvetoRivi rivi;
    rivi.txtKasvinNimi = m.txtKasvinNimi;
    kopioiNeljaLannoitetta(rivi, m);
    taytaPerusosa(rivi, keyLohko, m, tila);
    rivinumero = kirjoitaRivi(tila.MarjaYhteenveto, rivi, tila);
    return marjanTeksti(tila);
}

QString PaivitaYhteenveto(plandb::Kasviryhma ryhma, qint32 keyLohko, qint16& rivinumero, GLOBAL::State& tila)
{
    switch (ryhma) {
    case plandb::Kasviryhma::Vilja:
        return PaivitaViljanYhteenveto(keyLohko, rivinumero, tila);
    case plandb::Kasviryhma::Nurmi:
        return PaivitaNurmenYhteenveto(keyLohko, rivinumero, tila);
    case plandb::Kasviryhma::Muut:
        return PaivitaMuunKasvinYhteenveto(keyLohko, rivinumero, tila);
    case plandb::Kasviryhma::Marja:
        break;
    }
    return PaivitaMarjanYhteenveto(keyLohko, rivinumero, tila);
}

void KirjaaSuunnitelmaHakemistoon(qint32 keyLohko, const QString& kasvitaulu, qint16 rivinumero,
                                  const QString& suunnitelmateksti, Suunnitelmahakemisto& SuunnitelmaHakemisto)
{
    SuunnitelmaHakemistoAlkio& alkio = SuunnitelmaHakemisto.kirjattava(keyLohko);
    // The lookup gives nothing for an unknown word; the row number and the text are still updated.
    if (const auto ryhma = plandb::kasviryhmaSanasta(kasvitaulu))
        alkio.kasviryhma = *ryhma;
    alkio.yhteenvedonIndeksi = rivinumero;
    alkio.suunnitelmateksti = suunnitelmateksti;
}

void PoistaSuunnitelmaMuistista(qint32 keyLohko, GLOBAL::AvoinSuunnitelma& tila)
{
    Suunnitelmahakemisto& hakemisto = tila.SuunnitelmaHakemisto;
    const qsizetype paikka = hakemisto.paikka(keyLohko);
    if (paikka == 0)
        return;
    // The group is copied out of the entry, because poistaRivi goes on to change entries of the
    // same index.
    switch (const plandb::Kasviryhma ryhma = hakemisto[paikka].kasviryhma) {
    case plandb::Kasviryhma::Vilja:
        poistaRivi(tila.ViljaYhteenveto, ryhma, keyLohko, tila);
        break;
    case plandb::Kasviryhma::Nurmi:
        poistaRivi(tila.NurmiYhteenveto, ryhma, keyLohko, tila);
        break;
    case plandb::Kasviryhma::Muut:
        poistaRivi(tila.MuutYhteenveto, ryhma, keyLohko, tila);
        break;
    case plandb::Kasviryhma::Marja:
        poistaRivi(tila.MarjaYhteenveto, ryhma, keyLohko, tila);
        break;
    }
    // The position found at the start still holds, as poistaRivi renumbers entries without moving
    // them. The entry goes even when its group had no row for the parcel.
    hakemisto.removeAt(paikka);
}

QString AlaTekstina(double hehtaarit)
{
    return common::Format(hehtaarit, "0.00", u'.');
}

double SuunniteltujenLohkojenAla(const GLOBAL::AvoinSuunnitelma& tila)
{
    common::SumOfSingles summa;
    for (qsizetype i = 1; i < tila.SuunnitelmaHakemisto.size(); ++i) {
        // An entry whose row number is outside its summary adds nothing instead of stopping the
        // sum.
        if (const auto ala = rivinAla(tila, tila.SuunnitelmaHakemisto[i]))
            summa.add(*ala);
    }
    return summa.value();
}

QString LaskeSuunniteltujenLohkojenAla(const GLOBAL::AvoinSuunnitelma& tila)
{
    return AlaTekstina(SuunniteltujenLohkojenAla(tila));
}

Suunnitelmapainikkeet PaivitaSuunnitelmapainikkeet(int lstVapaatRiveja)
{
    // No lines disables every button here; one line enables all but cmdYhdista, which waits for a
    // second.
    const bool rivejaOn = lstVapaatRiveja > 0;
    Suunnitelmapainikkeet p;
    p.cmdTase = rivejaOn;
    p.cmdNaytaLohko = rivejaOn;
    p.cmdValitse = rivejaOn;
    p.cmdPoista = rivejaOn;
    p.cmdMuutaVapaa = rivejaOn;
    p.cmdJaa = rivejaOn;
    p.cmdAlatLaskimeen = rivejaOn;
    p.cmdKierto = rivejaOn;
    p.cmdJarjestaLista = rivejaOn;
    p.cmdYhdista = lstVapaatRiveja > 1;
    return p;
}

} // namespace basLANLOMAKE
