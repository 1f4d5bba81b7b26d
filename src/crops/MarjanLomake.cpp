// The berry and vegetable form reset for a new plan, filled from a stored plan,
// collected back into the plan record and accepted, with the carried-over
// nutrients and the typed boxes "Hyväksy" checks.
#include "crops/MarjaMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "crops/Lippuvahti.h"
#include "crops/Lomakeluvut.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Kasvinsuojelu.h"
#include "state/GLOBAL.h"

namespace {

using crops::lomake::arvo;
using crops::lomake::korjaus;
using crops::lomake::kuvateksti;

// The crop's name as the plan stores it.
QString tallennettavaKasvi(const QString& kasvi)
{
    // The two strawberry names are stored with brackets in place of the comma, and other names are
    // cut to 25 characters. The stored name is not used to find the crop again: taytaLomake goes
    // by the list index.
    if (kasvi == "Mansikka, voimakas N")
        return "Mansikka (voimakas N)";
    if (kasvi == "Mansikka, niukka N")
        return "Mansikka (niukka N)";
    return kasvi.left(25);
}

} // namespace

// --- Carried-over nutrients ----------------------------------------------------------

void MarjaMalli::AsetaEdVuodenRavinteet(const LohkoTietue& lohko)
{
    // The boxes show the aid figures; the agronomic N and P ride along for the plan.
    asetaEdVuodenYmpRavinteet(lohko, edVuodenTag_);
}

// --- Reset -----------------------------------------------------------------------------

void MarjaMalli::nollaaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    NollaaTaydennyslannoite();
    // The corrections and the manure labels are reset before the crop is chosen, because the crop
    // change copies the aid figures over the hidden N and P and then sums the supply from what it
    // finds.
    luvut_.txtEdVuodenKorjaus = {korjaus(0), korjaus(0), korjaus(0)};
    edVuodenTag_ = {korjaus(0), korjaus(0)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(0), korjaus(0)};
    lantateksti();
    NaytaLannanRavinteet();
    // The crop change runs even when the list already stands at "-".
    ValitseKasvi(0);
    txtLajike_.clear();
    MarjaTietue& marja = tila.MarjaTietue;
    marja.txtMuistilappu.clear();
    marja.txtEuSeliteN.clear();
    marja.txtEuSeliteP.clear();
    NollaaNTarkennukset();
    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    miSiirtynytK = 0;
    chkSiirraKesaan_ = false;
}

void MarjaMalli::nollauksenJalkeen()
{
    // If the flag were left set, cmbKasvit_Click and LaskeMarjanTarpeet would return at once and
    // the new plan could not be worked out.
    mbKasviaVaihdetaan_ = false;
    FRMLaskeRavinnesaanti();
}

// --- Fill --------------------------------------------------------------------------------

void MarjaMalli::taytaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    // A copy, so that nothing the steps below do to the global record can alter the stored values
    // still to be read. The parcel record is only referred to.
    const MarjaTietue m = tila.MarjaTietue;
    const LohkoTietue& lohko = tila.LohkoTietue;

    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    LANNOITA::AsetaLannoitevalinnat(m.sallitutLan, tila.LannoiteTaulukko);
    // Unlike the reset's, the caption of a stored plan has no growing-parcel id.
    asetaOtsikko(tallennetunOtsikko("Marjat ja vihannekset"));
    // With the crop at "-" the area and soil choices below start no recalculation, because
    // laskeSummat needs a crop.
    ValitseKasvi(0);
    ValitseAlue(m.alue);
    ValitseMaalajiryhma(m.maalajiryhma);
    // The crop change empties the refinements, the seed, the grid and the fertiliser boxes.
    // Everything stored for these has to be filled in after this line, or it would be lost.
    ValitseKasvi(m.cmbKasvitIndeksi);

    const auto tarkennus = [](qint16 tyyppi, double analyysi, const QString& selite, qint16 n, qint16 euN) {
        // The type, aid kilograms and analysis set up the fields, then the stored kilograms and
        // explanation replace what that gave, so the refinement appears as it was saved.
        Tarkennuskentat t = NTarkennusMalli::AsetaTarkennuskentat(tyyppi, euN, analyysi);
        t.lblNtarkennus = QString::number(n);
        t.lblEuNtarkennus = QString::number(euN);
        t.lblNAnalyysinSelite = selite;
        return t;
    };
    tarkennus_[0] =
        tarkennus(m.iNTarkennuksenTyyppi, m.dNAnalyysi, m.sNAnalyysinSelite, m.iNtarkennusKg, m.iEuNtarkennusKg);
    tarkennus_[1] = tarkennus(m.iNTarkennuksenTyyppiKesa, m.dNAnalyysiKesa, m.sNAnalyysinSeliteKesa,
                              m.iNtarkennusKgKesa, m.iEuNtarkennusKgKesa);

    txtLajike_ = m.txtLajike;
    chkMarjanPerustaminen_ = m.bPerustettuMarja;
    // Set after the crop, whose change ticks both boxes when neither is on; a plan stored without
    // them would otherwise open with both ticked.
    asetaErikoisruudut({m.bPerunanLannoitteet, false, m.bPuutarhanLannoitteet});
    siemenkohta().Tayta(m.siemenenKaytto != 0, tila.SiemenTietue);

    edVuodenTag_ = {korjaus(m.txtEdVuodenKorjausN), korjaus(m.txtEdVuodenKorjausP)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(m.txtEdVuodenEuKorjausN), korjaus(m.txtEdVuodenEuKorjausP)};
    // N and P take the aid figures here as well; their agronomic values live on in edVuodenTag_,
    // from which keraaLomake stores them.
    luvut_.txtEdVuodenKorjaus = {luvut_.txtEdVuodenEuKorjaus[0], luvut_.txtEdVuodenEuKorjaus[1],
                                 korjaus(m.txtEdVuodenKorjausK)};
    miSiirtynytK = lohko.edVuodenK;

    // The manure N and P from the spreadings, the shown figures as stored.
    lantateksti();
    NaytaLannanRavinteet();
    // The record holds manure as positive figures and the labels show them negated, so a stored 30
    // appears as "-30".
    luvut_.lblLanta[2] = QString::number(-m.lantaK);
    luvut_.lblEuLanta = {QString::number(-m.lantaEuN), QString::number(-m.lantaEuP)};

    ruudut_.TaytaSolut(m);
    ruudut_.TaytaLannoitteet(m);
    miTaydennysKerralle = m.lan4Kerralle;

    // The limits and the supply are the stored figures, not a new calculation, so the plan opens
    // with the totals it was saved with.
    lblTarveYht_ = {QString::number(m.lblTarveYhtN), QString::number(m.lblTarveYhtP), QString::number(m.lblTarveYhtK)};
    luvut_.lblSaanti = {QString::number(m.lblSaantiYhtN), QString::number(m.lblSaantiYhtP),
                        QString::number(m.lblSaantiYhtK)};
    // The carry-over is stored with the opposite sign: a stored -6 comes back as a surplus of 6.
    // For N and P the aid figure fills both the plain and the aid field.
    luvut_.txtSeurVuodenK = korjaus(-m.txtSeurVuodenK);
    luvut_.txtSeurVuodenN = luvut_.lblSeurVuodenEuN = QString::number(-m.lblSeurVuodenEuN);
    luvut_.txtSeurVuodenP = luvut_.lblSeurVuodenEuP = korjaus(-m.lblSeurVuodenEuP);

    taytaMuistilappu(m.txtMuistilappu);
    taytaHivenet(m);
    asetaKasvinsuojelu(m.sKasvinsuojelu);
    // Has to follow the choice of crop, which clears the mark.
    AsetaKayttajanNPKtarve(m.bKayttajanNPKTarve);
}

// --- Accept and collect -------------------------------------------------------------------

void MarjaMalli::asetaEiLannoitetta(int k)
{
    Lippuvahti vahti(mbLannoiteruutujaAsetetaan_);
    // The tick means that the application is decided, not that it gets something: the text says
    // so, and the chosen fertiliser and its amount are set to 0. Without the tick hyvaksyLomake
    // would count it as undecided.
    ruudut_.lannoite[k] = true;
    ruudut_.lannoiteteksti[k] = crops::Kierrokset::EiLannoitetta + ".";
    GLOBAL::State& tila = GLOBAL::state();
    tila.ValitutLannoitteet[k] = 0;
    tila.ValitutLannoitemaarat[k] = 0;
}

bool MarjaMalli::hyvaksyLomake()
{
    bool puuttuu = false;
    for (int k = 0; k < 3; ++k) {
        // N, P and K are summed per application, so amounts of 0, 0 and 5 without a ticked box are
        // enough. The question comes once, however many applications lack a fertiliser.
        const double annettava = arvo(ruudut_.maara[k][0]) + arvo(ruudut_.maara[k][1]) + arvo(ruudut_.maara[k][2]);
        puuttuu = puuttuu || (annettava > 0 && !ruudut_.lannoite[k]);
    }
    // No would take the plan with the applications unfertilised: unanswered, the plan is not taken.
    if (puuttuu && crops::lomake::kysy(PuuttuvaLannoite, common::Buttons::YesNo, common::Answer::Yes)) {
        // The user is taken to the first tab to choose, and the refusal keeps the form open. No
        // box has been marked as unfertilised yet at this point.
        naytaValilehti(0);
        return false;
    }
    // Every application is shown: each one still undecided gets none.
    for (int k = 0; k < 3; ++k) {
        if (!ruudut_.lannoite[k])
            asetaEiLannoitetta(k);
    }
    return true;
}

QString MarjaMalli::lukukentanTeksti(int i) const
{
    // Fields 0 to 8 run through the grid row by row: field 5 is row 1, column 2, the K of the
    // second application.
    if (i <= int(Lukukentta::Kerta3K))
        return ruudut_.maara[i / 3][i % 3];
    // The remaining fields are moved by a fixed distance into Korjauskentta, counted from
    // EdVuodenK. Both enums must therefore keep these fields in the same order and with the same
    // gaps.
    return korjauskentanTeksti(Korjauskentta(i - int(Lukukentta::EdVuodenK) + int(Korjauskentta::EdVuodenK)));
}

QList<KasvilomakeMalli::Numerokentta> MarjaMalli::numerokentat() const
{
    QList<Numerokentta> kentat;
    // Fields 0 to 11 are consecutive; 12 and 13 have no place in Lukukentta, so SeurVuodenK,
    // number 14, is added separately.
    for (int i = 0; i <= int(Lukukentta::EdVuodenEuP); ++i)
        kentat << Numerokentta{i, crops::Kierrokset::kentanNimi(i), lukukentanTeksti(i),
                               crops::Kierrokset::kentanSaanto(i)};
    const int k = int(Lukukentta::SeurVuodenK);
    kentat << Numerokentta{k, crops::Kierrokset::kentanNimi(k), lukukentanTeksti(k),
                           crops::Kierrokset::kentanSaanto(k)};
    return kentat;
}

void MarjaMalli::keraaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    MarjaTietue& m = tila.MarjaTietue;
    Global2::VarmistaKasvinsuojelurivit(mcolKasvinsuojelurivit, tila.colKasvinsuojelurivit);

    // Writes through references straight into the plan record, so one routine serves the
    // separately named spring and summer fields.
    const auto tarkennus = [](const Tarkennuskentat& t, qint16& tyyppi, double& analyysi, QString& selite, qint16& n,
                              qint16& euN) {
        tyyppi = kuvateksti(t.lblTarkennuksenTyyppi);
        analyysi = arvo(t.lblAnalyysi);
        selite = t.lblNAnalyysinSelite;
        n = kuvateksti(t.lblNtarkennus);
        euN = kuvateksti(t.lblEuNtarkennus);
    };
    tarkennus(tarkennus_[0], m.iNTarkennuksenTyyppi, m.dNAnalyysi, m.sNAnalyysinSelite, m.iNtarkennusKg,
              m.iEuNtarkennusKg);
    tarkennus(tarkennus_[1], m.iNTarkennuksenTyyppiKesa, m.dNAnalyysiKesa, m.sNAnalyysinSeliteKesa, m.iNtarkennusKgKesa,
              m.iEuNtarkennusKgKesa);
    // The allowed fertilisers are stored as one text, which taytaLomake gives back to the
    // fertiliser table.
    m.sallitutLan = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    m.cmbKasvitIndeksi = cmbKasvit_;
    m.txtKasvinNimi = tallennettavaKasvi(kasvi());
    m.txtLajike = txtLajike_.left(25);
    m.bPerustettuMarja = chkMarjanPerustaminen_;
    m.bPuutarhanLannoitteet = chkErikoislannoite(3);
    m.bPerunanLannoitteet = chkErikoislannoite(1);
    m.alue = miAlue();
    m.maalajiryhma = miMaalajiryhma();
    keraaLannat(m.lannanKaytto, m.lblLanta, m.txtMuistilappu);
    m.siemenenKaytto = chkSiemen() ? 1 : 0;
    // Turns the sign back, so "-30" on the label is stored as 30. These five have to be set before
    // the fertilisers' share of the supply is worked out below.
    m.lantaN = qint16(-kuvateksti(luvut_.lblLanta[0]));
    m.lantaP = qint16(-kuvateksti(luvut_.lblLanta[1]));
    m.lantaK = qint16(-kuvateksti(luvut_.lblLanta[2]));
    m.lantaEuN = qint16(-kuvateksti(luvut_.lblEuLanta[0]));
    m.lantaEuP = qint16(-kuvateksti(luvut_.lblEuLanta[1]));

    ruudut_.KeraaSolut(m, &kokonaisluku);
    ruudut_.KeraaLannoitteet(m, miTaydennysKerralle);
    keraaHivenet(m);

    // The sign is turned here too, matching taytaLomake. Labels are read with kuvateksti and boxes
    // the user can type in with kokonaisluku, which is why K differs from N and P.
    m.txtSeurVuodenN = qint16(-kuvateksti(luvut_.txtSeurVuodenN));
    m.txtSeurVuodenP = qint16(-kuvateksti(luvut_.txtSeurVuodenP));
    m.txtSeurVuodenK = qint16(-kokonaisluku(luvut_.txtSeurVuodenK));
    m.lblSeurVuodenEuN = m.txtSeurVuodenN;
    m.lblSeurVuodenEuP = m.txtSeurVuodenP;
    // Taken from the tag because the plain N and P fields hold the aid figures after a crop change
    // or a fill; reading those would lose the agronomic corrections.
    m.txtEdVuodenKorjausN = kuvateksti(edVuodenTag_[0]);
    m.txtEdVuodenKorjausP = kuvateksti(edVuodenTag_[1]);
    m.txtEdVuodenKorjausK = kokonaisluku(luvut_.txtEdVuodenKorjaus[2]);
    m.txtEdVuodenEuKorjausN = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[0]);
    m.txtEdVuodenEuKorjausP = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[1]);

    m.lblSaantiYhtN = kuvateksti(luvut_.lblSaanti[0]);
    m.lblSaantiYhtP = kuvateksti(luvut_.lblSaanti[1]);
    m.lblSaantiYhtK = kuvateksti(luvut_.lblSaanti[2]);
    // The fertilisers' share is the supply less the manure: 120 in all with 30 from manure gives
    // 90.
    m.saantiLanN = qint16(m.lblSaantiYhtN - m.lantaN);
    m.saantiLanP = qint16(m.lblSaantiYhtP - m.lantaP);
    m.saantiLanK = qint16(m.lblSaantiYhtK - m.lantaK);
    m.lblTarveYhtN = kuvateksti(lblTarveYht_[0]);
    m.lblTarveYhtP = kuvateksti(lblTarveYht_[1]);
    m.lblTarveYhtK = kuvateksti(lblTarveYht_[2]);

    // Appended, so that the text already in the field after keraaLannat was handed it stays in
    // front of the form's own notes.
    m.txtMuistilappu += msMuistilappu();
    m.sKasvinsuojelu = lblKasvinsuojelu();
    m.bKayttajanNPKTarve = mbKayttajanNPKTarve_;
    MuodostaPerustelut();
}
