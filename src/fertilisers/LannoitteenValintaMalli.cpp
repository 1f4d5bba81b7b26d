/*
 * Ranks the allowed fertilisers against one plot's nutrient needs, turns the best into rows of
 * amounts, costs and differences, and writes the chosen one back into the request. Avaa resets the
 * state and fills the rows; the search toggles refill them after changing the allowed flags for
 * the length of the search. The main rows stand first in rivit_ and two spring rows start at
 * Kevatrivi, in use when talvi_ is set. The texts in a row are also its data: accepting reads the
 * fertiliser's index from tag and the amount from kgHa. While nakyvissa_ is false, a toggle just
 * stores its value.
 */
#include "fertilisers/LannoitteenValintaMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/Lannoitevalintajonot.h"
#include "fertilisers/SopivinLannoite.h"

#include <QScopeGuard>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr int EnintaanVaihtoehtoja = 7;

// Only spaces at the end go, so a kasvityyppi padded with blanks still compares equal to
// "syysvilja".
QString ilmanLoppuvalia(const QString& teksti)
{
    qsizetype n = teksti.size();
    while (n > 0 && teksti[n - 1] == u' ')
        --n;
    return teksti.left(n);
}

QString kokonaisena(double x)
{
    return common::Format(x, "0");
}

QString etumerkilla(double x)
{
    return common::Format(x, "+0;-0");
}

// An aid limit as its label shows it: "?" when it is not known.
QString rajanTeksti(qint32 raja)
{
    return raja < 0 ? QStringLiteral("?") : QString::number(raja);
}

// An unknown limit counts as none at all when the rows are coloured.
qint32 rajanArvo(qint32 raja)
{
    return std::max(raja, 0);
}

// The value of a shown amount, as the colours compare it.
double naytetty(const QString& teksti)
{
    // Reading the rounded text back keeps the colour in step with the figure on the screen: 20.4
    // is shown as 20 and so keeps within a limit of 20.
    return common::Val(teksti);
}

// Whole tens of kg/ha, rounded down.
float kymmeniksi(float maara)
{
    // 347 becomes 340. Anything under 10 becomes 0, and PalautaValinta refuses a row with 0 kg/ha.
    return float(common::Int(maara / 10) * 10);
}

} // namespace

LannoitteenValintaMalli::LannoitteenValintaMalli(LannoiteTaulukkoTyyppi& lannoitteet, LannoitustarveTietue& tarve,
                                                 const LohkoTietue& lohko, qint16& lomakeHyvaksytty)
    : lannoitteet_(lannoitteet), tarve_(tarve), lohko_(lohko), lomakeHyvaksytty_(lomakeHyvaksytty)
{
}

void LannoitteenValintaMalli::Avaa(qint32 euN, qint32 euP, qint32 euSyysN)
{
    // While this is false eiLaskettavissa stays silent, so a row filled during opening can end up
    // at 0 kg/ha without a warning.
    nakyvissa_ = false;
    euN_ = euN;
    euP_ = euP;
    euSyysN_ = euSyysN;
    lblEuN_ = rajanTeksti(euN);
    lblEuP_ = rajanTeksti(euP);
    lblEuNsyysvilja_ = rajanTeksti(euSyysN);

    talvi_ = false;
    otsikko_ =
        "Lannoitteen valinta (" + ilmanLoppuvalia(lohko_.Lohko) + " " + common::Format(lohko_.Pala, "0.00") + " ha)";
    lblTarve_[0] = common::Str(tarve_.tarveN);
    lblTarve_[1] = common::Str(tarve_.tarveP);
    lblTarve_[2] = common::Str(tarve_.tarveK);

    TyhjennaRivit(0, Paarivit - 1);
    poistaPaarivinValinta();
    for (int j = 0; j < Paarivit; ++j)
        rivit_[j].korostettu = false;

    k_ = std::min(LANNOITA::LaskeSallitutLannoitteet(lannoitteet_), EnintaanVaihtoehtoja);
    for (int j = 0; j < Paarivit; ++j)
        rivit_[j].vaihtoehtoNakyvissa = j < k_;

    // Comes after k_ is counted, since k_ decides how many spring rows show, and before
    // NaytaVaihtoehdot, which fills those rows only when talvi_ is set. For other crops it also
    // turns on main rows past k_, which NaytaVaihtoehdot hides again.
    AsetaSyysviljanKehys(ilmanLoppuvalia(tarve_.kasvityyppi) == "syysvilja");

    // Without a single allowed fertiliser there is nothing to rank: every row
    // stays blank and no row can be chosen.
    if (k_ > 0) {
        NaytaVaihtoehdot(k_);
    } else {
        loydetyt_.fill(-1);
        for (Rivi& r : rivit_)
            r.vaihtoehtoNakyvissa = false;
    }

    // With no need for N but a need for both P and K, either of the two could set the amount, so
    // the user gets to choose. A basis left over from an earlier opening goes back to P, which
    // fills the rows a second time.
    laskentaperusteNakyvissa_ = tarve_.tarveN == 0 && tarve_.tarveP > 0 && tarve_.tarveK > 0;
    if (laskentaperusteNakyvissa_ && laskentaperuste_ != Laskentaperuste::PTarve)
        ValitseLaskentaperuste(Laskentaperuste::PTarve);

    // Stock is counted whatever the allowed flags say, so this search can be offered even when no
    // fertiliser is allowed.
    chkVarastoNakyvissa_ = LANNOITA::LaskeVarastolannoitteet(lannoitteet_) > 0;
    chkVarasto_ = false;
    chkKevatVarasto_ = false;
    chkYmpHaku_ = false;
}

// Ranks by the allowed flags and the needs as they stand at the call; the searches steer the
// result by changing those beforehand. The count is clamped, so a caller may pass the full number
// of allowed fertilisers.
void LannoitteenValintaMalli::NaytaVaihtoehdot(int k)
{
    k_ = std::clamp(k, 0, EnintaanVaihtoehtoja);
    TyhjennaRivit(k_, Paarivit - 1);
    for (int j = 0; j < k_; ++j)
        rivit_[j].vaihtoehtoNakyvissa = true;
    if (valittuRivi_ && *valittuRivi_ < SyysviljanPaarivit)
        poistaPaarivinValinta();

    // Places the ranking does not fill stay at -1, and TaytaVaihtoehtorivit stops at the first of
    // them.
    loydetyt_.fill(-1);
    const QList<int> loydetyt =
        LANNOITA::ValitseVaihtoehdot(lannoitteet_, lohko_.p, lohko_.k, tarve_.tarveN, tarve_.tarveP, tarve_.tarveK, k_);
    for (int j = 0; j < loydetyt.size(); ++j) {
        // The first -1 ends the ranking: with k_ at 5 and three finds, rows 0 to 2 stay and the
        // rest are blanked and hidden.
        if (loydetyt[j] == -1) {
            TyhjennaRivit(j, Paarivit - 1);
            break;
        }
        loydetyt_[j] = loydetyt[j];
    }

    TaytaVaihtoehtorivit(k_ - 1);
    if (talvi_) {
        TaytaKevatlannoiterivit();
        for (int j = SyysviljanPaarivit; j < Paarivit; ++j)
            rivit_[j].vaihtoehtoNakyvissa = false;
    }
}

// The range is cut to the rows that exist, and one whose start lies past its end does nothing.
// Italics, the red name and the highlight are left as they were, so a caller that needs them off
// clears them itself.
void LannoitteenValintaMalli::TyhjennaRivit(int ensimmainen, int viimeinen)
{
    for (int j = std::max(ensimmainen, 0); j <= std::min(viimeinen, Riveja - 1); ++j) {
        Rivi& r = rivit_[j];
        r.nimi = r.kgHa = r.mkHa = r.mkLohko = Tyhja;
        r.saanti.fill(Tyhja);
        r.eroKg.fill(Tyhja);
        r.eroPros.fill(Tyhja);
        r.tag.clear();
        r.eroPunainen.fill(false);
        r.vaihtoehtoNakyvissa = false;
    }
}

// The kg/ha that covers one leading need in full: N if it is needed, otherwise K or P when just
// one of them is, otherwise the one the user's basis names. A need of 90 kg at a content of 20 %
// takes 90 * 100 / 20 = 450 kg/ha. A fertiliser without the leading nutrient gives 0 with laskettu
// false, which avoids a division by zero.
LannoitteenValintaMalli::Maara LannoitteenValintaMalli::paarivinMaara(const LannoiteTietue& l) const
{
    const auto tarpeesta = [](float tarve, float pitoisuus) {
        return pitoisuus != 0 ? Maara{tarve * 100 / pitoisuus, true} : Maara{0, false};
    };
    const float N = tarve_.tarveN;
    const float P = tarve_.tarveP;
    const float K = tarve_.tarveK;
    if (N > 0)
        return tarpeesta(N, l.n);
    if (K > 0 && P <= 0)
        return tarpeesta(K, l.k);
    if (P > 0 && K <= 0)
        return tarpeesta(P, l.p);
    return laskentaperuste_ == Laskentaperuste::PTarve ? tarpeesta(P, l.p) : tarpeesta(K, l.k);
}

void LannoitteenValintaMalli::eiLaskettavissa() const
{
    if (nakyvissa_)
        common::show(MaaraaEiVoidaLaskea, common::Icon::Warning);
}

void LannoitteenValintaMalli::taytaNimi(Rivi& r, int indeksi, const QString& erotin)
{
    const LannoiteTietue& l = lannoitteet_[indeksi];
    r.nimi = l.nimi.trimmed() + erotin + l.NPK.trimmed();
    // Stock left takes precedence: a fertiliser that is both in stock and used gets *V*, and *K*
    // marks one that is used with no stock left.
    if (l.varasto > 0) {
        r.nimi += " *V*";
        r.kursiivi = true;
    } else if (l.kaytetty > 0) {
        // Such a row keeps the italics it had.
        r.nimi += " *K*";
    } else {
        r.kursiivi = false;
    }
    // The catalogue index is the row's link back to lannoitteet_. The name cannot serve for that,
    // as it carries the analysis and the marks.
    r.tag = QString::number(indeksi);
}

void LannoitteenValintaMalli::TaytaVaihtoehtorivit(int viimeinen)
{
    const qint32 aidN = rajanArvo(euN_);
    const qint32 aidP = rajanArvo(euP_);
    for (int j = 0; j <= std::min(viimeinen, Paarivit - 1); ++j) {
        if (loydetyt_[j] == -1)
            break;
        taytaPaarivi(j, loydetyt_[j], aidN, aidP);
    }
}

void LannoitteenValintaMalli::taytaPaarivi(int rivi, int indeksi, qint32 aidN, qint32 aidP)
{
    const LannoiteTietue& l = lannoitteet_[indeksi];
    Maara raaka = paarivinMaara(l);
    if (!raaka.laskettu)
        eiLaskettavissa();
    // Nutrients and costs are worked out from the rounded amount so that they agree with the kg
    // shown. A need of 95 kg of N at 20 % takes 475 kg/ha, cut to 470, which gives 94 kg and a
    // difference of -1.
    const float maara = kymmeniksi(raaka.kgHa);
    const std::array<float, 3> saanti{maara * l.n / 100, maara * l.p / 100, maara * l.k / 100};
    const std::array<float, 3> tarve{tarve_.tarveN, tarve_.tarveP, tarve_.tarveK};
    const float mkHa = maara * l.hinta;

    Rivi& r = rivit_[rivi];
    taytaNimi(r, indeksi, ", ");
    r.kgHa = kokonaisena(maara);
    r.mkHa = kokonaisena(mkHa);
    r.mkLohko = kokonaisena(mkHa * lohko_.Pala);
    for (int i = 0; i < 3; ++i) {
        r.saanti[i] = kokonaisena(saanti[i]);
        r.eroKg[i] = etumerkilla(saanti[i] - tarve[i]);
        // A need of 0 has no percentage and shows a dash. Dividing by the absolute value keeps the
        // sign of the difference.
        r.eroPros[i] = tarve[i] != 0 ? etumerkilla((saanti[i] - tarve[i]) / std::abs(tarve[i]) * 100) : "-";
        // The unrounded figures are compared, so a shortfall too small to show in whole kilograms
        // still turns the figure red.
        r.eroPunainen[i] = tarve[i] > saanti[i];
    }
    // Both N and P must keep within their limits; K has none. As an unknown limit counts as 0, a
    // row then passes only if it shows no more than 0 of that nutrient.
    r.nimiPunainen = naytetty(r.saanti[P]) <= aidP && naytetty(r.saanti[N]) <= aidN;
}

// Gets the two best spring fertilisers by running the same search twice with the first find's
// allowed flag cleared in between. Only the need for N in spring counts; P and K go in as 0.
void LannoitteenValintaMalli::TaytaKevatlannoiterivit()
{
    const qint32 aidN = rajanArvo(euSyysN_);
    for (int i = 0; i < 2; ++i) {
        const int indeksi = LANNOITA::ValitseSopivinLannoite(lannoitteet_, QString(), QString(), tarve_.kevatN, 0, 0);
        kevatLoydetyt_[i] = indeksi;
        if (indeksi == -1) {
            // Only a failed first search is told. A missing second option just leaves its row as
            // it was.
            if (i == 0)
                common::show(EiKevatlannoitetta, common::Icon::Stop);
            continue;
        }
        // Out of the way of the second row's search.
        lannoitteet_[indeksi].sallittuLohkolla = 0;
        taytaKevatrivi(Kevatrivi + i, indeksi, aidN);
    }
    // Both flags are put back after the loop, because restoring the first one earlier would let
    // the second search find the same fertiliser again. They come back as -1, the value
    // LaskeSallitutLannoitteet counts.
    for (int indeksi : kevatLoydetyt_) {
        if (indeksi != -1)
            lannoitteet_[indeksi].sallittuLohkolla = -1;
    }
}

void LannoitteenValintaMalli::taytaKevatrivi(int rivi, int indeksi, qint32 aidN)
{
    const LannoiteTietue& l = lannoitteet_[indeksi];
    const float tarve = tarve_.kevatN;
    float maara = 0;
    // A fertiliser without N keeps the amount at 0, and the row is still filled, with zeros for
    // its nutrients and costs.
    if (l.n != 0)
        maara = kymmeniksi(tarve * 100 / l.n);
    else
        eiLaskettavissa();
    const std::array<float, 3> saanti{maara * l.n / 100, maara * l.p / 100, maara * l.k / 100};
    const float mkHa = maara * l.hinta;

    Rivi& r = rivit_[rivi];
    taytaNimi(r, indeksi, "  ");
    r.kgHa = kokonaisena(maara);
    r.mkHa = kokonaisena(mkHa);
    r.mkLohko = kokonaisena(mkHa * lohko_.Pala);
    for (int i = 0; i < 3; ++i)
        r.saanti[i] = kokonaisena(saanti[i]);
    // Spring has a need for N alone, so all the P and K that the fertiliser brings is shown as the
    // difference, and no percentage is worked out for them.
    r.eroKg[N] = kokonaisena(saanti[N] - tarve);
    r.eroKg[P] = kokonaisena(saanti[P]);
    r.eroKg[K] = kokonaisena(saanti[K]);
    if (tarve != 0)
        r.eroPros[N] = kokonaisena((saanti[N] - tarve) / std::abs(tarve) * 100);
    r.nimiPunainen = naytetty(r.saanti[N]) <= aidN;
}

// Switches between the plain layout and the one for "syysvilja", which has fewer main rows and two
// spring rows. It reads k_ to decide how many spring rows show, so k_ must be right before the
// call.
void LannoitteenValintaMalli::AsetaSyysviljanKehys(bool syysvilja)
{
    talvi_ = syysvilja;
    kehys_ = syysvilja;
    for (int j = SyysviljanPaarivit; j < Paarivit; ++j)
        rivit_[j].vaihtoehtoNakyvissa = !syysvilja;
    if (!syysvilja) {
        lblTarve_[3].clear();
        chkKevatVarastoNakyvissa_ = false;
        rivit_[Kevatrivi].vaihtoehtoNakyvissa = false;
        rivit_[Kevatrivi + 1].vaihtoehtoNakyvissa = false;
        return;
    }
    for (int j = Kevatrivi; j < Riveja; ++j) {
        // A fresh Rivi clears the texts, the colours and the highlight. The italics are carried
        // over because taytaNimi leaves them untouched on a *K* row.
        const bool kursiivi = rivit_[j].kursiivi;
        rivit_[j] = Rivi{};
        rivit_[j].kursiivi = kursiivi;
    }
    valittuKevatrivi_.reset();
    lblTarve_[3] = common::Str(tarve_.kevatN);
    chkKevatVarastoNakyvissa_ = LANNOITA::LaskeVarastolannoitteet(lannoitteet_) > 0;
    rivit_[Kevatrivi].vaihtoehtoNakyvissa = k_ >= 1;
    rivit_[Kevatrivi + 1].vaihtoehtoNakyvissa = k_ >= 2;
}

void LannoitteenValintaMalli::poistaPaarivinValinta()
{
    if (valittuRivi_)
        rivit_[*valittuRivi_].korostettu = false;
    valittuRivi_.reset();
}

void LannoitteenValintaMalli::poistaKevatrivinValinta()
{
    rivit_[Kevatrivi].korostettu = false;
    rivit_[Kevatrivi + 1].korostettu = false;
    valittuKevatrivi_.reset();
}

// Refills the main rows with talvi_ switched off, so that NaytaVaihtoehdot leaves the spring rows
// and their choice alone. The guard puts talvi_ back on leaving, since Hyvaksy needs it to know
// whether a spring choice is required.
void LannoitteenValintaMalli::naytaIlmanKevatta(int k)
{
    const bool talvi = talvi_;
    const auto takaisin = qScopeGuard([this, talvi] { talvi_ = talvi; });
    talvi_ = false;
    NaytaVaihtoehdot(k);
}

void LannoitteenValintaMalli::VaihdaVarastohaku(bool valittu)
{
    chkVarasto_ = valittu;
    if (!nakyvissa_)
        return;
    poistaPaarivinValinta();
    if (!valittu) {
        naytaIlmanKevatta(LANNOITA::LaskeSallitutLannoitteet(lannoitteet_));
        return;
    }
    // The stock search and the aid-limit search exclude each other, as both fill the same main
    // rows.
    chkYmpHaku_ = false;
    bool loytyi = false;
    {
        const LANNOITA::SallitutPalautuvat palautus(lannoitteet_);
        // Whatever is in stock may be used, allowed on the farm or not.
        LANNOITA::AsetaLannoitevalinnat(LANNOITA::MuodostaVarastojono(lannoitteet_), lannoitteet_);
        const int n = LANNOITA::LaskeSallitutLannoitteet(lannoitteet_);
        loytyi = n > 0;
        if (loytyi)
            naytaIlmanKevatta(n);
    }
    // Handled after the block, when the allowed flags are back: the call with false counts and
    // ranks the fertilisers by them.
    if (!loytyi) {
        common::show(EiVarastoa, common::Icon::Warning);
        VaihdaVarastohaku(false);
    }
}

void LannoitteenValintaMalli::VaihdaKevatVarastohaku(bool valittu)
{
    chkKevatVarasto_ = valittu;
    if (!nakyvissa_)
        return;
    poistaKevatrivinValinta();
    if (!valittu) {
        // With talvi_ set this blanks both spring rows before they are filled, so no option from
        // the previous search stays behind when fewer are found.
        AsetaSyysviljanKehys(talvi_);
        TaytaKevatlannoiterivit();
        return;
    }
    chkYmpHaku_ = false;
    bool loytyi = false;
    {
        const LANNOITA::SallitutPalautuvat palautus(lannoitteet_);
        LANNOITA::AsetaLannoitevalinnat(LANNOITA::MuodostaVarastojono(lannoitteet_), lannoitteet_);
        loytyi = LANNOITA::LaskeSallitutLannoitteet(lannoitteet_) > 0;
        if (loytyi) {
            // The second spring option shows only when two fertilisers are in stock.
            const int k = k_;
            // k_ belongs to the main rows and is only lent to AsetaSyysviljanKehys here. Left at
            // the stock count, it would give ValitseLaskentaperuste the wrong number of main rows
            // later.
            const auto takaisin = qScopeGuard([this, k] { k_ = k; });
            k_ = LANNOITA::LaskeVarastolannoitteet(lannoitteet_);
            AsetaSyysviljanKehys(talvi_);
            TaytaKevatlannoiterivit();
        }
    }
    if (!loytyi) {
        common::show(EiVarastoa, common::Icon::Warning);
        VaihdaKevatVarastohaku(false);
    }
}

// A negative limit is an unknown one. The limit for autumn N is asked for only when the crop is
// "syysvilja", the one case with spring rows.
bool LannoitteenValintaMalli::ympRajaTuntematon() const
{
    const bool syysvilja = ilmanLoppuvalia(tarve_.kasvityyppi) == "syysvilja";
    return euN_ < 0 || euP_ < 0 || (syysvilja && euSyysN_ < 0);
}

void LannoitteenValintaMalli::VaihdaYmpHaku(bool valittu)
{
    chkYmpHaku_ = valittu;
    if (!nakyvissa_)
        return;
    // Checked before any choice is dropped, so a refused search leaves the rows and the user's
    // choices as they were.
    if (valittu && ympRajaTuntematon()) {
        common::show(YmpRajaTuntematon, common::Icon::Information);
        chkYmpHaku_ = false;
        return;
    }
    poistaPaarivinValinta();
    poistaKevatrivinValinta();
    if (!valittu) {
        naytaIlmanKevatta(LANNOITA::LaskeSallitutLannoitteet(lannoitteet_));
        return;
    }
    chkVarasto_ = false;
    chkKevatVarasto_ = false;
    const qint32 aidN = rajanArvo(euN_);
    const qint32 aidP = rajanArvo(euP_);
    bool loytyi = false;
    {
        const LANNOITA::SallitutPalautuvat palautus(lannoitteet_);
        LANNOITA::AsetaLannoitevalinnat(LANNOITA::MuodostaYmpHakujono(aidN, aidP, lannoitteet_), lannoitteet_);
        const int n = LANNOITA::LaskeSallitutLannoitteet(lannoitteet_);
        loytyi = n > 0;
        if (loytyi) {
            // Ranked for the limits; the request keeps its own needs, as whole numbers.
            const float N = tarve_.tarveN;
            const float P = tarve_.tarveP;
            // CLng rounds to a whole number, so a need of 82.6 kg is 83 in the request once the
            // search is over.
            const auto takaisin = qScopeGuard([this, N, P] {
                tarve_.tarveN = float(common::CLng(N));
                tarve_.tarveP = float(common::CLng(P));
            });
            // The limits take the place of the N and P needs, because the ranking, the amounts and
            // the differences all read tarve_. The need for K stays as it is, and the rows keep
            // showing differences from the limits afterwards.
            tarve_.tarveN = float(aidN);
            tarve_.tarveP = float(aidP);
            naytaIlmanKevatta(n);
        }
    }
    if (!loytyi) {
        common::show(EiYmpLannoitteita, common::Icon::Warning);
        VaihdaYmpHaku(false);
    }
}

void LannoitteenValintaMalli::ValitseLaskentaperuste(Laskentaperuste peruste)
{
    laskentaperuste_ = peruste;
    // With no options there is no row to recompute; the basis is still stored for the next fill.
    if (k_ > 0)
        NaytaVaihtoehdot(k_);
}

void LannoitteenValintaMalli::ValitseRivi(int rivi)
{
    if (rivi < 0 || rivi >= Paarivit)
        return;
    poistaPaarivinValinta();
    valittuRivi_ = rivi;
    rivit_[rivi].korostettu = true;
}

void LannoitteenValintaMalli::ValitseKevatrivi(int kevatrivi)
{
    if (kevatrivi < 0 || kevatrivi > 1)
        return;
    valittuKevatrivi_ = kevatrivi;
    rivit_[Kevatrivi + kevatrivi].korostettu = true;
    // This is the other spring row: Kevatrivi + 1 when the first is chosen and Kevatrivi when the
    // second is.
    rivit_[Kevatrivi + 1 - kevatrivi].korostettu = false;
}

void LannoitteenValintaMalli::NapsautaNimea(int rivi)
{
    // A hidden row cannot be chosen by a click, which keeps blanked rows out of the choice.
    if (rivi < 0 || rivi >= Riveja || !rivit_[rivi].vaihtoehtoNakyvissa)
        return;
    if (rivi < Paarivit)
        ValitseRivi(rivi);
    else
        ValitseKevatrivi(rivi - Kevatrivi);
}

LannoitteenValintaMalli::Jatko LannoitteenValintaMalli::Hyvaksy()
{
    // With spring rows in use a main row alone is not enough: both parts must be chosen before the
    // question is put.
    if (!valittuRivi_ || (talvi_ && !valittuKevatrivi_)) {
        common::show(EiValittu, common::Icon::Warning);
        return Jatko::Jatka;
    }
    const Rivi& r = rivit_[*valittuRivi_];
    QString teksti = "Valittu lannoite:  " + ilmanLoppuvalia(r.nimi) + " " + r.kgHa + " kg /ha" + "\n" +
                     "P:n poikkeama " + r.eroKg[P] + " kg /ha" + "\n" + "K:n poikkeama " + r.eroKg[K] + " kg /ha";
    if (talvi_) {
        const Rivi& kevat = rivit_[Kevatrivi + *valittuKevatrivi_];
        teksti += "\n\nKevätlannoite:  " + ilmanLoppuvalia(kevat.nimi) + " " + kevat.kgHa + " kg /ha";
    }
    common::Message kysymys{teksti, common::Icon::Question, common::Buttons::OkCancel, ValittuOtsikko};
    kysymys.unattended = common::Answer::Cancel;
    if (common::show(kysymys) != common::Answer::Ok)
        return Jatko::Jatka;
    // A refusal leaves lomakeHyvaksytty_ and nakyvissa_ as they were, so the form stays open for
    // another choice.
    if (!PalautaValinta(*valittuRivi_, valittuKevatrivi_.value_or(-1))) {
        common::show(Epakelpo, common::Icon::Warning);
        return Jatko::KohdistaHylkaa;
    }
    lomakeHyvaksytty_ = -1;
    nakyvissa_ = false;
    return Jatko::Sulje;
}

// The answer goes back in the fields that held the needs: tarveN and kevatN take the fertiliser's
// index, tarveP and kevatKg the kg/ha. After a true result tarve_ no longer holds needs, and the
// rows cannot be ranked from it again.
bool LannoitteenValintaMalli::PalautaValinta(int rivi, int kevatrivi)
{
    const double viimeinen = double(lannoitteet_.size() - 1);
    const auto kelvollinen = [viimeinen](const Rivi& r) {
        const double indeksi = common::Val(r.tag);
        // Index 0 is the catalogue's placeholder and no fertiliser, so a valid index runs from 1
        // to the last element.
        return indeksi > 0 && indeksi <= viimeinen && common::Val(r.kgHa) > 0;
    };
    if (rivi < 0 || rivi >= Paarivit || !kelvollinen(rivit_[rivi]))
        return false;
    // The request is written only when every needed row holds a fertiliser.
    if (talvi_ && (kevatrivi < 0 || kevatrivi > 1 || !kelvollinen(rivit_[Kevatrivi + kevatrivi])))
        return false;
    tarve_.tarveN = float(common::Val(rivit_[rivi].tag));
    tarve_.tarveP = float(common::Val(rivit_[rivi].kgHa));
    // Without spring rows kevatN and kevatKg are left untouched here, whereas Maaraa sets them to
    // 0.
    if (talvi_) {
        tarve_.kevatN = float(common::Val(rivit_[Kevatrivi + kevatrivi].tag));
        tarve_.kevatKg = float(common::Val(rivit_[Kevatrivi + kevatrivi].kgHa));
    }
    return true;
}

// Lets a dialog settle the fertilisers and amounts, starting from the rows chosen so far. A dialog
// that returns nothing leaves the request and the form unchanged. Otherwise the result is stored
// in the same reused fields as in PalautaValinta, but without its checks.
bool LannoitteenValintaMalli::Maaraa(const MaaraaDialogi& dialogi)
{
    const auto valinta = [](const Rivi& r) {
        return std::pair{common::CInt(common::Val(r.tag)), common::CLng(common::Val(r.kgHa))};
    };
    MaaraaLannoiteMalli::Esivalinta esivalinta;
    if (valittuRivi_)
        std::tie(esivalinta.viValitunInd1, esivalinta.viValitunKg1) = valinta(rivit_[*valittuRivi_]);
    if (talvi_ && valittuKevatrivi_)
        std::tie(esivalinta.viValitunInd2, esivalinta.viValitunKg2) = valinta(rivit_[Kevatrivi + *valittuKevatrivi_]);
    const std::optional<MaaraaLannoiteMalli::Tulos> tulos = dialogi(talvi_, esivalinta);
    if (!tulos)
        return false;
    if (talvi_) {
        tarve_.tarveN = tulos->pubSyyslanInd;
        tarve_.tarveP = float(tulos->pubSyysKg);
        tarve_.kevatN = tulos->pubKevatlanInd;
        tarve_.kevatKg = float(tulos->pubKevatKg);
    } else {
        // When there is just one fertiliser to give, the dialog returns it in its pubKevat fields,
        // though it belongs in the main pair.
        tarve_.tarveN = tulos->pubKevatlanInd;
        tarve_.tarveP = float(tulos->pubKevatKg);
        tarve_.kevatN = 0;
        tarve_.kevatKg = 0;
    }
    lomakeHyvaksytty_ = -1;
    nakyvissa_ = false;
    return true;
}

void LannoitteenValintaMalli::Hylkaa()
{
    // Accepting writes -1 here, so 0 tells that tarve_ does not hold a choice.
    lomakeHyvaksytty_ = 0;
    nakyvissa_ = false;
}

std::optional<LannoitteenValintaMalli::Valinnat> LannoitteenValintaMalli::valitut() const
{
    // A spring choice without a main one counts as no choice at all.
    if (!valittuRivi_)
        return std::nullopt;
    const auto valinta = [](const Rivi& r) {
        return LANNOITA::Lannoitevalinta{common::CInt(common::Val(r.tag)), common::Val(r.kgHa)};
    };
    Valinnat v{valinta(rivit_[*valittuRivi_]), std::nullopt};
    if (talvi_ && valittuKevatrivi_)
        v.kevat = valinta(rivit_[Kevatrivi + *valittuKevatrivi_]);
    return v;
}
