#include "crops/KasvinsuojeluMalli.h"
#include "crops/MarjasuunnitelmanNakyma.h"
#include "crops/MuidensuunnitelmanNakyma.h"
#include "crops/NurmisuunnitelmanNakyma.h"
#include "crops/ViljasuunnitelmanNakyma.h"
#include "platform/report/TextRendering.h"
#include "printing/Lomakkeidensuunnitelmat.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

using platform::report::ReportModel;

// The caption of the carry-over, as the views have it.
const QString Siirtyva = "Siirtyvä N, P-, K-tase";

// The crop-plan printouts over plans stored as the forms store them, read
// beside what the plan's read-only view shows of the same plan.
class SuunnitelmanLuvutTest : public printing_tests::Lomakkeidensuunnitelmat {
protected:
    ReportModel tuloste(const QString& tiedosto, const QString& kaava = {}) const
    {
        return raportti(tiedosto, kaava).prepare();
    }

    // The printed row whose first cell is the caption; none when there is none.
    static QStringList rivi(const ReportModel& malli, const QString& otsikko)
    {
        for (const QStringList& r : malli.rows)
            if (!r.isEmpty() && r.first() == otsikko)
                return r;
        return {};
    }

    // The rows of the parcel of that name, from its header to the next parcel's.
    static ReportModel lohko(const ReportModel& malli, const QString& nimi)
    {
        ReportModel osa;
        bool lohkolla = false;
        for (qsizetype i = 0; i < malli.rows.size(); ++i) {
            if (malli.kind(i) == platform::report::RowKind::GroupHeader)
                lohkolla = malli.rows[i].value(0).contains(" " + nimi + ";");
            else if (lohkolla)
                osa.rows << malli.rows[i];
        }
        EXPECT_FALSE(osa.rows.isEmpty()) << nimi.toStdString();
        return osa;
    }

    // The crop-protection rows print as the crop-protection dialog lists them.
    static void suojauksetKuinListassa(const ReportModel& malli, const Kasvinsuojelurivit& rivit)
    {
        KasvinsuojeluMalli lista;
        lista.Aloita("", rivit, "", {});
        ASSERT_FALSE(lista.lista().isEmpty());
        for (const KasvinsuojeluMalli::Listarivi& r : lista.lista()) {
            const bool painettu = std::any_of(malli.rows.begin(), malli.rows.end(), [&](const QStringList& p) {
                return p.value(1) == r.nimi && p.value(2) == r.maara;
            });
            EXPECT_TRUE(painettu) << r.nimi.toStdString() << " " << r.maara.toStdString();
        }
    }
};

TEST_F(SuunnitelmanLuvutTest, EachGroupsPrintoutMatchesItsReviewedCopy)
{
    const std::pair<const char*, const char*> ryhmat[] = {
        {"viljat", "VILJA"}, {"nurmet", "NURMI"}, {"muut", "MUUT"}, {"marjat", "MARJA"}};
    for (const auto& [sana, taulu] : ryhmat) {
        const QString nimi = QString("suunnitelma_%1_a10").arg(sana);
        testing_support::expectGolden(
            nimi + "_lomakkeelta.txt",
            platform::report::renderText(tuloste(nimi + ".rpt", QString("mLappu={%1.txtMuistilappu}").arg(taulu))));
    }
}

// A winter cereal: the N of autumn under N and the spring's under "Kevät-N",
// the supply with the manure, the carry-over with the view's sign, the
// fertilisers named and captioned as the view names and captions them.
TEST_F(SuunnitelmanLuvutTest, TheCerealFiguresAreTheViews)
{
    const Luettu l = lue("1");
    const ViljasuunnitelmanNakyma::Tekstit t = ViljasuunnitelmanNakyma::NaytaViljasuunnitelma(
        l.vilja, l.siemen, l.lohko, state().Viljakasvit, state().Esikasvit, lannoitteet);
    ASSERT_TRUE(t.kevatNNakyvissa);
    const ReportModel m = tuloste("suunnitelma_viljat_a10.rpt");
    EXPECT_EQ(rivi(m, ""), QStringList({"", "", "N kg/ha", "P kg/ha", "K kg/ha", "Kevät-N"}));
    EXPECT_EQ(rivi(m, "Tarve"), QStringList({"Tarve", "", t.lblTarve[0], t.lblTarve[1], t.lblTarve[2], t.lblTarve[3]}));
    EXPECT_EQ(rivi(m, "Saanti"),
              QStringList({"Saanti", "", t.lblSaanti[0], t.lblSaanti[1], t.lblSaanti[2], t.lblSaanti[3]}));
    EXPECT_EQ(rivi(m, "Saanti"), QStringList({"Saanti", "", "36", "24", "60", "107"})) << "manure counted in";
    EXPECT_EQ(rivi(m, Siirtyva),
              QStringList({Siirtyva, "", t.lblSeurVuodelle[0], t.lblSeurVuodelle[1], t.lblSeurVuodelle[2]}));
    EXPECT_EQ(rivi(m, Siirtyva), QStringList({Siirtyva, "", "0", "+10", "-4"}));
    // The crop, previous crop and manure as the view writes them.
    EXPECT_EQ(rivi(m, "Viljelykasvi:").value(1), t.lblKasvi);
    EXPECT_EQ(rivi(m, "Esikasvi:").value(1), t.lblEsikasvi);
    EXPECT_EQ(rivi(m, "Lannan käyttö: " + t.lblLanta), QStringList{"Lannan käyttö: " + t.lblLanta});
    EXPECT_TRUE(t.lblLanta.endsWith(" +muistilappu.")) << t.lblLanta.toStdString();
    EXPECT_EQ(rivi(m, "ymp. raja"),
              QStringList({"ymp. raja", "", t.lblEuTarve[0], t.lblEuTarve[1], "", t.lblEuTarve[2]}));
    EXPECT_EQ(rivi(m, "ymp.laskelma"),
              QStringList({"ymp.laskelma", "", t.lblEusaanti[0], t.lblEusaanti[1], "", t.lblEusaanti[2]}));

    const QStringList syys = rivi(m, "Lannoite 1.");
    EXPECT_TRUE(t.lblLannoite1.startsWith(syys.value(1) + ", ")) << syys.join('|').toStdString();
    EXPECT_EQ(syys.value(1), "Monoammoniumfosfaatti 12-52-0 12-23-0") << "the catalogue's name, not the 30 stored";
    EXPECT_EQ(t.lblSyysOtsikko, "Kevätlannoite:");
    const QStringList kevat = rivi(m, t.lblSyysOtsikko);
    EXPECT_TRUE(t.lblLannoite2.startsWith(kevat.value(1) + ", ")) << kevat.join('|').toStdString();
    EXPECT_TRUE(rivi(m, "Syysl.").isEmpty());
    suojauksetKuinListassa(m, l.kasvinsuojelu);
}

// A grass ley of two cuts: neither the third cut's leftover need nor its
// leftover fertiliser prints; the supplementary fertiliser tells its application.
TEST_F(SuunnitelmanLuvutTest, TheGrassFiguresAreTheViewsAndOnlyItsCuts)
{
    const Luettu l = lue("2");
    const NurmisuunnitelmanNakyma::Tekstit t =
        NurmisuunnitelmanNakyma::NaytaNurmisuunnitelma(l.nurmi, l.siemen, l.lohko, lannoitteet);
    ASSERT_TRUE(t.lblTuotantomuoto.endsWith(" 2 korjuukertaa")) << t.lblTuotantomuoto.toStdString();
    const ReportModel m = tuloste("suunnitelma_nurmet_a10.rpt");
    EXPECT_EQ(rivi(m, "Tarve"), QStringList({"Tarve", "", t.lblTarve[0], t.lblTarve[1], t.lblTarve[2]}));
    EXPECT_EQ(rivi(m, "Saanti"), QStringList({"Saanti", "", t.lblSaanti[0], t.lblSaanti[1], t.lblSaanti[2]}));
    EXPECT_EQ(rivi(m, Siirtyva),
              QStringList({Siirtyva, "", t.lblSeurVuodelle[0], t.lblSeurVuodelle[1], t.lblSeurVuodelle[2]}));
    EXPECT_EQ(rivi(m, "ymp. raja"), QStringList({"ymp. raja", "", t.lblEuTarve[0], t.lblEuTarve[1]}));
    EXPECT_EQ(rivi(m, "Tuotantomuoto:"), QStringList({"Tuotantomuoto:", t.lblTuotantomuoto}));

    EXPECT_FALSE(rivi(m, "2. niitto").isEmpty());
    EXPECT_TRUE(rivi(m, "3. niitto").isEmpty());
    for (const auto& [otsikko, nakyma] :
         {std::pair{"1. lannoituskerta:", t.lblLannoite1}, std::pair{"2. lannoituskerta:", t.lblLannoite2},
          std::pair{"Täydennyslan.", t.lblTaydennyslannoite}}) {
        const QStringList r = rivi(m, otsikko);
        EXPECT_TRUE(!r.value(1).isEmpty() && nakyma.startsWith(r.value(1)))
            << otsikko << ": " << r.join('|').toStdString();
    }
    EXPECT_EQ(t.lblLannoite3, "-");
    EXPECT_TRUE(rivi(m, "3. lannoituskerta:").isEmpty());
    EXPECT_TRUE(rivi(m, "Täydennyslan.").value(1).startsWith("2:lle "));
    suojauksetKuinListassa(m, l.kasvinsuojelu);

    // The other printouts of the group leave the third application out too.
    const QString lyhyt = platform::report::renderText(tuloste("lyhyt_nurmet_a10.rpt"));
    EXPECT_FALSE(lyhyt.contains("Urea")) << lyhyt.toStdString();
    const QString kolmas = platform::report::renderText(tuloste("lannoitteet_kerralta_nurmet_a10.rpt", "lanKerta=3"));
    EXPECT_FALSE(kolmas.contains("Heinämaa")) << kolmas.toStdString();
    const QString toinen = platform::report::renderText(tuloste("lannoitteet_kerralta_nurmet_a10.rpt", "lanKerta=2"));
    EXPECT_TRUE(toinen.contains("Ammoniumsulfaatti 21 21-0-0")) << toinen.toStdString();
}

// A table potato: the carry-over the form shows as +0 -9 +2 prints so, the
// supply with the manure; a fertiliser gone from the catalogue keeps its stored name.
TEST_F(SuunnitelmanLuvutTest, TheOtherCropFiguresAreTheViews)
{
    const Luettu l = lue("3");
    const MuidensuunnitelmanNakyma::Tekstit t =
        MuidensuunnitelmanNakyma::NaytaMuidensuunnitelma(l.muut, l.siemen, l.lohko, lannoitteet);
    const ReportModel m = tuloste("suunnitelma_muut_a10.rpt");
    EXPECT_EQ(rivi(m, "Tarve"), QStringList({"Tarve", "", t.lblTarve[0], t.lblTarve[1], t.lblTarve[2]}));
    EXPECT_EQ(rivi(m, "Saanti"), QStringList({"Saanti", "", t.lblSaanti[0], t.lblSaanti[1], t.lblSaanti[2]}));
    EXPECT_EQ(rivi(m, Siirtyva), QStringList({Siirtyva, "", "0", "-9", "+2"}));
    EXPECT_EQ(rivi(m, Siirtyva),
              QStringList({Siirtyva, "", t.lblSeurVuodelle[0], t.lblSeurVuodelle[1], t.lblSeurVuodelle[2]}));
    EXPECT_EQ(rivi(m, "ymp. raja"), QStringList({"ymp. raja", "", t.lblEuTarve[0], t.lblEuTarve[1]}));
    EXPECT_EQ(rivi(m, "Esikasvi:"), QStringList({"Esikasvi:", t.lblEsikasvi}));
    for (const auto& [otsikko, nakyma] :
         {std::pair{"Lannoite 1.", t.lblLannoite1}, std::pair{"Lannoite 2:", t.lblLannoite2}}) {
        const QStringList r = rivi(m, otsikko);
        EXPECT_TRUE(nakyma.startsWith(r.value(1) + ", ")) << otsikko << ": " << r.join('|').toStdString();
    }
    EXPECT_EQ(rivi(m, "Lannoite 2:").value(1), "Vanha kalilannos 0-0-40");
    suojauksetKuinListassa(m, l.kasvinsuojelu);
}

// A blackcurrant: the application ticked without a fertiliser prints none, as
// the view says "Ei väkilannoitetta"; the others as the view names them.
TEST_F(SuunnitelmanLuvutTest, TheBerryFiguresAreTheViews)
{
    const Luettu l = lue("4");
    const MarjasuunnitelmanNakyma::Tekstit t =
        MarjasuunnitelmanNakyma::NaytaMarjasuunnitelma(l.marja, l.siemen, l.lohko, lannoitteet);
    const ReportModel m = tuloste("suunnitelma_marjat_a10.rpt");
    // The limits of the environmental aid, as the view calls them; the needs
    // of the applications below them.
    EXPECT_EQ(rivi(m, "Ymp. tuen raja"),
              QStringList({"Ymp. tuen raja", "", t.lblTarve[0], t.lblTarve[1], t.lblTarve[2]}));
    EXPECT_TRUE(rivi(m, "Tarve").isEmpty());
    EXPECT_EQ(rivi(m, "1. kerran tarve"), QStringList({"1. kerran tarve", "", "30", "0", "40"}));
    EXPECT_EQ(rivi(m, "Lajike:"), QStringList({"Lajike:", t.lblLajike}));
    EXPECT_EQ(rivi(m, "Saanti"), QStringList({"Saanti", "", t.lblSaanti[0], t.lblSaanti[1], t.lblSaanti[2]}));
    EXPECT_EQ(rivi(m, Siirtyva),
              QStringList({Siirtyva, "", t.lblSeurVuodelle[0], t.lblSeurVuodelle[1], t.lblSeurVuodelle[2]}));
    EXPECT_EQ(rivi(m, "ymp.laskelma"),
              QStringList({"ymp.laskelma", "", t.lblSeurVuodelleEu[0], t.lblSeurVuodelleEu[1]}));
    for (const auto& [otsikko, nakyma] :
         {std::pair{"1. lannoituskerta:", t.lblLannoite1}, std::pair{"3. lannoituskerta:", t.lblLannoite3},
          std::pair{"Täydennyslan.", t.lblTaydennyslannoite}}) {
        const QStringList r = rivi(m, otsikko);
        EXPECT_TRUE(!r.value(1).isEmpty() && nakyma.startsWith(r.value(1)))
            << otsikko << ": " << r.join('|').toStdString();
    }
    EXPECT_EQ(t.lblLannoite2, "Ei väkilannoitetta");
    EXPECT_EQ(rivi(m, "2. lannoituskerta:"), QStringList({"2. lannoituskerta:", t.lblLannoite2}));
    suojauksetKuinListassa(m, l.kasvinsuojelu);
}

// The rows the printouts add to the view's say what they hold: what is still
// to give in fertiliser after the manure (not a total), last year's
// corrections that went into the need (for N and P those of the environmental
// aid, which the form adds to both needs, for K its own), the field balance,
// and the manure with its unit as the fertilisers have theirs.
TEST_F(SuunnitelmanLuvutTest, TheRowsBesideTheViewsSayWhatTheyHold)
{
    const ReportModel viljat = tuloste("suunnitelma_viljat_a10.rpt");
    const ReportModel seos = lohko(viljat, "Kesäpelto");
    const ViljaTietue v = lue("5").vilja;
    ASSERT_EQ(v.edVuodenN, 8) << "carried over, yet not in the need";
    EXPECT_EQ(rivi(seos, "Tarve"), QStringList({"Tarve", "", "100", "19", "47", ""}));
    EXPECT_EQ(rivi(seos, "Ed. vuoden korjaus"), QStringList({"Ed. vuoden korjaus", "", "0", "+5", "-3"}));
    EXPECT_EQ(rivi(seos, "Peltotase"), QStringList({"Peltotase", "", "-6", "+2"}));
    EXPECT_EQ(rivi(seos, "Saanti"), QStringList({"Saanti", "", "89", "28", "74", ""}));
    EXPECT_EQ(rivi(seos, "Annettava lannoitteessa"), QStringList({"Annettava lannoitteessa", "", "54", "16", "14"}));
    EXPECT_EQ(rivi(seos, ""), QStringList({"", "", "N kg/ha", "P kg/ha", "K kg/ha"}));
    EXPECT_EQ(rivi(seos, "Lannoite 1.").value(2), "272,5 kg/ha") << "the rate as the view gives it";
    EXPECT_EQ(rivi(seos, "Lannoite 2:").mid(2), QStringList({"10 kg/ha", "20 kg"}));
    EXPECT_EQ(rivi(seos, "Korrensääde:"), QStringList({"Korrensääde:", "Käytetään"}));
    EXPECT_EQ(rivi(seos, "Satotaso"), QStringList({"Satotaso", "4000 kg/ha"}));
    const auto lanta = std::find_if(seos.rows.begin(), seos.rows.end(),
                                    [](const QStringList& r) { return r.value(1) == "Lampaan kuivikelanta"; });
    ASSERT_NE(lanta, seos.rows.end());
    EXPECT_EQ(*lanta, QStringList({"", "Lampaan kuivikelanta", "20 t/ha", "40 t"}));

    // A winter cereal: the corrections of the spring N under "Kevät-N", the
    // agronomic P of 3 the form shows but does not count left out.
    const ReportModel syys = lohko(viljat, "Isoniitty 15 pohjoin");
    EXPECT_EQ(rivi(syys, "Ed. vuoden korjaus"), QStringList({"Ed. vuoden korjaus", "", "", "0", "0", "0"}));
    EXPECT_EQ(rivi(syys, "Annettava lannoitteessa"),
              QStringList({"Annettava lannoitteessa", "", "0", "0", "0", "107"}));
    EXPECT_TRUE(rivi(syys, "Peltotase").isEmpty());
    const auto liete = std::find_if(syys.rows.begin(), syys.rows.end(),
                                    [](const QStringList& r) { return r.value(1) == "Naudan lietelanta"; });
    ASSERT_NE(liete, syys.rows.end());
    EXPECT_EQ(*liete, QStringList({"", "Naudan lietelanta", "25 m3/ha", "88 m3"}));

    const ReportModel muut = tuloste("suunnitelma_muut_a10.rpt");
    EXPECT_EQ(rivi(muut, "Annettava lannoitteessa"), QStringList({"Annettava lannoitteessa", "", "70", "24", "110"}));
    for (const ReportModel& m :
         {viljat, muut, tuloste("suunnitelma_nurmet_a10.rpt"), tuloste("suunnitelma_marjat_a10.rpt")}) {
        EXPECT_TRUE(rivi(m, "Yhteensä").isEmpty()) << "no total is printed";
        EXPECT_TRUE(rivi(m, "Tukiehdon raja").isEmpty() && rivi(m, "Seuraavalle vuodelle").isEmpty());
    }
}

// A rate kept in the plan with no fertiliser chosen is no fertiliser to
// spread: the short printouts and the fertiliser notes list none, as the
// view and the full printout say none is chosen.
TEST_F(SuunnitelmanLuvutTest, ARateWithoutAChosenFertiliserPrintsNoFertiliserRow)
{
    const QString tiedostot[] = {"lyhyt_viljat_a10.rpt", "lannoitteet_viljat_a10.rpt", "lyhyt_muut_a10.rpt",
                                 "lannoitteet_muut_a10.rpt"};
    const auto lannoiterivit = [&](const QString& tiedosto) {
        const ReportModel m = tuloste(tiedosto);
        return std::count_if(m.rows.begin(), m.rows.end(), [](const QStringList& r) {
            return std::any_of(r.begin(), r.end(), [](const QString& solu) { return solu.endsWith(" kg/ha"); });
        });
    };
    for (const QString& tiedosto : tiedostot)
        ASSERT_GT(lannoiterivit(tiedosto), 0) << tiedosto.toStdString();
    db().execute("UPDATE VILJA SET lanInd = 0, syysvilInd = 0");
    db().execute("UPDATE MUUT SET lanInd = 0, lan2Ind = 0");
    for (const QString& tiedosto : tiedostot)
        EXPECT_EQ(lannoiterivit(tiedosto), 0) << tiedosto.toStdString();
}

// A plan that has no parcel of a group prints that group's printout without
// a parcel, and without a failure.
TEST_F(SuunnitelmanLuvutTest, AGroupWithoutParcelsPrintsNone)
{
    db().execute("UPDATE LOHKOT SET tauluTamaVuosi = 'UUSI ' WHERE tauluTamaVuosi = 'MARJA'");
    db().execute("DELETE FROM MARJA");
    const ReportModel m = tuloste("suunnitelma_marjat_a10.rpt");
    for (qsizetype i = 0; i < m.rows.size(); ++i)
        EXPECT_NE(m.kind(i), platform::report::RowKind::GroupHeader) << m.rows[i].join('|').toStdString();
    EXPECT_TRUE(m.rows.isEmpty()) << m.rows.size();
}

} // namespace
