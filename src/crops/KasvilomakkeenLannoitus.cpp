/*
 * Runs the fertilising part of a crop form: manure, a main and a supplementary fertiliser, typed
 * corrections, trace nutrients, the manure-P exception and the warning lamps. The form's own
 * figures live in luvut_ and tarpeet_, while the fertiliser table, the two chosen places and the
 * plot's manure are shared through GLOBAL::state(). A change in the need goes through laskeSummat,
 * which drops the fertiliser unless told to keep it and works out needs and amounts again. A
 * change in the fertiliser alone goes to FRMLaskeSeurVuodelleSiirtyva, which redoes carry-over,
 * supply and lamps. Setters call one another, so the flags that silence them must be raised before
 * a value is written from code.
 */
#include "crops/KasvilomakkeenLannoitus.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "crops/HivenetMalli.h"
#include "crops/Lomakeluvut.h"
#include "crops/Viljalaskenta.h"
#include "fertilisers/Kasviryhma.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Varastolaskenta.h"
#include "state/GLOBAL.h"

#include <algorithm>

namespace {

using crops::lomake::ilmoita;

double v(const QString& teksti)
{
    return common::Val(teksti);
}

using crops::lomake::kysy;

void varoita(const QString& teksti)
{
    common::show(teksti, common::Icon::Warning);
}

// Compared with kasvi(): for this crop fertiliser is refused outright, while manure is allowed
// after a confirmation.
const QString Kesanto = "Kesanto";

// The seed grasses and reed canary grass may take more manure P under the exception.
const QStringList PoikkeuksenSiemenkasvit{"Siemennurmi timotei",         "Siemennurmi nurminata",
                                          "Siemennurmi koiranheinä",     "Siemennurmi w.raiheinä",
                                          "Ruokohelpi perustamisvuonna", "Ruokohelpi satovuosina"};

} // namespace

// Row 0 is not a fertiliser, so 0 in a place means that nothing is chosen. With a table of 5 rows
// the valid numbers are 1 to 4.
bool KasvilomakkeenLannoitus::onkoLannoite(qint16 lannoite)
{
    return lannoite > 0 && lannoite < GLOBAL::state().LannoiteTaulukko.size();
}

// Writes the row and its kg/ha together so that the two arrays stay in step. Place 0 is the main
// fertiliser and place 1 the supplementary one.
void KasvilomakkeenLannoitus::asetaPaikka(int paikka, qint16 lannoite, float kgHa)
{
    GLOBAL::State& tila = GLOBAL::state();
    tila.ValitutLannoitteet.at(paikka) = lannoite;
    tila.ValitutLannoitemaarat.at(paikka) = kgHa;
}

// --- Manure ---------------------------------------------------------------

bool KasvilomakkeenLannoitus::lantaaOn()
{
    return GLOBAL::state().colLohkonLannat.LevityskertojenLkm() > 0;
}

// Manure is shown with its sign turned, so that what it brings can simply be added to a need: a
// need of 100 and a label of -30 leave 70.
void KasvilomakkeenLannoitus::NaytaLannanRavinteet()
{
    const clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    for (int i = 0; i < 3; ++i)
        luvut_.lblLanta[i] = QString::number(-lannat.LannanRavinteet(i));
    for (int i = 0; i < 2; ++i)
        luvut_.lblEuLanta[i] = QString::number(-lannat.LannanEuRavinteet(i));
}

void KasvilomakkeenLannoitus::lantateksti()
{
    const GLOBAL::State& tila = GLOBAL::state();
    const QString teksti =
        tila.colLohkonLannat.LannanCaption(tila.LantalajiTaulukko, lantakutsuja() == LantaMalli::Kutsuja::Marja);
    lblLantaselite_ = teksti.isEmpty() ? tyhjaLantaselite() : teksti;
}

// Adds one spreading through the dialog. The fertiliser choice is dropped before the dialog opens,
// so it stays dropped even when the user cancels there.
void KasvilomakkeenLannoitus::LisaaLanta()
{
    if (!lasketaan())
        return;
    if (GLOBAL::state().colLohkonLannat.LevityskertojenLkm() >= 6) {
        ilmoita("Lannan levityskertoja on jo 6. Ohjelmaan ei voi asettaa useampia levityskertoja.");
        return;
    }
    if (kasvi() == Kesanto &&
        common::ask("Lannan levittämistä kesannolle ei sallita. Jatkatko kuitenkin.", common::Icon::Warning,
                    common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    // laskeSummat leaves the fertiliser in place while mbSailytaLannoite_ is up, so it is unticked
    // here in either case. The sums must then be fresh, because the needs given to the dialog are
    // built from tarpeet_.
    AsetaLannoite(false);
    laskeSummat();

    // What is still needed after the manure already spread; the labels are negative, hence the
    // additions.
    LantaMalli::Tarpeet jaljella{tarpeet_.N + v(luvut_.lblLanta[0]), tarpeet_.P + v(luvut_.lblLanta[1]),
                                 tarpeet_.K + v(luvut_.lblLanta[2]), tarpeet_.EuN + v(luvut_.lblEuLanta[0]),
                                 tarpeet_.EuP + v(luvut_.lblEuLanta[1])};
    if (mbLannan15kgPKaytossa_) {
        // Under the exception the manure may bring its own P amount in place of the crop's aid P need.
        jaljella.euP =
            common::CInt(tarpeet_.EuP - v(luvut_.lblEuKasvilaji[1]) + crops::PoikkeuksenMaara(poikkeuksenOtsikko_)) +
            v(luvut_.lblEuLanta[1]);
    }
    // A dialog that has not been set counts as a cancel, and then nothing below is refreshed.
    if (dialogit.lanta && dialogit.lanta(lantakutsuja(), jaljella, 0)) {
        lantateksti();
        NaytaLannanRavinteet();
        laskeSummat();
    }
}

void KasvilomakkeenLannoitus::PoistaLanta()
{
    if (!lasketaan())
        return;
    if (dialogit.poistaLanta)
        dialogit.poistaLanta();
    // Refreshed even when nothing went.
    lantateksti();
    NaytaLannanRavinteet();
    laskeSummat();
}

// The stock booking comes last because laskeSummat may untick the main fertiliser, and the booking
// depends on that tick.
void KasvilomakkeenLannoitus::TeeLannanLisaystoimet()
{
    lantateksti();
    NaytaLannanRavinteet();
    laskeSummat();
    PaivitaLannoitteenKaytto();
}

// --- Fertilisers -----------------------------------------------------------

void KasvilomakkeenLannoitus::tyhjennaLannoite()
{
    asetaPaikka(0, 0, 0);
}

// The row must have passed onkoLannoite first, since it is used as a table index without a check
// here.
QString KasvilomakkeenLannoitus::lannoiteteksti(qint16 lannoite, float kgHa) const
{
    const LannoiteTietue& l = GLOBAL::state().LannoiteTaulukko.at(lannoite);
    return l.nimi.trimmed() + " " + l.NPK.trimmed() + common::Str(kgHa) + " kg/ha";
}

// Ticks or unticks the main fertiliser. The new state is stored before anything else, so a refusal
// further down can call this method again with false and get the full clean-up: place 0 emptied,
// the supplementary one unticked and the carry-over redone.
void KasvilomakkeenLannoitus::AsetaLannoite(bool valittu)
{
    if (chkLannoite_ == valittu)
        return;
    chkLannoite_ = valittu;
    // While calculation is off or values are being set from code, only the tick changes; places
    // and labels are left to the caller.
    if (!lasketaan() || mbAsetetaanKoodista_)
        return;

    if (!valittu) {
        tyhjennaLannoite();
        lblLannoite_ = " -";
        Aseta2Lannoite(false);
        FRMLaskeSeurVuodelleSiirtyva();
        return;
    }
    if (kasvi() == Kesanto) {
        varoita("Kesannolle ei voi valita lannoitetta.");
        AsetaLannoite(false);
        return;
    }
    if (!kasviValittu()) {
        varoita("Kasvia ei ole valittu.");
        // The tick is taken back directly, without the unticking branch, so the places and the
        // label stay as they were.
        EiLasketaVahti vahti(*this);
        chkLannoite_ = false;
        kohdista(Kohde::Kasvi);
        return;
    }

    // Negative amounts become 0 before the choice, for example -12 turns into "0". The flag is
    // needed because MuutaSumma would otherwise untick the fertiliser that is just being chosen.
    mbAsetetaanKoodista_ = true;
    for (int i = 0; i < 3; ++i) {
        if (v(luvut_.txtSumma[i]) < 0)
            MuutaSumma(i, "0");
    }
    mbAsetetaanKoodista_ = false;
    const double N = v(luvut_.txtSumma[0]), P = v(luvut_.txtSumma[1]), K = v(luvut_.txtSumma[2]);
    if (N <= 0 && P <= 0 && K <= 0) {
        if (!kysy("Kaikkien ravinteiden tarve on 0.", common::Buttons::YesNo, common::Answer::No)) {
            AsetaLannoite(false);
            kohdista(Kohde::Summa);
            return;
        }
        // The tick stays on although place 0 is empty: this is how the form records that no
        // fertiliser is wanted, as opposed to none chosen yet.
        tyhjennaLannoite();
        lblLannoite_ = EiVakilannoitetta;
        Aseta2Lannoite(false);
        FRMLaskeSeurVuodelleSiirtyva();
        return;
    }
    // No would open the choice: unanswered, the fertiliser is left unchosen.
    if (N <= 5 && K <= 5 && P <= 3 &&
        kysy("Ravinnetarve on merkityksettömän pieni. Jätetäänkö lannoite valitsematta?", common::Buttons::YesNo,
             common::Answer::Yes)) {
        lblLannoite_ = EiVakilannoitetta;
        asetaPaikka(0, 0, 0);
        // Aseta2Lannoite returns at once when its tick is already off, so place 1 is emptied
        // directly as well.
        asetaPaikka(1, 0, 0);
        Aseta2Lannoite(false);
        kohdista(Kohde::Hyvaksy);
        return;
    }

    PaivitaLannoitteenKaytto();
    GLOBAL::State& tila = GLOBAL::state();
    // This shared record carries data both ways. It goes out with the N, P and K needs; after an
    // accepted dialog tarveN holds the chosen table row and tarveP the kg/ha. A returned 12 and
    // 350 thus mean row 12 at 350 kg/ha, so the needs must not be read from it afterwards.
    LannoitustarveTietue& pyynto = tila.LannoitustarveTietue;
    pyynto = {};
    pyynto.kasvityyppi = QString("vilja").leftJustified(12);
    pyynto.tarveN = float(N);
    pyynto.tarveP = float(P);
    pyynto.tarveK = float(K);
    const bool hyvaksytty =
        dialogit.lannoitteenValinta &&
        dialogit.lannoitteenValinta(common::CLng(v(luvut_.lblEuSumma[0])), common::CLng(v(luvut_.lblEuSumma[1])), -1);
    // A cancelled dialog gives row 0, which onkoLannoite rejects, so cancelling and an invalid row
    // both end in unticking.
    const qint16 lannoite = hyvaksytty ? common::CInt(pyynto.tarveN) : 0;
    if (onkoLannoite(lannoite)) {
        asetaPaikka(0, lannoite, pyynto.tarveP);
        lblLannoite_ = lannoiteteksti(lannoite, pyynto.tarveP);
        // The new choice may contain P, which ends the manure-P exception.
        TarkistaPoikkeusLannan15kgP(true);
    } else {
        AsetaLannoite(false);
    }
    FRMLaskeSeurVuodelleSiirtyva();
}

// Handles the supplementary fertiliser in place 1 by the same pattern as the main one: store the
// tick first, then undo it with a nested call if the choice is refused or cancelled.
void KasvilomakkeenLannoitus::Aseta2Lannoite(bool valittu)
{
    if (chk2Lannoite_ == valittu)
        return;
    chk2Lannoite_ = valittu;
    if (!lasketaan() || mbAsetetaanKoodista_)
        return;

    if (!valittu) {
        asetaPaikka(1, 0, 0);
        lblLannoite2_.clear();
    } else if (kasvi() == Kesanto) {
        varoita("Kesannolle ei voi valita lannoitetta.");
        Aseta2Lannoite(false);
    } else if (!chkLannoite_ || GLOBAL::state().ValitutLannoitteet[0] == 0) {
        // The main place must hold a real row. A main tick that stands for "no fertiliser" has 0
        // in place 0 and is refused here too.
        varoita("Varsinainen lannoite on valittava ennen täydennyslannoitetta.");
        Aseta2Lannoite(false);
    } else {
        const auto valinta = dialogit.maaraaLannoite ? dialogit.maaraaLannoite() : std::nullopt;
        if (valinta && onkoLannoite(valinta->lannoite)) {
            const float kgHa = float(valinta->kgHa);
            asetaPaikka(1, valinta->lannoite, kgHa);
            lblLannoite2_ = lannoiteteksti(valinta->lannoite, kgHa);
            TarkistaPoikkeusLannan15kgP(true);
        } else {
            Aseta2Lannoite(false);
        }
    }
    FRMLaskeSeurVuodelleSiirtyva();
}

// Records a deliberate choice of no fertiliser for one place: the tick ends up on, the label says
// so and the place holds 0. The inner block makes vahti go out of scope before the carry-over,
// which does nothing while calculation is off.
void KasvilomakkeenLannoitus::EiLannoitetta(int i)
{
    {
        EiLasketaVahti vahti(*this);
        if (i == 0) {
            AsetaLannoite(false);
            lblLannoite_ = EiVakilannoitetta;
            asetaPaikka(0, 0, 0);
            AsetaLannoite(true);
        } else {
            lblLannoite2_ = EiVakilannoitetta;
            asetaPaikka(1, 0, 0);
            Aseta2Lannoite(true);
        }
    }
    FRMLaskeSeurVuodelleSiirtyva();
}

void KasvilomakkeenLannoitus::AsetaEiVakilannoitetta()
{
    {
        EiLasketaVahti vahti(*this);
        AsetaLannoite(true);
    }
    lblLannoite_ = EiVakilannoitetta;
    asetaPaikka(0, 0, 0);
    asetaPaikka(1, 0, 0);
    FRMLaskeSeurVuodelleSiirtyva();
}

// An empty list is passed on as well, so the booking is also updated when the form has no main
// fertiliser left.
void KasvilomakkeenLannoitus::varaaLomakkeenLannoitteet(const QList<Lannoitemaara>& varattavat)
{
    GLOBAL::State& tila = GLOBAL::state();
    QList<LANNOITA::Lannoitevalinta> lomakkeella;
    for (const auto& [lannoite, kgHa] : varattavat)
        lomakkeella << LANNOITA::Lannoitevalinta{lannoite, kgHa};
    LANNOITA::PaivitaLohkonVarastot(
        tila.LannoiteTaulukko, tila.SuunnitelmaHakemisto,
        {tila.ViljaYhteenveto, tila.NurmiYhteenveto, tila.MuutYhteenveto, tila.MarjaYhteenveto},
        tila.LohkoTietue.keyLohko, tila.LohkoTietue.Pala, lomakkeella);
}

// Counts P actually given, amount times content, so a P fertiliser at 0 kg/ha does not count. It
// looks at the places and not at the ticks.
bool KasvilomakkeenLannoitus::lannoitteissaFosforia(int paikkoja)
{
    const GLOBAL::State& tila = GLOBAL::state();
    for (int paikka = 0; paikka < paikkoja; ++paikka) {
        const qint16 lannoite = tila.ValitutLannoitteet[paikka];
        if (onkoLannoite(lannoite) &&
            double(tila.ValitutLannoitemaarat[paikka]) * tila.LannoiteTaulukko[lannoite].p > 0)
            return true;
    }
    return false;
}

void KasvilomakkeenLannoitus::PaivitaLannoitteenKaytto()
{
    const GLOBAL::State& tila = GLOBAL::state();
    // The main choice is booked; the supplementary one is not.
    const qint16 paa = tila.ValitutLannoitteet[0];
    QList<Lannoitemaara> varattavat;
    if (chkLannoite_ && onkoLannoite(paa))
        varattavat << std::pair{paa, tila.ValitutLannoitemaarat[0]};
    varaaLomakkeenLannoitteet(varattavat);
}

// i runs from 1, the arrays from 0. Unticking the last special kind brings back the plot's normal
// selection.
void KasvilomakkeenLannoitus::AsetaErikoislannoite(int i, bool valittu)
{
    if (erikois_.at(i - 1) == valittu)
        return;
    erikois_[i - 1] = valittu;
    if (std::ranges::any_of(erikois_, [](bool b) { return b; })) {
        // 2 means that the table has nothing of the kind searched for. The box is then disabled
        // and unticked through a nested call, which either limits the table by the remaining ticks
        // or restores the normal selection.
        if (RajaaErikoislannoitteet() == 2) {
            erikoisKaytossa_[i - 1] = false;
            AsetaErikoislannoite(i, false);
        }
    } else {
        LANNOITA::AsetaLannoitevalinnat(msLohkonLannoitevalinnat, GLOBAL::state().LannoiteTaulukko);
    }
}

// Marks which table rows may be offered. Returns 0 when calculation is off or nothing is ticked, 1
// when the marks were set and 2 when no row was found, in which case the marks are left untouched.
int KasvilomakkeenLannoitus::RajaaErikoislannoitteet()
{
    if (!lasketaan())
        return 0;
    const auto ensimmainen = std::ranges::find(erikois_, true);
    if (ensimmainen == erikois_.end())
        return 0;
    // The search uses the first ticked kind: ticks at 2 and 3 give 2. The marking loop further
    // down accepts rows of each ticked kind.
    const qint16 laji = qint16(ensimmainen - erikois_.begin() + 1);
    LannoiteTaulukkoTyyppi& lannoitteet = GLOBAL::state().LannoiteTaulukko;
    // Starts at row 1, past the row that is no fertiliser; the min keeps the start inside an empty
    // table.
    const bool loytyi = std::any_of(lannoitteet.begin() + std::min<qsizetype>(1, lannoitteet.size()), lannoitteet.end(),
                                    [laji](const LannoiteTietue& l) { return l.kaytto == laji; });
    if (!loytyi) {
        varoita(eiErikoislannoitteita() + "\n\nOhjelma käyttää normaalia lannoitevalikoimaa.");
        return 2;
    }
    for (qsizetype j = 1; j < lannoitteet.size(); ++j) {
        LannoiteTietue& l = lannoitteet[j];
        // The range check must come before the lookup, because kaytto may lie outside the three
        // kinds that erikois_ can index.
        const bool lajia = l.kaytto >= 1 && l.kaytto <= 3 && erikois_[l.kaytto - 1];
        // Straight N fertilisers go with any special one.
        const bool pelkkaaTyppea = l.n > 0 && l.p == 0 && l.k == 0;
        const bool sallittu = lajia || pelkkaaTyppea || l.nimi.contains("salpietari", Qt::CaseInsensitive);
        l.sallittuLohkolla = sallittu ? -1 : 0;
    }
    return 1;
}

// --- Manure-P exception -----------------------------------------------------

void KasvilomakkeenLannoitus::AsetaLannanPPoikkeus(double pTarve)
{
    const clsColLohkonNaytteet& naytteet = GLOBAL::state().colLohkonNaytteet;
    bool arvKorkea = false, hyva = false;
    // Samples are numbered from 1. A single sample in a class is enough to set its flag for the
    // whole plot.
    for (int i = 1; i <= naytteet.naytteidenLkm(); ++i) {
        const auto nayte = naytteet.LueNayteIndeksilla(i);
        if (!nayte)
            continue;
        const QString luokka = nayte->naytP.trimmed().toLower();
        arvKorkea = arvKorkea || luokka == "arv. korkea";
        hyva = hyva || luokka == "hyvä" || luokka == "korkea";
    }
    bool voimassa = false;
    // An ordinary crop gets 15 kg when its P need is at most 14. A listed seed grass gets 20 kg if
    // some sample is "hyvä" or "korkea", otherwise 30 kg, and its need must stay below that limit.
    // A need of 18 with a "hyvä" sample therefore passes for timothy seed (18 < 20) but not for an
    // ordinary crop. A sample of "arv. korkea" rules out both.
    if (!PoikkeuksenSiemenkasvit.contains(kasvi())) {
        poikkeuksenOtsikko_ = "Salli 15kg lannan P:a";
        voimassa = !arvKorkea && pTarve <= 14 && mbTilallaLannan15KgP;
    } else if (!arvKorkea) {
        const int raja = hyva ? 20 : 30;
        // The title is also data: perusteet and LisaaLanta get the exception's amount from it
        // through PoikkeuksenMaara, so changing the wording can change the calculation.
        poikkeuksenOtsikko_ = QString("Salli %1kg lannan P:a").arg(raja);
        voimassa = pTarve < raja && mbTilallaLannan15KgP;
    }
    mbLannan15kgPKaytossa_ = voimassa;
    poikkeusKaytossa_ = voimassa;
    chkPoikkeus_ = voimassa;
}

void KasvilomakkeenLannoitus::ValitsePoikkeus(bool valittu)
{
    chkPoikkeus_ = valittu;
    // Must be set before the check, which returns false at once when the exception is not in
    // force. The check is told to keep quiet because this method has its own message.
    mbLannan15kgPKaytossa_ = valittu;
    if (TarkistaPoikkeusLannan15kgP(false))
        ilmoita("Valittu lannoite sisältää fosforia. Poikkeusta 15kg karjanlannan P:a ei voida käyttää.");
    FRMLaskeSeurVuodelleSiirtyva();
}

// Ends the exception if either chosen fertiliser brings P, and returns true only when it did so.
// The user is told only if the caller asks for it and manure has already brought aid P.
bool KasvilomakkeenLannoitus::TarkistaPoikkeusLannan15kgP(bool ilmoitetaan)
{
    if (!mbLannan15kgPKaytossa_)
        return false;
    if (!lannoitteissaFosforia(2))
        return false;
    if (v(luvut_.lblEuLanta[1]) != 0 && ilmoitetaan)
        ilmoita(poikkeusPaattyy());
    // poikkeusKaytossa_ is left alone here; only the tick and the effect go.
    chkPoikkeus_ = false;
    mbLannan15kgPKaytossa_ = false;
    return true;
}

// --- Amounts, typed needs, corrections ----------------------------------------

void KasvilomakkeenLannoitus::MuutaVapaa(int i, const QString& teksti)
{
    luvut_.txtVapaa.at(i) = teksti;
    // A new need makes the chosen fertiliser outdated. The label is cleared separately, since
    // unticking writes " -" into it, or leaves it untouched if the tick was already off.
    if (!mbAsetetaanKoodista_) {
        AsetaLannoite(false);
        lblLannoite_.clear();
    }
}

void KasvilomakkeenLannoitus::MuutaEuVapaa(int i, const QString& teksti)
{
    luvut_.txtEuVapaa.at(i) = teksti;
    if (!mbAsetetaanKoodista_) {
        AsetaLannoite(false);
        lblLannoite_.clear();
    }
}

// The way to change an amount. An amount of N or P written by the user switches off chkVaihdaYmp_
// even if the text is the same; otherwise an unchanged text has no effect, so the fertiliser
// survives.
void KasvilomakkeenLannoitus::MuutaSumma(int i, const QString& teksti, bool kirjoitettu)
{
    if (kirjoitettu && i < 2)
        chkVaihdaYmp_ = false;
    if (luvut_.txtSumma.at(i) == teksti)
        return;
    luvut_.txtSumma[i] = teksti;
    if (!mbAsetetaanKoodista_ && !mbSailytaLannoite_) {
        AsetaLannoite(false);
        lblLannoite_.clear();
    }
    if (i == 0) {
        // A value the bar cannot show leaves it where it was.
        const double arvo = v(teksti);
        if (arvo >= 0 && arvo <= 200) {
            // Vierita ignores calls while this flag is up. The bar holds whole numbers, so 87.6
            // sets it to 87, and a call coming back from it would overwrite the typed 87.6.
            mbVieritysAsetetaan_ = true;
            scrollMuutaN_ = int(arvo);
            mbVieritysAsetetaan_ = false;
        }
    }
}

void KasvilomakkeenLannoitus::Vierita(int arvo)
{
    if (mbVieritysAsetetaan_ || luvut_.txtSumma[0].isEmpty())
        return;
    scrollMuutaN_ = std::clamp(arvo, 0, 200);
    MuutaSumma(0, common::Str(scrollMuutaN_));
}

// Gives the box's own text by reference, so writing to it changes luvut_. Next year's K is a
// single box and ignores i.
QString& KasvilomakkeenLannoitus::kentanTeksti(Kentta kentta, int i)
{
    switch (kentta) {
    case Kentta::Vapaa:
        return luvut_.txtVapaa.at(i);
    case Kentta::EuVapaa:
        return luvut_.txtEuVapaa.at(i);
    case Kentta::Korjaus:
        return luvut_.txtEdVuodenKorjaus.at(i);
    case Kentta::EuKorjaus:
        return luvut_.txtEdVuodenEuKorjaus.at(i);
    case Kentta::Summa:
        return luvut_.txtSumma.at(i);
    case Kentta::SeurVuodenK:
        break;
    }
    return luvut_.txtSeurVuodenK;
}

// Remembers the number found on entering a box, so that leaving it recalculates only after a real
// change. Coming back to a refused box lifts the refusal, and the box is then checked again on
// leaving.
void KasvilomakkeenLannoitus::Saapui(Kentta kentta, int i)
{
    if (palautettava_ == std::pair{kentta, i})
        palautettava_.reset();
    // The window comes back into focus with the user still in the box: what
    // they found there is still what the sums hold.
    if (saapuessa_ && saapuessa_->kentta == kentta && saapuessa_->i == i)
        return;
    saapuessa_ = Saapuminen{kentta, i, lasketaanPoistuttaessa(kentta) ? v(kentanTeksti(kentta, i)) : 0};
}

bool KasvilomakkeenLannoitus::lasketaanPoistuttaessa(Kentta kentta)
{
    // The amounts are what the search looks for, and next year's K only a figure.
    return kentta != Kentta::Summa && kentta != Kentta::SeurVuodenK;
}

// Without a matching arrival record the box counts as changed, so a doubtful case is calculated
// rather than skipped. Numbers are compared, not texts.
bool KasvilomakkeenLannoitus::muuttui(Kentta kentta, int i)
{
    return !saapuessa_ || saapuessa_->kentta != kentta || saapuessa_->i != i ||
           saapuessa_->arvo != v(kentanTeksti(kentta, i));
}

bool KasvilomakkeenLannoitus::Poistu(Kentta kentta, int i)
{
    // While one box waits to be corrected, others may be left unchecked. Otherwise moving back to
    // the refused box could raise a second warning on the way.
    if (palautettava_ && palautettava_ != std::pair{kentta, i})
        return true;
    const bool kelpaa = tarkistaKentta(kentta, i);
    // Cleared only after the check, because muuttui compares against this record.
    saapuessa_.reset();
    if (kelpaa)
        palautettava_.reset();
    else
        palautettava_ = std::pair{kentta, i};
    return kelpaa;
}

bool KasvilomakkeenLannoitus::TarkistaKentat()
{
    // Every value the user typed has been checked on leaving its box, but for
    // one refused on the way and the one in the box the user is still in.
    if (palautettava_ && !kelpaa(palautettava_->first, palautettava_->second))
        return false;
    palautettava_.reset();
    if (!saapuessa_)
        return true;
    // A copy, since the record is reset and written anew below while its box is still needed.
    const Saapuminen kentta = *saapuessa_;
    if (!tarkistaKentta(kentta.kentta, kentta.i)) {
        palautettava_ = std::pair{kentta.kentta, kentta.i};
        return false;
    }
    // The user is still in the box, and the sums now hold what it holds.
    saapuessa_.reset();
    // Saapui keeps an existing record of the same box, so the reset has to come first for the
    // present value to be stored.
    Saapui(kentta.kentta, kentta.i);
    return true;
}

// Adds the fertilising state to the snapshot field by field; a new field has to be added here by
// hand. The manure collection itself is not included, only its description and the figures in
// luvut_.
void KasvilomakkeenLannoitus::kuvaa(crops::Tilannekuva& kuva) const
{
    const GLOBAL::State& tila = GLOBAL::state();
    kuva.lisaa(luvut_);
    kuva.lisaa(tarpeet_);
    kuva.lisaa(tila.ValitutLannoitteet);
    kuva.lisaa(tila.ValitutLannoitemaarat);
    kuva.lisaa(chkLannoite_);
    kuva.lisaa(chk2Lannoite_);
    kuva.lisaa(lblLannoite_);
    kuva.lisaa(lblLannoite2_);
    kuva.lisaa(erikois_);
    kuva.lisaa(chkPoikkeus_);
    kuva.lisaa(mbLannan15kgPKaytossa_);
    kuva.lisaa(poikkeuksenOtsikko_);
    kuva.lisaa(chkKNolla_);
    kuva.lisaa(chkVaihdaYmp_);
    kuva.lisaa(scrollMuutaN_);
    kuva.lisaa(imgLamppuN_);
    kuva.lisaa(imgLamppuNSaanti_);
    kuva.lisaa(imgLamppuSeurVuodenP_);
    kuva.lisaa(chkHivenet_);
    kuva.lisaa(lblHivenet_);
    kuva.lisaa(tarkennus_);
    kuva.lisaa(peltotase_);
    kuva.lisaa(lblLantaselite_);
}

void KasvilomakkeenLannoitus::unohdaKentat()
{
    saapuessa_.reset();
    palautettava_.reset();
}

// Validity comes first, so a refused value does not start a recalculation from here.
bool KasvilomakkeenLannoitus::tarkistaKentta(Kentta kentta, int i)
{
    if (!kelpaa(kentta, i))
        return false;
    if (lasketaanPoistuttaessa(kentta) && muuttui(kentta, i))
        laskeSummat();
    return true;
}

bool KasvilomakkeenLannoitus::kelpaa(Kentta kentta, int i)
{
    switch (kentta) {
    case Kentta::EuKorjaus:
        // The aid correction of N may only lower the amount: "10" is refused, while "-10" goes on
        // to the same range check as the other corrections.
        if (i == 0 && v(kentanTeksti(kentta, i)) > 0) {
            varoita("Typen korjauserä voi olla vain minus- merkkinen (siis vähennys).");
            return false;
        }
        [[fallthrough]];
    case Kentta::Korjaus:
    case Kentta::SeurVuodenK:
        return PERUS::TarkistaLukuvali(kentanTeksti(kentta, i), 300, crops::lomake::korjauksenMuoto);
    case Kentta::Vapaa:
    case Kentta::EuVapaa:
    case Kentta::Summa:
        break;
    }
    return true;
}

void KasvilomakkeenLannoitus::AsetaKNolla(bool valittu)
{
    chkKNolla_ = valittu;
    // Index 2 is K. Ticking puts 0 in the box, and unticking brings back the carried-over
    // miSiirtynytK, replacing anything typed there.
    luvut_.txtEdVuodenKorjaus[2] = crops::lomake::korjaus(valittu ? 0 : miSiirtynytK);
    if (lasketaan())
        laskeSummat();
}

void KasvilomakkeenLannoitus::AsetaVaihdaYmp(bool valittu)
{
    chkVaihdaYmp_ = valittu;
    laskeSummat();
}

// --- Sums, supply, carry-over, lamps ------------------------------------------

crops::Laskentaperusteet KasvilomakkeenLannoitus::perusteet() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    crops::Laskentaperusteet p{tila.LannoiteTaulukko, tila.colLohkonLannat};
    // The ticks go along with the places, as a place and its tick can disagree for a while when
    // values are set from code.
    p.paikat = {crops::Lannoitepaikka{tila.ValitutLannoitteet[0], tila.ValitutLannoitemaarat[0], chkLannoite_},
                crops::Lannoitepaikka{tila.ValitutLannoitteet[1], tila.ValitutLannoitemaarat[1], chk2Lannoite_}};
    p.ntarkennus = v(tarkennus_[0].lblNtarkennus);
    p.euNtarkennus = v(tarkennus_[0].lblEuNtarkennus);
    for (int i = 0; i < 4; ++i)
        p.peltotase[i] = v(peltotase_[i]);
    // Points at the form's own record and is null when the tick is off, so the result must not
    // outlive the form.
    p.hivenet = chkHivenet_ ? &hivenet : nullptr;
    p.vaihdaYmp = chkVaihdaYmp_;
    p.poikkeusKg = mbLannan15kgPKaytossa_ ? crops::PoikkeuksenMaara(poikkeuksenOtsikko_) : 0;
    p.kasvi = kasvi();
    return p;
}

// Recalculates everything from the needs onwards. It does nothing while the form is being emptied
// or calculation is off.
void KasvilomakkeenLannoitus::laskeSummat()
{
    if (mbTyhjennetaan_ || !lasketaan())
        return;
    // Done before perusteet() is read, so that the needs are worked out without the dropped
    // fertiliser.
    if (!mbSailytaLannoite_)
        AsetaLannoite(false);
    tarpeet_ = crops::LaskeTarpeet(luvut_, perusteet());
    // The amounts are worked out in a copy. Written straight into luvut_, they would look
    // unchanged to MuutaSumma, which would then return without moving the N bar or clearing the
    // label.
    crops::Lannoitusluvut uudet = luvut_;
    crops::LaskeAnnettavat(uudet, tarpeet_, perusteet());
    luvut_.lblEuSumma = uudet.lblEuSumma;
    for (int i = 0; i < 3; ++i)
        MuutaSumma(i, uudet.txtSumma[i]);
    asetaLampuista();
    FRMLaskeSeurVuodelleSiirtyva();
}

// Leaves needs and amounts alone, which is why the fertiliser setters can call it without losing
// the choice just made.
void KasvilomakkeenLannoitus::FRMLaskeSeurVuodelleSiirtyva()
{
    if (mbTyhjennetaan_ || !lasketaan())
        return;
    crops::LaskeSeurVuodelleSiirtyva(luvut_, perusteet());
    asetaLampuista();
    laskeSaanti();
}

void KasvilomakkeenLannoitus::laskeSaanti()
{
    crops::LaskeSaanti(luvut_, perusteet());
    asetaLampuista();
}

void KasvilomakkeenLannoitus::LaskeSaantiJaSiirtyvat()
{
    // Supply is worked out before the carry-over, and once more at the end of it.
    laskeSaanti();
    FRMLaskeSeurVuodelleSiirtyva();
}

void KasvilomakkeenLannoitus::asetaLampuista()
{
    // The N lamp also takes its present state as input, so its result can depend on the earlier
    // one; the other two lamps follow from the figures and the crop.
    imgLamppuN_ = crops::LamppuN(luvut_, kasviValittu(), imgLamppuN_);
    imgLamppuNSaanti_ = crops::LamppuNSaanti(luvut_, kasvi());
    imgLamppuSeurVuodenP_ = crops::LamppuSeurVuodenP(luvut_, kasvi());
}

void KasvilomakkeenLannoitus::asetaLamput(bool n, bool nSaanti, bool seurVuodenP)
{
    imgLamppuN_ = n;
    imgLamppuNSaanti_ = nSaanti;
    imgLamppuSeurVuodenP_ = seurVuodenP;
}

void KasvilomakkeenLannoitus::TarkistaKaikkiVaroituslamput()
{
    asetaLampuista();
}

void KasvilomakkeenLannoitus::SelitaLamppu(Lamppu lamppu) const
{
    switch (lamppu) {
    case Lamppu::N:
        // There may be no explanation for the N lamp, and then nothing is shown.
        if (const auto teksti = crops::LamppuNSelitys(luvut_, GLOBAL::state().colLohkonLannat.LevityskertojenLkm()))
            varoita(*teksti);
        return;
    case Lamppu::NSaanti:
        varoita(crops::LamppuNSaantiSelitys(luvut_, hivenet.mdHiventenN));
        return;
    case Lamppu::SeurVuodenP:
        varoita(crops::LamppuSeurVuodenPSelitys);
        return;
    }
}

void KasvilomakkeenLannoitus::Perustele()
{
    if (!kasviValittu()) {
        ilmoita("Ravinnetarve voidaan laskea vasta kun kasvi on valittu.");
        return;
    }
    const auto [n, p] = perustelut();
    ilmoita(n + "\r" + p);
}

void KasvilomakkeenLannoitus::Kysymysmerkki(int i) const
{
    const QString k = kasvi();
    if (k == "-")
        ilmoita("Ravinnetarve voidaan laskea vasta kun kasvilaji on valittu.");
    else if (k == "Vapaa...")
        ilmoita("Tarve on käyttäjän määrittelemä, ei voida laskea.");
    else
        ilmoita(tarpeenSelitys(i));
}

// Ticks or unticks the trace nutrients. Changes made from code stop at the tick unless
// hivenetKoodista() allows the rest.
void KasvilomakkeenLannoitus::AsetaHivenet(bool valittu)
{
    if (chkHivenet_ == valittu)
        return;
    chkHivenet_ = valittu;
    if (!lasketaan() || (mbAsetetaanKoodista_ && !hivenetKoodista()))
        return;
    if (!valittu) {
        tyhjennaHivenet();
    } else {
        if (!jatketaankoHivenet()) {
            AsetaHivenet(false);
            return;
        }
        // valitseHivenet has already unticked the box and had the sums redone when it returns
        // false, so there is nothing left to do here.
        if (!valitseHivenet(hivenpaikkoja()))
            return;
    }
    hiventenJalkeen();
}

bool KasvilomakkeenLannoitus::jatketaankoHivenet()
{
    // The question is asked only when the main fertiliser is unticked.
    return chkLannoite_ || kysy("Koska lannoitetta ei ole valittu, sen mahdollisesti sisältämiä hivenravinteita ei "
                                "voida huomioida. Jatketaanko?",
                                common::Buttons::YesNo, common::Answer::No);
}

void KasvilomakkeenLannoitus::hiventenJalkeen()
{
    LaskeSaantiJaSiirtyvat();
}

// Adds up what the first paikkoja places already supply and hands it to the dialog together with
// the crop group and the plot's classes. A dialog that is not set or gives no value unticks the
// box.
bool KasvilomakkeenLannoitus::valitseHivenet(int paikkoja)
{
    const GLOBAL::State& tila = GLOBAL::state();
    LANNOITA::Hivensummat saanti;
    for (int paikka = 0; paikka < paikkoja; ++paikka) {
        if (tila.ValitutLannoitteet[paikka] != 0)
            LANNOITA::LisaaHivenravinteetLannoitteesta(tila.LannoiteTaulukko, tila.ValitutLannoitteet[paikka],
                                                       tila.ValitutLannoitemaarat[paikka], saanti);
    }
    const auto valitut = dialogit.hivenet
                             ? dialogit.hivenet(LANNOITA::HaeKasviryhma(kasvi()), saanti,
                                                lohkonHivenluokat(tila.LohkoTietue), hivenetAutomaattisesti())
                             : std::nullopt;
    if (!valitut) {
        AsetaHivenet(false);
        return false;
    }
    asetaHivenet(*valitut);
    return true;
}

// --- Reset -------------------------------------------------------------------

void KasvilomakkeenLannoitus::nollaaLannoitus()
{
    GLOBAL::State& tila = GLOBAL::state();
    // The reset writes the fields directly instead of using the setters, which would recalculate
    // and could open dialogs halfway through.
    tila.ValitutLannoitteet.fill(0);
    tila.ValitutLannoitemaarat.fill(0);
    chkLannoite_ = chk2Lannoite_ = false;
    lblLannoite_.clear();
    lblLannoite2_.clear();
    chkHivenet_ = false;
    tyhjennaHivenet();
    erikois_.fill(false);
    erikoisKaytossa_.fill(true);
    // The manure labels are part of luvut_, so it is emptied before NaytaLannanRavinteet fills
    // them again.
    luvut_ = {};
    tarpeet_ = {};
    scrollMuutaN_ = 0;
    tila.colLohkonLannat.PoistaKaikkiLannat();
    lantateksti();
    NaytaLannanRavinteet();
    // A need of 0 is below each limit, so this call may switch the exception on; the two lines
    // that switch it off must come after it. The title and poikkeusKaytossa_ keep what was set
    // here.
    AsetaLannanPPoikkeus(0);
    // Off until the crop's P need sets it up again, and the box says so.
    mbLannan15kgPKaytossa_ = false;
    chkPoikkeus_ = false;
    asetaLampuista();
}

void KasvilomakkeenLannoitus::asetaHivenet(const LANNOITA::Hivenlannoitteet& valitut)
{
    // The form's record is filled first, because the label is built from it and not from the
    // dialog's result.
    LANNOITA::SiirraHivenlannoitteetLomakkeelle(valitut, hivenet);
    lblHivenet_ = LANNOITA::NaytaHivenlannoitteet(hivenet);
}

void KasvilomakkeenLannoitus::tyhjennaHivenet()
{
    LANNOITA::TyhjennaHivenlannoitteet(hivenet);
    lblHivenet_ = "-";
}
