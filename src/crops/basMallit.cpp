/*
 * Saves a crop form's contents as a reusable model, applies a model to a form, and lists and
 * deletes models. The models sit in three lists in GLOBAL::state(), one for each kind of form, and
 * the same state holds the parcel's manure, seed and chosen fertilisers that are copied in both
 * directions. Making collects the shared fields, then those of the form's kind, and appends the
 * result last. Applying sets the crop and its options first, then manure, fertilisers and finally
 * seed and crop protection. Exceptions in either end in an error box and not at the caller.
 */
#include "crops/basMallit.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/KasvinsuojeluMalli.h"
#include "crops/Muidentarpeet.h"
#include "crops/MuutMalli.h"
#include "crops/NurmiMalli.h"
#include "crops/SiemenMalli.h"
#include "crops/ViljaMalli.h"
#include "state/GLOBAL.h"

#include <stdexcept>

using plandb::Kasviryhma;

namespace basMallit {

namespace {

// What every kind of model takes from the form and the current parcel. The
// refinement and the field balance are left out, and said so.
void otaYhteiset(const KasvilomakeMalli& lomake, Mallitietue& m, QString& huomautus)
{
    // These two notices come up even when the making was asked to be silent; ilmoita governs just
    // the notice given after the model is in its list.
    if (common::Val(lomake.tarkennus(0).lblEuNtarkennus) != 0)
        common::inform(Tarkennusta);
    if (common::Val(lomake.peltotase()[1]) != 0 || common::Val(lomake.peltotase()[3]) != 0)
        common::inform(Peltotasetta);

    const GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    // The parcel's name is cut to 20 characters, as is the variety's name in LuoViljaMalli.
    m.Lohko = lohko.Lohko.left(20);
    m.perLohTunnus = lohko.perLohTunnus;
    m.kasvuLohTunnus = lohko.kasvuLohTunnus;
    m.alue = lomake.miAlue();
    m.maalajiryhma = lomake.miMaalajiryhma();
    // Yes is -1 and no is 0 in this field, the same pair that the making and deleting functions
    // return.
    m.lanta = tila.colLohkonLannat.LevityskertojenLkm() > 0 ? qint16(-1) : qint16(0);
    // Trace elements are not carried into a model: the field is 0 even when the form has them
    // chosen, and huomautus then brings the reason back to luoMalli.
    m.hivenet = 0;
    m.chkSiemen = lomake.chkSiemen();
    m.lblSiemen = lomake.lblSiemen();
    m.siemen = tila.SiemenTietue;
    m.lblKasvinsuojelu = lomake.lblKasvinsuojelu();
    KopioiLannatMalliin(m.lannat);
    KopioiKasvinsuojelurivitMalliin(lomake.mcolKasvinsuojelurivit, m.kasvinsuojelurivit);
    if (lomake.chkHivenet())
        huomautus = Hivenlannoitusta;
}

// A fertiliser the catalogue has lost since keeps, in the model, the name the
// form would store it by.
Mallipaikka paikka(const KasvilomakeMalli& lomake, int i)
{
    const GLOBAL::State& tila = GLOBAL::state();
    return {tila.ValitutLannoitteet.at(i), common::CInt(tila.ValitutLannoitemaarat.at(i)),
            lomake.kadonneenLannoitteenNimi(i).value_or(QString())};
}

// Takes the first two fertiliser places, which serve the cereal and other-crop forms. The grass
// form has four places and reads them itself in LuoNurmiMalli.
Mallilannoitteet otaLannoitteet(const KasvilomakeMalli& lomake)
{
    return {lomake.chkLannoite(),
            lomake.lblLannoite(),
            lomake.chk2Lannoite(),
            lomake.lblLannoite2(),
            {paikka(lomake, 0), paikka(lomake, 1)}};
}

// Writes the fertiliser and its amount into the shared state; the form is told only when the model
// kept a name for the place. An empty place therefore clears the choice without leaving a
// remembered name.
void asetaPaikka(KasvilomakeMalli& lomake, int i, const Mallipaikka& p)
{
    GLOBAL::State& tila = GLOBAL::state();
    tila.ValitutLannoitteet.at(i) = p.lannoite;
    tila.ValitutLannoitemaarat.at(i) = float(p.kgHa);
    if (!p.nimi.isEmpty())
        lomake.muistaMallinKadonnutLannoite(i, p.lannoite, p.nimi);
}

// Appends the model and tells what was left out; the caller catches a failure.
template <class Tietue> qint16 lisaa(QList<Tietue>& lista, Tietue&& malli, const QString& huomautus, bool ilmoitetaan)
{
    // The list parameter fixes the type, so the model can be passed only as a temporary or through
    // std::move, and it is moved into the list without a copy.
    lista.append(std::move(malli));
    if (ilmoitetaan && !huomautus.isEmpty())
        common::inform("\r" + huomautus);
    return -1;
}

// The box's own result is dropped, so a failed making gives 0 whatever the user answers.
qint16 muodostamisvirhe(const std::exception& virhe)
{
    PERUS::NaytaVirheilmoitus(Muodostaminen, QString::fromUtf8(virhe.what()), 0);
    return 0;
}

template <class Tietue> const Tietue& mallinPaikalta(const QList<Tietue>& lista, int i)
{
    // Indexing a QList does not check its range in a release build. The exception leads to the
    // error box of the calling function, before the form has been changed.
    if (i < 0 || i >= lista.size())
        throw std::out_of_range("Alaindeksi alueen ulkopuolella");
    return lista[i];
}

// The model was made on a parcel of the region and soil group the form shows.
bool samaLohko(const KasvilomakeMalli& lomake, const Mallitietue& m)
{
    return lomake.miAlue() == m.alue && lomake.miMaalajiryhma() == m.maalajiryhma;
}

// The parcel's manure is replaced before the form does its follow-up work, so that the form meets
// the model's manure and not the earlier one.
void kaytaLannat(KasvilomakeMalli& lomake, const Mallitietue& m)
{
    KopioiLannatMallista(m.lannat);
    lomake.TeeLannanLisaystoimet();
}

// The main and the supplementary fertiliser, or none of them.
void kaytaLannoitteet(KasvilomakeMalli& lomake, const Mallilannoitteet& l, bool kopioidaan)
{
    // Leaving the fertilisers out also means clearing them: without this the form and the shared
    // state would keep what was chosen before the model was applied.
    if (!kopioidaan) {
        lomake.AsetaMallinLannoitteet(false, "-", false, "-");
        asetaPaikka(lomake, 0, {});
        asetaPaikka(lomake, 1, {});
        return;
    }
    lomake.AsetaMallinLannoitteet(l.chkLannoite, l.lblLannoite, l.chk2Lannoite, l.lblLannoite2);
    asetaPaikka(lomake, 0, l.paikat[0]);
    asetaPaikka(lomake, 1, l.paikat[1]);
}

// The last steps of every kind, under the tag: no trace elements, the seed with
// its totals for this parcel's area, the crop-protection text and rows.
void kaytaLoput(KasvilomakeMalli& lomake, const Mallitietue& m, double lohkonAla)
{
    lomake.AsetaHivenet(m.hivenet != 0);
    // A copy is changed, so the model keeps the totals it was stored with while the form gets
    // totals for lohkonAla.
    SiemenTietue siemen = m.siemen;
    siemen.yhteensa0 = float(SiemenMalli::LaskeSimentarveLohkolla(lohkonAla, siemen.kgHa0));
    siemen.yhteensa1 = float(SiemenMalli::LaskeSimentarveLohkolla(lohkonAla, siemen.kgHa1));
    // The totals for this parcel's area are judged as the seed dialog judges
    // them: a total its box does not take is told, and the seed is left for the
    // user to plan in the dialog.
    const SiemenMalli::Lukuruutu& yhteensa = SiemenMalli::Lukuruudut()[4];
    bool kelpaa = true;
    // Once one total has failed, kelpaa stops the next check, so the user sees at most one message
    // even if both totals are too large.
    for (const float x : {siemen.yhteensa0, siemen.yhteensa1}) {
        if (kelpaa && common::ilmoitaVika(yhteensa.otsikko.chopped(1), common::Str(x).trimmed(), yhteensa.saanto))
            kelpaa = false;
    }
    // A total that is not accepted drops the seed plan in all three places together: the tick, the
    // text and the shared record. Clearing just some of them would leave the form and the state
    // telling different things.
    lomake.AsetaMallinSiemen(kelpaa && m.chkSiemen, kelpaa ? m.lblSiemen : QString());
    GLOBAL::state().SiemenTietue = kelpaa ? siemen : SiemenTietue{};
    lomake.AsetaMallinKasvinsuojelu(m.lblKasvinsuojelu);
    KopioiKasvinsuojelurivitMallista(lomake.mcolKasvinsuojelurivit, m.kasvinsuojelurivit);
}

// What the error box returns becomes the result of the applying function. Steps done before the
// error are not undone.
bool kayttovirhe(const std::exception& virhe)
{
    return PERUS::NaytaVirheilmoitus(Muodostaminen, QString::fromUtf8(virhe.what()), 0);
}

// ". " and the text, when there is one.
void lisaaOsa(QString& teksti, const QString& osa)
{
    if (!osa.isEmpty())
        teksti += ". " + osa;
}

QString lantaosa(const Mallitietue& m)
{
    return m.lannat.LevityskertojenLkm() > 0 ? m.lannat.LannanCaption() : QString();
}

// Both an empty text and "-" stand for having no seed plan.
bool onSiemen(const Mallitietue& m)
{
    return !m.lblSiemen.isEmpty() && m.lblSiemen != "-";
}

QString siemenosa(const Mallitietue& m)
{
    return onSiemen(m) ? m.siemen.lajike0.trimmed() : QString();
}

// Builds the model's row in the list. A cover crop Ohra on the parcel Takapelto, with no variety
// and no fertilisers or manure, reads "Takapelto, ohra, suojavilja"; each further part follows
// after ". ".
QString viljanTeksti(const ViljanMallitietue& m)
{
    QString teksti = m.Lohko.trimmed() + ", " + m.kasvi.toLower();
    // Without a seed plan the variety whose N was used names the variety.
    lisaaOsa(teksti, onSiemen(m) ? m.siemen.lajike0.trimmed() : m.lajikkeenNimi.trimmed());
    if (m.chkSuojavilja)
        teksti += ", suojavilja";
    lisaaOsa(teksti, m.lannoitteet.lblLannoite);
    lisaaOsa(teksti, m.lannoitteet.lblLannoite2);
    lisaaOsa(teksti, lantaosa(m));
    return teksti;
}

QString muidenTeksti(const MuidenMallitietue& m)
{
    QString teksti = m.Lohko.trimmed() + ", " + m.kasvi.toLower();
    lisaaOsa(teksti, siemenosa(m));
    lisaaOsa(teksti, m.lannoitteet.lblLannoite);
    lisaaOsa(teksti, m.lannoitteet.lblLannoite2);
    lisaaOsa(teksti, lantaosa(m));
    return teksti;
}

QString nurmenTeksti(const NurmenMallitietue& m)
{
    static const QStringList muodot{", säilörehu", ", laidun", ", kuivaheinä"};
    // value() gives an empty string for an index outside the list, so a model without a chosen
    // form of production just lacks that word.
    QString teksti = m.Lohko.trimmed() + muodot.value(m.tuotantomuoto) + ", " + m.kasvi.toLower();
    for (const QString& kierros : m.kierroksenTeksti)
        lisaaOsa(teksti, kierros);
    lisaaOsa(teksti, lantaosa(m));
    return teksti;
}

// Gives -1 when a model was removed and 0 otherwise. An empty list is passed over without a
// message even when hiljaa is false; a bad index in a list that has models brings the error box
// unless hiljaa is set.
template <class Tietue> qint16 poista(QList<Tietue>& lista, int i, bool hiljaa)
{
    if (lista.isEmpty())
        return 0;
    if (i < 0 || i >= lista.size()) {
        if (!hiljaa)
            PERUS::NaytaVirheilmoitus(Poistaminen, "Alaindeksi alueen ulkopuolella", 9);
        return 0;
    }
    lista[i].lannat.PoistaKaikkiLannat();
    lista[i].kasvinsuojelurivit.clear();
    lista.removeAt(i);
    // Assigning a fresh list also lets go of the memory that the emptied one still had reserved.
    if (lista.isEmpty())
        lista = {};
    return -1;
}

} // namespace

// The kind is read from the form's actual class. A form of another class gives no kind, which
// LuetteleMallit and PoistaMalli turn into Marja, the group for which they keep no list.
std::optional<Kasviryhma> mallienRyhma(const KasvilomakeMalli& lomake)
{
    if (dynamic_cast<const ViljaMalli*>(&lomake))
        return Kasviryhma::Vilja;
    if (dynamic_cast<const MuutMalli*>(&lomake))
        return Kasviryhma::Muut;
    if (dynamic_cast<const NurmiMalli*>(&lomake))
        return Kasviryhma::Nurmi;
    return std::nullopt;
}

// --- Making ---------------------------------------------------------------------------------

// The steps every kind's making shares: nothing from a hidden form, the common
// fields, the kind's own (`tayta`), then the list; a run-time error gives its box.
template <class Tietue, class Tayta>
qint16 luoMalli(const KasvilomakeMalli& lomake, bool nakyvissa, bool ilmoita, QList<Tietue>& mallit, Tayta tayta)
{
    if (!nakyvissa)
        return 0;
    try {
        // The model is built in a local variable and appended as the last step, so an exception
        // while the fields are read leaves the list as it was.
        Tietue m;
        QString huomautus;
        otaYhteiset(lomake, m, huomautus);
        tayta(m);
        return lisaa(mallit, std::move(m), huomautus, ilmoita);
    } catch (const std::exception& virhe) {
        return muodostamisvirhe(virhe);
    }
}

qint16 LuoViljaMalli(const ViljaMalli& lomake, bool nakyvissa, bool ilmoita)
{
    return luoMalli(lomake, nakyvissa, ilmoita, GLOBAL::state().ViljaMallit, [&](ViljanMallitietue& m) {
        m.kasvi = lomake.kasvi();
        m.kasviIndeksi = lomake.kasviIndeksi();
        m.chkSuojavilja = lomake.chkSuojavilja();
        m.chkLajikeN = lomake.chkLajikeN();
        // The variety's figures and name are read only when the box is ticked; otherwise they keep
        // the values a new model starts with.
        if (m.chkLajikeN) {
            const LajikeNValinta& lajike = lomake.lajikeNValinta();
            m.lajikeN = lajike.lajikeN;
            m.lajikeYmpN = lajike.lajikeYmpN;
            m.lajikkeenNimi = lajike.nimi.left(20);
        }
        m.esikasvi = lomake.esikasviIndeksi();
        m.chkMultavuus = lomake.chkMultavuus();
        m.chkPoutivuus = lomake.chkPoutivuus();
        m.chkMyohainenKylvo = lomake.chkMyohainenKylvo();
        m.chkKorrensaade = lomake.chkKorrensaade();
        // The yield is stored as a number taken from the form's text, and KaytaViljaMallia writes
        // it back as text.
        m.satotaso = common::CInt(common::Val(lomake.viljaluvut().txtSatotaso));
        m.chkVaihdaYmp = lomake.chkVaihdaYmp();
        m.lannoitteet = otaLannoitteet(lomake);
    });
}

qint16 LuoMuutMalli(const MuutMalli& lomake, bool nakyvissa, bool ilmoita)
{
    return luoMalli(lomake, nakyvissa, ilmoita, GLOBAL::state().MuutMallit, [&](MuidenMallitietue& m) {
        m.kasvi = lomake.txtKasvilaji();
        m.kasviIndeksi = lomake.kasviIndeksi();
        m.txtVapaa = lomake.luvut().txtVapaa;
        m.txtEuVapaa = lomake.luvut().txtEuVapaa;
        m.esikasvi = lomake.esikasviIndeksi();
        m.satotaso = common::CInt(common::Val(lomake.txtSatotaso()));
        m.chkVaihdaYmp = lomake.chkVaihdaYmp();
        m.lannoitteet = otaLannoitteet(lomake);
    });
}

qint16 LuoNurmiMalli(const NurmiMalli& lomake, bool nakyvissa, bool ilmoita)
{
    return luoMalli(lomake, nakyvissa, ilmoita, GLOBAL::state().NurmiMallit, [&](NurmenMallitietue& m) {
        m.kasvi = lomake.kasvi();
        m.kasviIndeksi = lomake.kasviIndeksi();
        m.tuotantomuoto = lomake.optTuotantomuoto();
        m.korjuukerrat = lomake.optKorjuukerrat();
        m.ika = lomake.optIka();
        m.perustaminen = {lomake.chkPerustaminen(0), lomake.chkPerustaminen(1)};
        // Grass has three rounds and a supplementary fertiliser in place of the main and second
        // one, and four fertiliser places go with them.
        for (int k = 0; k < 3; ++k) {
            m.kierroksenLannoite[k] = lomake.chkKierroksenLannoite(k);
            m.kierroksenTeksti[k] = lomake.kierroksenLannoiteteksti(k);
        }
        m.taydennys = lomake.chkTaydennyslannoite();
        m.taydennysteksti = lomake.taydennyslannoiteteksti();
        for (int i = 0; i < 4; ++i)
            m.paikat[i] = paikka(lomake, i);
        m.taydennysKerralle = lomake.miTaydennysKerralle;
    });
}

// --- Applying -------------------------------------------------------------------------------

bool KaytaViljaMallia(ViljaMalli& lomake, int malli, double lohkonAla)
{
    try {
        // The model is copied out of the list, so its values hold through all the steps below even
        // if the list were to change while the form reacts.
        const ViljanMallitietue m = mallinPaikalta(GLOBAL::state().ViljaMallit, malli);
        lomake.ValitseKasvi(m.kasviIndeksi);
        lomake.AsetaSuojavilja(m.chkSuojavilja);

        // A variety's N was read for the model parcel's region and soil group.
        bool kopioidaan = true;
        // Here the region and soil group matter only when the model uses a variety's N. A cereal
        // model without it brings its fertilisers to any parcel, while the other two kinds make
        // the comparison for each model.
        if (m.chkLajikeN && !samaLohko(lomake, m)) {
            common::inform(EriLohkoLajike);
            kopioidaan = false;
        }
        {
            // The braces end this guard right after the tick is set, so the steps that follow run
            // without it until a new guard is taken before the fertilisers.
            KasvilomakeMalli::EiLasketaVahti vahti(lomake);
            lomake.ValitseLajikeN(m.chkLajikeN && kopioidaan);
        }
        // Asks the form and not the model, because the tick was left out above when the parcel
        // differs.
        if (lomake.chkLajikeN())
            lomake.AsetaLajikeN(m.lajikeN, m.lajikeYmpN, m.lajikkeenNimi.trimmed());

        lomake.ValitseEsikasvi(m.esikasvi);
        lomake.AsetaMultavuus(m.chkMultavuus);
        lomake.AsetaPoutivuus(m.chkPoutivuus);
        lomake.AsetaMyohainenKylvo(m.chkMyohainenKylvo);
        lomake.AsetaKorrensaade(m.chkKorrensaade);
        // The yield has to be written before the correction is asked for, otherwise the correction
        // would be worked out while the form still shows the earlier yield.
        lomake.KirjoitaSatotaso(QString::number(m.satotaso));
        lomake.LaskeSatotasokorjaus();
        lomake.AsetaVaihdaYmp(m.chkVaihdaYmp);
        kaytaLannat(lomake, m);

        // Stays in force over the fertilisers, seed and crop protection. It is released on leaving
        // the block, also when an exception is on its way to the handler below.
        KasvilomakeMalli::EiLasketaVahti vahti(lomake);
        kaytaLannoitteet(lomake, m.lannoitteet, kopioidaan);
        kaytaLoput(lomake, m, lohkonAla);
        return true;
    } catch (const std::exception& virhe) {
        return kayttovirhe(virhe);
    }
}

bool KaytaMuutMallia(MuutMalli& lomake, int malli, double lohkonAla)
{
    try {
        const MuidenMallitietue m = mallinPaikalta(GLOBAL::state().MuutMallit, malli);
        lomake.ValitseKasvi(m.kasviIndeksi);
        // The potato's needs are read for the yield level, so the level is
        // chosen through its option before anything builds on the needs.
        lomake.ValitsePerunanSatotaso(m.satotaso == crops::muut::PerunanSatotaso(1) ? 1 : 0);
        // On a parcel of another region or soil group only the fertilisers are left out; the crop,
        // free figures, previous crop and manure are still taken from the model.
        const bool kopioidaan = samaLohko(lomake, m);
        if (!kopioidaan)
            common::inform(EriLohkoLannoitus);
        lomake.MuutaKasvilaji(m.kasvi);
        for (int i = 0; i < 3; ++i)
            lomake.MuutaVapaa(i, m.txtVapaa[i]);
        for (int i = 0; i < 2; ++i)
            lomake.MuutaEuVapaa(i, m.txtEuVapaa[i]);
        lomake.ValitseEsikasvi(m.esikasvi);
        lomake.AsetaVaihdaYmp(m.chkVaihdaYmp);
        kaytaLannat(lomake, m);

        KasvilomakeMalli::EiLasketaVahti vahti(lomake);
        kaytaLannoitteet(lomake, m.lannoitteet, kopioidaan);
        kaytaLoput(lomake, m, lohkonAla);
        return true;
    } catch (const std::exception& virhe) {
        return kayttovirhe(virhe);
    }
}

bool KaytaNurmiMallia(NurmiMalli& lomake, int malli, double lohkonAla)
{
    try {
        const NurmenMallitietue m = mallinPaikalta(GLOBAL::state().NurmiMallit, malli);
        bool kopioidaan = true;
        {
            // The guard covers the crop, the options and the manure, and its block closes before
            // LaskeNurmenRavinnetarve. The need is thus worked out with all the choices in place
            // and not from a half-applied model.
            KasvilomakeMalli::EiLasketaVahti vahti(lomake);
            lomake.ValitseKasvi(m.kasviIndeksi);
            kopioidaan = samaLohko(lomake, m);
            if (!kopioidaan)
                common::inform(EriLohkoLannoitus);
            lomake.ValitseTuotantomuoto(m.tuotantomuoto);
            lomake.ValitseKorjuukerrat(m.korjuukerrat);
            // A negative value means that no number of cuts was chosen, and the visible text rows
            // are then left as they are.
            if (m.korjuukerrat >= 0)
                lomake.AsetaNakyvatTekstirivit(m.korjuukerrat);
            lomake.ValitseIka(m.ika);
            // The boxes' handler adds the establishment's row.
            lomake.AsetaPerustaminen(0, m.perustaminen[0]);
            lomake.AsetaPerustaminen(1, m.perustaminen[1]);
            kaytaLannat(lomake, m);
        }
        // The crop and options are the model's even where the rules give this
        // parcel no need for them.
        lomake.LaskeNurmenRavinnetarve(NurmiMalli::Suosituksetta::KasviPysyy);

        // A second guard, since the first ended before the need was calculated; it lasts to the
        // end of the function's work.
        KasvilomakeMalli::EiLasketaVahti vahti(lomake);
        if (kopioidaan) {
            // A supplementary amount of 0 is shown as "-", while for example 150 is shown as
            // "150".
            const QString kerta = m.taydennysKerralle == 0 ? QString("-") : QString::number(m.taydennysKerralle);
            lomake.AsetaMallinKierrokset(m.kierroksenLannoite, m.kierroksenTeksti, m.taydennys, m.taydennysteksti,
                                         m.taydennysKerralle, kerta);
            for (int i = 0; i < 4; ++i)
                asetaPaikka(lomake, i, m.paikat[i]);
        } else {
            // The rounds, the supplement and all four places are emptied, so nothing chosen
            // earlier remains beside the model's crop.
            lomake.AsetaMallinKierrokset({}, {}, false, {}, 0, {});
            for (int i = 0; i < 4; ++i)
                asetaPaikka(lomake, i, {});
        }
        kaytaLoput(lomake, m, lohkonAla);
        return true;
    } catch (const std::exception& virhe) {
        return kayttovirhe(virhe);
    }
}

// --- Listing and deleting -------------------------------------------------------------------

int LuetteleMallit(const KasvilomakeMalli& lomake, QStringList& tekstit)
{
    // Starting from an empty list keeps the row numbers equal to the models' positions, which are
    // the indexes that the applying functions and PoistaMalli expect.
    tekstit.clear();
    const GLOBAL::State& tila = GLOBAL::state();
    switch (mallienRyhma(lomake).value_or(Kasviryhma::Marja)) {
    case Kasviryhma::Vilja:
        for (const ViljanMallitietue& m : tila.ViljaMallit)
            tekstit << viljanTeksti(m);
        break;
    case Kasviryhma::Muut:
        for (const MuidenMallitietue& m : tila.MuutMallit)
            tekstit << muidenTeksti(m);
        break;
    case Kasviryhma::Nurmi:
        for (const NurmenMallitietue& m : tila.NurmiMallit)
            tekstit << nurmenTeksti(m);
        break;
    case Kasviryhma::Marja:
        break;
    }
    return int(tekstit.size());
}

// malli counts from 0 within the group's own list. Removing a model moves the later ones down by
// one, so indexes obtained earlier are no longer valid after a successful call.
qint16 PoistaMalli(std::optional<Kasviryhma> ryhma, int malli, bool hiljaa)
{
    GLOBAL::State& tila = GLOBAL::state();
    switch (ryhma.value_or(Kasviryhma::Marja)) {
    case Kasviryhma::Vilja:
        return poista(tila.ViljaMallit, malli, hiljaa);
    case Kasviryhma::Muut:
        return poista(tila.MuutMallit, malli, hiljaa);
    case Kasviryhma::Nurmi:
        return poista(tila.NurmiMallit, malli, hiljaa);
    case Kasviryhma::Marja:
        break;
    }
    return 0;
}

void PoistaKaikkiMallit()
{
    GLOBAL::State& tila = GLOBAL::state();
    const auto poistaKaikki = [](Kasviryhma ryhma, qsizetype lkm) {
        // Goes from the last model to the first, so a removal does not shift those still to come:
        // three models go as 2, 1, 0. The count was taken before the loop and does not follow the
        // shrinking list.
        for (auto i = lkm - 1; i >= 0; --i)
            PoistaMalli(ryhma, int(i), true);
    };
    poistaKaikki(Kasviryhma::Nurmi, tila.NurmiMallit.size());
    poistaKaikki(Kasviryhma::Muut, tila.MuutMallit.size());
    poistaKaikki(Kasviryhma::Vilja, tila.ViljaMallit.size());
    tila.NurmiMallit = {};
    tila.MuutMallit = {};
    tila.ViljaMallit = {};
}

// --- Copies ---------------------------------------------------------------------------------

namespace {

// Adds a new manure object, so the parcel's and the model's manure can be changed separately. The
// keys are zeroed because the copy must not pass for the stored record, parcel or plan of its
// source.
void lisaaKopio(clsColLanta& kohde, const clsLanta& lanta)
{
    const clsColLanta::Lanta kopio = clsLanta::LuoKopioiLannasta(lanta);
    kopio->keyLanta = 0;
    kopio->fKeyLohko = 0;
    kopio->fKeySuunnitelma = 0;
    kohde.LisaaLanta(kopio);
}

} // namespace

void KopioiLannatMalliin(clsColLanta& mallin)
{
    mallin = clsColLanta{};
    const clsColLanta& lohkon = GLOBAL::state().colLohkonLannat;
    // Spreadings are numbered from 1, so the loop runs up to and including the count.
    for (int i = 1; i <= lohkon.LevityskertojenLkm(); ++i)
        lisaaKopio(mallin, *lohkon.HaeLanta(i));
}

// The parcel's collection is emptied before reading begins, so mallin must be another collection;
// given the parcel's own, there would be nothing left to copy.
void KopioiLannatMallista(const clsColLanta& mallin)
{
    clsColLanta& lohkon = GLOBAL::state().colLohkonLannat;
    lohkon.PoistaKaikkiLannat();
    for (int i = 1; i <= mallin.LevityskertojenLkm(); ++i)
        lisaaKopio(lohkon, *mallin.HaeLanta(i));
}

// The target is emptied first, so the two lists must not be the same one. Each row is copied as an
// object of its own, and its keys and the name of the plan's table are cleared, which leaves the
// model's rows tied to no stored plan.
void KopioiKasvinsuojelurivitMalliin(const Kasvinsuojelurivit& lomakkeen, Kasvinsuojelurivit& mallin)
{
    mallin.clear();
    for (const auto& rivi : lomakkeen) {
        auto kopio = Kasvinsuojelu::LuoKopioiKasvinsuojerivista(*rivi);
        kopio->lAvain = 0;
        kopio->lLohkonViiteavain = 0;
        kopio->lSuunnitelmanViiteavain = 0;
        kopio->sSuunnitelmanViitetaulu.clear();
        mallin << kopio;
    }
}

// Unlike the copy into a model, this adds the rows after those the form already has. The keys need
// no clearing here, as the copy into the model has done it.
void KopioiKasvinsuojelurivitMallista(Kasvinsuojelurivit& lomakkeen, const Kasvinsuojelurivit& mallin)
{
    for (const auto& rivi : mallin)
        lomakkeen << Kasvinsuojelu::LuoKopioiKasvinsuojerivista(*rivi);
}

} // namespace basMallit
