/*
 * Recomputes how much fertiliser and manure the plan uses and writes the used and left figures
 * back into the two tables. Fertiliser use is found by following the plan index from each parcel
 * to its row in one of four summaries and adding the slots that hold the fertiliser; manure use is
 * added up from the spreadings. Amounts are rounded use by use before they are added, so totals
 * agree with the parts listed. The table figures go stale when the plan, the spreadings or a start
 * stock changes, so a refresh has to come before they are read.
 */
#include "fertilisers/Varastolaskenta.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/Varastoluvut.h"
#include "fertilisers/Varastot.h"
#include "state/GLOBAL.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace LANNOITA {

namespace {

// A slot is a pair of member pointers, which lets the same summing code read rows of different
// types.
template <class Rivi, class Kg> using Paikka = std::pair<qint16 Rivi::*, Kg Rivi::*>;

// The fertiliser slots of each crop group: index and rate in kg/ha.
constexpr std::array<Paikka<ViljaYhteenvetoRivi, float>, 2> viljanPaikat{{
    {&ViljaYhteenvetoRivi::lanInd, &ViljaYhteenvetoRivi::lanKg},
    {&ViljaYhteenvetoRivi::syysvilInd, &ViljaYhteenvetoRivi::syysvilKg},
}};
constexpr std::array<Paikka<NurmiYhteenvetoRivi, float>, 4> nurmenPaikat{{
    {&NurmiYhteenvetoRivi::lan1Ind, &NurmiYhteenvetoRivi::lan1Kg},
    {&NurmiYhteenvetoRivi::lan2Ind, &NurmiYhteenvetoRivi::lan2Kg},
    {&NurmiYhteenvetoRivi::lan3Ind, &NurmiYhteenvetoRivi::lan3Kg},
    {&NurmiYhteenvetoRivi::lan4Ind, &NurmiYhteenvetoRivi::lan4Kg},
}};
constexpr std::array<Paikka<MarjaYhteenvetoRivi, float>, 4> marjanPaikat{{
    {&MarjaYhteenvetoRivi::lan1Ind, &MarjaYhteenvetoRivi::lan1Kg},
    {&MarjaYhteenvetoRivi::lan2Ind, &MarjaYhteenvetoRivi::lan2Kg},
    {&MarjaYhteenvetoRivi::lan3Ind, &MarjaYhteenvetoRivi::lan3Kg},
    {&MarjaYhteenvetoRivi::lan4Ind, &MarjaYhteenvetoRivi::lan4Kg},
}};
// The second rate of another crop is kept in whole kilograms.
constexpr Paikka<MuutYhteenvetoRivi, float> muunPaikka{&MuutYhteenvetoRivi::lanInd, &MuutYhteenvetoRivi::lanKg};
// Its rate type differs from the first slot's, so the two cannot share an array and parselinKaytto
// adds them one by one.
constexpr Paikka<MuutYhteenvetoRivi, qint16> muunPaikka2{&MuutYhteenvetoRivi::lan2Ind, &MuutYhteenvetoRivi::lan2Kg};

// One use's whole kilograms, the same number in every list and printout.
template <class Rivi, class Kg> double paikanKaytto(const Rivi& rivi, const Paikka<Rivi, Kg>& paikka, qint16 lannoite)
{
    // A slot holding another fertiliser gives 0, so callers can add up every slot of a row without
    // testing them first.
    return rivi.*paikka.first == lannoite ? common::WholeUse(rivi.Pala, float(rivi.*paikka.second)) : 0.0;
}

template <class Rivi, std::size_t N>
std::optional<double> rivinKaytto(const QList<Rivi>& rivit, qint16 indeksi, qint16 lannoite,
                                  const std::array<Paikka<Rivi, float>, N>& paikat)
{
    // No value means a bad index, which callers must be able to tell from a parcel that uses 0 kg
    // of the fertiliser.
    if (indeksi < 0 || indeksi >= rivit.size())
        return std::nullopt;
    double summa = 0;
    for (const auto& paikka : paikat)
        summa += paikanKaytto(rivit[indeksi], paikka, lannoite);
    return summa;
}

std::optional<double> parselinKaytto(const SuunnitelmaHakemistoAlkio& alkio, qint16 lannoite,
                                     const Suunnitelmanyhteenvedot& y)
{
    // The index has a meaning only together with the crop group, which decides which of the four
    // summaries it points into.
    const qint16 i = alkio.yhteenvedonIndeksi;
    switch (alkio.kasviryhma) {
    case plandb::Kasviryhma::Vilja:
        return rivinKaytto(y.vilja, i, lannoite, viljanPaikat);
    case plandb::Kasviryhma::Nurmi:
        return rivinKaytto(y.nurmi, i, lannoite, nurmenPaikat);
    case plandb::Kasviryhma::Muut:
        if (i < 0 || i >= y.muut.size())
            return std::nullopt;
        return paikanKaytto(y.muut[i], muunPaikka, lannoite) + paikanKaytto(y.muut[i], muunPaikka2, lannoite);
    case plandb::Kasviryhma::Marja:
        return rivinKaytto(y.marja, i, lannoite, marjanPaikat);
    }
    // A crop group matching none of the cases is treated like an index outside its summary.
    return std::nullopt;
}

} // namespace

namespace {

// The use over the plan's parcels but those of `paitsiLohkot`.
float kayttoPaitsi(qint16 lannoite, const Suunnitelmahakemisto& hakemisto, const Suunnitelmanyhteenvedot& yhteenvedot,
                   const QList<qint32>& paitsiLohkot)
{
    // Added up in double, as a float holds whole numbers exactly only up to 16 777 216; the
    // conversion comes once, at the end.
    double summa = 0;
    // Element 0 of the index is empty.
    for (qsizetype j = 1; j < hakemisto.size(); ++j) {
        // Skipped before its row is looked up, so a bad index on a parcel that is left out does
        // not affect the result.
        if (paitsiLohkot.contains(hakemisto[j].keyLohko))
            continue;
        const std::optional<double> kaytto = parselinKaytto(hakemisto[j], lannoite, yhteenvedot);
        // One bad entry voids the whole sum rather than giving a partial one. The refreshes then
        // store 0 as used and the full start stock as left.
        if (!kaytto)
            return 0;
        summa += *kaytto;
    }
    return float(summa);
}

} // namespace

float LaskeLannoitteenKaytto(qint16 lannoite, const Suunnitelmahakemisto& hakemisto,
                             const Suunnitelmanyhteenvedot& yhteenvedot, qint32 paitsiLohko)
{
    // Key 0 stands for leaving out no parcel, so the sum then covers the whole plan.
    return kayttoPaitsi(lannoite, hakemisto, yhteenvedot,
                        paitsiLohko != 0 ? QList<qint32>{paitsiLohko} : QList<qint32>{});
}

namespace {

// The fertiliser's used kg, the sum of its uses' whole kilograms as every list
// and printout shows them, and what is left of its start stock after them as
// they show it (0,6 of 1888,6 less 1888, not the 0,5999756 the singles would
// leave): a stock window, the stock list and the farm summary then tell one
// figure for each.
void paivitaKaytto(LannoiteTietue& l, qint16 lannoite, const Suunnitelmahakemisto& hakemisto,
                   const Suunnitelmanyhteenvedot& yhteenvedot)
{
    // The used figure has to be set first, as the left figure is worked out from it. With a start
    // of 300 kg and a use of 500 kg, kaytetty is 500 and varasto is 0.
    l.kaytetty = float(common::Int(LaskeLannoitteenKaytto(lannoite, hakemisto, yhteenvedot)));
    l.varasto = float(LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty).jaljellaKg);
}

} // namespace

void PaivitaLannoitevarasto(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                            const Suunnitelmanyhteenvedot& yhteenvedot)
{
    // The position in the table is the number that the slots store, so j serves as both. Each
    // fertiliser walks the whole plan index once.
    for (qsizetype j = 1; j < lannoitteet.size(); ++j)
        paivitaKaytto(lannoitteet[j], qint16(j), hakemisto, yhteenvedot);
}

void PaivitaLohkonVarastot(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                           const Suunnitelmanyhteenvedot& yhteenvedot, qint32 keyLohko, float ala,
                           const QList<Lannoitevalinta>& lomakkeella)
{
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        LannoiteTietue& l = lannoitteet[j];
        // The form's own choices are kept out of kaytetty and taken only from varasto, so here
        // start less used need not equal left. With a start of 1000 kg, 400 kg on other parcels
        // and 250 kg on the form, kaytetty is 400 and varasto 350. These figures replace the
        // plan-wide ones in the table until PaivitaLannoitevarasto runs again.
        l.kaytetty = float(common::Int(LaskeLannoitteenKaytto(qint16(j), hakemisto, yhteenvedot, keyLohko)));
        double omat = 0;
        for (const Lannoitevalinta& valinta : lomakkeella) {
            // A fertiliser chosen in several slots of the form counts once for each, every use
            // made whole before it is added, as for the stored parcels.
            if (valinta.lannoite == j)
                omat += common::WholeUse(ala, float(valinta.kgHa));
        }
        l.varasto = float(LaskeVarastoluvut(l.aloitusvarasto, float(l.kaytetty + omat)).jaljellaKg);
    }
}

void PaivitaMuidenLohkojenVarastot(LannoiteTaulukkoTyyppi& lannoitteet, const Suunnitelmahakemisto& hakemisto,
                                   const Suunnitelmanyhteenvedot& yhteenvedot, const QList<qint32>& lohkot)
{
    // With an empty `lohkot` this gives the same figures as PaivitaLannoitevarasto. Like
    // PaivitaLohkonVarastot, it overwrites the plan-wide figures in the table.
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        LannoiteTietue& l = lannoitteet[j];
        l.kaytetty = float(common::Int(kayttoPaitsi(qint16(j), hakemisto, yhteenvedot, lohkot)));
        l.varasto = float(LaskeVarastoluvut(l.aloitusvarasto, l.kaytetty).jaljellaKg);
    }
}

namespace {

// The sum of the type's spreadings (at one time, or at all), each counted as the
// whole figure it is shown as, so that the spreadings add up to the total shown
// under them.
template <class Maara>
float summaaLevitykset(qint32 keyLantalaji, const clsColKaytetytLannat& kaytetyt,
                       std::optional<qint16> levitysajankohta, Maara maara)
{
    double summa = 0;
    // The collection is numbered from 1 to Lukumaara, and a number that yields no spreading is
    // passed over.
    for (int i = 1; i <= kaytetyt.Lukumaara(); ++i) {
        const std::optional<clsKaytettyLanta> lanta = kaytetyt.HaeLanta(i);
        // Without a spreading time every spreading of the type counts. Rounding comes before
        // adding: two spreadings of 2.5 m3 count as 3 + 3 = 6, not 5.
        if (lanta && lanta->keyLantalaji == keyLantalaji &&
            (!levitysajankohta || lanta->levitysajankohta == *levitysajankohta))
            summa += KokonaisetKuutiot(maara(*lanta));
    }
    return float(summa);
}

} // namespace

float LaskeLannanKaytto(qint32 keyLantalaji, const clsColKaytetytLannat& kaytetyt,
                        std::optional<qint16> levitysajankohta)
{
    return summaaLevitykset(keyLantalaji, kaytetyt, levitysajankohta,
                            [](const clsKaytettyLanta& l) { return double(l.maaraM3); });
}

double KokonaisetKuutiot(double m3)
{
    // 2.4 gives 2 and 2.5 gives 3. The tonnes are rounded with this too.
    return common::Int(m3 + 0.5);
}

float LaskeLannanTonnitIlmanTilavuuspainoa(qint32 keyLantalaji, const clsColKaytetytLannat& kaytetyt,
                                           std::optional<qint16> levitysajankohta)
{
    return summaaLevitykset(keyLantalaji, kaytetyt, levitysajankohta,
                            [](const clsKaytettyLanta& l) { return double(l.tonnitIlmanTilavuuspainoa); });
}

QList<qint32> TilavuuspainottomatLantalajit(const LantalajiTaulukkoTyyppi& lantalajit,
                                            const clsColKaytetytLannat& kaytetyt)
{
    QList<qint32> avaimet;
    // Element 0 is the "-" row (no manure).
    for (qsizetype j = 1; j < lantalajit.size(); ++j) {
        const qint32 avain = lantalajit[j].keyLantalaji;
        // The sum is of whole tonnes, so a type whose spreadings are all under half a tonne is not
        // listed.
        if (LaskeLannanTonnitIlmanTilavuuspainoa(avain, kaytetyt) > 0)
            avaimet << avain;
    }
    return avaimet;
}

namespace {

// "X", "X" ja "Y", "X", "Y" ja "Z".
QString lantalajienLuettelo(const QStringList& nimet)
{
    // Needs at least one name, as last() may not be called on an empty list; the caller checks
    // this. With three names, mid keeps the first two for the commas and the last follows "ja".
    return nimet.size() == 1 ? nimet[0] : nimet.mid(0, nimet.size() - 1).join(", ") + " ja " + nimet.last();
}

} // namespace

void KerroTilavuuspainottomatLantalajit(const LantalajiTaulukkoTyyppi& lantalajit, const clsColKaytetytLannat& kaytetyt)
{
    const QList<qint32> avaimet = TilavuuspainottomatLantalajit(lantalajit, kaytetyt);
    if (avaimet.isEmpty())
        return;
    // A type without a volume weight has to get one on its card and the spreadings
    // given again; a type that has one now only needs the spreadings given again,
    // as a spreading keeps the volume weight it was given with.
    QStringList ilmanPainoa;
    QStringList painollisia;
    // Types are split by the weight they have now, not the one their spreadings were given with,
    // and names keep the table's order.
    for (const LantalajiTietue& l : lantalajit) {
        if (avaimet.contains(l.keyLantalaji))
            (l.kgM3 > 0 ? painollisia : ilmanPainoa) << "\"" + l.nimi.trimmed() + "\"";
    }
    QStringList kappaleet;
    if (!ilmanPainoa.isEmpty()) {
        // `yksi` picks the singular or plural word forms, here and in the second paragraph.
        const bool yksi = ilmanPainoa.size() == 1;
        kappaleet << (yksi ? "Lantalajilta " : "Lantalajeilta ") + lantalajienLuettelo(ilmanPainoa) +
                         " puuttuu tilavuuspaino, joten " + (yksi ? "sen" : "niiden") +
                         " tonneina annettuja levityksiä ei voida muuttaa kuutiometreiksi eikä vähentää "
                         "lantavarastosta. Anna " +
                         (yksi ? "lantalajille" : "lantalajeille") +
                         " tilavuuspaino valikon Karjanlanta lantalajien muutoksessa ja levitykset lohkoille "
                         "uudelleen.";
    }
    if (!painollisia.isEmpty()) {
        const bool yksi = painollisia.size() == 1;
        kappaleet << (yksi ? "Lantalajin " : "Lantalajien ") + lantalajienLuettelo(painollisia) +
                         (yksi ? " tonneina annetulta levitykseltä" : " tonneina annetuilta levityksiltä") +
                         " puuttuu tilavuuspaino, vaikka lantalajilla se on, joten " + (yksi ? "sen" : "niiden") +
                         " määrää ei voida muuttaa kuutiometreiksi eikä vähentää lantavarastosta. Anna levitys "
                         "lohkolle uudelleen, niin se saa lantalajin tilavuuspainon.";
    }
    // Both groups go into a single message, with a blank line between the paragraphs when both are
    // present.
    common::show(kappaleet.join("\n\n"), common::Icon::Warning);
}

Lantavarastoluvut LaskeLantavarastoluvut(const LantalajiTietue& laji, const clsColKaytetytLannat& kaytetyt)
{
    const double m3 = laji.kaytettyM3;
    // The m3 come from the record as last refreshed, but the tonnes are summed here from the
    // spreadings, so PaivitaLantavarasto must have run on the same spreadings for the two to
    // agree.
    const double tonnit = LaskeLannanTonnitIlmanTilavuuspainoa(laji.keyLantalaji, kaytetyt);
    const auto luku = [](double x) { return common::Format(x, "0"); };
    Lantavarastoluvut luvut;
    luvut.alussa = luku(laji.aloitusvarastoM3);
    luvut.tuntematon = tonnit > 0;
    // Tonnes alone are written without a leading "0 m3", while a type with no use at all takes the
    // first branch and reads "0".
    if (!luvut.tuntematon)
        luvut.kaytetty = luku(m3);
    else if (m3 > 0)
        luvut.kaytetty = luku(m3) + " m3 ja " + luku(tonnit) + " t";
    else
        luvut.kaytetty = luku(tonnit) + " t";
    luvut.jaljella = luvut.tuntematon ? "?" : luku(std::max<qint32>(0, laji.varastoM3));
    return luvut;
}

void PaivitaLantavarasto(LantalajiTaulukkoTyyppi& lantalajit, const clsColKaytetytLannat& kaytetyt)
{
    // Element 0 is the "-" row (no manure).
    for (qsizetype j = 1; j < lantalajit.size(); ++j) {
        LantalajiTietue& l = lantalajit[j];
        const double kaytto = KokonaisetKuutiot(LaskeLannanKaytto(l.keyLantalaji, kaytetyt));
        // Capped before the cast, as converting a double beyond the range of qint32 is undefined.
        l.kaytettyM3 = qint32(std::min(kaytto, double(std::numeric_limits<qint32>::max())));
        // Subtracted in 64 bits so that the difference cannot overflow before it is held at 0; a
        // start of 100 m3 and a use of 130 leave 0.
        l.varastoM3 = qint32(std::max<qint64>(0, qint64(l.aloitusvarastoM3) - l.kaytettyM3));
    }
}

QStringList PaivitaVarastot(GLOBAL::AvoinSuunnitelma& s)
{
    // The summaries are passed as references to the plan's own lists, held only for this call.
    // Both tables are refreshed before the stock list is built from them.
    PaivitaLannoitevarasto(s.LannoiteTaulukko, s.SuunnitelmaHakemisto,
                           {s.ViljaYhteenveto, s.NurmiYhteenveto, s.MuutYhteenveto, s.MarjaYhteenveto});
    PaivitaLantavarasto(s.LantalajiTaulukko, s.colKaytetytLannat);
    s.Varastolista = PERUS::Varastolista(s.LannoiteTaulukko, s.LantalajiTaulukko, s.colKaytetytLannat);
    return s.Varastolista;
}

Lannoitevarasto AsetaAloitusvarasto(LannoiteTaulukkoTyyppi& lannoitteet, qint16 lannoite, float aloitusvarasto,
                                    const Suunnitelmahakemisto& hakemisto, const Suunnitelmanyhteenvedot& yhteenvedot)
{
    // The index is not checked here, so the caller must pass one that is within the table.
    LannoiteTietue& l = lannoitteet[lannoite];
    l.aloitusvarasto = aloitusvarasto;
    // Only this fertiliser is recomputed, since a new start stock changes no other one's figures.
    // The start must already be stored, as the left figure is worked out from it.
    paivitaKaytto(l, lannoite, hakemisto, yhteenvedot);
    return {l.aloitusvarasto, l.kaytetty, l.varasto};
}

QList<qint16> VarastolistanJarjestys(const LannoiteTaulukkoTyyppi& lannoitteet)
{
    QList<qint16> jarjestys;
    for (qsizetype j = 1; j < lannoitteet.size(); ++j)
        jarjestys << qint16(j);
    // The partition has to be stable to keep catalogue order within both groups: starts of 0, 500,
    // 0 and 20 for elements 1 to 4 give 2, 4, 1, 3.
    std::stable_partition(jarjestys.begin(), jarjestys.end(),
                          [&](qint16 j) { return lannoitteet[j].aloitusvarasto > 0; });
    return jarjestys;
}

} // namespace LANNOITA
