// The other-crops form reset for a new plan, filled from a stored plan,
// checked at "Hyväksy" and collected back into the plan record.
#include "crops/MuutMalli.h"

#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "crops/Lomakeluvut.h"
#include "crops/Suunnitelmanakymat.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Kasvinsuojelu.h"
#include "state/GLOBAL.h"

namespace {

using crops::lomake::arvo;
using crops::lomake::korjaus;
using crops::lomake::kuvateksti;
using crops::lomake::luku;

// Fallows and nature-management fields are accepted without a fertiliser, unasked.
const QStringList IlmanLannoitetta{
    "Kesanto",          "Hoidettu viljelemätön pelto", "Viherlannoitusnurmi", "Luonnonhoitopelto",
    "LHP, nurmikasvit", "LHP, niittykasvit",           "LHP, maisema",        "LHP, riista"};

// A stored plan's fertiliser caption: "name, kg/ha kg/ha".
// The catalogue's name by the stored position; the stored name, cut to its column, when that is gone.
QString tallennettuLannoite(qint16 indeksi, const QString& nimi, float kgHa)
{
    return Suunnitelmanakymat::lannoitteenNimi(indeksi, nimi, GLOBAL::state().LannoiteTaulukko) + "," +
           common::Str(kgHa) + " kg/ha";
}

} // namespace

// --- Reset ---------------------------------------------------------------------------------

void MuutMalli::nollaaLomake()
{
    // Forgets the fertilisers of the plan shown before. Otherwise keraaKadonneet could write them
    // back into the new plan's record.
    tallennetut_.reset();
    MuutTietue& muut = GLOBAL::state().MuutTietue;
    muut.txtEuSeliteN.clear();
    muut.txtEuSeliteP.clear();
    muut.txtMuistilappu.clear();
}

void MuutMalli::nollauksenJalkeen()
{
    // Through the crop's click even when the list stands at "-": the last
    // plan's crop-dependent controls go.
    kasviList_ = -1;
    // The fixed values below come after the crop's click, so whatever the click leaves in these
    // fields is overwritten.
    ValitseKasvi(0);
    // Option 0 and the text "35" belong together; taytaLomake pairs them the same way for a stored
    // yield below 40.
    optPerunanSatotaso_ = 0;
    txtSatotaso_ = "35";
    if (msSuunnittelutapa == "Tarkennettu")
        chkYmpP_ = false;
    luvut_.txtSumma = {"0", "0", "0"};
    luvut_.lblSaanti = {"0", "0", "0"};
    luvut_.lblEuSumma = {"0", "0"};
    luvut_.lblEusaanti = {"0", "0"};
    luvut_.txtSeurVuodenN = luvut_.txtSeurVuodenP = "0";
    luvut_.txtSeurVuodenK = korjaus(0);
    luvut_.lblSeurVuodenEuN = luvut_.lblSeurVuodenEuP = "0";
}

// --- Fill ----------------------------------------------------------------------------------

void MuutMalli::taytaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    // A copy, not a reference: the calls below work on shared state, and the fill must go on
    // reading the stored values even if one of them writes to the record.
    const MuutTietue m = tila.MuutTietue;
    if (chkSiirtyvaKonNolla())
        AsetaKNolla(false);
    // Through "-" first, so that the stored crop is always a change and runs in full.
    ValitseKasvi(0);

    // Area and soil group go in before the crop, so that the crop's click already runs with the
    // stored ones.
    ValitseAlue(m.alue);
    ValitseMaalajiryhma(m.maalajiryhma);
    ValitseKasvi(m.lstKasvi);
    // A 40 t potato is looked up again: the crop's click used the option it found.
    ValitsePerunanSatotaso(m.optPerunanSatotaso < 40 ? 0 : 1);
    // The record holds tonnes, not the option's number. A stored 35 gives option 0 and "35", a
    // stored 40 gives option 1 and "40", and 45 gives option 1 with "45" in the field.
    txtSatotaso_ = m.optPerunanSatotaso < 40 ? QString("35") : QString::number(m.optPerunanSatotaso);
    asetaOtsikko(lohkonOtsikko());
    LANNOITA::AsetaLannoitevalinnat(m.sallitutLannoitteet, tila.LannoiteTaulukko);
    luvut_.txtEdVuodenKorjaus = {korjaus(m.txtEdVuodenKorjausN), korjaus(m.txtEdVuodenKorjausP),
                                 korjaus(m.txtEdVuodenKorjausK)};
    luvut_.txtEdVuodenEuKorjaus = {korjaus(m.txtEdVuodenEuKorjausN), korjaus(m.txtEdVuodenEuKorjausP)};
    // Taken from the field parcel's record, not from the plan's.
    miSiirtynytK = tila.LohkoTietue.edVuodenK;
    luvut_.txtVapaa = {QString::number(m.txtVapaaN), QString::number(m.txtVapaaP), QString::number(m.txtVapaaK)};
    luvut_.txtEuVapaa = {QString::number(m.txtEuVapaaN), QString::number(m.txtEuVapaaP)};
    txtKasvilaji_ = m.txtKasvilaji.left(NimenPituus);
    ValitseEsikasvi(m.lstEsikasvi);

    taytaTarkennus(m);
    taytaPeltotase(m);
    chkYmpP_ = m.chkYmpP != 0;
    // Called only when the stored choice differs from the present one, so an unchanged box does
    // not run its handling again.
    if (chkVaihdaYmp() != (m.chkVaihdaYmp != 0))
        AsetaVaihdaYmp(m.chkVaihdaYmp != 0);
    // The code's digits, each truncated toward zero: -1 is the potato box alone.
    const qint16 koodi = m.chkErikoislannoite;
    // With boxes 1 and 3 stored as -101, -101 % 10 is -1, so box 1 is set. Then -101 % 100 is -1
    // and divided by 10 gives 0, so box 2 is clear. Last, -101 / 100 gives -1, so box 3 is set.
    // The tests are against 0 because the digits come out negative.
    AsetaErikoislannoite(1, koodi % 10 != 0);
    AsetaErikoislannoite(2, (koodi % 100) / 10 != 0);
    AsetaErikoislannoite(3, (koodi % 1000) / 100 != 0);

    lantateksti();
    // The form shows manure with the opposite sign to the record: a stored 30 becomes "-30" here,
    // and keraaLomake turns it back to 30. The two places must change together.
    luvut_.lblLanta = {QString::number(-m.lblLantaN), QString::number(-m.lblLantaP), QString::number(-m.lblLantaK)};
    luvut_.lblEuLanta = {QString::number(-m.lblEuLantaN), QString::number(-m.lblEuLantaP)};
    // Next year's corrections are turned in the same way, and turned back in keraaLomake.
    luvut_.txtSeurVuodenN = QString::number(-m.txtSeurVuodenN);
    luvut_.txtSeurVuodenP = korjaus(-m.txtSeurVuodenP);
    luvut_.txtSeurVuodenK = korjaus(-m.txtSeurVuodenK);
    luvut_.lblSeurVuodenEuN = QString::number(-m.lblSeurVuodenEuN);
    luvut_.lblSeurVuodenEuP = korjaus(-m.lblSeurVuodenEuP);
    // What manure leaves of the aid's need: a need of 100 with 30 from manure shows 70.
    luvut_.lblEuSumma = {QString::number(m.tarveEuN - m.lblEuLantaN), QString::number(m.tarveEuP - m.lblEuLantaP)};
    // The needs are the stored ones, put in after the crop, soil and correction calls above, so
    // that keraaLomake saves the same figures if nothing changes them later.
    tarpeet_ = {m.tarveN, m.tarveP, m.tarveK, m.tarveEuN, m.tarveEuP};
    MuutaSumma(0, QString::number(m.txtSummaN));
    MuutaSumma(1, QString::number(m.txtSummaP));
    MuutaSumma(2, QString::number(m.txtSummaK));
    taytaLannoitteet(m);
    siemenkohta().Tayta(m.siemenenKaytto != 0, tila.SiemenTietue);
    taytaMuistilappu(m.txtMuistilappu);
    taytaHivenet(m);
    asetaKasvinsuojelu(m.sKasvinsuojelu);

    // Counted once the stored sums, fertilisers and seed are in place.
    laskeSaanti();
    if (versio5()) {
        // The exception is first set up with the phosphorus limit on show, because its
        // availability and caption are asked for on the next line. The tick itself comes from the
        // record.
        AsetaLannanPPoikkeus(arvo(luvut_.lblEuKasvilaji[1]));
        asetaPoikkeus(m.bLannan15kgP, m.bLannan15kgP, poikkeusKaytettavissa(), poikkeuksenOtsikko());
    }
}

void MuutMalli::taytaLannoitteet(const MuutTietue& m)
{
    // Remembers both places as stored: position, amount and name. If the catalogue no longer holds
    // a fertiliser, keraaKadonneet uses these to keep the plan's data at the next save.
    tallennetut_ = crops::TallennetutLannoitteet{{m.lanInd, m.lan2Ind}, {m.lanKg, m.lan2Kg}, {m.lanNimi, m.lan2Nimi}};
    // The supply of both places together, as keraaLannoitteet sums it, kept for the same purpose.
    tallennettuSaanti_ = {m.saantiLanN, m.saantiLanP, m.saantiLanK};
    asetaPaikka(0, m.lanInd, m.lanKg);
    asetaPaikka(1, m.lan2Ind, m.lan2Kg);
    asetaLannoiteruudut(m.chkLannoite != 0, m.chk2Lannoite != 0);
    QString toinen;
    // Position 0 means no fertiliser. The second place then tells so only if its box was ticked,
    // and otherwise stays blank; the first place shows a text in either case.
    if (m.lan2Ind != 0)
        toinen = tallennettuLannoite(m.lan2Ind, m.lan2Nimi, m.lan2Kg);
    else if (m.chk2Lannoite != 0)
        toinen = "Ei väkilannoitteita";
    asetaLannoitetekstit(m.lanInd != 0 ? tallennettuLannoite(m.lanInd, m.lanNimi, m.lanKg) : EiVakilannoitetta, toinen);
}

// --- Accept --------------------------------------------------------------------------------

QString MuutMalli::kentanNimi(Lukukentta kentta)
{
    // The names stand in the order of Lukukentta, whose value is used as the index. Fields from
    // EdVuodenN on are named by the shared correction fields.
    static const QStringList nimet{
        "Oma tarve N",
        "Oma tarve P",
        "Oma tarve K",
        "Oma tarve ymp. N",
        "Oma tarve ymp. P",
        "Annettava lannoitteessa N",
        "Annettava lannoitteessa P",
        "Annettava lannoitteessa K",
    };
    if (kentta < Lukukentta::EdVuodenN)
        return nimet.value(int(kentta));
    return korjauskentanNimi(Korjauskentta(int(kentta) - int(Lukukentta::EdVuodenN)));
}

QString MuutMalli::lukukentanTeksti(Lukukentta kentta) const
{
    // The tests go upwards through the enum, so each one needs only its group's last field, and
    // subtracting the group's first field gives the index. The phosphorus sum thus reads
    // txtSumma[1]. A new field must be placed inside its group, here and in kentanSaanto alike.
    const int i = int(kentta);
    if (kentta <= Lukukentta::VapaaK)
        return luvut_.txtVapaa.at(i);
    if (kentta <= Lukukentta::EuVapaaP)
        return luvut_.txtEuVapaa.at(i - int(Lukukentta::EuVapaaN));
    if (kentta <= Lukukentta::SummaK)
        return luvut_.txtSumma.at(i - int(Lukukentta::SummaN));
    return korjauskentanTeksti(Korjauskentta(i - int(Lukukentta::EdVuodenN)));
}

QList<KasvilomakeMalli::Numerokentta> MuutMalli::numerokentat() const
{
    QList<Numerokentta> kentat;
    // Visits each value from 0 to SeurVuodenK, so the enum must have no gaps and SeurVuodenK must
    // stay last.
    for (int i = 0; i <= int(Lukukentta::SeurVuodenK); ++i) {
        const auto kentta = Lukukentta(i);
        kentat << Numerokentta{i, kentanNimi(kentta), lukukentanTeksti(kentta), kentanSaanto(kentta)};
    }
    return kentat;
}

std::optional<common::Syottosaanto> MuutMalli::kentanSaanto(Lukukentta kentta)
{
    const int i = int(kentta);
    // The rule is chosen by nutrient, 0 for N, 1 for P and 2 for K. The three groups therefore
    // share the same rules, and the aid's own needs use just the first two.
    if (kentta <= Lukukentta::VapaaK)
        return LANNOITA::MaaranSaanto(i);
    if (kentta <= Lukukentta::EuVapaaP)
        return LANNOITA::MaaranSaanto(i - int(Lukukentta::EuVapaaN));
    if (kentta <= Lukukentta::SummaK)
        return LANNOITA::MaaranSaanto(i - int(Lukukentta::SummaN));
    return korjauskentanSaanto(Korjauskentta(i - int(Lukukentta::EdVuodenN)));
}

bool MuutMalli::hyvaksyLomake()
{
    // A name of spaces alone counts as empty. The form then stays open on its first tab, and the
    // name field is marked as the target only if it can be edited.
    if (txtKasvilaji_.trimmed().isEmpty()) {
        common::show(EiNimea, common::Icon::Warning);
        nimenKohde_ = txtKasvilajiKaytossa_;
        naytaValilehti(0);
        return false;
    }
    // A fertiliser already chosen for such a crop is left alone; without one, the choice of no
    // fertiliser is recorded on the user's behalf.
    if (IlmanLannoitetta.contains(kasvi()) && !chkLannoite())
        AsetaEiVakilannoitetta();
    return true;
}

// --- Collect -------------------------------------------------------------------------------

void MuutMalli::keraaLomake()
{
    GLOBAL::State& tila = GLOBAL::state();
    MuutTietue& m = tila.MuutTietue;
    Global2::VarmistaKasvinsuojelurivit(mcolKasvinsuojelurivit, tila.colKasvinsuojelurivit);
    m.sallitutLannoitteet = LANNOITA::MuodostaLannoitevalintajono(tila.LannoiteTaulukko);
    keraaLannoitteet(m);
    keraaHivenet(m);
    keraaLannat(m.lannanKaytto, m.lblLanta, m.txtMuistilappu);
    // Back to the record's sign, the reverse of the fill: "-30" on the label is stored as 30.
    m.lblLantaN = qint16(-kuvateksti(luvut_.lblLanta[0]));
    m.lblLantaP = qint16(-kuvateksti(luvut_.lblLanta[1]));
    m.lblLantaK = qint16(-kuvateksti(luvut_.lblLanta[2]));
    m.lblEuLantaN = qint16(-kuvateksti(luvut_.lblEuLanta[0]));
    m.lblEuLantaP = qint16(-kuvateksti(luvut_.lblEuLanta[1]));
    m.alue = miAlue();
    m.maalajiryhma = miMaalajiryhma();

    m.lstKasvi = kasviList_;
    m.txtKasvilaji = txtKasvilaji_.left(NimenPituus);
    m.lstEsikasvi = esikasvi_;
    // A position outside the list is stored as "-", and the name is cut to 25 characters.
    m.txtEsikasvi = tila.Esikasvit.value(esikasvi_, "-").left(25);
    // Stores the tonnes in the text field, whatever the crop, and not the option's number; the
    // caption on the next line is filled for potatoes alone.
    m.optPerunanSatotaso = kokonaisluku(txtSatotaso_);
    m.captPerunanSatotaso = kasvinLaji() == crops::muut::Kasvilaji::Peruna ? txtSatotaso_ + " t/ha" : QString();
    m.chkYmpP = chkYmpP_ ? 1 : 0;
    m.chkVaihdaYmp = chkVaihdaYmp() ? 1 : 0;
    m.txtVapaaN = kokonaisluku(luvut_.txtVapaa[0]);
    m.txtVapaaP = kokonaisluku(luvut_.txtVapaa[1]);
    m.txtVapaaK = kokonaisluku(luvut_.txtVapaa[2]);
    m.txtEuVapaaN = kokonaisluku(luvut_.txtEuVapaa[0]);
    m.txtEuVapaaP = kokonaisluku(luvut_.txtEuVapaa[1]);
    // One decimal digit per box with a minus in front: boxes 1 and 3 give -(1 + 100) = -101, which
    // taytaLomake takes apart again.
    m.chkErikoislannoite = qint16(
        -((chkErikoislannoite(1) ? 1 : 0) + (chkErikoislannoite(2) ? 10 : 0) + (chkErikoislannoite(3) ? 100 : 0)));
    m.siemenenKaytto = chkSiemen() ? 1 : 0;

    m.txtSeurVuodenN = qint16(-kokonaisluku(luvut_.txtSeurVuodenN));
    m.txtSeurVuodenP = qint16(-kokonaisluku(luvut_.txtSeurVuodenP));
    m.txtSeurVuodenK = qint16(-kokonaisluku(luvut_.txtSeurVuodenK));
    m.lblSeurVuodenEuN = qint16(-kuvateksti(luvut_.lblSeurVuodenEuN));
    m.lblSeurVuodenEuP = qint16(-kuvateksti(luvut_.lblSeurVuodenEuP));
    m.txtEdVuodenKorjausN = kokonaisluku(luvut_.txtEdVuodenKorjaus[0]);
    m.txtEdVuodenKorjausP = kokonaisluku(luvut_.txtEdVuodenKorjaus[1]);
    m.txtEdVuodenKorjausK = kokonaisluku(luvut_.txtEdVuodenKorjaus[2]);
    m.txtEdVuodenEuKorjausN = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[0]);
    m.txtEdVuodenEuKorjausP = kokonaisluku(luvut_.txtEdVuodenEuKorjaus[1]);
    m.tarveN = tarpeet_.N;
    m.tarveP = tarpeet_.P;
    m.tarveK = tarpeet_.K;
    m.tarveEuN = tarpeet_.EuN;
    m.tarveEuP = tarpeet_.EuP;
    m.txtSummaN = kokonaisluku(luvut_.txtSumma[0]);
    m.txtSummaP = kokonaisluku(luvut_.txtSumma[1]);
    m.txtSummaK = kokonaisluku(luvut_.txtSumma[2]);
    // Added to the end, not assigned: keraaLannat was handed the same string above, and what it
    // holds by now stays in front.
    m.txtMuistilappu += msMuistilappu();
    m.sKasvinsuojelu = lblKasvinsuojelu().left(160);
    m.bLannan15kgP = mbLannan15kgPKaytossa();
    keraaTarkennus(m);
    keraaPeltotase(m);
    // The explanations are built from the form's own fields rather than from the record being
    // filled.
    const crops::muut::YmpSelitteet s = LaskeMuutPerustelut();
    m.txtEuSeliteN = s.txtEuSeliteN;
    m.txtEuSeliteP = s.txtEuSeliteP;
}

void MuutMalli::keraaLannoitteet(MuutTietue& m) const
{
    const GLOBAL::State& tila = GLOBAL::state();
    m.chkLannoite = chkLannoite() ? 1 : 0;
    m.chk2Lannoite = chk2Lannoite() ? 1 : 0;
    m.lanInd = tila.ValitutLannoitteet[0];
    m.lanKg = tila.ValitutLannoitemaarat[0];
    m.lan2Ind = tila.ValitutLannoitteet[1];
    m.lan2Kg = tila.ValitutLannoitemaarat[1];
    // Zeroed first, because each place below adds its share.
    m.saantiLanN = m.saantiLanP = m.saantiLanK = 0;
    // Nutrient brought in kg/ha from a content in per cent, rounded to the nearest whole: 20 % of
    // 333 kg is 66.6, and 66.6 + 0.5 cut to a whole number gives 67. Each place is rounded before
    // the two are added.
    const auto tuo = [](float pitoisuus, float kgHa) {
        return qint16(common::Int(double(pitoisuus) / 100 * double(kgHa) + 0.5));
    };
    // Does two things: adds the place's supply to the record and returns the name to store, cut to
    // 30 characters. A position that is no fertiliser adds nothing and gives an empty name.
    const auto paikka = [&](qint16 lannoite, float kgHa) -> QString {
        if (!onkoLannoite(lannoite))
            return {};
        const LannoiteTietue& l = tila.LannoiteTaulukko[lannoite];
        m.saantiLanN = qint16(m.saantiLanN + tuo(l.n, kgHa));
        m.saantiLanP = qint16(m.saantiLanP + tuo(l.p, kgHa));
        m.saantiLanK = qint16(m.saantiLanK + tuo(l.k, kgHa));
        return (l.nimi.trimmed() + "  " + l.NPK.trimmed()).left(30);
    };
    m.lanNimi = paikka(m.lanInd, m.lanKg);
    m.lan2Nimi = paikka(m.lan2Ind, m.lan2Kg);
    // Runs before the empty name is replaced, so that a fertiliser gone from the catalogue first
    // gets its stored name back. "Ei lannoitetta" is then left for a first place that still has no
    // name.
    keraaKadonneet(m);
    if (m.lanNimi.isEmpty())
        m.lanNimi = "Ei lannoitetta";
}

std::optional<QString> MuutMalli::kadonneenLannoitteenNimi(int paikka) const
{
    const GLOBAL::State& tila = GLOBAL::state();
    if (paikka < 0 || paikka > 1)
        return std::nullopt;
    return crops::kadonneenNimi(tallennetut_, paikka, tila.ValitutLannoitteet[std::size_t(paikka)],
                                tila.LannoiteTaulukko.size());
}

void MuutMalli::muistaMallinKadonnutLannoite(int paikka, qint16 lannoite, const QString& nimi)
{
    crops::muistaMallista(tallennetut_, paikka, lannoite, nimi);
}

void MuutMalli::keraaKadonneet(MuutTietue& m) const
{
    // Nothing is changed for a plan that was not filled from a record, or when no lost fertiliser
    // was put back.
    if (!tallennetut_ ||
        !tallennetut_->palautaKadonneet({m.lanInd, m.lan2Ind}, {m.lanKg, m.lan2Kg}, {&m.lanNimi, &m.lan2Nimi},
                                        GLOBAL::state().LannoiteTaulukko.size()))
        return;
    // All three supplies are replaced, not just the lost fertiliser's share, since its contents
    // can no longer be read from the catalogue.
    m.saantiLanN = tallennettuSaanti_[0];
    m.saantiLanP = tallennettuSaanti_[1];
    m.saantiLanK = tallennettuSaanti_[2];
}

// --- Justification -------------------------------------------------------------------------

crops::muut::YmpSelitteet MuutMalli::LaskeMuutPerustelut() const
{
    const GLOBAL::State& tila = GLOBAL::state();
    crops::muut::YmpSelitepohja p;
    p.kasvi = kasvi();
    p.kasvilaji = txtKasvilaji_;
    p.vahennetty = mbKaytaVahennettyaLannoitusta;
    p.poikkeus = mbLannan15kgPKaytossa();
    p.poikkeuksenOtsikko = poikkeuksenOtsikko();
    p.lblEuLantaP = luvut_.lblEuLanta[1];
    p.alue = miAlue();
    p.maalajiryhma = miMaalajiryhma();
    // Here the option's number, 0 or 1, is passed on, unlike the tonnes kept in the record.
    p.optPerunanSatotaso = optPerunanSatotaso_;
    p.lblEuKasvilaji = luvut_.lblEuKasvilaji;
    p.txtEuVapaa = luvut_.txtEuVapaa;
    p.txtEdVuodenEuKorjaus = luvut_.txtEdVuodenEuKorjaus;
    p.tarkennuksenTyyppi = kuvateksti(tarkennus_[0].lblTarkennuksenTyyppi);
    p.lblEuNtarkennus = tarkennus_[0].lblEuNtarkennus;
    // Of the field balance values, positions 1 and 3 are the aid's nitrogen and phosphorus.
    p.lblPeltotaseEuN = peltotase_[1];
    p.lblPeltotaseEuP = peltotase_[3];
    p.tarveEuN = tarpeet_.EuN;
    p.tarveEuP = tarpeet_.EuP;
    p.lblSeurVuodenEuN = luvut_.lblSeurVuodenEuN;
    p.lblSeurVuodenEuP = luvut_.lblSeurVuodenEuP;
    p.naytteet = naytteet();
    p.pLuokka = tila.LohkoTietue.p;
    return crops::muut::LaskeMuutPerustelut(p);
}

// Builds the texts afresh from the form's present state without writing to the record; nitrogen
// comes first in the pair.
std::pair<QString, QString> MuutMalli::perustelut()
{
    const crops::muut::YmpSelitteet s = LaskeMuutPerustelut();
    return {s.txtEuSeliteN, s.txtEuSeliteP};
}
