// The grass form reset for a new plan, filled from a stored plan and collected
// back into the plan record, with the carried-over nutrients and the typed boxes
// "Hyväksy" checks.
#include "crops/NurmiMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "fertilisers/Kertajono.h"
#include "fertilisers/LANNOITA.h"
#include "manure/LantaMalli.h"
#include "plandb/Kasvinsuojelu.h"
#include "state/GLOBAL.h"

namespace {

using crops::lomake::arvo;
using crops::lomake::korjaus;
using crops::lomake::kuvateksti;
using crops::lomake::luku;

} // namespace

// --- Carried-over nutrients ----------------------------------------------------------

void NurmiMalli::AsetaEdVuodenRavinteet(const LohkoTietue& lohko)
{
    // The boxes show the aid figures; the agronomic N and P ride along for the plan.
    asetaEdVuodenYmpRavinteet(lohko, edVuodenTag_);
}

// --- Reset -----------------------------------------------------------------------------

void NurmiMalli::nollaaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    // The field balance is zeroed here, under the tag: the sums would work the
    // grid out for the last plan's crop against this parcel's samples.
    peltotase_.fill("0");
    // The supplementary fertiliser, the corrections and the manure display are reset before the
    // crop is taken back to its first choice.
    NollaaTaydennyslannoite();
    luvut_.txtEdVuodenKorjaus = {korjaus(0), korjaus(0), korjaus(0)};
    edVuodenTag_ = {korjaus(0), korjaus(0)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(0), korjaus(0)};
    NaytaNurmenLantatiedot();
    ValitseKasvi(0);
    chkKasviOnMonivuotinen_ = false;
    juuriNollattu_ = true;
    chkYmpN_ = chkYmpP_ = false;
    ValitseIka(0);
    chkKorjausYmpMukaan_ = true;
    txtPerustamisvuosi_.clear();
    NurmiTietue& nurmi = tila.NurmiTietue;
    // These texts are cleared in the shared plan record itself. For the memo this matters, because
    // keraaLomake appends to the field instead of replacing it.
    nurmi.txtEuSeliteN.clear();
    nurmi.txtEuSeliteP.clear();
    nurmi.txtMuistilappu.clear();
    poikkeus_ = {};
    asetaPoikkeus(false, false, false, crops::nurmet::PoikkeusruudunAlkuotsikko());
    // Taken off only when it is on, so an untouched setting does not run the change.
    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    miSiirtynytK = 0;
}

void NurmiMalli::nollauksenJalkeen()
{
    mbValintojaAsetetaan_ = false;
    // The supply is worked out before the amounts that carry over to the next year, and both only
    // after the flag for selections in progress is down.
    laskeSaanti();
    FRMLaskeSeurVuodelleSiirtyva();
}

// --- Fill --------------------------------------------------------------------------------

void NurmiMalli::taytaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    // A copy, unlike the parcel beside it: the selections below run the form's own logic, and the
    // fill must go on reading the stored values even if the shared record changes meanwhile.
    const NurmiTietue n = tila.NurmiTietue;
    const LohkoTietue& lohko = tila.LohkoTietue;

    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    // The stored choices are first set on the fertiliser table and the string is then built back
    // from the table, by the same function that keraaLomake uses, so the two strings are
    // comparable.
    LANNOITA::AsetaLannoitevalinnat(n.sallitutLan, tila.LannoiteTaulukko);
    msLohkonLannoitevalinnat = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    // Unlike the reset's, the caption of a stored plan has no growing-parcel id.
    asetaOtsikko(tallennetunOtsikko("Nurmet"));
    // Through "-" first, so that the stored crop is always a change.
    ValitseKasvi(0);
    taytaTarkennus(n);
    taytaPeltotase(n);
    ValitseAlue(n.alue);
    ValitseMaalajiryhma(n.maalajiryhma);
    ValitseKasvi(n.KasviList);

    // In this order: the production form picks the default cuts and unticks the
    // re-establishment, the cuts set the rows and empty the round fertilisers.
    chkKasviOnMonivuotinen_ = n.iNurmiOnMonivuotinen != 0;
    ValitseTuotantomuoto(n.optTuotantomuoto);
    ValitseKorjuukerrat(n.korjuukerrat);
    ValitseIka(n.optIka);
    // Index 1 is the autumn box and index 0 the summer one; keraaLomake writes them back in the
    // same way.
    AsetaPerustaminen(1, n.iPerustaminenSyksylla != 0);
    AsetaPerustaminen(0, n.iPerustaminenKesalla != 0);
    txtPerustamisvuosi_ = n.sPerustVuosi;
    chkYmpN_ = n.chkYmpN != 0;
    chkYmpP_ = n.chkYmpP != 0;
    siemenkohta().Tayta(n.siemenenKaytto != 0, tila.SiemenTietue);

    // The tag keeps the agronomic N and P apart from the boxes, which may be given the aid figures
    // below. With a stored N of 10 and an aid N of 6 the box can show 6, while the tag holds 10
    // and keraaLomake stores 10 again.
    edVuodenTag_ = {korjaus(n.txtEdVuodenKorjausN), korjaus(n.txtEdVuodenKorjausP)};
    luvut_.txtEdVuodenKorjaus = {korjaus(n.txtEdVuodenKorjausN), korjaus(n.txtEdVuodenKorjausP),
                                 korjaus(n.txtEdVuodenKorjausK)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(n.txtEdVuodenEuKorjausN), korjaus(n.txtEdVuodenEuKorjausP)};
    // The carried-over K comes from the parcel record, not from the plan.
    miSiirtynytK = lohko.edVuodenK;

    NaytaNurmenLantatiedot();
    // Written after the manure display is refreshed, so that the plan's stored figures are the
    // ones left showing. The record holds manure as positive and the labels as a deduction: 12 is
    // shown as -12, and keraaLomake turns the sign back.
    luvut_.lblLanta = {QString::number(-n.lantaN), QString::number(-n.lantaP), QString::number(-n.lantaK)};
    luvut_.lblEuLanta = {QString::number(-n.lantaEuN), QString::number(-n.lantaEuP)};
    chkKorjausYmpMukaan_ = n.chkKorjausYmpMukaan != 0;
    // Only N and P have an aid figure to follow, so the third column, K, keeps its own value.
    if (chkKorjausYmpMukaan_) {
        // The corrections and the manure follow the aid figures.
        for (int i = 0; i < 2; ++i) {
            luvut_.txtEdVuodenKorjaus[i] = luvut_.txtEdVuodenEuKorjaus[i];
            luvut_.lblLanta[i] = luvut_.lblEuLanta[i];
        }
    }

    ruudut_.TaytaSolut(n);
    // The totals are calculated from the cells just filled. The stored totals, supplies and
    // carry-over figures are set further down, so that they replace whatever this leaves in those
    // labels.
    FRMLaskeTarveYhteensa(true);
    ruudut_.TaytaLannoitteet(n);
    miTaydennysKerralle = n.lan4Kerralle;

    lblTarveYht_ = {QString::number(n.lblTarveYhtN), QString::number(n.lblTarveYhtP), QString::number(n.lblTarveYhtK)};
    lblEuTarveYht_ = {QString::number(n.lblEuTarveYhtN), QString::number(n.lblEuTarveYhtP)};
    luvut_.lblSaanti = {QString::number(n.lblSaantiYhtN), QString::number(n.lblSaantiYhtP),
                        QString::number(n.lblSaantiYhtK)};
    luvut_.lblEusaanti = {QString::number(n.lblEuSaantiYhtN), QString::number(n.lblEuSaantiYhtP)};
    // Carry-over to the next year also changes sign between the record and the form: a stored 5
    // shows as -5.
    luvut_.txtSeurVuodenN = QString::number(-n.txtSeurVuodenN);
    luvut_.txtSeurVuodenP = korjaus(-n.txtSeurVuodenP);
    luvut_.txtSeurVuodenK = korjaus(-n.txtSeurVuodenK);
    luvut_.lblSeurVuodenEuN = QString::number(-n.lblSeurVuodenEuN);
    luvut_.lblSeurVuodenEuP = korjaus(-n.lblSeurVuodenEuP);
    TarkistaKierrostenNLamput();

    taytaMuistilappu(n.txtMuistilappu);
    taytaHivenet(n);
    asetaKasvinsuojelu(n.sKasvinsuojelu);

    // The exception for the rows in use, the box as the plan left it (ticked
    // even where the samples would not allow it now), then the stored flags.
    AsetaLannanPPoikkeus(nakyvienPTarve(), false);
    // Replaces the flags that the call above worked out, so the plan keeps the exception it was
    // saved with.
    poikkeus_ = {n.bLannan15kgP, n.bLannan20kgP, n.bLannan30kgP};
    asetaPoikkeus(poikkeus_.kaytossa(), n.bRuutuLannanP, poikkeusKaytettavissa(), poikkeuksenOtsikko());
}

// --- Accept and collect -------------------------------------------------------------------

bool NurmiMalli::kysyLannoite()
{
    // Hidden rows count as decided, so a form whose visible rows all have a choice passes without
    // a question.
    bool kaikki = true;
    for (int k = 0; k < 3; ++k)
        kaikki = kaikki && (!kierrosNakyy_[k] || ruudut_.lannoite[k]);
    if (kaikki)
        return true;
    // Any answer but Yes keeps the form open and points to a row that still lacks its choice.
    if (common::ask("Kaikille levityskerroille ei ole valittu lannoitetta. Jätetetäänkö lannoitte valitsematta?",
                    common::Icon::Question, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes) {
        // To the last undecided box, on the first page.
        for (int k = 2; k >= 0; --k) {
            if (kierrosNakyy_[k] && !ruudut_.lannoite[k]) {
                kierroksenKohde_ = k;
                break;
            }
        }
        naytaValilehti(0);
        return false;
    }
    GLOBAL::State& tila = GLOBAL::state();
    for (int k = 0; k < 3; ++k) {
        if (!kierrosNakyy_[k] || ruudut_.lannoite[k])
            continue;
        // After a Yes each open visible row is marked as deliberately without fertiliser, and its
        // shared selection and amount are zeroed so that no earlier values remain there.
        asetaKierroksenLannoite(k, true, EiLannoitetta + ".");
        tila.ValitutLannoitteet[k] = 0;
        tila.ValitutLannoitemaarat[k] = 0;
    }
    return true;
}

QString NurmiMalli::kentanNimi(Lukukentta kentta)
{
    return crops::Kierrokset::kentanNimi(int(kentta));
}

QString NurmiMalli::lukukentanTeksti(Lukukentta kentta) const
{
    const int i = int(kentta);
    // The amounts come first, three nutrients to a row: index 5 gives row 1 and nutrient 2, the K
    // of the second application.
    if (i <= int(Lukukentta::Kerta3K))
        return ruudut_.maara[i / 3][i % 3];
    // The remaining fields are matched by their distance from EdVuodenK, so both enumerations must
    // list them in the same order.
    return korjauskentanTeksti(Korjauskentta(i - int(Lukukentta::EdVuodenK) + int(Korjauskentta::EdVuodenK)));
}

QList<KasvilomakeMalli::Numerokentta> NurmiMalli::numerokentat() const
{
    QList<Numerokentta> kentat;
    // Walks the enumeration by number up to and including SeurVuodenK. A field placed after that
    // one would not be included, and one inserted among the amounts would shift the rows.
    for (int i = 0; i <= int(Lukukentta::SeurVuodenK); ++i) {
        // The amounts of a hidden row are neither shown nor typed.
        if (i <= int(Lukukentta::Kerta3K) && !rivit_.maarat[i / 3])
            continue;
        const auto kentta = Lukukentta(i);
        kentat << Numerokentta{i, kentanNimi(kentta), lukukentanTeksti(kentta), crops::Kierrokset::kentanSaanto(i)};
    }
    return kentat;
}

// Copies the form into the shared plan record, reversing the signs that taytaLomake turned. Fields
// are written in place, so what is not assigned here keeps its earlier value.
void NurmiMalli::keraaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    NurmiTietue& n = tila.NurmiTietue;
    Global2::VarmistaKasvinsuojelurivit(mcolKasvinsuojelurivit, tila.colKasvinsuojelurivit);

    keraaTarkennus(n);
    keraaPeltotase(n);
    n.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);

    n.KasviList = kasviList_;
    n.iNurmiOnMonivuotinen = chkKasviOnMonivuotinen_ ? 1 : 0;
    // The crop name is cut to 25 characters and the year below to 4, the year after trimming, so
    // that leading blanks do not use up its space.
    n.txtKasvilaji = kasvi().left(25);
    n.sPerustVuosi = txtPerustamisvuosi_.trimmed().left(4);
    // An option none of whose buttons is selected leaves its field as it was.
    if (optIka_ >= 0)
        n.optIka = optIka_;
    if (optTuotantomuoto_ >= 0)
        n.optTuotantomuoto = optTuotantomuoto_;
    if (optKorjuukerrat_ >= 0)
        n.korjuukerrat = optKorjuukerrat_;
    n.alue = miAlue();
    n.maalajiryhma = miMaalajiryhma();
    n.iPerustaminenSyksylla = chkPerustaminen_[1] ? 1 : 0;
    n.iPerustaminenKesalla = chkPerustaminen_[0] ? 1 : 0;
    n.chkYmpN = chkYmpN_ ? 1 : 0;
    n.chkYmpP = chkYmpP_ ? 1 : 0;
    n.chkKorjausYmpMukaan = chkKorjausYmpMukaan_ ? 1 : 0;
    n.siemenenKaytto = chkSiemen() ? 1 : 0;

    // Taken from the tag and not from the boxes, which may be showing the aid figures. K has no
    // aid counterpart, so its box is read directly.
    n.txtEdVuodenKorjausN = kuvateksti(edVuodenTag_[0]);
    n.txtEdVuodenKorjausP = kuvateksti(edVuodenTag_[1]);
    n.txtEdVuodenKorjausK = kokonaisluku(luvut_.txtEdVuodenKorjaus[2]);
    n.txtEdVuodenEuKorjausN = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[0]);
    n.txtEdVuodenEuKorjausP = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[1]);

    keraaLannat(n.lannanKaytto, n.lblLanta, n.txtMuistilappu);
    // The labels show manure as a deduction, so -12 is stored as 12. The fertiliser shares below
    // count on this positive sign.
    n.lantaN = qint16(-kuvateksti(luvut_.lblLanta[0]));
    n.lantaP = qint16(-kuvateksti(luvut_.lblLanta[1]));
    n.lantaK = qint16(-kuvateksti(luvut_.lblLanta[2]));
    n.lantaEuN = qint16(-kuvateksti(luvut_.lblEuLanta[0]));
    n.lantaEuP = qint16(-kuvateksti(luvut_.lblEuLanta[1]));

    // The cells are converted with the same whole-number function as the typed boxes above.
    ruudut_.KeraaSolut(n, &kokonaisluku);
    n.lblTarveYhtN = kuvateksti(lblTarveYht_[0]);
    n.lblTarveYhtP = kuvateksti(lblTarveYht_[1]);
    n.lblTarveYhtK = kuvateksti(lblTarveYht_[2]);
    n.lblEuTarveYhtN = kuvateksti(lblEuTarveYht_[0]);
    n.lblEuTarveYhtP = kuvateksti(lblEuTarveYht_[1]);
    n.lblSaantiYhtN = kuvateksti(luvut_.lblSaanti[0]);
    n.lblSaantiYhtP = kuvateksti(luvut_.lblSaanti[1]);
    n.lblSaantiYhtK = kuvateksti(luvut_.lblSaanti[2]);
    n.lblEuSaantiYhtN = kuvateksti(luvut_.lblEusaanti[0]);
    n.lblEuSaantiYhtP = kuvateksti(luvut_.lblEusaanti[1]);
    // The fertilisers' share is the total supply less the manure: 120 in all with 40 from manure
    // leaves 80. Both figures must already be in the record when this runs.
    n.saantiLanN = qint16(n.lblSaantiYhtN - n.lantaN);
    n.saantiLanP = qint16(n.lblSaantiYhtP - n.lantaP);
    n.saantiLanK = qint16(n.lblSaantiYhtK - n.lantaK);

    // Shown as negative and stored as positive, the reverse of the fill.
    n.txtSeurVuodenN = qint16(-kokonaisluku(luvut_.txtSeurVuodenN));
    n.txtSeurVuodenP = qint16(-kokonaisluku(luvut_.txtSeurVuodenP));
    n.txtSeurVuodenK = qint16(-kokonaisluku(luvut_.txtSeurVuodenK));
    n.lblSeurVuodenEuN = qint16(-kuvateksti(luvut_.lblSeurVuodenEuN));
    n.lblSeurVuodenEuP = qint16(-kuvateksti(luvut_.lblSeurVuodenEuP));

    ruudut_.KeraaLannoitteet(n, miTaydennysKerralle);
    // Added to the end of what the field holds. The field was handed to keraaLannat earlier, so
    // this has to stay after that call.
    n.txtMuistilappu += msMuistilappu();

    keraaHivenet(n);
    n.sKasvinsuojelu = lblKasvinsuojelu();
    n.bLannan15kgP = poikkeus_.lannan15kgP;
    n.bLannan20kgP = poikkeus_.lannan20kgP;
    n.bLannan30kgP = poikkeus_.lannan30kgP;
    // The tick is stored apart from the three flags, because the fill restores the box from this
    // field and not from them.
    n.bRuutuLannanP = chkSalli15kgLannanP();
    MuodostaYmpSelitteet();
}
