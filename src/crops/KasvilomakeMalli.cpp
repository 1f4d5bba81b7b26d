/*
 * Carries a crop form through its life around one parcel: reset or filled from the global state,
 * edited, then accepted or cancelled. Derived forms supply hooks, and the order in which they run
 * is fixed here. Resetting and filling run under a guard that holds calculation back, so the
 * handlers they call store values without working the sums out. Accepting runs a chain of checks
 * that stops at the first failure, and only after the last one is the plan collected. Accepting
 * and cancelling both put the saved fertiliser choices back into the shared table.
 */
#include "crops/KasvilomakeMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Maalajiryhma.h"
#include "fertilisers/Varastolaskenta.h"
#include "manure/LantaMalli.h"
#include "plandb/Kasviryhmat.h"
#include "plandb/Tila.h"
#include "state/GLOBAL.h"

#include <algorithm>
#include <cmath>

// The field balance is zeroed before the guard because its default hook also works the sums out.
// The hook for the form's own fields comes last under the guard, so it finds the shared fields
// already reset.
void KasvilomakeMalli::Nollaa(qint16 viljelyvyohyke)
{
    GLOBAL::State& tila = GLOBAL::state();
    mcolKasvinsuojelurivit.clear();
    unohdaKentat();
    nollaaPeltotaseAluksi();
    {
        EiLasketaVahti vahti(*this);
        const LohkoTietue& lohko = tila.LohkoTietue;
        otsikonAlku_ = lohkonOtsikko();
        // LisaaOtsikkoon appends, so an addition left from the previous plan would otherwise stay
        // in the caption. The plan window's addition must therefore come after the reset.
        otsikonLisays_.clear();
        shaKorostaLanta_ = false;
        msLohkonLannoitevalinnat = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
        ValitseAlue(viljelyvyohyke);
        ValitseMaalajiryhma(qint16(LANNOITA::HaeMaalajiryhma(lohko.Maalaji)));
        nollaaLannoitus();
        msMuistilappu_.clear();
        lblKasvinsuojelu_.clear();
        tarkennus_.fill(Tarkennuskentat{});
        tila.SiemenTietue = {};
        siemen_.Nollaa();
        nollaaLomake();
    }
    Tag_.clear();
    // A new plan starts on the form's first page, wherever the last one ended.
    naytaValilehti(0);
    nollauksenJalkeen();
}

// Unlike Nollaa this leaves the caption, region and soil group to the form's own hook. The warning
// lamps are checked after that hook because they judge the figures it puts in place.
void KasvilomakeMalli::Tayta()
{
    GLOBAL::State& tila = GLOBAL::state();
    mcolKasvinsuojelurivit = tila.colKasvinsuojelurivit;
    unohdaKentat();
    {
        EiLasketaVahti vahti(*this);
        msLohkonLannoitevalinnat = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
        taytaLomake();
        TarkistaKaikkiVaroituslamput();
    }
    Tag_.clear();
}

QString KasvilomakeMalli::lohkonOtsikko() const
{
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    return otsikonNimi() + " (" + lohko.Lohko.trimmed() + ", " + lohko.kasvuLohTunnus.trimmed() + ": " +
           common::Format(lohko.Pala, "0.00") + " ha. )";
}

QString KasvilomakeMalli::tallennetunOtsikko(const QString& nimi, const QString& erotin) const
{
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    return nimi + " (" + lohko.Lohko.trimmed() + erotin + common::Format(lohko.Pala, "0.00") + " ha. )";
}

QString KasvilomakeMalli::korjauskentanNimi(Korjauskentta kentta)
{
    // Indexed by the enum's value, so the order here must follow Korjauskentta.
    static const std::array<QString, 8> nimet{
        "Ed.vuoden korjauserä N",        "Ed.vuoden korjauserä P",        "Ed.vuoden korjauserä K",
        "Ed.vuoden korjauserä ymp. N",   "Ed.vuoden korjauserä ymp. P",   "Seuraavan vuoden korjauserä N",
        "Seuraavan vuoden korjauserä P", "Seuraavan vuoden korjauserä K",
    };
    return nimet.at(std::size_t(kentta));
}

QString KasvilomakeMalli::korjauskentanTeksti(Korjauskentta kentta) const
{
    switch (kentta) {
    case Korjauskentta::EdVuodenN:
    case Korjauskentta::EdVuodenP:
    case Korjauskentta::EdVuodenK:
        // The offset from the first member of the group is the array index: EdVuodenP gives 1 - 0
        // = 1, and EdVuodenEuP below gives 4 - 3 = 1. Reordering the enum would break both.
        return luvut_.txtEdVuodenKorjaus.at(int(kentta) - int(Korjauskentta::EdVuodenN));
    case Korjauskentta::EdVuodenEuN:
    case Korjauskentta::EdVuodenEuP:
        return luvut_.txtEdVuodenEuKorjaus.at(int(kentta) - int(Korjauskentta::EdVuodenEuN));
    case Korjauskentta::SeurVuodenN:
        return luvut_.txtSeurVuodenN;
    case Korjauskentta::SeurVuodenP:
        return luvut_.txtSeurVuodenP;
    case Korjauskentta::SeurVuodenK:
        break;
    }
    return luvut_.txtSeurVuodenK;
}

// Without a rule, tarkistaNumerokentat still demands a number that fits but puts no further limit
// on it.
std::optional<common::Syottosaanto> KasvilomakeMalli::korjauskentanSaanto(Korjauskentta kentta)
{
    if (kentta == Korjauskentta::SeurVuodenN || kentta == Korjauskentta::SeurVuodenP)
        return std::nullopt;
    return KorjauksenSaanto();
}

void KasvilomakeMalli::taytaMuistilappu(const QString& tallennettu)
{
    // Searches for "»", the mark between the manure lines and the note. Without it indexOf gives
    // -1 and the whole text is the note.
    const qsizetype loppu = tallennettu.indexOf(QChar(0xBB));
    msMuistilappu_ = loppu < 0 ? tallennettu : tallennettu.mid(loppu + 1);
}

void KasvilomakeMalli::keraaLannat(qint16& lannanKaytto, QString& lblLanta, QString& muistilappu) const
{
    const clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    lannanKaytto = qint16(lannat.LevityskertojenLkm());
    muistilappu.clear();
    lblLanta.clear();
    // With three or more spreadings the names no longer fit the caption alone, so LantaMalli
    // splits them between caption and note lines. One or two use the form's own caption, and none
    // leaves both texts empty.
    if (lannanKaytto >= 3)
        LantaMalli::MuodostaLantanimet(lannat, lblLanta, muistilappu);
    else if (lannanKaytto >= 1)
        lblLanta = lblLantaselite();
}

// With the box off only the label changes to "-"; the fertilisers in hivenet are kept.
void KasvilomakeMalli::naytaHivenet()
{
    lblHivenet_ = chkHivenet_ ? LANNOITA::NaytaHivenlannoitteet(hivenet) : QString("-");
}

void KasvilomakeMalli::palautaLannoitevalinnat()
{
    GLOBAL::State& tila = GLOBAL::state();
    LANNOITA::AsetaLannoitevalinnat(tila.LannoitevalinnatTalteen, tila.LannoiteTaulukko);
}

void KasvilomakeMalli::AsetaEdVuodenRavinteet(const LohkoTietue& lohko)
{
    luvut_.txtEdVuodenKorjaus = {crops::lomake::korjaus(lohko.edVuodenN), crops::lomake::korjaus(lohko.edVuodenP),
                                 crops::lomake::korjaus(chkSiirtyvaKonNolla() ? 0 : lohko.edVuodenK)};
    // Keeps the record's own K even when the box shows 0 because of chkSiirtyvaKonNolla, so the
    // carried figure is not lost.
    miSiirtynytK = lohko.edVuodenK;
    luvut_.txtEdVuodenEuKorjaus = {crops::lomake::korjaus(lohko.edVuodenYmpN),
                                   crops::lomake::korjaus(lohko.edVuodenYmpP)};
}

void KasvilomakeMalli::asetaEdVuodenYmpRavinteet(const LohkoTietue& lohko, std::array<QString, 2>& tag)
{
    luvut_.txtEdVuodenKorjaus = {crops::lomake::korjaus(lohko.edVuodenYmpN), crops::lomake::korjaus(lohko.edVuodenYmpP),
                                 crops::lomake::korjaus(chkSiirtyvaKonNolla() ? 0 : lohko.edVuodenK)};
    // The boxes above take the aid figures, so the agronomic N and P survive only here. The format
    // writes the sign out: 12 becomes "+12" and -3 becomes "-3".
    tag = {common::Format(lohko.edVuodenN, "+0;-0"), common::Format(lohko.edVuodenP, "+0;-0")};
    miSiirtynytK = lohko.edVuodenK;
    luvut_.txtEdVuodenEuKorjaus = {crops::lomake::korjaus(lohko.edVuodenYmpN),
                                   crops::lomake::korjaus(lohko.edVuodenYmpP)};
}

// Cheap checks come first and questions last, so the user is not asked about a form that would be
// refused anyway. Each false leaves the record and LomakeHyvaksytty untouched.
bool KasvilomakeMalli::OK()
{
    if (!kasviValittu()) {
        common::show("Kasvia ei ole valittu.", common::Icon::Warning);
        kohdista(Kohde::Kasvi);
        naytaValilehti(0);
        return false;
    }
    if (!tarkistaNumerokentat() || !tarkistaMuistilappu())
        return false;
    // The box the user is still in is left as Tab leaves it. When that changes
    // what the form shows, the form stops there: the questions and the plan are
    // about the figures on the screen, so the user sees the new ones first and
    // accepts again.
    crops::Tilannekuva ennen;
    // The snapshot must be taken before TarkistaKentat, which may change the figures. If it does,
    // the next acceptance starts again from the number checks, so the new figures pass them too.
    kuvaa(ennen);
    if (!TarkistaKentat())
        return false;
    if (ennen.muuttunut()) {
        piirraUudelleen_ = true;
        return false;
    }
    if (!hyvaksyLomake())
        return false;
    if (!chkLannoite() && !kysyLannoite())
        return false;
    // True here means the user wants to correct the plan, the opposite sense of the checks above.
    if (tarkistaHyvaksyttavyys())
        return false;
    // Collected before the saved choices are put back, while the shared table still holds the ones
    // made on this form.
    keraaLomake();
    GLOBAL::state().LomakeHyvaksytty = -1;
    palautaLannoitevalinnat();
    return true;
}

bool KasvilomakeMalli::onKokonaisluku(const QString& teksti)
{
    const QString t = teksti.trimmed();
    // The limit is where rounding leaves qint16: 32767.4 still becomes 32767, while 32767.5 would
    // become 32768. Fractions pass and are rounded later; empty text and text that is no number
    // fail.
    return PERUS::OnkoNumeerinen(t) && std::abs(PERUS::Desimaaliluvuksi(t)) < 32767.5;
}

// Tests the range first, so CInt is not given a value that would overflow.
qint16 KasvilomakeMalli::kokonaisluku(const QString& teksti)
{
    return onKokonaisluku(teksti) ? common::CInt(PERUS::Desimaaliluvuksi(teksti.trimmed())) : qint16(0);
}

bool KasvilomakeMalli::tarkistaNumerokentat()
{
    // The plan stores these boxes as whole numbers: one that is empty or holds
    // no number is corrected before the plan is taken, so that nothing is lost.
    for (const Numerokentta& kentta : numerokentat()) {
        if (!onKokonaisluku(kentta.teksti)) {
            common::show("Kentässä \"" + kentta.nimi + "\" ei ole lukua. Korjaa arvo ennen hyväksymistä.",
                         common::Icon::Warning);
        } else {
            // The figure as the plan would store it, judged as if typed: a sum
            // of a need and a correction can pass what the box takes.
            const QString t = kentta.teksti.trimmed();
            // QString::number drops a plus sign, so it is put back for the rule to see the figure
            // as the box shows it: "+12" stays "+12".
            const QString luku = (t.startsWith(u'+') ? "+" : "") + QString::number(kokonaisluku(t));
            // A box without a rule, or one whose rule finds no fault, moves on to the next.
            // ilmoitaVika has told the fault when it returns true.
            if (!kentta.saanto || !common::ilmoitaVika(kentta.nimi, luku, *kentta.saanto))
                continue;
        }
        // Only the first faulty box is reported. Its id waits for otaVirheellinenKentta, which
        // hands it out once.
        virheellinenKentta_ = kentta.tunnus;
        naytaValilehti(0);
        return false;
    }
    return true;
}

// Returns true only for a plan taken without a fertiliser. Yes gives false even when a fertiliser
// was then chosen.
bool KasvilomakeMalli::kysyLannoite()
{
    // No would take the plan without a fertiliser: unanswered, the plan is not taken.
    if (common::ask("Valitsetko väkilannoitteen?", common::Icon::Question, common::Buttons::YesNo,
                    common::Answer::Yes) != common::Answer::Yes) {
        AsetaEiVakilannoitetta();
        return true;
    }
    // The choice starts, and whatever it ends with is shown before anything
    // more is asked: the user accepts again over the form that shows it.
    AsetaLannoite(true);
    naytaValilehti(1);
    return false;
}

void KasvilomakeMalli::Peruuta()
{
    GLOBAL::state().LomakeHyvaksytty = 0;
    palautaLannoitevalinnat();
    // Runs after the choices are restored, so the stocks are updated from a state that no longer
    // holds this form's choices.
    LANNOITA::PaivitaVarastot(GLOBAL::state());
}

// Only the close box cancels the plan. A close from outside is refused while the form is shown and
// let through otherwise; `naytetaan` matters in that case alone.
KasvilomakeMalli::Sulkeminen KasvilomakeMalli::Suljetaan(Sulkija sulkija, bool naytetaan)
{
    switch (sulkija) {
    case Sulkija::Sulkuruutu:
        Peruuta();
        return Sulkeminen::Piilota;
    case Sulkija::Ulkoa:
        if (!naytetaan)
            return Sulkeminen::Sulje;
        common::beep();
        common::show(EiSuljeta, common::Icon::Warning);
        return Sulkeminen::Kiella;
    case Sulkija::Koodi:
        break;
    }
    return Sulkeminen::Sulje;
}

// An index outside 0..2 is ignored and the earlier choice stands. While calculation is held back
// only the index is stored, which is how Nollaa sets the region.
void KasvilomakeMalli::ValitseAlue(qint16 i)
{
    if (i < 0 || i > 2)
        return;
    miAlue_ = i;
    // The sums are left alone when no needs are found for the region; the soil group below works
    // them out in either case.
    if (lasketaan() && haeKasvinTarpeet())
        laskeSummat();
}

void KasvilomakeMalli::ValitseMaalajiryhma(qint16 i)
{
    if (i < 0 || i > 2)
        return;
    miMaalajiryhma_ = i;
    if (lasketaan()) {
        haeKasvinTarpeet();
        laskeSummat();
    }
}

void KasvilomakeMalli::NollaaPeltotase()
{
    peltotase_.fill("0");
    laskeSummat();
}

// The labels change only when the year was read and the action plan returned true. On any other
// way out the earlier balance and sums stand.
void KasvilomakeMalli::HaePeltotase(const QString& suunnitelma, const Toimenpidesuunnitelma& toimenpidesuunnitelma)
{
    QString vuosi;
    // A failed read has been told; the year is then not missing, only unknown.
    if (!basTIEDOSTOT::LueSuunnitteluvuosi(suunnitelma, vuosi))
        return;
    if (vuosi.isEmpty()) {
        common::show("Suunnitteluvuotta ei löydy.", common::Icon::Information);
        return;
    }
    double n = 0;
    double p = 0;
    if (!toimenpidesuunnitelma ||
        !toimenpidesuunnitelma(suunnitelma, GLOBAL::state().LohkoTietue.perLohTunnus, vuosi, n, p))
        return;
    asetaPeltotase(n, p);
    laskeSummat();
}

void KasvilomakeMalli::asetaPeltotase(double n, double p)
{
    // Str leaves a space in place of a plus sign, hence the trimming. With n = 12.5 and p = -3 the
    // labels become "12.5", "12.5", "-3", "-3"; keraaPeltotase reads the second of each pair.
    const QString tekstiN = common::Str(n).trimmed();
    const QString tekstiP = common::Str(p).trimmed();
    peltotase_ = {tekstiN, tekstiN, tekstiP, tekstiP};
}

void KasvilomakeMalli::Muistilappu(const Muistilappueditori& editori)
{
    if (lasketaan())
        msMuistilappu_ = editori(msMuistilappu_, muistilapunPituus());
}

namespace {

// The characters the plan's column of the notes holds, the manure lines before
// the note included.
int muistilapunSarake(const QString& taulu)
{
    // A table that belongs to no crop group has no column to ask, so the limit of a typed note is
    // used.
    const auto ryhma = plandb::kasviryhmaTaulusta(taulu);
    if (!ryhma)
        return KasvilomakeMalli::MuistilapunPituus;
    // The width comes from the record description of the group's own type, so each group's record
    // must have a column of this name.
    return plandb::ryhmanMukaan(*ryhma, [](auto r) { return decltype(r)::kuvaus().column("txtMuistilappu")->width; });
}

} // namespace

int KasvilomakeMalli::muistilapunTila() const
{
    qint16 lannanKaytto = 0;
    QString lblLanta, lantarivit;
    keraaLannat(lannanKaytto, lblLanta, lantarivit);
    // A 255-character column with 40 characters of manure lines leaves 215. Lines longer than the
    // column give 0 rather than a negative room.
    return std::max(muistilapunSarake(taulu()) - int(lantarivit.size()), 0);
}

int KasvilomakeMalli::muistilapunPituus() const
{
    // With 215 characters left the limit is 215; with the whole 255 free it is still 250.
    return std::min(muistilapunTila(), MuistilapunPituus);
}

bool KasvilomakeMalli::tarkistaMuistilappu() const
{
    // The store would cut the note, or the lines of the spreadings before it,
    // to the column. A stored note of more than a typed one's characters,
    // which the column held, stands.
    const int pituus = muistilapunTila();
    if (msMuistilappu_.size() <= pituus)
        return true;
    common::show(QString("Muistilappuun mahtuu lannanlevitysten rivien lisäksi enintään %1 merkkiä, ja siinä on nyt "
                         "%2 merkkiä. Lyhennä muistilappua ennen hyväksymistä.")
                     .arg(pituus)
                     .arg(msMuistilappu_.size()),
                 common::Icon::Warning);
    return false;
}

// The text goes through a copy, so a cancelled dialog cannot change the label. The rows are handed
// over directly, so the dialog must leave them as they were when it returns false.
void KasvilomakeMalli::Kasvinsuojelu(const Kasvinsuojeludialogi& dialogi)
{
    QString teksti = lblKasvinsuojelu_;
    if (dialogi(taulu(), mcolKasvinsuojelurivit, teksti))
        lblKasvinsuojelu_ = teksti;
}

void KasvilomakeMalli::ValitseSiemen(bool valittu, const Siemenkohta::Siemendialogi& dialogi)
{
    if (!lasketaan())
        return;
    GLOBAL::State& tila = GLOBAL::state();
    // Siemenkohta does the work and may change the shared seed record. Of its outcomes only the
    // one that sends the user to the crop box needs action here.
    const auto seuraus = siemen_.Valitse(valittu, kasviValittu(), siemenenAvain(), tila.LohkoTietue.Lohko.trimmed(),
                                         tila.LohkoTietue.Pala, tila.SiemenTietue, dialogi);
    if (seuraus == Siemenkohta::Seuraus::KohdistaKasviin)
        kohdista(Kohde::Kasvi);
}

void KasvilomakeMalli::AsetaTarkennus(int kerta, const NTarkennusMalli::Tarkennus& t)
{
    tarkennus_.at(kerta) = NTarkennusMalli::AsetaTarkennuskentat(t.tyyppi, t.vahennys, t.analyysi);
}

// The dialog edits a copy rebuilt from the label texts, so cancelling leaves the refinement as it
// was. The new one is stored before the recalculation, which needs it.
void KasvilomakeMalli::Tarkenna(int kerta, const Tarkennusdialogi& dialogi)
{
    if (const auto este = tarkennusEstettyKerralle(kerta)) {
        common::show(*este, common::Icon::Information);
        return;
    }
    NTarkennusMalli::Tarkennus t = NTarkennusMalli::LueTarkennuskentat(tarkennus_.at(kerta));
    if (!dialogi(t, puutarhakasveille()))
        return;
    AsetaTarkennus(kerta, t);
    tarkennettuKerralla(kerta, t.tyyppi);
}

void KasvilomakeMalli::tarkennettu(qint16 tyyppi)
{
    const bool sailyta = mbSailytaLannoite_;
    // Type 3 keeps the fertiliser during these sums and other types do not, whatever the flag was
    // before. The earlier value is put back afterwards so that the choice affects this
    // recalculation alone.
    mbSailytaLannoite_ = tyyppi == 3;
    laskeSummat();
    mbSailytaLannoite_ = sailyta;
}

bool KasvilomakeMalli::onkoLohko()
{
    // A key of 0 marks a parcel that has not been stored.
    return GLOBAL::state().LohkoTietue.keyLohko != 0;
}
