/*
 * Works out what a cereal parcel needs in N, P and K, and how much the aid rules allow, from the
 * crop, the previous crop, soil samples, manure and a set of correction boxes. Handlers write
 * their own rows as text; laskeSummat then reads the rows together, drops fertiliser choices made
 * for the old needs and passes on to the carry-over and the supply. It does nothing while lukittu_
 * is set or the form is being filled. Filling and collecting go through the global plan record,
 * and the order of the fill matters because the crop handler resets many other fields.
 */
#include "crops/ViljaMalli.h"

#include "crops/Lomakeluvut.h"
#include "crops/Suunnitelmanakymat.h"
#include "crops/Viljalaskenta.h"
#include "crops/bas8_2versio.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/NKorjaukset.h"
#include "fertilisers/PeltokasvienNRajat.h"
#include "fertilisers/VahennetytRajat.h"
#include "manure/LantaMalli.h"
#include "plandb/Kasvinsuojelu.h"
#include "state/GLOBAL.h"

#include <QHash>
#include <array>
#include <cmath>
#include <type_traits>

using namespace crops::viljat;

namespace {

using crops::lomake::arvo;
using crops::lomake::ilmoita;
using crops::lomake::korjaus;
using crops::lomake::kuvateksti;
using crops::lomake::luku;

// Writes a correction with its sign: 20 gives "+20", -10 gives "-10" and zero a bare "0".
QString merkein(double x)
{
    return common::Format(x, "+0;-0;0");
}

LANNOITA::Maalajiryhma ryhma(qint16 i)
{
    return LANNOITA::Maalajiryhma(i);
}

// The soils whose humus lowers the nitrogen need.
bool runsasmultainen(const QString& multavuus)
{
    const QString m = multavuus.trimmed();
    // The soil texts are compared letter for letter after the trim, so a change in their wording
    // elsewhere would silently switch the humus correction off.
    return m == "rm, runsasmultainen" || m == "erm, erit.runsasm.";
}

} // namespace

// --- Crop and previous crop ----------------------------------------------------

QString ViljaMalli::kasvi() const
{
    const QStringList& lista = GLOBAL::state().Viljakasvit;
    // Position 0, the -1 set by a reset and positions past the list come out as "-", the name the
    // crop handler tests for no crop.
    return kasviList_ > 0 && kasviList_ < lista.size() ? lista[kasviList_] : QString("-");
}

void ViljaMalli::ValitseKasvi(qint16 indeksi)
{
    // A position the list does not have, as a damaged plan may hold, is no crop.
    if (indeksi < 0 || indeksi >= GLOBAL::state().Viljakasvit.size())
        indeksi = 0;
    // Choosing the same crop again does not run the handler. Callers that need a full run make
    // sure the position changes: the reset sets -1 first and the fill goes through 0.
    if (indeksi == kasviList_)
        return;
    kasviList_ = indeksi;
    kasviList_Click();
}

void ViljaMalli::kasviList_Click()
{
    // The corrections of the former crop are taken off before the new needs are looked up, so a
    // caller that wants other values, such as the fill, must set them after the crop.
    ValitsePoikkeus(false);
    lukittu_ = true;
    AsetaSuojavilja(false);
    ValitseLajikeN(false);
    AsetaSyysviljanSarakkeet();
    // A set chkYmpP_ keeps LaskePtarveNaytteista from computing a new P need, so it has to be
    // cleared before HaeRavinnetarpeet runs for the new crop.
    if (msSuunnittelutapa == "Tarkennettu")
        chkYmpN_ = chkYmpP_ = false;
    ValitseSiemen(false, {});
    const QString nimi = kasvi();
    AsetaSatotasonOletus(nimi);
    AsetaMultavuus(false);
    AsetaPoutivuus(false);
    AsetaMyohainenKylvo(false);
    AsetaKorrensaade(false);
    if (chkVaihdaYmp())
        AsetaVaihdaYmp(false);
    // Without a crop the four need rows (N, P, K and autumn N) and the three aid rows (N, P and
    // autumn N) go to "0", so no figure of the former crop enters the sums.
    if (nimi == "-") {
        for (int i = 0; i < 4; ++i)
            kasvilajiKg(i) = "0";
        for (int i = 0; i < 3; ++i)
            lblEuKasvilajiRef(i) = "0";
        // A stored plan being filled keeps its spreadings.
        if (lasketaan())
            TyhjennaLannat();
    } else if (!HaeRavinnetarpeet()) {
        // A failed lookup falls back to no crop. This enters the handler again, but position 0
        // takes the "-" branch above, so it goes no deeper than one level.
        ValitseKasvi(0);
    }
    AsetaLannoite(false);
    Aseta2Lannoite(false);
    lukittu_ = false;
    laskeSummat();
}

void ViljaMalli::ValitseEsikasvi(qint16 indeksi)
{
    if (indeksi < 0 || indeksi >= GLOBAL::state().Esikasvit.size())
        indeksi = 0;
    // There is no early return for an unchanged position: the effect also depends on the crop
    // kind, the cover crop and the K need, and callers choose the same previous crop again to have
    // it worked out anew.
    esikasvi_ = indeksi;
    esikasvi_Click();
}

void ViljaMalli::esikasvi_Click()
{
    esikasviLukko_ = true;
    // The K need is read as it stands at this moment, so the crop's K row must be in place before
    // this call if the effect is to match it.
    const Esikasvivaikutus e = LaskeEsikasvinVaikutus(esikasvi_, syysvilja_, chkSuojavilja_, kuvateksti(KasvilajiKg(2)),
                                                      GLOBAL::state().EsikasvinNVaikutus);
    // The previous crop changes neither the aid figures, nor the autumn N, nor P.
    luvut_.lblEsikasvi = {merkein(e.N), "0", merkein(e.K)};
    luvut_.lblEuEsikasvi = {"0", "0"};
    viljaluvut_.EsikasviKg3 = "0";
    viljaluvut_.lblEuEsikasvi2 = "0";
    laskeSummat();
    esikasviLukko_ = false;
}

void ViljaMalli::AsetaSyysviljanSarakkeet()
{
    const bool syys = OnkoSyysvilja(kasvi());
    // A change within the same kind, one spring crop to another, leaves the previous crop and the
    // manure alone here.
    if (syys == syysvilja_)
        return;
    // Autumn and spring crops follow different crops and take manure at different times.
    lukittu_ = true;
    ValitseEsikasvi(0);
    if (lasketaan())
        TyhjennaLannat();
    AsetaKorrensaade(false);
    viljaluvut_.MultavuusKg0 = "0";
    lukittu_ = false;
    laskeSummat();
    syysvilja_ = syys;
    if (syys)
        asetaLannoitetekstit(lblLannoite(), QString());
}

void ViljaMalli::TyhjennaLannat()
{
    // The list is emptied first, because NaytaLannanRavinteet reads the manure rows from it.
    GLOBAL::state().colLohkonLannat.PoistaKaikkiLannat();
    lantateksti();
    NaytaLannanRavinteet();
    viljaluvut_.LantaKg3 = "0";
    viljaluvut_.lblEuLanta2 = "0";
}

QList<Naytetiedot> ViljaMalli::naytteet() const
{
    return crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
}

// --- Needs ---------------------------------------------------------------------

bool ViljaMalli::HaeRavinnetarpeet()
{
    const QString nimi = kasvi();
    QList<lannoita2007::ViljanNRaja> rajat;
    // Each soil sample gives its own N limit, by the normal or the reduced rule, and LaskeNtarve
    // makes one figure for the parcel out of them.
    for (const Naytetiedot& n : naytteet())
        rajat << NaytteenNRaja(n, miAlue(), nimi, mbKaytaVahennettyaLannoitusta);
    const auto n = LaskeNtarve(rajat);
    const bool syys = OnkoSyysvilja(nimi);
    // A value of -1 stands for a figure that was not found. A missing autumn N stops a winter crop
    // alone, as a spring crop has no use for it. The rows are not touched before this check, so a
    // failure leaves the old figures until the caller drops the crop.
    if (!n || n->euN == -1 || (syys && n->syysN == -1)) {
        common::show(EiTyppea, common::Icon::Warning);
        return false;
    }
    luvut_.lblKasvi[0] = QString::number(n->N);
    luvut_.lblEuKasvilaji[0] = QString::number(n->euN);
    if (syys)
        viljaluvut_.KasvilajiKg3 = viljaluvut_.lblEuKasvilaji2 = QString::number(n->syysN);
    AsetaMultavuuskorjaus();
    if (LaskePtarveNaytteista() && LaskeKtarveNaytteista() && LaskePtarveNaytteista())
        return true;
    return PERUS::NaytaVirheilmoitus("Viljalohkon suunnittelu", QString(), 0, QString("Ravinnetarvetta ei löydy."));
}

bool ViljaMalli::LaskePtarveNaytteista()
{
    // While chkYmpP_ is set the P need stays as it is; the exception for manure P is still brought
    // up to date below, and the call counts as successful.
    if (!chkYmpP_) {
        const QList<qint16> rajat =
            NaytteidenPRajat(naytteet(), kasvi(), chkSuojavilja_, mbKaytaVahennettyaLannoitusta);
        const auto p = LaskePtarve(rajat);
        if (!p) {
            PERUS::NaytaVirheilmoitus("Viljat", "Jako nollalla", 11, QString("Ymp. tue P-rajaa ei voida hakea."));
            // Only the aid row is zeroed here; the crop's own P row keeps its former figure.
            luvut_.lblEuKasvilaji[1] = "0";
            ValitsePoikkeus(false);
            return false;
        }
        luvut_.lblKasvi[1] = luvut_.lblEuKasvilaji[1] = QString::number(*p);
        // A zero need is no surprise when none of the samples allows P, so the warning is left for
        // a zero that comes out although at least one sample has a limit above 0. Clearing the
        // flag keeps it from showing again until the flag is set anew.
        const bool kaikkiNollia = std::ranges::all_of(rajat, [](qint16 raja) { return raja <= 0; });
        if (*p == 0 && mbUudenLohkonPvaroitus != 0 && !kaikkiNollia) {
            ilmoita(PVaroitus);
            mbUudenLohkonPvaroitus = 0;
        }
    }
    AsetaLannanPPoikkeus(kuvateksti(luvut_.lblEuKasvilaji[1]));
    return true;
}

bool ViljaMalli::LaskeKtarveNaytteista()
{
    // K has no aid limit, so there is just one row to write, and on failure that row goes to "0".
    const auto k = LaskeKtarve(NaytteidenKTarpeet(naytteet()));
    if (!k) {
        PERUS::NaytaVirheilmoitus("Viljat", "Jako nollalla", 11, QString("Ymp. tue rajaa ei voida hakea."));
        luvut_.lblKasvi[2] = "0";
        return false;
    }
    luvut_.lblKasvi[2] = QString::number(*k);
    return true;
}

QString ViljaMalli::tarpeenSelitys(int i) const
{
    const QList<Naytetiedot> kaikki = naytteet();
    // Part 0 explains the P need; other values of i explain the K need.
    if (i == 0) {
        // While the P need is kept as it is, there is nothing to explain of it.
        if (chkYmpP_)
            return chkSuojavilja_ ? ", suojavilja." : QString();
        const QList<qint16> rajat = NaytteidenPRajat(kaikki, kasvi(), chkSuojavilja_, mbKaytaVahennettyaLannoitusta);
        if (rajat.isEmpty())
            PERUS::NaytaVirheilmoitus("Viljat", "Jako nollalla", 11, QString("Ymp. tue P-rajaa ei voida hakea."));
        // The message above does not end the method: with no limits the explanation is still
        // built, from an empty list.
        return PtarpeenSelitys(kaikki, rajat, chkSuojavilja_, mbKaytaVahennettyaLannoitusta);
    }
    const QList<qint16> tarpeet = NaytteidenKTarpeet(kaikki);
    if (tarpeet.isEmpty())
        PERUS::NaytaVirheilmoitus("Viljat", "Jako nollalla", 11, QString("Ymp. tue rajaa ei voida hakea."));
    return KtarpeenSelitys(kaikki, tarpeet);
}

void ViljaMalli::PerusteleTarve(int i)
{
    if (kasviList_ <= 0) {
        ilmoita(EiKasvia);
        return;
    }
    ilmoita(tarpeenSelitys(i));
}

void ViljaMalli::AsetaSatotasonOletus(const QString& nimi)
{
    // The yield box can be used only without reduced fertilisation.
    txtSatotasoKaytossa_ = !mbKaytaVahennettyaLannoitusta;
    if (mbKaytaVahennettyaLannoitusta) {
        // Reduced fertilisation allows no yield-level additions.
        viljaluvut_.lblVoimaperaisyys.fill("0");
        viljaluvut_.lblEuVoimaperaisyys.fill("0");
        return;
    }
    const Satotasoasteikko asteikko = SatotasonOletus(nimi);
    viljaluvut_.lblSatotaso = asteikko.merkit;
    viljaluvut_.txtSatotaso = QString::number(asteikko.oletus);
    // The default goes through the same routine as a typed yield, so the additions and the slider
    // follow it.
    LaskeSatotasonKorjaukset(nimi, viljaluvut_.txtSatotaso);
}

void ViljaMalli::AsetaMultavuuskorjaus()
{
    viljaluvut_.lblEuMultavuus = "0";
    const QList<qint16>& korjaus = GLOBAL::state().MultavuudenNKorjaus;
    // The correction needs both the tick and a humus-rich soil on the parcel; ticking the box on
    // another soil leaves "0". An empty correction list also gives "0", because value(0) then
    // returns a zero instead of reading past the end.
    viljaluvut_.MultavuusKg0 = chkMultavuus_ && runsasmultainen(GLOBAL::state().LohkoTietue.Multavuus)
                                   ? merkein(korjaus.value(0))
                                   : QString("0");
    laskeSummat();
}

void ViljaMalli::LaskeSatotasonKorjaukset(const QString& nimi, const QString& satotaso)
{
    Viljaluvut& l = viljaluvut_;
    // A text that is no number puts the crop's base yield back in the box, if the crop has one,
    // sets the slider from the box and clears the additions. With no base yield the box keeps its
    // text.
    if (!PERUS::OnkoNumeerinen(satotaso)) {
        if (const auto perus = Perussato(nimi))
            l.txtSatotaso = QString::number(*perus);
        l.palkinSatotaso = PERUS::Desimaaliluvuksi(l.txtSatotaso.trimmed());
        l.lblVoimaperaisyys.fill("0");
        l.lblEuVoimaperaisyys.fill("0");
        return;
    }
    l.palkinSatotaso = PERUS::Desimaaliluvuksi(satotaso.trimmed());
    const Satotasokorjaukset k = crops::viljat::LaskeSatotasonKorjaukset(nimi, PERUS::Desimaaliluvuksi(satotaso));
    // A crop that needs no P or K gets no yield addition of it either.
    l.lblVoimaperaisyys[0] = l.lblEuVoimaperaisyys[0] = merkein(k.N);
    // The P and K needs are read as they stand, so a changed need reaches these rows when this
    // runs again. With a P addition of 3, a crop whose P need is 0 gets "0" and not "+3"; the aid
    // row makes the same test against its own limit.
    l.lblVoimaperaisyys[1] = arvo(KasvilajiKg(1)) == 0 ? QString("0") : merkein(k.P);
    l.lblEuVoimaperaisyys[1] = arvo(lblEuKasvilaji(1)) == 0 ? QString("0") : merkein(k.P);
    l.lblVoimaperaisyys[2] = arvo(KasvilajiKg(2)) == 0 ? QString("0") : merkein(k.K);
}

void ViljaMalli::LaskeSatotasokorjaus()
{
    // Without a crop there is no scale to correct by, so the rows are left alone.
    if (!kasviValittu())
        return;
    LaskeSatotasonKorjaukset(kasvi(), viljaluvut_.txtSatotaso);
    laskeSummat();
}

void ViljaMalli::MuutaSatotaso(const QString& teksti)
{
    // The text is kept even while the form is being filled; the corrections, the message and the
    // sums wait until the form computes.
    viljaluvut_.txtSatotaso = teksti;
    if (!lasketaan())
        return;
    LaskeSatotasonKorjaukset(kasvi(), teksti);
    // The user is told that the yield brings no P here, but the N and K additions are already in
    // place and are still summed.
    if (arvo(lblEuKasvilaji(1)) == 0)
        ilmoita(EiPSatotasoa);
    laskeSummat();
}

// --- Correction boxes ------------------------------------------------------------

void ViljaMalli::AsetaSuojavilja(bool valittu)
{
    // The handler behind this looks up the P need and the previous crop again, so setting the tick
    // to what it already is does nothing.
    if (chkSuojavilja_ == valittu)
        return;
    chkSuojavilja_ = valittu;
    suojavilja_Click();
}

void ViljaMalli::suojavilja_Click()
{
    // The cover crop changes the previous crop's K, its own N and the P limit.
    lukittu_ = true;
    esikasvi_Click();
    // The deduction is stored as a negative text, ready to be added with the other rows: a
    // deduction of 30 stands as "-30".
    viljaluvut_.lblSuojaviljanN = chkSuojavilja_ ? QString::number(-LANNOITA::HaeSuojaviljanNVahennys()) : "0";
    // The result can be ignored: on failure the method has itself told the user and set the aid
    // limit to "0".
    LaskePtarveNaytteista();
    lukittu_ = false;
    laskeSummat();
}

void ViljaMalli::AsetaMultavuus(bool valittu)
{
    if (chkMultavuus_ == valittu)
        return;
    chkMultavuus_ = valittu;
    AsetaMultavuuskorjaus();
}

void ViljaMalli::AsetaPoutivuus(bool valittu)
{
    if (chkPoutivuus_ == valittu)
        return;
    chkPoutivuus_ = valittu;
    viljaluvut_.lblPoutivuus = valittu ? "-10" : "0";
    viljaluvut_.lblEuPoutivuus = "0";
    laskeSummat();
}

void ViljaMalli::AsetaMyohainenKylvo(bool valittu)
{
    if (chkMyohainenKylvo_ == valittu)
        return;
    chkMyohainenKylvo_ = valittu;
    Viljaluvut& l = viljaluvut_;
    if (!valittu) {
        // The deduction has two cells, one for spring N and one for autumn N. Unticking clears
        // both, so it works whichever kind of crop the tick was made for.
        l.lblMyohainenKylvo0 = l.lblMyohainenKylvo3 = "0";
    } else if (syysvilja_) {
        // A winter crop is sown in autumn, so the 10 kg come off its autumn N. The spring cell is
        // cleared so that the deduction is not counted twice.
        l.lblMyohainenKylvo3 = "-10";
        l.lblMyohainenKylvo0 = "0";
    } else {
        l.lblMyohainenKylvo0 = "-10";
    }
    l.lblEuMyohainenKylvo = "0";
    laskeSummat();
}

void ViljaMalli::AsetaKorrensaade(bool valittu)
{
    if (chkKorrensaade_ == valittu)
        return;
    chkKorrensaade_ = valittu;
    viljaluvut_.CCCKg0 = valittu ? "+10" : "0";
    laskeSummat();
}

// --- Variety N ---------------------------------------------------------------------

void ViljaMalli::ValitseLajikeN(bool valittu)
{
    if (chkLajikeN_ == valittu)
        return;
    // The handler can come back here to untick the box when the user cancels or no variety is
    // found. That second run takes the untick branch, which puts the crop's own need back.
    chkLajikeN_ = valittu;
    lajikeN_Click();
}

void ViljaMalli::lajikeN_Click()
{
    // During the fill the tick is merely recorded: no dialog opens and no need is looked up. The
    // fill loads the choice and applies it itself.
    if (!lasketaan())
        return;
    if (!kasviValittu()) {
        common::beep();
        // The tick is taken back directly rather than through ValitseLajikeN, because the untick
        // branch would look up needs for a crop that is not there.
        chkLajikeN_ = false;
        lblLajikeN_.clear();
        return;
    }
    if (!chkLajikeN_) {
        LajikeNValinta_.lajikeN = 0;
        LajikeNValinta_.lajikeYmpN = 0;
        LajikeNValinta_.nimi.clear();
        // The N row may hold the variety's figure, so the crop's need is fetched again from the
        // samples. If that fails, no crop is left chosen.
        if (!HaeRavinnetarpeet())
            ValitseKasvi(0);
        lblLajikeN_.clear();
        msValitunLajikkeenMaalajiryhma_.clear();
        msValitunLajikkeenAlue_.clear();
        return;
    }
    LajikeNValinta_.tyyppi = HaeLajikeNTyyppi().trimmed();
    // An empty type means that the user cancelled the question or that the crop has no variety
    // recommendations.
    if (LajikeNValinta_.tyyppi.isEmpty()) {
        ValitseLajikeN(false);
        return;
    }
    const GLOBAL::State& tila = GLOBAL::state();
    // A farm without basic data gets zone 0, as its first entry cannot be read.
    LajikeNValinta_.tilanVyohyke = tila.TilanPerustiedot.isEmpty() ? qint16(0) : tila.TilanPerustiedot[0].MKerPaks;
    LajikeNValinta_.lohkonMaalajiryhma = qint16(LANNOITA::HaeMaalajiryhma(tila.LohkoTietue.Maalaji));
    LajikeNValinta_.lomakkeenMaalajiryhma = miMaalajiryhma();
    LajikeNValinta_.lomakkeenVyohyke = miAlue();
    // A form with no dialog connected behaves as if the user had cancelled.
    const auto vastaus = viljadialogit.lajikeN ? viljadialogit.lajikeN(LajikeNValinta_) : std::nullopt;
    if (vastaus) {
        // The choice must be stored before AsetaLajikkeenNSuositus, which takes its figures and
        // name from LajikeNValinta_.
        LajikeNValinta_ = vastaus->valinta;
        AsetaLajikkeenNSuositus();
        msValitunLajikkeenMaalajiryhma_ = vastaus->maalajiryhma;
        msValitunLajikkeenAlue_ = vastaus->alue;
    } else {
        ValitseLajikeN(false);
        lblLajikeN_.clear();
        msValitunLajikkeenMaalajiryhma_.clear();
        msValitunLajikkeenAlue_.clear();
    }
}

QString ViljaMalli::HaeLajikeNTyyppi()
{
    // The keys are the crop names as the list shows them; a renamed crop would miss the table and
    // end in the message at the bottom. Spring and winter forms of rye, turnip rape and rape share
    // one type, while the two wheats have their own.
    static const QHash<QString, QString> tyypit{
        {"Ohra", "OHRA"},          {"Kaura", "KAURA"},       {"Syysruis", "RUIS"},         {"Kevätruis", "RUIS"},
        {"Kevätvehnä", "K.VEHNÄ"}, {"Syysvehnä", "S.VEHNÄ"}, {"Kevätrypsi", "RYPSI"},      {"Syysrypsi", "RYPSI"},
        {"Kevätrapsi", "RAPSI"},   {"Syysrapsi", "RAPSI"},   {"Mallasohra", "MALLASOHRA"},
    };
    const QString nimi = kasvi();
    if (const auto tyyppi = tyypit.constFind(nimi); tyyppi != tyypit.constEnd())
        return *tyyppi;
    if (nimi == "Ohra/kaura seosvilja") {
        const auto valinta = dialogit.vaihtoehto ? dialogit.vaihtoehto("Kumman viljalajin suositusta käytetään?",
                                                                       {"Kauran N-suositusta", "Ohran N-suositusta"})
                                                 : std::nullopt;
        if (!valinta)
            return {};
        // The answer is the position of the chosen text in the list offered above: 0 is oats, and
        // otherwise barley is taken.
        return *valinta == 0 ? "KAURA" : "OHRA";
    }
    // The name is tested first, so the question is asked for "Muu vilja" alone. A No goes on to
    // the message that there is no variety.
    if (nimi == "Muu vilja" && common::ask("Onko valitsemasi kasvilaji ruisvehnä?", common::Icon::Question,
                                           common::Buttons::YesNo, common::Answer::No) == common::Answer::Yes)
        return "RUISVEHNÄ";
    ilmoita(EiLajiketta);
    return {};
}

void ViljaMalli::AsetaLajikkeenNSuositus()
{
    const qint16 lajikkeenN = LajikeNValinta_.lajikeN;
    if (lajikkeenN != 0) {
        const QString raja = luvut_.lblEuKasvilaji[0];
        // The variety may not lift the need above the aid limit: with a limit of 100 a
        // recommendation of 120 is reported and the need becomes 100, while one of 90 is used as
        // it is.
        if (lajikkeenN > arvo(raja)) {
            ilmoita("Lajikkeen N-suositus " + QString::number(lajikkeenN) +
                    "kg/ha on suurempi kuin ymp. raja. Arvoa ei ylitetä.");
            luvut_.lblKasvi[0] = raja;
        } else {
            luvut_.lblKasvi[0] = QString::number(lajikkeenN);
        }
    } else {
        // The crop's own figures for the form's region and soil group, by the
        // rule the farm plans with.
        const lannoita2007::ViljanNRaja r =
            mbKaytaVahennettyaLannoitusta
                ? lannoita2007_vahennetty::HaeViljanNRajaVahennetty(miAlue(), ryhma(miMaalajiryhma()), kasvi()).rajat
                : lannoita2007::HaeViljanNRaja(miAlue(), ryhma(miMaalajiryhma()), kasvi());
        // When the tables have no limit for this region, soil group and crop, both N rows keep the
        // figures they had.
        if (r.raja != -1) {
            luvut_.lblKasvi[0] = QString::number(r.tarve);
            luvut_.lblEuKasvilaji[0] = QString::number(r.raja);
        }
    }
    lukittu_ = true;
    if (chkMultavuus_)
        AsetaMultavuuskorjaus();
    if (chkSuojavilja_)
        suojavilja_Click();
    lukittu_ = false;
    laskeSummat();
    // Both figures at 0 mean that no variety was really chosen, so the tick goes too. While the
    // form computes, that also brings back the crop's own need.
    if (LajikeNValinta_.lajikeN != 0 || LajikeNValinta_.lajikeYmpN != 0)
        lblLajikeN_ = LajikeNValinta_.nimi.trimmed();
    else
        ValitseLajikeN(false);
}

// Takes a recommendation from a caller instead of the dialog and applies it by the same rules. It
// does not set the tick, but takes it off when both figures are 0.
void ViljaMalli::AsetaLajikeN(qint16 viLajikkeenN, qint16 viLajikkeenYmpN, const QString& vsLajikkeenNimi)
{
    LajikeNValinta_.lajikeN = viLajikkeenN;
    LajikeNValinta_.lajikeYmpN = viLajikkeenYmpN;
    LajikeNValinta_.nimi = vsLajikkeenNimi;
    AsetaLajikkeenNSuositus();
}

// --- Figures ---------------------------------------------------------------------------

namespace {

// A column of N, P and K (or of the aid N and P) whose last element, a winter
// crop's autumn N, is kept apart from the shared rows.
template <class Sarakkeet, class Teksti> Teksti& viljasarake(Sarakkeet& yhteiset, Teksti& oma, int i)
{
    // With three shared rows, i from 0 to 2 picks N, P or K and 3 gives the autumn N; with the two
    // aid rows, 2 already does. The same i therefore means different nutrients in the two kinds of
    // column. A larger i also lands on the autumn figure, and a negative one makes at() throw.
    return i < int(std::tuple_size_v<std::remove_const_t<Sarakkeet>>) ? yhteiset.at(std::size_t(i)) : oma;
}

} // namespace

// Gives a reference for writing into the stored row. KasvilajiKg, which differs only in its first
// letter, returns a copy for reading.
QString& ViljaMalli::kasvilajiKg(int i)
{
    return viljasarake(luvut_.lblKasvi, viljaluvut_.KasvilajiKg3, i);
}

QString& ViljaMalli::lblEuKasvilajiRef(int i)
{
    return viljasarake(luvut_.lblEuKasvilaji, viljaluvut_.lblEuKasvilaji2, i);
}

QString ViljaMalli::KasvilajiKg(int i) const
{
    return viljasarake(luvut_.lblKasvi, viljaluvut_.KasvilajiKg3, i);
}

QString ViljaMalli::lblEuKasvilaji(int i) const
{
    return viljasarake(luvut_.lblEuKasvilaji, viljaluvut_.lblEuKasvilaji2, i);
}

QString ViljaMalli::EsikasviKg(int i) const
{
    return viljasarake(luvut_.lblEsikasvi, viljaluvut_.EsikasviKg3, i);
}

QString ViljaMalli::lblEuEsikasvi(int i) const
{
    return viljasarake(luvut_.lblEuEsikasvi, viljaluvut_.lblEuEsikasvi2, i);
}

QString ViljaMalli::LantaKg(int i) const
{
    return viljasarake(luvut_.lblLanta, viljaluvut_.LantaKg3, i);
}

QString ViljaMalli::lblEuLanta(int i) const
{
    return viljasarake(luvut_.lblEuLanta, viljaluvut_.lblEuLanta2, i);
}

QString ViljaMalli::lblSaanti(int i) const
{
    return viljasarake(luvut_.lblSaanti, viljaluvut_.lblSaanti3, i);
}

QString ViljaMalli::lblEusaanti(int i) const
{
    return viljasarake(luvut_.lblEusaanti, viljaluvut_.lblEusaanti2, i);
}

QString ViljaMalli::Tot(int i) const
{
    return viljasarake(luvut_.txtSumma, viljaluvut_.TotNsyys, i);
}

QString ViljaMalli::lblEu(int i) const
{
    return viljasarake(luvut_.lblEuSumma, viljaluvut_.lblEuSyysN, i);
}

// --- Reset, fill, accept, collect ----------------------------------------------------------

void ViljaMalli::nollaaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    // With the old plan forgotten, keraaLannoitteet cannot put its fertiliser names or supply into
    // the next plan.
    tallennetut_.reset();
    tarveNsvKevat_ = tarveEuNsvKevat_ = 0;
    LajikeNValinta_.lajikeN = LajikeNValinta_.lajikeYmpN = 0;
    LajikeNValinta_.nimi.clear();
    viljaluvut_ = {};
    eiLannoitetta_ = {false, false};
    // A reset starts from the rows of no crop, whatever the form showed last.
    kasviList_ = -1;
    ValitseKasvi(0);
    if (msSuunnittelutapa == "Tarkennettu")
        chkYmpN_ = chkYmpP_ = false;
    ValitseEsikasvi(0);
    AsetaSuojavilja(false);
    msValitunLajikkeenMaalajiryhma_.clear();
    msValitunLajikkeenAlue_.clear();
    viljaluvut_.MultavuusKg0 = "0";
    AsetaMultavuus(false);
    lblLajikeN_.clear();
    AsetaKorrensaade(false);
    LannoitustarveTietue& vastaus = tila.LannoitustarveTietue;
    vastaus.tarveN = vastaus.tarveP = vastaus.kevatN = vastaus.kevatKg = 0;
    luvut_.txtSumma = {"0", "0", "0"};
    viljaluvut_.TotNsyys = "0";
    luvut_.lblEuSumma = {"0", "0"};
    viljaluvut_.lblEuSyysN = "0";
    asetaLannoitetekstit(QString(), QString());
    luvut_.txtSeurVuodenN = luvut_.txtSeurVuodenP = " 0";
    luvut_.txtSeurVuodenK = korjaus(0);
    luvut_.lblSeurVuodenEuN = luvut_.lblSeurVuodenEuP = " 0";
    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    luvut_.txtEdVuodenKorjaus = {korjaus(0), korjaus(0), korjaus(0)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(0), korjaus(0)};
    ViljaTietue& vilja = tila.ViljaTietue;
    // The reset clears these texts of the plan record and leaves its stored figures to be
    // overwritten by the collect.
    vilja.txtEuSeliteN.clear();
    vilja.txtEuSeliteP.clear();
    vilja.txtVoimaperaisyys.clear();
    vilja.txtMuistilappu.clear();
    // The supply comes last, from the emptied rows and slots. It runs even when the form is not
    // computing, and it also refreshes the warning lamps.
    laskeSaanti();
}

void ViljaMalli::taytaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    // The plan is copied, so whatever the handlers below write to the global record cannot change
    // values that are still to be read.
    const ViljaTietue v = tila.ViljaTietue;
    const LohkoTietue& lohko = tila.LohkoTietue;

    taytaPeltotase(v);
    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    LANNOITA::AsetaLannoitevalinnat(v.sallitutLan, tila.LannoiteTaulukko);
    msLohkonLannoitevalinnat = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    // Unlike the reset's, the caption of a stored plan has no growing-parcel id.
    asetaOtsikko(tallennetunOtsikko("Viljat", ",  "));

    // Through "-" first, so that the stored crop is always a change and runs in full.
    ValitseKasvi(0);
    // Region and soil group go in before the crop, because the N lookups for the crop and its
    // variety read them.
    ValitseAlue(v.alue);
    ValitseMaalajiryhma(v.maalajiryhma);
    taytaTarkennus(v);
    ValitseKasvi(v.KasviList);

    // From here on come the fields that the crop handler resets: variety, cover crop, corrections
    // and seed. Set before the crop, they would be lost. The variety's figures precede its tick,
    // and the label is written again after it.
    LajikeNValinta_.nimi = v.lajikenimi;
    LajikeNValinta_.lajikeN = v.lajikeN;
    LajikeNValinta_.lajikeYmpN = v.lajikeYmpN;
    ValitseLajikeN(v.ruutuLajikeN != 0);
    lblLajikeN_ = v.lajikenimi;
    if (v.ruutuLajikeN != 0) {
        // The crop lookup has left the crop's own need in the N row; this puts the variety's
        // figure there, limited as when it was chosen.
        AsetaLajikkeenNSuositus();
        msValitunLajikkeenMaalajiryhma_ = v.sLajikkeenMaalaji;
        msValitunLajikkeenAlue_ = v.sLajikkeenAlue;
    } else {
        msValitunLajikkeenMaalajiryhma_.clear();
        msValitunLajikkeenAlue_.clear();
    }
    AsetaSuojavilja(v.suojavilja != 0);
    // The previous crop follows the crop and the cover crop, since its effect is worked out from
    // both.
    ValitseEsikasvi(v.Esikasvi);

    lantateksti();
    // The plan stores manure as positive amounts and the rows show it as deductions: 30 becomes
    // "-30". For a winter crop lantaN is the autumn amount and the spring part has a field of its
    // own; for a spring crop lantaN goes into the first row. keraaLomake turns both back the same
    // way.
    if (syysvilja_) {
        viljaluvut_.LantaKg3 = QString::number(-v.lantaN);
        luvut_.lblLanta[0] = QString::number(-v.lantaNsvKevat);
        viljaluvut_.lblEuLanta2 = QString::number(-v.lantaEuN);
        luvut_.lblEuLanta[0] = QString::number(-v.lantaEuNsvKevat);
    } else {
        luvut_.lblLanta[0] = QString::number(-v.lantaN);
        viljaluvut_.LantaKg3 = "0";
        luvut_.lblEuLanta[0] = QString::number(-v.lantaEuN);
        viljaluvut_.lblEuLanta2 = "0";
    }
    luvut_.lblLanta[1] = QString::number(-v.lantaP);
    luvut_.lblLanta[2] = QString::number(-v.lantaK);
    luvut_.lblEuLanta[1] = QString::number(-v.lantaEuP);

    AsetaPoutivuus(v.poutivuus != 0);
    AsetaMyohainenKylvo(v.myohainenKylvo != 0);
    AsetaMultavuus(v.Multavuus != 0);
    AsetaKorrensaade(v.korrenvahvistaja != 0);
    siemenkohta().Tayta(v.siemenenKaytto != 0, tila.SiemenTietue);

    tila.ValitutLannoitteet[0] = v.lanInd;
    tila.ValitutLannoitemaarat[0] = v.lanKg;
    tila.ValitutLannoitteet[1] = v.syysvilInd;
    tila.ValitutLannoitemaarat[1] = v.syysvilKg;
    LannoitustarveTietue& vastaus = tila.LannoitustarveTietue;
    // In this record tarveN and kevatN carry catalogue positions, and tarveP and kevatKg the
    // rates, whatever the names say. MuodostaLannoiteteksti reads them so, which is why they are
    // set before taytaLannoitteet.
    vastaus.tarveN = v.lanInd;
    vastaus.tarveP = v.lanKg;
    vastaus.kevatN = v.syysvilInd;
    vastaus.kevatKg = v.syysvilKg;

    // These two ticks wait until the crop is in: its handler can clear them, and a set chkYmpP_
    // would have stopped the P limit from being computed from the samples.
    chkYmpN_ = v.ruutuYmpN != 0;
    chkYmpP_ = v.ruutuYmpP != 0;
    viljaluvut_.txtSatotaso = QString::number(v.voimaperaisyys);
    // The stored yield replaces the default set by the crop handler, and the additions are worked
    // out again to match it.
    LaskeSatotasonKorjaukset(kasvi(), viljaluvut_.txtSatotaso);

    luvut_.txtEdVuodenKorjaus = {korjaus(v.edVuodenN), korjaus(v.edVuodenP), korjaus(v.edVuodenK)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(v.edVuodenEuN), korjaus(v.edVuodenEuP)};
    miSiirtynytK = lohko.edVuodenK;
    if (chkVaihdaYmp() != (v.ruutuYmpEhdonMukaan != 0))
        AsetaVaihdaYmp(v.ruutuYmpEhdonMukaan != 0);
    // The aid sums add up rows already on the form, so the crop, yield, manure, last year's
    // corrections and the field balance must have been filled by now.
    taytaEuSummat();

    // The plan holds the balance with the opposite sign: a stored -8 is shown as a carry-over of
    // 8.
    luvut_.txtSeurVuodenP = korjaus(-v.seurVuodenP);
    luvut_.txtSeurVuodenK = korjaus(-v.seurVuodenK);
    luvut_.lblSeurVuodenEuP = korjaus(-v.seurVuodenEuP);
    luvut_.txtSeurVuodenN = korjaus(-v.seurVuodenN);
    luvut_.lblSeurVuodenEuN = korjaus(-v.seurVuodenEuN);

    // laskeSummat does not run during the fill, so the totals and the needs come straight from the
    // plan. This also keeps totals that differ from what the rows would give.
    MuutaSumma(0, QString::number(v.TotN));
    MuutaSumma(1, QString::number(v.TotP));
    MuutaSumma(2, QString::number(v.TotK));
    viljaluvut_.TotNsyys = QString::number(v.TotNsyys);
    AsetaLannoite(v.lanRuutu != 0);
    Aseta2Lannoite(v.lan2Ruutu != 0);
    tarpeet_ = {v.tarveN, v.tarveP, v.tarveK, v.tarveEuN, v.tarveEuP};
    tarveNsvKevat_ = v.tarveNsvKevat;
    tarveEuNsvKevat_ = v.tarveEuNsvKevat;
    // The second fertiliser's text depends on its box, so both boxes are set before this.
    taytaLannoitteet(v);

    taytaMuistilappu(v.txtMuistilappu);
    taytaHivenet(v);
    // The supply reads the slots, the boxes and the trace fertilisers, which have to be in place
    // first.
    laskeSaanti();

    asetaKasvinsuojelu(v.sKasvinsuojelu);
    // The exception comes last, because the crop handler switches it off and the P lookup adjusts
    // it.
    ValitsePoikkeus(v.bLannan15kgP);
}

void ViljaMalli::taytaEuSummat()
{
    // As the sums count them, the field balance included, so that the lamps and
    // the checks of "Hyväksy" read the same figures as after any change.
    const Tarkennuskentat& t = tarkennus_[0];
    // Elements 1 and 3 of peltotase_ are the aid figures for N and P; 0 and 2 are the plain ones,
    // as rivit() also reads them.
    const double rajaN = arvo(lblEuKasvilaji(0)) + arvo(luvut_.txtEdVuodenEuKorjaus[0]) +
                         arvo(viljaluvut_.lblEuVoimaperaisyys[0]) + arvo(t.lblEuNtarkennus) + arvo(peltotase_[1]);
    // The manure row is already negative, so adding it deducts it: a limit of 100 and manure of
    // "-30" leave 70.
    luvut_.lblEuSumma[0] = luku(rajaN + arvo(lblEuLanta(0)));
    const double rajaP = arvo(lblEuKasvilaji(1)) + arvo(luvut_.txtEdVuodenEuKorjaus[1]) +
                         arvo(viljaluvut_.lblEuVoimaperaisyys[1]) + arvo(peltotase_[3]);
    luvut_.lblEuSumma[1] = luku(rajaP + arvo(lblEuLanta(1)));
    // Only a winter crop has an autumn aid figure; for a spring crop it is a plain "0".
    viljaluvut_.lblEuSyysN =
        syysvilja_ ? luku(arvo(lblEuKasvilaji(2)) + arvo(lblEuEsikasvi(2)) + arvo(lblEuLanta(2))) : QString("0");
}

QString ViljaMalli::MuodostaLannoiteteksti() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    const LannoitustarveTietue& vastaus = tila.LannoitustarveTietue;
    return crops::MuodostaLannoiteteksti(tila.LannoiteTaulukko, common::CInt(vastaus.tarveN), vastaus.tarveP,
                                         syysvilja_, common::CInt(vastaus.kevatN), vastaus.kevatKg);
}

void ViljaMalli::taytaLannoitteet(const ViljaTietue& v)
{
    // The plan's indices, rates and names are kept as they were filled, so that the collect can
    // tell whether a lost fertiliser is still untouched.
    tallennetut_ =
        crops::TallennetutLannoitteet{{v.lanInd, v.syysvilInd}, {v.lanKg, v.syysvilKg}, {v.lanNimi0, v.lanNimi1}};
    tallennettuSaanti_ = {v.saantiLanN, v.saantiLanP, v.saantiLanK, v.saantiLanNsvKevat};
    // A position above 0 that onkoLannoite refuses is treated below as a fertiliser the catalogue
    // has lost. The catalogue is indexed directly only after a true answer.
    const bool paa = onkoLannoite(v.lanInd);
    const bool toinen = onkoLannoite(v.syysvilInd);
    if (syysvilja_) {
        QString teksti;
        if (paa && toinen) {
            teksti = MuodostaLannoiteteksti();
        } else {
            // The catalogue's names by the stored positions; a stored name when its entry is gone.
            const LannoiteTaulukkoTyyppi& taulukko = GLOBAL::state().LannoiteTaulukko;
            // Each part falls back on its own: 300 kg of a first fertiliser and no second gives
            // the name, " 300" and then " / Ei väkil.".
            teksti = v.lanInd > 0
                         ? Suunnitelmanakymat::lannoitteenNimi(v.lanInd, v.lanNimi0, taulukko) + common::Str(v.lanKg)
                         : QString("Ei väkil.");
            teksti += v.syysvilInd > 0
                          ? " / " + Suunnitelmanakymat::lannoitteenNimi(v.syysvilInd, v.lanNimi1, taulukko) +
                                common::Str(v.syysvilKg)
                          : QString(" / Ei väkil.");
        }
        // A winter crop's two fertilisers share the first text, so the second stays empty.
        asetaLannoitetekstit(teksti, QString());
        return;
    }
    // A fertiliser the catalogue has lost since shows by the name the plan gave it.
    const LannoiteTaulukkoTyyppi& taulukko = GLOBAL::state().LannoiteTaulukko;
    QString taydennys;
    if (toinen) {
        const LannoiteTietue& l = taulukko[v.syysvilInd];
        taydennys = l.nimi.trimmed() + " " + l.NPK.trimmed() + common::Str(v.syysvilKg) + " kg/ha";
    } else if (v.syysvilInd > 0) {
        taydennys = Suunnitelmanakymat::lannoitteenNimi(v.syysvilInd, v.lanNimi1, taulukko) + common::Str(v.syysvilKg) +
                    " kg/ha";
    } else if (chk2Lannoite()) {
        // A ticked box without a fertiliser says so; an unticked one leaves the text empty.
        taydennys = EiVakilannoitetta;
    }
    QString paaTeksti = EiVakilannoitetta;
    // This text is built from the answer record and not from v, so taytaLomake must have filled
    // that record first.
    if (paa)
        paaTeksti = MuodostaLannoiteteksti();
    else if (v.lanInd > 0)
        paaTeksti =
            Suunnitelmanakymat::lannoitteenNimi(v.lanInd, v.lanNimi0, taulukko) + "," + common::Str(v.lanKg) + " kg/ha";
    asetaLannoitetekstit(paaTeksti, taydennys);
}

void ViljaMalli::keraaLannoitteet(ViljaTietue& v) const
{
    const LannoiteTaulukkoTyyppi& taulukko = GLOBAL::state().LannoiteTaulukko;
    const auto maara = [](float pitoisuus, float kgHa) {
        // The content is a percentage, and the result is rounded to whole kilos by adding a half
        // before Int: 27 % of 310 kg is 83.7, then 84.2, and gives 84.
        return qint16(common::Int(double(pitoisuus) * double(kgHa) / 100 + 0.5));
    };
    // The supply starts from zero because the second fertiliser is added on top of the first, or
    // stands alone when there is no first.
    v.saantiLanN = v.saantiLanP = v.saantiLanK = v.saantiLanNsvKevat = 0;
    if (onkoLannoite(v.lanInd)) {
        const LannoiteTietue& l = taulukko[v.lanInd];
        v.saantiLanN = maara(l.n, v.lanKg);
        v.saantiLanP = maara(l.p, v.lanKg);
        v.saantiLanK = maara(l.k, v.lanKg);
        v.lanNimi0 = (l.nimi.trimmed() + "  " + l.NPK.trimmed()).left(30);
    } else {
        v.lanNimi0 = "Ei lannoitetta";
    }
    if (onkoLannoite(v.syysvilInd)) {
        const LannoiteTietue& l = taulukko[v.syysvilInd];
        v.lanNimi1 = (l.nimi.trimmed() + " " + l.NPK.trimmed()).left(30);
        // A winter crop's second fertiliser is its spring one.
        if (syysvilja_)
            v.saantiLanNsvKevat = maara(l.n, v.syysvilKg);
        else
            v.saantiLanN += maara(l.n, v.syysvilKg);
        // Unlike N, P and K are not split between autumn and spring, so both fertilisers go into
        // the same sums.
        v.saantiLanP += maara(l.p, v.syysvilKg);
        v.saantiLanK += maara(l.k, v.syysvilKg);
    } else {
        v.lanNimi1 = "Ei lannoitetta";
    }
    // A lost fertiliser has just been collected as "Ei lannoitetta" with no supply, so this has to
    // come after both slots. The names are put back slot by slot, but the stored supply is used
    // only when both slots and both rates are as they were filled.
    if (tallennetut_ && tallennetut_->palautaKadonneet({v.lanInd, v.syysvilInd}, {v.lanKg, v.syysvilKg},
                                                       {&v.lanNimi0, &v.lanNimi1}, taulukko.size())) {
        v.saantiLanN = tallennettuSaanti_[0];
        v.saantiLanP = tallennettuSaanti_[1];
        v.saantiLanK = tallennettuSaanti_[2];
        v.saantiLanNsvKevat = tallennettuSaanti_[3];
    }
}

std::optional<QString> ViljaMalli::kadonneenLannoitteenNimi(int paikka) const
{
    const GLOBAL::State& tila = GLOBAL::state();
    // The slot number is checked before it indexes the chosen fertilisers.
    if (paikka < 0 || paikka > 1)
        return std::nullopt;
    return crops::kadonneenNimi(tallennetut_, paikka, tila.ValitutLannoitteet[std::size_t(paikka)],
                                tila.LannoiteTaulukko.size());
}

void ViljaMalli::muistaMallinKadonnutLannoite(int paikka, qint16 lannoite, const QString& nimi)
{
    crops::muistaMallista(tallennetut_, paikka, lannoite, nimi);
}

void ViljaMalli::keraaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    ViljaTietue& v = tila.ViljaTietue;
    const Viljaluvut& l = viljaluvut_;

    v.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    // A winter crop is stored as -1, while the ticks further down are stored as 1.
    v.syysvilja = syysvilja_ ? -1 : 0;
    v.tarveNsvKevat = tarveNsvKevat_;
    v.tarveN = tarpeet_.N;
    v.tarveP = tarpeet_.P;
    v.tarveK = tarpeet_.K;
    v.tarveEuNsvKevat = tarveEuNsvKevat_;
    v.tarveEuN = tarpeet_.EuN;
    v.tarveEuP = tarpeet_.EuP;
    v.siemenenKaytto = chkSiemen() ? 1 : 0;
    v.voimaperaisyys = kokonaisluku(l.txtSatotaso);
    v.alue = miAlue();
    v.maalajiryhma = miMaalajiryhma();
    v.txtVoimaperaisyys = l.lblSatotaso[2].left(3);

    v.suojavilja = chkSuojavilja_ ? 1 : 0;
    v.Multavuus = chkMultavuus_ ? 1 : 0;
    v.poutivuus = chkPoutivuus_ ? 1 : 0;
    v.myohainenKylvo = chkMyohainenKylvo_ ? 1 : 0;
    v.korrenvahvistaja = chkKorrensaade_ ? 1 : 0;
    v.ruutuYmpN = chkYmpN_ ? 1 : 0;
    v.ruutuYmpP = chkYmpP_ ? 1 : 0;
    keraaTarkennus(v);
    v.KasviList = kasviList_;
    // The fill goes by the position above; the name is stored beside it, cut to 25 characters.
    v.txtKasvilaji = kasvi().left(25);
    v.Esikasvi = esikasvi_;
    // A position missing from the list is stored under the name "-".
    v.txtEsikasvi = GLOBAL::state().Esikasvit.value(esikasvi_, "-").left(25);

    keraaLannat(v.lannanKaytto, v.lblLanta, v.txtMuistilappu);
    if (syysvilja_) {
        // The rows hold deductions, so the sign is turned back for the record: "-30" is stored as
        // 30. A spring crop gets explicit zeros in the spring fields, so nothing is left there
        // from an earlier winter crop.
        v.lantaN = qint16(-kuvateksti(l.LantaKg3));
        v.lantaNsvKevat = qint16(-kuvateksti(luvut_.lblLanta[0]));
        v.lantaEuN = qint16(-kuvateksti(l.lblEuLanta2));
        v.lantaEuNsvKevat = qint16(-kuvateksti(luvut_.lblEuLanta[0]));
    } else {
        v.lantaN = qint16(-kuvateksti(luvut_.lblLanta[0]));
        v.lantaNsvKevat = 0;
        v.lantaEuN = qint16(-kuvateksti(luvut_.lblEuLanta[0]));
        v.lantaEuNsvKevat = 0;
    }
    v.lantaP = qint16(-kuvateksti(luvut_.lblLanta[1]));
    v.lantaK = qint16(-kuvateksti(luvut_.lblLanta[2]));
    v.lantaEuP = qint16(-kuvateksti(luvut_.lblEuLanta[1]));

    v.TotNsyys = kokonaisluku(l.TotNsyys);
    v.TotN = kokonaisluku(luvut_.txtSumma[0]);
    v.TotP = kokonaisluku(luvut_.txtSumma[1]);
    v.TotK = kokonaisluku(luvut_.txtSumma[2]);
    v.kasviEuNke = kuvateksti(lblEuKasvilaji(0));
    v.kasviEuP = kuvateksti(lblEuKasvilaji(1));
    v.kasviEuNsy = kuvateksti(lblEuKasvilaji(2));
    v.esikasviEuNke = kuvateksti(lblEuEsikasvi(0));
    v.esikasviEuNsy = kuvateksti(lblEuEsikasvi(2));
    v.multavuusEuN = kuvateksti(l.lblEuMultavuus);
    v.myohKylvoEuN = kuvateksti(l.lblEuMyohainenKylvo);
    v.poutivuusEuN = kuvateksti(l.lblEuPoutivuus);
    v.voimaperaisyysN = kuvateksti(l.lblEuVoimaperaisyys[0]);
    v.voimaperaisyysP = kuvateksti(l.lblEuVoimaperaisyys[1]);
    v.ruutuLajikeN = chkLajikeN_ ? 1 : 0;
    v.lajikenimi = lblLajikeN_.left(20);
    v.lajikeN = LajikeNValinta_.lajikeN;
    v.lajikeYmpN = LajikeNValinta_.lajikeYmpN;
    v.sLajikkeenMaalaji = msValitunLajikkeenMaalajiryhma_.left(20);
    v.sLajikkeenAlue = msValitunLajikkeenAlue_.left(20);
    v.edVuodenN = kokonaisluku(luvut_.txtEdVuodenKorjaus[0]);
    v.edVuodenP = kokonaisluku(luvut_.txtEdVuodenKorjaus[1]);
    v.edVuodenK = kokonaisluku(luvut_.txtEdVuodenKorjaus[2]);
    v.edVuodenEuN = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[0]);
    v.edVuodenEuP = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[1]);
    v.ruutuYmpEhdonMukaan = chkVaihdaYmp() ? 1 : 0;
    // The carry-over is negated again, matching the fill, so that an untouched plan keeps its sign
    // through a fill and a collect.
    v.seurVuodenN = qint16(-kokonaisluku(luvut_.txtSeurVuodenN));
    v.seurVuodenP = qint16(-kokonaisluku(luvut_.txtSeurVuodenP));
    v.seurVuodenK = qint16(-kokonaisluku(luvut_.txtSeurVuodenK));
    v.seurVuodenEuN = qint16(-kuvateksti(luvut_.lblSeurVuodenEuN));
    v.seurVuodenEuP = qint16(-kuvateksti(luvut_.lblSeurVuodenEuP));
    keraaHivenet(v);
    v.lanRuutu = chkLannoite() ? 1 : 0;
    v.lan2Ruutu = chk2Lannoite() ? 1 : 0;
    v.lanInd = tila.ValitutLannoitteet[0];
    v.lanKg = tila.ValitutLannoitemaarat[0];
    v.syysvilInd = tila.ValitutLannoitteet[1];
    v.syysvilKg = tila.ValitutLannoitemaarat[1];
    // Works from the positions and rates just written to v, so it must follow them.
    keraaLannoitteet(v);

    // The user's notes are added after the text that keraaLannat has put there; a plain assignment
    // would lose the manure lines.
    v.txtMuistilappu += msMuistilappu();
    v.sKasvinsuojelu = lblKasvinsuojelu().left(160);
    v.bLannan15kgP = mbLannan15kgPKaytossa();
    const crops::EuSelitteet selitteet = MuodostaEuSelitteet();
    v.txtEuSeliteN = selitteet.txtEuSeliteN;
    v.txtEuSeliteP = selitteet.txtEuSeliteP;
    keraaPeltotase(v);
    Global2::VarmistaKasvinsuojelurivit(mcolKasvinsuojelurivit, tila.colKasvinsuojelurivit);
}

// Because the crop handler runs in full, the corrections, the variety, the seed and the fertiliser
// choice go back to their defaults along with the needs.
bool ViljaMalli::haeKasvinTarpeet()
{
    // The whole need is worked out again for the new region or soil group.
    if (kasviValittu())
        kasviList_Click();
    return true;
}

// --- Sums, carry-over, supply ------------------------------------------------------------

crops::Viljarivit ViljaMalli::rivit() const
{
    crops::Viljarivit r;
    const Viljaluvut& l = viljaluvut_;
    // In these three columns position 3 is the autumn N; in the aid columns below, which have no
    // K, position 2 is.
    for (int i = 0; i < 4; ++i) {
        r.KasvilajiKg[i] = KasvilajiKg(i);
        r.EsikasviKg[i] = EsikasviKg(i);
        r.LantaKg[i] = LantaKg(i);
    }
    for (int i = 0; i < 3; ++i) {
        r.lblEuKasvilaji[i] = lblEuKasvilaji(i);
        r.lblEuEsikasvi[i] = lblEuEsikasvi(i);
        r.lblEuLanta[i] = lblEuLanta(i);
    }
    // Last year's N and P are taken from the aid column, but K from the plain one, since the aid
    // column does not have it.
    r.txtEdVuodenEuN = luvut_.txtEdVuodenEuKorjaus[0];
    r.txtEdVuodenEuP = luvut_.txtEdVuodenEuKorjaus[1];
    r.txtEdVuodenK = luvut_.txtEdVuodenKorjaus[2];
    r.CCCKg = l.CCCKg0;
    r.MultavuusKg = l.MultavuusKg0;
    r.lblVoimaperaisyys = l.lblVoimaperaisyys;
    r.lblEuVoimaperaisyys = l.lblEuVoimaperaisyys;
    // Late sowing affects N alone: the spring figure goes first and the autumn one last, with
    // zeros for P and K between them.
    r.lblMyohainenKylvo = {l.lblMyohainenKylvo0, "0", "0", l.lblMyohainenKylvo3};
    r.lblPoutivuus = l.lblPoutivuus;
    r.lblSuojaviljanN = l.lblSuojaviljanN;
    r.lblNtarkennus = tarkennus_[0].lblNtarkennus;
    r.lblEuNtarkennus = tarkennus_[0].lblEuNtarkennus;
    r.lblPeltotaseN = peltotase_[0];
    r.lblPeltotaseEuN = peltotase_[1];
    r.lblPeltotaseP = peltotase_[2];
    r.lblPeltotaseEuP = peltotase_[3];
    return r;
}

crops::Viljatilanne ViljaMalli::tilanne() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    crops::Viljatilanne t{tila.LannoiteTaulukko, tila.colLohkonLannat};
    t.syysvilja = syysvilja_;
    for (int i = 0; i < 2; ++i)
        t.paikat[i] = {tila.ValitutLannoitteet[i], tila.ValitutLannoitemaarat[i]};
    t.chkLannoite = chkLannoite();
    t.chk2Lannoite = chk2Lannoite();
    // A null pointer tells the calculation that trace fertilisers are not in use. Otherwise it
    // points into this model and is valid only as long as the model is.
    t.hivenet = chkHivenet_ ? &hivenet : nullptr;
    t.vaihdaYmp = chkVaihdaYmp();
    t.poikkeus = mbLannan15kgPKaytossa();
    t.kasvi = kasvi();
    return t;
}

void ViljaMalli::laskeSummat()
{
    // Both conditions let a caller change several rows without a calculation on half-changed
    // figures; such a caller has to start the sums itself afterwards.
    if (lukittu_ || !lasketaan())
        return;
    // Any change of the needs drops the fertiliser choice made for the old ones.
    if (!mbSailytaLannoite_)
        AsetaLannoite(false);
    // The second fertiliser goes even when mbSailytaLannoite_ keeps the first. Both are settled
    // before tilanne() is read, because that carries the slots and the boxes into the calculation.
    Aseta2Lannoite(false);
    const crops::Viljasummat s = crops::LaskeViljanSummat(rivit(), tilanne());
    // The needs are also kept as numbers, apart from the totals shown, since the manure dialog,
    // the explanations and the collect work from them.
    tarpeet_ = {s.tarpeet.tarveN, s.tarpeet.tarveP, s.tarpeet.tarveK, s.tarpeet.tarveEuN, s.tarpeet.tarveEuP};
    tarveNsvKevat_ = s.tarpeet.tarveNsvKevat;
    tarveEuNsvKevat_ = s.tarpeet.tarveEuNsvKevat;
    luvut_.txtSumma = {s.TotN, s.TotP, s.TotK};
    viljaluvut_.TotNsyys = s.TotNsyys;
    luvut_.lblEuSumma = {s.lblEuN, s.lblEuP};
    viljaluvut_.lblEuSyysN = s.lblEuSyysN;
    TarkistaKaikkiVaroituslamput();
    // The carry-over ends by computing the supply, so this one call completes the chain.
    FRMLaskeSeurVuodelleSiirtyva();
}

void ViljaMalli::FRMLaskeSeurVuodelleSiirtyva()
{
    if (lukittu_ || !lasketaan())
        return;
    const crops::Viljasiirtyva s = crops::LaskeViljanSiirtyva(rivit(), tilanne());
    luvut_.txtSeurVuodenN = s.txtSeurVuodenN;
    luvut_.txtSeurVuodenP = s.txtSeurVuodenP;
    luvut_.txtSeurVuodenK = s.txtSeurVuodenK;
    luvut_.lblSeurVuodenEuN = s.lblSeurVuodenEuN;
    luvut_.lblSeurVuodenEuP = s.lblSeurVuodenEuP;
    laskeSaanti();
}

void ViljaMalli::laskeSaanti()
{
    // Runs under the tag as well: the fill shows the stored plan's supply.
    const crops::Viljasaanti s = crops::LaskeViljanSaanti(rivit(), tilanne());
    // Three of the four supply figures go to the shared rows and the last, autumn N, to the field
    // of its own.
    for (int i = 0; i < 3; ++i)
        luvut_.lblSaanti[i] = s.lblSaanti[i];
    viljaluvut_.lblSaanti3 = s.lblSaanti[3];
    luvut_.lblEusaanti = {s.lblEusaanti[0], s.lblEusaanti[1]};
    viljaluvut_.lblEusaanti2 = s.lblEusaanti[2];
    // The lamps follow their figures.
    TarkistaKaikkiVaroituslamput();
}

crops::EuSelitteet ViljaMalli::MuodostaEuSelitteet() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    crops::Selitepohja p;
    p.kasvi = kasvi();
    p.syysvilja = syysvilja_;
    p.vahennetty = mbKaytaVahennettyaLannoitusta;
    p.suojavilja = chkSuojavilja_;
    // The exception counts as used only when manure brings P into the aid figures; a tick without
    // such manure is not mentioned as one.
    p.poikkeusKaytossa = mbLannan15kgPKaytossa() && arvo(lblEuLanta(1)) != 0;
    const QList<Naytetiedot> kaikki = naytteet();
    p.naytteita = int(kaikki.size());
    p.pLuokka = tila.LohkoTietue.p;
    p.maalajiryhmia = bas8_2versio::LaskeMaalajiryhmienLkm(kaikki);
    p.tarkennuksenTyyppi = kuvateksti(tarkennus_[0].lblTarkennuksenTyyppi);
    p.txtSatotaso = viljaluvut_.txtSatotaso;
    // The order differs from tarpeet_: both N needs are followed by their spring parts, and K
    // comes last. The list is filled by position, so swapped values would pass unnoticed if their
    // types agree.
    p.tarpeet = {tarpeet_.N, tarveNsvKevat_, tarpeet_.EuN, tarveEuNsvKevat_, tarpeet_.P, tarpeet_.EuP, tarpeet_.K};
    p.lblSeurVuodenEuN = luvut_.lblSeurVuodenEuN;
    p.lblSeurVuodenEuP = luvut_.lblSeurVuodenEuP;
    return crops::MuodostaEuSelitteet(rivit(), p);
}

std::pair<QString, QString> ViljaMalli::perustelut()
{
    // The button leaves an empty line between the two texts.
    const crops::EuSelitteet s = MuodostaEuSelitteet();
    return {s.txtEuSeliteN + "\r", s.txtEuSeliteP};
}

void ViljaMalli::SelitaEuRajat() const
{
    const crops::EuSelitteet s = MuodostaEuSelitteet();
    ilmoita(s.txtEuSeliteN + "\r" + s.txtEuSeliteP);
}

// --- Manure ------------------------------------------------------------------------------

void ViljaMalli::NaytaLannanRavinteet()
{
    const crops::Viljalannat l = crops::NaytaLannanRavinteet(GLOBAL::state().colLohkonLannat, syysvilja_);
    for (int i = 0; i < 3; ++i)
        luvut_.lblLanta[i] = l.LantaKg[i];
    viljaluvut_.LantaKg3 = l.LantaKg[3];
    luvut_.lblEuLanta = {l.lblEuLanta[0], l.lblEuLanta[1]};
    viljaluvut_.lblEuLanta2 = l.lblEuLanta[2];
}

void ViljaMalli::LisaaLanta()
{
    if (!lasketaan())
        return;
    if (GLOBAL::state().colLohkonLannat.LevityskertojenLkm() >= 6) {
        ilmoita("Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja.");
        return;
    }
    AsetaLannoite(false);
    // The needs are brought up to date first, as the amounts offered to the dialog are taken from
    // them.
    laskeSummat();

    // What is left to give is the need less the manure already spread. The manure rows are
    // negative, so they are added: a need of 100 and a row of "-40" leave 60.
    LantaMalli::Tarpeet jaljella{tarpeet_.N + arvo(LantaKg(0)), tarpeet_.P + arvo(LantaKg(1)),
                                 tarpeet_.K + arvo(LantaKg(2)), tarpeet_.EuN + arvo(lblEuLanta(0)),
                                 tarpeet_.EuP + arvo(lblEuLanta(1))};
    qint16 kerta = 0;
    if (syysvilja_) {
        const common::Answer vastaus =
            common::ask(SyyslantaKysymys, common::Icon::Question, common::Buttons::YesNoCancel, common::Answer::Cancel);
        // Cancelling adds no manure, but the fertiliser choice has been dropped by then and does
        // not come back.
        if (vastaus == common::Answer::Cancel)
            return;
        if (vastaus == common::Answer::Yes) {
            // Spread with the autumn sowing: the autumn dose's need.
            jaljella.N = tarpeet_.N + arvo(LantaKg(3));
            jaljella.euN = tarpeet_.EuN + arvo(lblEuLanta(2));
            kerta = 4;
        } else {
            // In spring a winter crop is measured by its spring need and the spring manure row. P
            // and K are not divided by season and keep the amounts set above.
            jaljella.N = tarveNsvKevat_ + arvo(LantaKg(0));
            jaljella.euN = tarveEuNsvKevat_ + arvo(lblEuLanta(0));
            kerta = 1;
        }
    }
    if (mbLannan15kgPKaytossa()) {
        // This form's exception is always 15 kg.
        jaljella.euP = syysvilja_ ? common::CInt(tarpeet_.EuP - arvo(lblEuKasvilaji(1)) + 15) + arvo(lblEuLanta(1))
                                  : common::CInt(15 + arvo(luvut_.txtEdVuodenEuKorjaus[1])) + arvo(lblEuLanta(1));
    }
    // Without a connected dialog, or when the user cancels it, no manure is added and the
    // follow-up steps are skipped.
    if (dialogit.lanta && dialogit.lanta(lantakutsuja(), jaljella, kerta))
        TeeLannanLisaystoimet();
}
