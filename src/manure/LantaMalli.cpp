/*
 * Turns one spreading's manure type, method, amount and contents into nutrient supplies, surpluses
 * and remaining stock, and stores it on the parcel once its checks pass. Avaa comes first: it
 * fixes the needs, the calling form and the required application. Changes to type, method, unit,
 * amount or contents lead to laske(), which rebuilds the supplies, then the differences, then the
 * stock. Several results are kept as display texts and read back with common::Val, so their
 * rounding carries into later steps. Actions that can hold the user back return a Jatko naming the
 * next control, and tallenna() is reached through Hyvaksy alone.
 */
#include "manure/LantaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/Varastolaskenta.h"
#include "manure/Jaannostyppi.h"

#include <algorithm>
#include <cmath>

namespace {

using common::Answer;
using common::Buttons;
using common::Icon;

// Compared with the amount in whichever unit is selected, t/ha or m3/ha; 300 itself is accepted.
constexpr double MaaranYlaraja = 300;
// Inclusive: an amount of exactly 9 still brings up the warning about uneven spreading.
constexpr double PieniMaara = 9;
constexpr double SuuriMaara = 60;

// A question answered yes or no; true for yes. `unattended` is the answer that
// lets no amount be stored when no one is there to give one.
bool kysy(const QString& teksti, Icon kuvake, Buttons painikkeet, Answer unattended)
{
    return common::ask(teksti, kuvake, painikkeet, unattended) == Answer::Yes;
}

// Cuts toward zero instead of rounding, so 12.9 gives "12". Where rounding is wanted, 0.5 is added
// beforehand, as for kokonaisN_.
QString luku(double x)
{
    return QString::number(qint64(x));
}

// A need as its label shows it: the number, or " 0" for none.
QString tarveTeksti(qint16 tarve)
{
    return tarve > 0 ? QString::number(tarve) : QString(" 0");
}

// The exact value -1 marks a content as not given. Other values lose what lies beyond two decimals
// here, so this text must not replace the type's own figure in the sums.
QString pitoisuusTeksti(float arvo)
{
    return arvo == -1 ? QString("-") : common::Format(arvo, "0.00", u'.');
}

// Positions 5-7 and 8-10 are two runs of the grass rounds 1, 2 and 3, as Levityskerta maps them.
bool onNurmitapa(int tapa)
{
    return tapa >= 5 && tapa <= 10;
}

// The nitrate decree's classes, told by the type's name.
enum class Lantaluokka { Tuntematon, Kuivike, NaudanLiete, SianLiete, Siipikarja };

// The order of the tests decides the class. "Kanan kuivikelanta" contains both "kanan" and
// "kuivike"; since the poultry and fur words come first, it gets the 10 t limit and not the 30 t
// limit of litter.
Lantaluokka luokka(const QString& nimi)
{
    const QString n = nimi.toLower();
    for (const char* laji : {"minkin", "ketun", "kanan", "broilerin"}) {
        if (n.contains(QString::fromUtf8(laji)))
            return Lantaluokka::Siipikarja;
    }
    if (n.contains("kuivike"))
        return Lantaluokka::Kuivike;
    if (n.contains("naudan") && n.contains("liete"))
        return Lantaluokka::NaudanLiete;
    if (n.contains("sian") && n.contains("liete"))
        return Lantaluokka::SianLiete;
    return Lantaluokka::Tuntematon;
}

// The cases are the application numbers Levityskerta returns, so a new number there needs a text
// here; without one the user sees just the opening sentence.
QString vaaraKertaTeksti(qint16 pakotettu)
{
    const QString alku = "Olet valinnut eri levitystavan, kuin mitä lomaketta avattaessa ilmoitit. ";
    const QString oikea = "Oikea levitystapa on ";
    switch (pakotettu) {
    case -1:
        return alku + oikea + "syyslevitys.";
    case 1:
        return alku + oikea + "kevätlevitys tai nurmen 1. levitys.";
    case 2:
        return alku + oikea + "nurmen 2. levitys (käytä tätä jos kasvi on marjat, vihannekset ja kesälevitys).";
    case 3:
        return alku + oikea +
               "nurmen 3. levitys (käytä tätä myös silloin, jos kasvi on marjat, vihannekset ja kyseessä on 3. "
               "levitys).";
    case 4:
        return alku + oikea + "''Syksyllä perustettaessa''.";
    default:
        return alku;
    }
}

} // namespace

// Position 0, no method chosen, also falls to the default and gives 1. The result therefore cannot
// tell whether a method has been picked; test levitystapa_ for that.
qint16 LantaMalli::Levityskerta(int levitystapa)
{
    switch (levitystapa) {
    case SyksyPinta:
    case SyksyMultaus:
        return -1;
    case 6:
    case 9:
        return 2;
    case 7:
    case 10:
        return 3;
    case Perustettaessa:
        return 4;
    default:
        return 1;
    }
}

// The autumn positions 3 and 4 count three quarters of the nitrogen, while position 11 keeps the
// full share although its application is also in autumn.
qint16 LantaMalli::KaytettavaNPros(int levitystapa)
{
    return levitystapa == SyksyPinta || levitystapa == SyksyMultaus ? 75 : 100;
}

// Keeps references to all five arguments, the qint16 flag included, so the caller's objects must
// outlive the model. Changes made to them show at the next recalculation.
LantaMalli::LantaMalli(const LantalajiTaulukkoTyyppi& lantalajit, clsColLanta& lohkonLannat,
                       const clsColKaytetytLannat& kaytetytLannat, const LohkoTietue& lohko,
                       const qint16& suunnitelmaaKorjataan)
    : lantalajit_(lantalajit), lohkonLannat_(lohkonLannat), kaytetytLannat_(kaytetytLannat), lohko_(lohko),
      suunnitelmaaKorjataan_(suunnitelmaaKorjataan)
{
}

// The needs are converted into a local array before anything else changes. If one does not fit,
// the earlier opening's choices and figures stay as they were and only pubKumpiPainike has been
// reset.
bool LantaMalli::Avaa(const Tarpeet& tarpeet, Kutsuja kutsuja, qint16 pakotettuKerta)
{
    pubKumpiPainike = 0;
    std::array<qint16, 5> kokonaisina{};
    try {
        // This order fixes the indices of tarpeet_ used by the other methods: 2 is K, 3 the aid
        // need of N and 4 the aid need of P.
        const std::array<double, 5> arvot{tarpeet.N, tarpeet.P, tarpeet.K, tarpeet.euN, tarpeet.euP};
        for (int i = 0; i < 5; ++i)
            kokonaisina[i] = common::CInt(arvot[i]);
    } catch (const common::NumberOverflow&) {
        common::show(Avausvirhe, Icon::Stop);
        return false;
    }
    kutsuja_ = kutsuja;
    // The types may have changed since the choices were kept.
    if (kaytaOletuksena_ && lantalaji_ < lantalajit_.size()) {
        // Type, method, unit and contents are carried over from the previous opening; the amount
        // starts from zero in both branches.
        maara_ = "0";
    } else {
        ValitseLantalaji(0);
    }
    tarpeet_ = kokonaisina;
    tarve_ = {tarveTeksti(tarpeet_[3]), tarveTeksti(tarpeet_[4]), tarveTeksti(tarpeet_[2])};
    pakotettuKerta_ = pakotettuKerta;
    // Needs kutsuja_ and pakotettuKerta_ already set, because a method kept from another crop form
    // or application is judged against the new ones.
    if (!sopiikoLevitystapa(levitystapa_))
        ValitseLevitystapa(0);
    // ValitseLantalaji may have calculated against the previous needs, and kept choices have not
    // been recalculated at all, so the figures are rebuilt once everything is in place.
    laske();
    return true;
}

// Judges a method left from an earlier opening. Position 0 fits everywhere, since it means that
// the user has yet to choose.
bool LantaMalli::sopiikoLevitystapa(int tapa) const
{
    if (tapa == 0)
        return true;
    const bool nurmi = kutsuja_ == Kutsuja::Nurmi;
    // Berries and vegetables spread their summer and third manure by the grass rounds' methods.
    const bool marja = kutsuja_ == Kutsuja::Marja;
    if (onNurmitapa(tapa) && !nurmi && !marja)
        return false;
    switch (pakotettuKerta_) {
    case 0:
        return true;
    case -1:
        return tapa == SyksyPinta || tapa == SyksyMultaus;
    // For application 1, grass accepts positions 5 and 8 and grain 1 and 2, while berries accept
    // whatever Levityskerta maps to 1, such as 1 or 5.
    case 1:
        if (marja)
            return Levityskerta(tapa) == 1;
        return nurmi ? tapa == 5 || tapa == 8 : kutsuja_ == Kutsuja::Vilja && (tapa == 1 || tapa == 2);
    case 2:
        return (nurmi || marja) && (tapa == 6 || tapa == 9);
    case 3:
        return (nurmi || marja) && (tapa == 7 || tapa == 10);
    default:
        return false;
    }
}

// Row 0 counts as no choice, so the result is null for it as well as for an index past the table.
// The pointer leads into the caller's table and must not be kept across changes to it.
const LantalajiTietue* LantaMalli::valittuLaji() const
{
    return lantalaji_ > 0 && lantalaji_ < lantalajit_.size() ? &lantalajit_[lantalaji_] : nullptr;
}

bool LantaMalli::perTonni() const
{
    const LantalajiTietue* laji = valittuLaji();
    return laji && laji->pitOnKgPerTonni;
}

// Zero stands for an unknown weight or no chosen type; test for it before dividing.
double LantaMalli::tilavuuspaino() const
{
    const LantalajiTietue* laji = valittuLaji();
    return laji ? laji->kgM3 : 0;
}

// An edit is recognised by comparing texts. A type content of 3.456 shows as "3.46" and counts as
// 3.456; typing "3.5" makes it 3.5, and typing "3.46" again brings back 3.456.
double LantaMalli::pitoisuusArvo(int rivi) const
{
    const auto r = std::size_t(rivi);
    return pitoisuus_[r] == naytettyPitoisuus_[r] ? lajinPitoisuus_[r] : common::Val(pitoisuus_[r]);
}

double LantaMalli::maaraArvo() const
{
    return common::Val(maara_);
}

void LantaMalli::ValitseLantalaji(int i)
{
    // An index outside the table becomes row 0, the row for no choice.
    lantalaji_ = i >= 0 && i < lantalajit_.size() ? i : 0;
    const LantalajiTietue tyhja;
    // Covers an empty table, where even row 0 does not exist; the labels and contents then come
    // from a default record.
    const LantalajiTietue& laji = lantalaji_ < lantalajit_.size() ? lantalajit_[lantalaji_] : tyhja;
    lblLantalaji_ = laji.nimi;
    lblKgM3_ = QString::number(double(laji.kgM3));
    tonnia_ = laji.pitOnKgPerTonni;
    lblMaara_ = tonnia_ ? "Määrä, t/ha" : "Määrä, m3/ha";
    lblRavinnepitoisuus_ = tonnia_ ? "Ravinnepitoisuus, kg/t" : "Ravinnepitoisuus, kg/m3";
    lblNaytteenPvm_ = laji.txtPaivamaara.trimmed().isEmpty() ? QString() : "Analyysin pvm: " + laji.txtPaivamaara;
    pitoisuus_ = {pitoisuusTeksti(laji.NPit), pitoisuusTeksti(laji.PPit), pitoisuusTeksti(laji.KPit)};
    naytettyPitoisuus_ = pitoisuus_;
    // "-" (no content given) counts as none.
    for (int r = 0; r < 3; ++r) {
        const float arvo = std::array{laji.NPit, laji.PPit, laji.KPit}[std::size_t(r)];
        lajinPitoisuus_[std::size_t(r)] = arvo == -1 ? 0 : double(arvo);
    }
    // Position 0 is not an autumn method, so the nitrate check ends without a question and the
    // returned Jatko can be dropped. This call still calculates with the old amount, which is why
    // laske() runs again at the end.
    ValitseLevitystapa(0);
    maara_ = "0";
    // The P share belongs to the manure type and K is fully usable; the N share was set just above
    // from the method.
    hyvaksikaytto_[P] = laji.PnHyvaksikayttoPros;
    hyvaksikaytto_[K] = 100;
    hyvaksikayttoTeksti_[P] = QString::number(hyvaksikaytto_[P]);
    hyvaksikayttoTeksti_[K] = "100";
    laske();
}

// A negative index is taken as no choice. The new N share and application are in force before the
// check runs, so they stay even when the user is sent back to the amount.
LantaMalli::Jatko LantaMalli::ValitseLevitystapa(int i)
{
    levitystapa_ = std::max(i, 0);
    valittuKerta_ = Levityskerta(levitystapa_);
    hyvaksikaytto_[N] = KaytettavaNPros(levitystapa_);
    hyvaksikayttoTeksti_[N] = QString::number(hyvaksikaytto_[N]);
    laske();
    if (TarkistaNitraattiasetus())
        return takaisinMaaraan();
    return {};
}

// The amount is cleared, not converted, because the same number would mean a different load in the
// other unit. The heading of the contents stays, as these remain in the type's own unit.
void LantaMalli::ValitseYksikko(bool tonnia)
{
    tonnia_ = tonnia;
    lblMaara_ = tonnia_ ? "Määrä, t/ha" : "Määrä, m3/ha";
    maara_ = "0";
    laske();
}

void LantaMalli::AsetaMaara(const QString& teksti)
{
    maara_ = teksti;
    laske();
}

// The row must be 0, 1 or 2, as it indexes the array directly. naytettyPitoisuus_ is left alone on
// purpose: pitoisuusArvo finds the edit by the difference between the two texts.
void LantaMalli::AsetaPitoisuus(int rivi, const QString& teksti)
{
    pitoisuus_[rivi] = teksti;
    laske();
}

void LantaMalli::PoistuPitoisuudesta(int rivi)
{
    if (pitoisuus_[rivi].trimmed().isEmpty())
        AsetaPitoisuus(rivi, "0");
}

// Does not call laske(), because laskeSaannit writes the rule's figure into the same text and
// would wipe out what was typed. A typed value thus lasts until the next recalculation.
void LantaMalli::AsetaSeurVuodenN(const QString& teksti)
{
    seurVuodenN_ = teksti;
}

void LantaMalli::VaihdaJalkivaikutus(bool valittu)
{
    jalkivaikutus_ = valittu;
    laske();
}

// With contents per tonne and 800 kg/m3, 30 m3 becomes 30 * 800 / 1000 = 24 t. With contents per
// m3, 24 t becomes 24 * 1000 / 800 = 30 m3.
double LantaMalli::maaraPitoisuudenYksikossa() const
{
    const double a = maaraArvo();
    const double w = tilavuuspaino();
    if (!tonnia_)
        return perTonni() && w > 0 ? a * w / 1000 : a;
    // Tonnes into per-tonne contents need no volume weight; into per-m3 contents
    // they cannot go without one.
    if (perTonni())
        return a;
    return w > 0 ? a * 1000 / w : 0;
}

void LantaMalli::laske()
{
    laskeSaannit();
    laskeErotukset();
    paivitaVarasto();
}

void LantaMalli::laskeSaannit()
{
    const double u = maaraPitoisuudenYksikossa();
    const double a = maaraArvo();
    const double w = tilavuuspaino();
    // Cubic metres are rounded to whole tonnes, which matters at the 20 t/ha limit of the
    // carry-over: 25 m3 at 780 kg/m3 is 19.5 t and counts as 20. An amount given in tonnes is used
    // unrounded.
    const double tonnit = tonnia_ ? a : common::Int(a * w / 1000 + 0.5);
    std::array<double, 3> pitoisuudet{};
    for (int r = 0; r < 3; ++r) {
        pitoisuudet[r] = pitoisuusArvo(r);
        // For example, 25 t/ha at 4 kg/t and a 75 % share supplies 25 * 75 / 100 * 4 = 75 kg/ha.
        saanti_[r] = common::Format(u * hyvaksikaytto_[r] / 100 * pitoisuudet[r], " 0");
    }
    const LantalajiTietue* laji = valittuLaji();
    const double kokonaisPitoisuus = laji ? laji->KokonaisN : 0;
    // The usable share plays no part here, since the nitrate limit concerns total nitrogen. 25 t
    // at 4.75 kg/t is 118.75 and rounds to 119.
    kokonaisN_ = common::Int(u * kokonaisPitoisuus + 0.5);
    kokonaisNTeksti_ = luku(kokonaisN_);

    const QString nimi = lblLantalaji_.toLower();
    seurVuodenN_ = QString::number(manure::SeuraavalleVuodelleSiirtyvaN(lblLantalaji_, tonnit, jalkivaikutus_));

    omaJalkivaikutus_ = 0;
    // Urine keeps a carry-over of 0. For the rest it is a quarter of the nitrogen beyond the N
    // content: 24 t with 5 kg total and 3 kg in the box gives 24 * 2 / 4 = 12 kg. A box value
    // above the total would make it negative, so it stops at 0.
    if (!nimi.contains("virtsa")) {
        const double oma = common::Val(common::Format(u * (kokonaisPitoisuus - pitoisuudet[N]) / 4, "0"));
        omaJalkivaikutus_ = std::max(oma, 0.0);
    }
}

// Works from the displayed texts, so the three columns agree with each other on screen. A need of
// 100 and a supply of 75 leave 25; a supply of 120 leaves 0 and exceeds by 20. A negative need
// counts as 0, as tarveTeksti shows it.
void LantaMalli::laskeErotukset()
{
    for (int r = 0; r < 3; ++r) {
        const double d = common::Val(tarve_[r]) - common::Val(saanti_[r]);
        erotus_[r] = d >= 0 ? luku(d) : QString(" 0");
        ylitys_[r] = d >= 0 ? QString(" 0") : luku(-d);
    }
}

bool LantaMalli::tonnejaIlmanTilavuuspainoa(qint32 keyLantalaji) const
{
    // Both collections are numbered from 1 up to and including their count.
    for (int i = 1; i <= kaytetytLannat_.Lukumaara(); ++i) {
        const std::optional<clsKaytettyLanta> l = kaytetytLannat_.HaeLanta(i);
        // The stored plan's own spreadings are the parcel's spreadings below.
        const bool tamaLohko = suunnitelmaaKorjataan_ == 1 && l->keyLohko == lohko_.keyLohko;
        if (l->keyLantalaji == keyLantalaji && l->tonnitIlmanTilavuuspainoa > 0 && !tamaLohko)
            return true;
    }
    for (int i = 1; i <= lohkonLannat_.LevityskertojenLkm(); ++i) {
        const clsColLanta::Lanta l = lohkonLannat_.HaeLanta(i);
        // Looks at the volume weight saved with the spreading by tallenna, not at the type's
        // present one. The value -1 marks an amount given in tonnes.
        if (l && l->keyLantalaji == keyLantalaji && l->maaranIlmoitustapa == -1 && l->tilPaino == 0 && l->maara > 0)
            return true;
    }
    return false;
}

void LantaMalli::paivitaVarasto()
{
    const LantalajiTietue* laji = valittuLaji();
    if (!laji) {
        aloitusvarasto_ = "0";
        varastoaJaljella_ = "0";
        return;
    }
    aloitusvarasto_ = QString::number(laji->aloitusvarastoM3);
    const double ala = lohko_.Pala;
    double kaytetty = LANNOITA::LaskeLannanKaytto(laji->keyLantalaji, kaytetytLannat_);
    // The stored plan's own use is on the parcel's spreadings already.
    if (suunnitelmaaKorjataan_ == 1)
        kaytetty -= kaytetytLannat_.KaytettyLantaaM3(laji->keyLantalaji, lohko_.keyLohko);
    // The parcel's spreadings are per hectare and need the area, whereas the use taken from
    // kaytetytLannat_ is already a total.
    kaytetty += ala * lohkonLannat_.KaytettyHehtaarilleM3(laji->keyLantalaji);

    // The stock is in m3: an amount in tonnes goes through the volume weight.
    const double a = maaraArvo();
    const double w = laji->kgM3;
    // Either case leaves some tonnes that cannot be turned into m3, so a figure would overstate
    // the stock.
    if ((tonnia_ && w <= 0) || tonnejaIlmanTilavuuspainoa(laji->keyLantalaji)) {
        varastoaJaljella_ = EiTiedossa;
        return;
    }
    const double m3 = tonnia_ ? a * 1000 / w : a;
    // With 1000 m3 at the start, 200 m3 used and 30 m3/ha planned on 5 ha, 1000 - 200 - 150 = 650
    // m3 remain.
    const double jaljella = laji->aloitusvarastoM3 - kaytetty - m3 * ala;
    // The amount is still unchecked while it is being typed. A result that is not finite must be
    // caught here, as luku cannot cast it to an integer.
    if (!std::isfinite(jaljella))
        varastoaJaljella_ = EiTiedossa;
    else
        varastoaJaljella_ = jaljella < 0 ? Tyhja : luku(common::Int(jaljella));
}

// Runs the supply calculation backwards from the need. N and P aim at the aid needs and K at its
// ordinary need.
LantaMalli::Jatko LantaMalli::LaskeMaara(int rivi)
{
    const qint16 tarve = rivi == N ? tarpeet_[3] : rivi == P ? tarpeet_[4] : tarpeet_[2];
    if (tarve <= 0) {
        common::show("Tämän ravinteen tarve on nolla (tai pienempi).", Icon::Warning);
        AsetaMaara(" 0");
        return {};
    }
    if (!valittuLaji()) {
        common::show("Valitse ensin lantalaji.", Icon::Warning);
        return {};
    }
    const double pitoisuus = pitoisuusArvo(rivi);
    const double pros = hyvaksikaytto_[rivi];
    if (pros == 0 || pitoisuus == 0) {
        common::show("Määrää ei voida laskea. Jako 0:lla.");
        AsetaMaara("0");
        return {};
    }
    // A need of 60 kg with 4 kg/t and a 75 % share takes 60 * 100 / (4 * 75) = 20, in the unit of
    // the contents.
    double maara = tarve * 100 / (pitoisuus * pros);
    const double w = tilavuuspaino();
    // Brings the result into the selected unit, the reverse of maaraPitoisuudenYksikossa: 20 t at
    // 800 kg/m3 becomes 25 m3. Matching units need no change.
    if (!tonnia_ && perTonni() && w != 0)
        maara *= 1000 / w;
    else if (tonnia_ && !perTonni())
        maara *= w / 1000;
    if (maara > 0 && maara <= PieniMaara)
        common::show("Tarvittava lantamäärä on niin pieni, ettei sitä \nenää voida levittää riittävän tasaisesti.",
                     Icon::Warning);
    // Rounded down so that the supply does not pass the need: 17.8 becomes 17. The amount must be
    // set before the nitrate check, which reads it from maara_.
    AsetaMaara(luku(common::Int(maara)));
    if (TarkistaNitraattiasetus())
        return takaisinMaaraan();
    return {};
}

// Can ask two separate questions: one on this amount against its class limit, one on autumn manure
// already on the parcel. Yes to correcting in either makes the result true.
bool LantaMalli::TarkistaNitraattiasetus()
{
    const double a = maaraArvo();
    if ((levitystapa_ != SyksyPinta && levitystapa_ != SyksyMultaus) || a <= 0)
        return false;
    const double tonnit = tonnia_ ? a : a * tilavuuspaino() / 1000;
    // "Korjaatko?" answered yes sends the user back to the amount: unattended,
    // that is the answer that lets nothing be stored.
    bool korjataan = false;
    switch (luokka(lblLantalaji_)) {
    case Lantaluokka::Kuivike:
        // The limit itself is allowed, and the question comes up only above it: 30 t passes in
        // silence, 31 t asks. The other classes work alike.
        korjataan = tonnit > 30 &&
                    kysy("Nitraattiasetuksen mukainen kuivikelannan levitysmäärä saa olla  enintään 30 t. Korjaatko?",
                         Icon::Warning, Buttons::YesNo, Answer::Yes);
        break;
    case Lantaluokka::NaudanLiete:
        korjataan = tonnit > 20 && kysy("Nitraattiasetuksen mukainen naudan lietelannan levitysmäärä saa olla  "
                                        "enintään 20 t. Korjaatko?",
                                        Icon::Warning, Buttons::YesNo, Answer::Yes);
        break;
    case Lantaluokka::SianLiete:
        korjataan = tonnit > 15 && kysy("Nitraattiasetuksen mukainen sian lietelannan levitysmäärä saa olla "
                                        "enintään 15 t. Korjaatko?",
                                        Icon::Warning, Buttons::YesNo, Answer::Yes);
        break;
    case Lantaluokka::Siipikarja:
        korjataan = tonnit > 10 && kysy("Nitraattiasetuksen mukainen levitysmäärä saa olla  enintään 10 t. Korjaatko?",
                                        Icon::Warning, Buttons::YesNo, Answer::Yes);
        break;
    case Lantaluokka::Tuntematon:
        // The question is turned round here: it asks for acceptance, so yes means no correction
        // and the answer is negated.
        korjataan = !kysy("Ohjelma ei pysty tarkistamaan lannan nimestä nitraattiasetuksen mukaista "
                          "enimmäismäärää. Sallitut enimmäismäärät ovat: \r30 tn/ha kuivikelantaa\r20 tn/ha naudan "
                          "lietelantaa\r15 tn/ha sian lietelantaa\r10 tn/ha siipikarjan ja turkiseläinten "
                          "lantaa\r\rHyväksytkö lantamäärän?",
                          Icon::Question, Buttons::YesNoDefaultNo, Answer::No);
        break;
    }
    // The argument -1 is the autumn application as Levityskerta numbers it. Any positive sum asks,
    // whatever the present amount is.
    const qint16 syksylla = lohkonLannat_.MaaraYhtTonnia(-1);
    if (syksylla > 0 &&
        kysy("Lohkolle on jo valittu syyslevitykseen " + QString::number(syksylla) +
                 " t/ha. Suositellaan ettei lantamääräkokonaismäärä ylitä 10 - 30 t/ha rajaa. Katso ohje. "
                 "Korjaatko määrää?",
             Icon::Warning, Buttons::YesNo, Answer::Yes))
        korjataan = true;
    return korjataan;
}

// Leaving for the cancel button skips every check, so an invalid amount cannot keep the user in
// the window.
LantaMalli::Jatko LantaMalli::PoistuMaarasta(Ohjain kohde)
{
    if (kohde == Ohjain::Hylkaa)
        return {};
    const double a = maaraArvo();
    // A zero amount may be left before type and method are chosen. When both are missing, the type
    // gets the focus first.
    if (a != 0 && (lantalaji_ == 0 || levitystapa_ == 0)) {
        common::show("Valitse ensin lantalaji ja levitystapa.");
        return {false, lantalaji_ == 0 ? Ohjain::Lantalaji : Ohjain::Levitystapa};
    }
    if (a < 0 || a > MaaranYlaraja) {
        common::beep();
        common::show("Lukuarvon on oltava välillä 0 - 300");
        return takaisinMaaraan();
    }
    if (TarkistaNitraattiasetus())
        return takaisinMaaraan();
    laske();
    if (a >= 1 && a <= PieniMaara &&
        !kysy("Annettu lantamäärä on niin pieni, ettei sitä enää pystytä levittämään riittävän tasaisesti. "
              "Hyväksytkö lantamäärän tästä huolimatta?",
              Icon::Question, Buttons::YesNoDefaultNo, Answer::No))
        return takaisinMaaraan();
    // Going straight from the amount to the accept button continues into Hyvaksy, but only after
    // the checks above have passed.
    if (kohde == Ohjain::Hyvaksy)
        return Hyvaksy();
    return {};
}

LantaMalli::Jatko LantaMalli::PoistuLevitystavasta(Ohjain kohde)
{
    if (kohde == Ohjain::Hylkaa)
        return {};
    QString virhe;
    if ((kutsuja_ == Kutsuja::Vilja || kutsuja_ == Kutsuja::Muut) && onNurmitapa(levitystapa_))
        virhe = "Olet valinnut levityksen nurmelle. Suunnitelmaa ei kuitenkaan laadita nurmilohkolle. Valitse "
                "jokin muu levitystapa.";
    else if (pakotettuKerta_ != 0 && levitystapa_ != 0 && valittuKerta_ != pakotettuKerta_)
        virhe = vaaraKertaTeksti(pakotettuKerta_);
    if (virhe.isEmpty())
        return {};
    common::show(virhe, Icon::Warning);
    ValitseLevitystapa(0);
    return {false, Ohjain::Levitystapa};
}

// Empty when nothing is exceeded by more than 1 kg: a supply of 61 against a need of 60 is passed
// over, 62 is reported. Negative needs count as 0.
QString LantaMalli::ylitysteksti() const
{
    const auto ylitys = [this](int rivi, qint16 tarve) {
        return common::Val(saanti_[rivi]) - std::max<qint16>(tarve, 0);
    };
    // Each part is built with a leading comma so that it can follow another one. When P stands
    // without N, the comma would open the list and is cut off.
    const auto ilmanPilkkua = [](QString osa) { return osa.startsWith(',') ? osa.mid(1) : osa; };
    QString kOsa;
    if (const double k = ylitys(K, tarpeet_[2]); k > 1)
        kOsa = ilmanPilkkua(", K " + common::Str(k) + " kg:lla");
    QString euOsa;
    if (const double n = ylitys(N, tarpeet_[3]); n > 1)
        euOsa = " N " + luku(n) + " kg:lla";
    if (const double p = ylitys(P, tarpeet_[4]); p > 1)
        euOsa += ", P " + luku(p) + " kg:lla";
    euOsa = ilmanPilkkua(euOsa);
    if (!kOsa.isEmpty())
        kOsa = "Ravinteen tarve ylittyy: \n" + kOsa;
    if (!euOsa.isEmpty())
        euOsa = " Ymp. tuen mukainen tarve ylittyy: \n" + euOsa;
    if (!kOsa.isEmpty() && !euOsa.isEmpty())
        return kOsa + "\n" + euOsa;
    return kOsa + euOsa;
}

// The questions run from missing choices to matters of judgement, and the first one that sends the
// user back ends the method. Nothing is stored before all have been passed.
LantaMalli::Jatko LantaMalli::Hyvaksy()
{
    if (lantalaji_ == 0) {
        common::show(EiLantalajia, Icon::Warning);
        return {false, Ohjain::Lantalaji};
    }
    if (levitystapa_ == 0) {
        common::show(EiLevitystapaa);
        return {false, Ohjain::Levitystapa};
    }
    if (maaraArvo() == 0) {
        common::show(EiMaaraa);
        return takaisinMaaraan();
    }
    // A content the manure type brought is judged by the value its box takes;
    // the decimals the box does not show are the type's own.
    common::Syottosaanto arvoraja = PitoisuudenSaanto();
    // The length limit suits typed text; a type's unrounded figure such as 3.4567 is longer and
    // would be refused. The other limits stay in force.
    arvoraja.pituus = 32;
    for (int r = 0; r < 3; ++r) {
        const QString ruutu = lblRavinnepitoisuus_ + " " + QString("NPK")[r];
        if (common::ilmoitaVika(ruutu, common::Str(pitoisuusArvo(r)).trimmed(), arvoraja))
            return {false, Ohjain::Muu};
    }
    // The parcel's earlier spreadings count too: 120 kg stored and 60 kg now make 180 and bring up
    // the question, while exactly 170 does not.
    if (kokonaisN_ + lohkonLannat_.KokonaisN() > NitraattiRaja) {
        const QString kysymys =
            kokonaisN_ > NitraattiRaja
                ? "Antamasi lantamäärä ylittää nitraattiasetuksen rajan 170 kg kokonaistyppeä/ha, korjaatko?"
                : "Antamasi lantamäärä ja edelliset lannanlevityskerrat ylittävät nitraattiasetuksen rajan\n170 kg "
                  "kokonaistyppeä/ha, korjaatko?";
        // Yes goes back to correct the amount.
        if (kysy(kysymys, Icon::Question, Buttons::YesNo, Answer::Yes))
            return takaisinMaaraan();
    }
    const double siirtyva = common::Val(seurVuodenN_);
    // Asks when the carry-over is over 1.3 times the manure's own, or more than the N supply. With
    // 20 kg carried over, an own figure of 12 allows 15.6 and asks; 16 allows 20.8 and does not.
    if ((siirtyva > 1.3 * omaJalkivaikutus_ || common::Val(saanti_[N]) < siirtyva) &&
        !kysy("Ymp. tuen suosituksen mukaan seuraavan vuoden typen vähennyseräksi siirretään naudan-, sian- ja "
              "kanan kuivikelannalla 20, 10 ja 20 kg typpeä. Nykyisellä lantamäärällä joudutaan laskelmassa "
              "tilanteeseen, jossa typpeä siirtyy laskennallisesti enemmän kuin todellisuudessa. \n\nOikea "
              "vähennyserä muodostuisi naudan n.30, sian n.15 ja kanan n.25  kuivikelanta m3:stä. Nyt lantaa on "
              "vähemmän.\n\nJos hyväksyt tämänhetkisen N:n vähennyserän korjaamattomana, vastaa \"Kyllä\".",
              Icon::Warning, Buttons::YesNo, Answer::No))
        return takaisinMaaraan();
    if (const QString ylitys = ylitysteksti();
        !ylitys.isEmpty() && common::ask(ylitys, Icon::Warning, Buttons::OkCancel, Answer::Cancel) == Answer::Cancel)
        return takaisinMaaraan();
    if (maaraArvo() > SuuriMaara && !kysy(MaaraOikein, Icon::Question, Buttons::YesNo, Answer::No))
        return takaisinMaaraan();
    if (!tallenna()) {
        // The window stays open with the choices intact, and pubKumpiPainike is not set, so the
        // caller does not take the spreading as stored.
        common::show(TallennusEpaonnistui, Icon::Warning);
        return {};
    }
    pubKumpiPainike = -1;
    return {true, std::nullopt};
}

// Adding to the parcel is the last step, so a value that overflows its field gives false and
// leaves the parcel's spreadings unchanged.
bool LantaMalli::tallenna()
{
    const LantalajiTietue* laji = valittuLaji();
    if (!laji)
        return false;
    try {
        auto lanta = std::make_shared<clsLanta>();
        lanta->milleLevityskerralle = valittuKerta_;
        lanta->keyLantalaji = qint16(laji->keyLantalaji);
        lanta->levitystapa = qint16(levitystapa_);
        lanta->setLantanimi(laji->nimi);
        lanta->maara = common::CInt(maaraArvo());
        lanta->pitoisuusN = common::CSng(pitoisuusArvo(N));
        lanta->pitoisuusP = common::CSng(pitoisuusArvo(P));
        lanta->pitoisuusK = common::CSng(pitoisuusArvo(K));
        lanta->hyvKayttoN = hyvaksikaytto_[N];
        lanta->hyvKayttoP = hyvaksikaytto_[P];
        lanta->hyvKayttoK = hyvaksikaytto_[K];
        // Read back from the displayed texts, so the plan receives the same figures the user
        // accepted.
        lanta->saantiEuN = common::CInt(common::Val(saanti_[N]));
        lanta->saantiEuP = common::CInt(common::Val(saanti_[P]));
        lanta->saantiN = lanta->saantiEuN;
        lanta->saantiP = lanta->saantiEuP;
        lanta->saantiK = common::CSng(common::Val(saanti_[K]));
        // The carry-over is stored as a deduction with its sign turned: "20" becomes -20 in both
        // fields.
        lanta->seurVuodenEuN = common::CInt(-common::Val(seurVuodenN_));
        lanta->seurVuodenN = lanta->seurVuodenEuN;
        // Saved with the spreading because tonnejaIlmanTilavuuspainoa later reads 0 here as tonnes
        // that cannot be converted.
        lanta->tilPaino = common::CInt(laji->kgM3);
        lanta->maaranIlmoitustapa = tonnia_ ? -1 : 0;
        lanta->saantiKokonaisN = common::CSng(kokonaisN_);
        // A result of 0 from the collection means that the spreading was not added.
        return lohkonLannat_.LisaaLanta(lanta) != 0;
    } catch (const common::NumberOverflow&) {
        return false;
    }
}

int LantaMalli::MaaranNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, 3, nappain, MaaranYlaraja);
}

int LantaMalli::PitoisuudenNappain(const Tekstikentta& kentta, int nappain)
{
    return PERUS::TarkistaDesimaalinappain(kentta, 4, nappain, 100);
}

// Not static like the other two filters, since its upper limit is the current N supply and moves
// with each recalculation.
int LantaMalli::SeurVuodenNNappain(const Tekstikentta& kentta, int nappain) const
{
    return PERUS::TarkistaKokonaislukuNappain(kentta, 3, nappain, common::Val(saanti_[N]));
}

// Appends to both texts without clearing them. The first two spreadings go into the manure text
// and the rest, one per line, into the note.
void LantaMalli::MuodostaLantanimet(const clsColLanta& lannat, QString& lantateksti, QString& muistilappu)
{
    for (int i = 1; i <= lannat.LevityskertojenLkm(); ++i) {
        const clsColLanta::Lanta lanta = lannat.HaeLanta(i);
        QString osa = (i == 2 ? ". " : "") + lanta->lantanimi().trimmed() + common::Str(int(lanta->maara)) +
                      (lanta->maaranIlmoitustapa == -1 ? " t/ha" : " m3/ha");
        if (lanta->levitystapa == SyksyPinta || lanta->levitystapa == SyksyMultaus)
            osa += " (syys)";
        if (lanta->levitystapa == Perustettaessa)
            osa += " (syyskylv.)";
        if (i <= 2)
            lantateksti += osa;
        else
            muistilappu += osa + "\r\n";
    }
    // Looks at the whole note, so text the caller passed in also brings the closing mark and the
    // pointer in the manure text.
    if (!muistilappu.isEmpty()) {
        muistilappu += QChar(187);
        lantateksti += "+muistilappu";
    }
}
