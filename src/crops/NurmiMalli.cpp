// The grass form's crop, options, re-establishment boxes and the recalculation
// of the application grid from the parcel's soil samples.
#include "crops/NurmiMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "fertilisers/Kertajono.h"
#include "state/GLOBAL.h"

#include <algorithm>

using namespace crops::nurmet;

namespace {

using crops::lomake::ilmoita;

// Turns an index outside 0 to lkm - 1 into -1, the value for "none selected": with lkm 3, index 2
// stays 2 while 3 and -7 both give -1.
qint16 indeksiTaiEi(qint16 indeksi, qint16 lkm)
{
    return indeksi >= 0 && indeksi < lkm ? indeksi : qint16(-1);
}

} // namespace

NurmiMalli::NurmiMalli()
{
    mbLaajaperainenNurmituotanto = false;
    siemenkohta().hyvaksyttyErotin = "  ";
    siemenkohta().taytettyErotin = "  ";
    // The seed dialog starts empty every time.
    siemenkohta().esiasetaMuistetulla = false;
    // The exception box starts off and unticked; AsetaLannanPPoikkeus replaces the state and the
    // caption once the samples have been judged.
    asetaPoikkeus(false, false, false, PoikkeusruudunAlkuotsikko());
}

// --- Crop ---------------------------------------------------------------------------

QString NurmiMalli::kasvi() const
{
    const QStringList& lista = GLOBAL::state().Nurmikasvit;
    // Position 0 of the list stands for no crop and gives "-", as does a position past the end of
    // the list.
    return kasviList_ > 0 && kasviList_ < lista.size() ? lista[kasviList_] : QString("-");
}

// Selects a crop by its list position and runs the crop handler when the position changes.
// juuriNollattu_ is cleared even when the same crop is chosen again, because that happens before
// the comparison.
void NurmiMalli::ValitseKasvi(qint16 indeksi)
{
    juuriNollattu_ = false;
    // A position the list does not have, as a damaged plan may hold, is no crop.
    if (indeksi < 0 || indeksi >= GLOBAL::state().Nurmikasvit.size())
        indeksi = 0;
    if (indeksi == kasviList_)
        return;
    // Stored before the handler runs, since lstKasvi_Click reads the new crop through kasvi().
    kasviList_ = indeksi;
    lstKasvi_Click();
}

// Resets the form for the crop just stored. mbValintojaAsetetaan_ is raised first because the
// defaults set below fire their own click handlers, and each of those could otherwise start a
// recalculation from half-set options. With a crop chosen the flag drops at the end and the needs
// are worked out once.
void NurmiMalli::lstKasvi_Click()
{
    mbValintojaAsetetaan_ = true;
    ValitseSiemen(false, {});
    chkKorjausYmpMukaan_ = true;
    TyhjennaKierrokset();
    chkYmpN_ = chkYmpP_ = false;
    if (kasviValittu()) {
        // The order matters: the allowed options depend on the production form and the
        // re-establishment boxes, and the default cuts are then picked from those options.
        ValitseTuotantomuoto(0);
        AsetaPerustaminen(0, false);
        AsetaPerustaminen(1, false);
        AsetaNurmenValinnat();
        AsetaOletusKorjuukerrat();
        mbValintojaAsetetaan_ = false;
        LaskeNurmenTarpeet();
        return;
    }
    // No crop: every row shown empty, nothing to choose; the flag stays set so
    // that nothing recalculates until a crop is chosen.
    ValitseTuotantomuoto(0);
    // Without a crop the cuts handler returns before it touches the rows, so the rows are set
    // directly below.
    ValitseKorjuukerrat(0);
    AsetaNurmenValinnat();
    AsetaNakyvatTekstirivit(2);
    // Must follow AsetaNakyvatTekstirivit, which fills kierrosNakyy_ from the row state and would
    // undo this.
    kierrosNakyy_ = {false, false, false};
    // Assigned past ValitseTuotantomuoto, so no handler runs. The next real crop then sees form 0
    // as a change and its handler runs.
    optTuotantomuoto_ = -1;
    tyhjennaKierrostenLannoitteet();
    NollaaTaydennyslannoite();
    FRMLaskeTarveYhteensa(true);
    laskeSaanti();
}

// --- Options -----------------------------------------------------------------------

qint16 NurmiMalli::KorjuukertojenLkm() const
{
    return optKorjuukerrat_ >= 0 ? qint16(optKorjuukerrat_ + 1) : qint16(0);
}

void NurmiMalli::AsetaNurmenValinnat()
{
    // The namespace is spelled out because this method has the same name as the free function and
    // would hide it.
    crops::nurmet::AsetaNurmenValinnat(kasvi(), chkPerustaminen_[0] || chkPerustaminen_[1], optTuotantomuoto_ == 2,
                                       valinnat_);
}

// Selects the crop's default cuts and the first-year age without recalculating; callers run
// LaskeNurmenTarpeet afterwards. When the crop enables neither default, the cuts and the age stay
// as they were.
void NurmiMalli::AsetaOletusKorjuukerrat()
{
    Lippuvahti vahti(mbValintojaAsetetaan_);
    const std::optional<qint16> oletus = OletusKorjuukerrat(valinnat_);
    if (!oletus)
        return;
    // A button already selected fires nothing when selected again.
    if (optKorjuukerrat_ == *oletus)
        optKorjuukerrat_Click(*oletus);
    else
        ValitseKorjuukerrat(*oletus);
    ValitseIka(0);
}

// Selecting the current form again does nothing, and an index out of range clears the selection
// without running the handler.
void NurmiMalli::ValitseTuotantomuoto(qint16 indeksi)
{
    indeksi = indeksiTaiEi(indeksi, 3);
    if (indeksi == optTuotantomuoto_)
        return;
    optTuotantomuoto_ = indeksi;
    if (indeksi >= 0)
        optTuotantomuoto_Click();
}

void NurmiMalli::optTuotantomuoto_Click()
{
    // Unticked before AsetaNurmenValinnat, which takes the boxes into account when it decides what
    // the crop allows.
    poistaPerustamiset();
    if (!kasviValittu() || mbValintojaAsetetaan_)
        return;
    AsetaNurmenValinnat();
    AsetaOletusKorjuukerrat();
    LaskeNurmenTarpeet();
}

void NurmiMalli::ValitseKorjuukerrat(qint16 indeksi)
{
    indeksi = indeksiTaiEi(indeksi, 3);
    if (indeksi == optKorjuukerrat_)
        return;
    optKorjuukerrat_ = indeksi;
    if (indeksi >= 0)
        optKorjuukerrat_Click(indeksi);
}

void NurmiMalli::optKorjuukerrat_Click(qint16 indeksi)
{
    poistaPerustamiset();
    if (!kasviValittu())
        return;
    // The cuts index equals rows in use - 1, so it passes straight through: index 1 means two cuts
    // and shows two rows.
    AsetaNakyvatTekstirivit(indeksi);
    if (lasketaan() && !mbValintojaAsetetaan_)
        SovitaLannatKierroksiin(qint16(indeksi + 1));
}

// Fits the parcel's manures to a smaller or larger number of cuts, then recalculates. Spreadings
// of dropped applications go without a question; if others remain, the user is asked whether to
// remove them too, with No as the default.
void NurmiMalli::SovitaLannatKierroksiin(qint16 kierroksia)
{
    clsColLanta& lannat = GLOBAL::state().colLohkonLannat;
    if (lannat.LevityskertojenLkm() > 0) {
        for (const qint16 kerta : PoistettavatLevityskerrat(kierroksia))
            lannat.PoistaLantaLevityskerralta(kerta);
        NaytaNurmenLantatiedot();
    }
    // Counted again because the loop above may have removed the last spreading, and then there is
    // nothing to ask about.
    if (lannat.LevityskertojenLkm() > 0) {
        if (common::ask(LantaKysymys, common::Icon::Question, common::Buttons::YesNo, common::Answer::No) ==
            common::Answer::Yes)
            lannat.PoistaKaikkiLannat();
        NaytaNurmenLantatiedot();
    }
    LaskeNurmenTarpeet();
}

void NurmiMalli::ValitseIka(qint16 indeksi)
{
    indeksi = indeksiTaiEi(indeksi, 2);
    if (indeksi == optIka_)
        return;
    optIka_ = indeksi;
    if (indeksi >= 0)
        optIka_Click();
}

void NurmiMalli::optIka_Click()
{
    if (kasviValittu() && !mbValintojaAsetetaan_)
        LaskeNurmenTarpeet();
}

void NurmiMalli::laskeSummat()
{
    if (lasketaan() && kasviValittu())
        LaskeNurmenTarpeet();
}

// --- Re-establishment --------------------------------------------------------------

void NurmiMalli::poistaPerustamiset()
{
    // Unticking a box runs its handler; with the flag held, LaskeNurmenTarpeet returns at once.
    Lippuvahti vahti(mbValintojaAsetetaan_);
    AsetaPerustaminen(0, false);
    AsetaPerustaminen(1, false);
}

void NurmiMalli::AsetaPerustaminen(int i, bool valittu)
{
    if (chkPerustaminen_.at(i) == valittu)
        return;
    chkPerustaminen_[i] = valittu;
    chkPerustaminen_Click(i);
}

void NurmiMalli::chkPerustaminen_Click(int i)
{
    // The boxes this handler unticks would run it again.
    if (perustaminenKaynnissa_)
        return;
    // Held through the recalculation too: when that finds no needs it may fall back to no crop,
    // which unticks boxes and would re-enter here.
    Lippuvahti kaynnissa(perustaminenKaynnissa_);
    const Perustamisruudut t =
        PerustamisruutuValittu(qint16(i), chkPerustaminen_[0], chkPerustaminen_[1], KorjuukertojenLkm(),
                               mbKaytaVahennettyaLannoitusta, mbValintojaAsetetaan_, kasviValittu());
    // Written straight to the fields, not through AsetaPerustaminen, so the decision does not
    // count as another click.
    chkPerustaminen_ = {t.kesalla, t.syksylla};
    if (t.ilmoitus)
        ilmoita(*t.ilmoitus);
    if (t.rivit) {
        LaskeNurmenTarpeet();
        AsetaNakyvatTekstirivit(*t.rivit);
    }
}

// --- Needs -------------------------------------------------------------------------

Nurmivalinnat NurmiMalli::nurmivalinnat(qint16 korjuukerrat) const
{
    Nurmivalinnat v;
    v.kasvi = kasvi();
    v.tuotantomuoto = optTuotantomuoto_;
    v.korjuukerrat = korjuukerrat;
    // No selected age (-1) counts as an older ley, 2.
    v.ika = optIka_ == 0 ? 1 : 2;
    v.perustaminenKesalla = chkPerustaminen_[0];
    v.perustaminenSyksylla = chkPerustaminen_[1];
    v.tarkennuksenTyyppi = common::CInt(common::Val(tarkennus_[0].lblTarkennuksenTyyppi));
    v.analyysi = common::Val(tarkennus_[0].lblAnalyysi);
    v.alue = miAlue();
    v.maalajiryhma = LANNOITA::Maalajiryhma(miMaalajiryhma());
    v.vahennetty = mbKaytaVahennettyaLannoitusta;
    v.laajaperainen = mbLaajaperainenNurmituotanto;
    return v;
}

// Recalculates the whole grid from the parcel's samples: N, P and K per application, then the
// manure-P exception, then the check that the applications in use have values. If the check fails
// the grid is emptied; otherwise needs, reductions, fertilisers and supply are renewed in that
// order. Does nothing while options are being set.
void NurmiMalli::LaskeNurmenTarpeet(Suosituksetta suosituksetta)
{
    if (mbValintojaAsetetaan_ || !lasketaan())
        return;
    const QList<crops::Naytetiedot> naytteet = crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
    const Nurmivalinnat v = nurmivalinnat(KorjuukertojenLkm());

    const crops::nurmet::NTarpeet n = LaskeNtarve(NaytteidenNRajat(naytteet, v));
    if (n.yhteensa)
        nRajaYhteensa_ = *n.yhteensa;
    // The member holds -1 or 0, while LaskePtarve takes a bool by reference and clears it once the
    // notice is given, so the value is converted both ways.
    bool varoitus = mbUudenLohkonPvaroitus != 0;
    const PTarpeet p = LaskePtarve(NaytteidenPRajat(naytteet, v), varoitus);
    mbUudenLohkonPvaroitus = varoitus ? qint16(-1) : qint16(0);
    if (p.ilmoitus)
        ilmoita(*p.ilmoitus);
    // Needs of "15/0/-1" count as 15 here. This runs before the check below, so the exception is
    // renewed even when the needs turn out incomplete.
    AsetaLannanPPoikkeus(PoikkeuksenPTarve(p.kertajono), true);
    const QString k = LaskeKtarve(NaytteidenKTarpeet(naytteet, v));

    // With two cuts "60/40/-1" is complete, since the third application is not in use; with three
    // cuts it fails. A parcel without samples has -1 throughout.
    if (!TarkistaKierrostenTarpeet(n.kertajono, p.kertajono, k, KorjuukertojenLkm())) {
        if (kasviValittu()) {
            const bool luokatPuuttuvat = std::any_of(naytteet.cbegin(), naytteet.cend(), [](const auto& n) {
                return n.pLuokka.trimmed().isEmpty() || n.kLuokka.trimmed().isEmpty();
            });
            common::show(luokatPuuttuvat ? EiLuokkia : EiSuositusta, common::Icon::Warning);
        }
        // KasviPysyy keeps the crop and empties the grid; otherwise the crop itself is reset,
        // which empties the grid through lstKasvi_Click.
        if (suosituksetta == Suosituksetta::KasviPysyy)
            TyhjennaKierrokset();
        else
            ValitseKasvi(0);
        tyhjennaKierrostenLannoitteet();
        NollaaTaydennyslannoite();
        FRMLaskeTarveYhteensa(true);
        return;
    }
    // The last first: no later application holds a fertiliser when an earlier
    // box is unticked. A type-3 refinement keeps the first application's.
    for (int kerta = 2; kerta >= 0; --kerta) {
        if (kerta > 0 || !mbSailytaLannoite_)
            asetaKierroksenLannoite(kerta, false, ruudut_.lannoiteteksti[kerta]);
    }
    NaytaKierrostenTarpeet(n.kertajono, p.kertajono, k);
    laskeVahennykset();
    // Totalled again, because the total taken inside NaytaKierrostenTarpeet came before
    // laskeVahennykset.
    FRMLaskeTarveYhteensa(true);
    AsetaKierrostenLannoitteet(mbSailytaLannoite_ ? 2 : 1);
    laskeSaanti();
}

void NurmiMalli::NaytaKierrostenTarpeet(const QString& n, const QString& p, const QString& k)
{
    ruudut_.NaytaTarpeet(n, p, k);
    FRMLaskeTarveYhteensa(true);
}

void NurmiMalli::NaytaKierrostenMaarat(const QString& n, const QString& p, const QString& k)
{
    ruudut_.NaytaMaarat(n, p, k);
}

void NurmiMalli::AsetaVahennykset(const QString& n, const QString& p, const QString& k, int alkaen)
{
    ruudut_.AsetaVahennykset(n, p, k, alkaen);
}

void NurmiMalli::TyhjennaKierrokset()
{
    tyhjennaKierrostenLannoitteet();
    // Goes through the method, not ruudut_, so that the season total is renewed along with the
    // emptied needs.
    NaytaKierrostenTarpeet(TyhjaKertajono, TyhjaKertajono, TyhjaKertajono);
    ruudut_.AsetaVahennykset(TyhjaKertajono, TyhjaKertajono, TyhjaKertajono);
    ruudut_.NaytaMaarat(TyhjaKertajono, TyhjaKertajono, TyhjaKertajono);
}

// Shows r + 1 rows. Chosen fertilisers and the supplementary one are cleared first, so no row that
// disappears keeps a choice.
void NurmiMalli::AsetaNakyvatTekstirivit(qint16 r)
{
    tyhjennaKierrostenLannoitteet();
    {
        Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
        NollaaTaydennyslannoite();
    }
    rivit_ = crops::nurmet::AsetaNakyvatTekstirivit(r);
    kierrosNakyy_ = rivit_.lannoitteet;
}

// Sums the P needs of the rows whose need labels are shown; text left in a hidden row does not
// count. The conversion to an integer comes after the sum, so fractions are not rounded row by
// row.
qint16 NurmiMalli::nakyvienPTarve() const
{
    double summa = 0;
    for (int k = 0; k < 3; ++k) {
        if (rivit_.tarpeet[k])
            summa += common::Val(ruudut_.tarve[k][1]);
    }
    return common::CInt(summa);
}

// Explains K when i is 1 and P for other values. The needs are worked out afresh from the samples,
// with no cuts selected treated as three, so the text can be given before the cuts are chosen.
void NurmiMalli::PerusteleTarve(int i)
{
    if (!kasviValittu()) {
        ilmoita(EiKasvia);
        return;
    }
    const qint16 kierroksia = SelityksenKierrokset(KorjuukertojenLkm());
    const QList<crops::Naytetiedot> naytteet = crops::LohkonNaytetiedot(GLOBAL::state().colLohkonNaytteet);
    const Nurmivalinnat v = nurmivalinnat(kierroksia);
    if (i == 1)
        ilmoita(KtarpeenSelitys(naytteet, NaytteidenKTarpeet(naytteet, v), kierroksia));
    else
        ilmoita(PtarpeenSelitys(naytteet, NaytteidenPRajat(naytteet, v), kierroksia, v.vahennetty));
}

// --- Round fertilisers and the exception ----------------------------------------------

void NurmiMalli::asetaKierroksenLannoite(int k, bool valittu, const QString& teksti)
{
    ruudut_.lannoite.at(k) = valittu;
    ruudut_.lannoiteteksti.at(k) = teksti;
}

void NurmiMalli::tyhjennaKierrostenLannoitteet()
{
    Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
    ruudut_.TyhjennaLannoitteet();
}

// Decides the exception from the samples and the given P need. With asetaRuutu the tick follows
// the decision; without it the current tick is passed on, so the user's own choice is kept.
void NurmiMalli::AsetaLannanPPoikkeus(qint16 pTarve, bool asetaRuutu)
{
    const GLOBAL::State& tila = GLOBAL::state();
    poikkeus_ = LannanPPoikkeusNaytteista(crops::LohkonNaytetiedot(tila.colLohkonNaytteet), pTarve,
                                          chkKasviOnMonivuotinen_, mbTilallaLannan15KgP);
    const bool valittu = asetaRuutu ? poikkeus_.kaytossa() : chkSalli15kgLannanP();
    asetaPoikkeus(poikkeus_.kaytossa(), valittu, poikkeus_.kaytossa(), poikkeus_.otsikko());
}

void NurmiMalli::NaytaNurmenLantatiedot()
{
    lantateksti();
    NaytaLannanRavinteet();
}

void NurmiMalli::asetaPeltotase(double n, double p)
{
    // n goes to position 1 and p to position 3; the other positions are left alone. Trimming
    // removes blanks around the number text.
    peltotase_[1] = common::Str(n).trimmed();
    peltotase_[3] = common::Str(p).trimmed();
}
