#include "printing/Tilanyhteenveto.h"
#include "common/Clock.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "platform/report/PageLayout.h"
#include "platform/report/TextRendering.h"
#include "printing/Raporttiajo.h"
#include "printing/TulostusMalli.h"
#include "support/GoldenFile.h"
#include "support/Levitys.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

LannoiteTietue lannoite(const QString& nimi, const QString& npk, float kaytetty, float aloitusvarasto = 0,
                        float varasto = 0)
{
    LannoiteTietue l;
    l.nimi = nimi;
    l.NPK = npk;
    l.kaytetty = kaytetty;
    l.aloitusvarasto = aloitusvarasto;
    l.varasto = varasto;
    return l;
}

ViljaYhteenvetoRivi vilja(const QString& kasvi, float ala)
{
    ViljaYhteenvetoRivi r;
    r.txtKasvilaji = kasvi;
    r.Pala = ala;
    return r;
}

NurmiYhteenvetoRivi nurmi(qint16 tuotantomuoto, float ala)
{
    NurmiYhteenvetoRivi r;
    r.optTuotantomuoto = tuotantomuoto;
    r.Pala = ala;
    return r;
}

MarjaYhteenvetoRivi marja(const QString& kasvi, float ala)
{
    MarjaYhteenvetoRivi r;
    r.txtKasvinNimi = kasvi;
    r.Pala = ala;
    return r;
}

// A farm's plan summaries, catalogue and manure, each list from element 1.
class TilanyhteenvetoTest : public testing_support::PlanFixture {
protected:
    ~TilanyhteenvetoTest() override { common::setClock({}); }

    std::optional<QList<Tulosterivi4>> yhteenveto(int yksikko = 0, double peltoala = 40.00) const
    {
        return basTULOSTE::TeeViljelyalaYhteenveto({viljat, nurmet, muut, marjat}, lannoitteet, lantalajit, kaytetyt,
                                                   peltoala, yksikko);
    }

    // The rows whose first text is the given one.
    static QList<Tulosterivi4> rivit(const QList<Tulosterivi4>& kaikki, const QString& sarake1)
    {
        QList<Tulosterivi4> loytyneet;
        for (const Tulosterivi4& r : kaikki) {
            if (r[0] == sarake1)
                loytyneet << r;
        }
        return loytyneet;
    }

    static bool onRivi(const QList<Tulosterivi4>& kaikki, const QString& sarake1)
    {
        return !rivit(kaikki, sarake1).isEmpty();
    }

    // A farm with every section: two cereals of one crop, grass by application,
    // berries, stocks, manure, trace fertilisers and seed.
    void tila()
    {
        lannoitteet << lannoite("YM Pellon Y 3", "27-3-5", 5400.4f)
                    << lannoite("Oulunsalpietari", "27-0-0", 1010, 2000, 990)
                    << lannoite("Kalkkisalpietari", "15-0-0", 0, 500, 500) << lannoite("Nurmen NK", "20-3-9", 2440);
        ViljaYhteenvetoRivi ohra = vilja("Ohra", 10.5f);
        ohra.lanInd = 1;
        ohra.lanKg = 300;
        ohra.siemenenKaytto = 1;
        ohra.lajike0 = QString("Vilde").leftJustified(40);
        ohra.yhteensa0 = 2100;
        ohra.BLanNimi = "Boorirae";
        ohra.BLanKg = 2;
        ViljaYhteenvetoRivi ohra2 = ohra;
        ohra2.Pala = 7.5f;
        ohra2.yhteensa0 = 1537.5f;
        ViljaYhteenvetoRivi kaura = vilja("Kaura", 4.25f);
        kaura.syysvilInd = 2;
        kaura.syysvilKg = 237.6f;
        viljat << ohra << ohra2 << kaura;
        NurmiYhteenvetoRivi timotei = nurmi(0, 8);
        timotei.lan1Ind = 4;
        timotei.lan1Kg = 200;
        timotei.lan2Ind = 4;
        timotei.lan2Kg = 105;
        timotei.lan4Ind = 1;
        timotei.lan4Kg = 100;
        timotei.lan4Kerralle = 2;
        timotei.BLanNimi = "Boorirae";
        timotei.BLanKg = 1;
        timotei.MgLanNimi = "Katkero";
        timotei.MgLanKg = 0;
        nurmet << timotei;
        MarjaYhteenvetoRivi mansikka = marja("Mansikka", 1.2f);
        mansikka.lan1Ind = 1;
        mansikka.lan1Kg = 500;
        marjat << mansikka;

        LantalajiTietue liete;
        liete.keyLantalaji = 12;
        liete.nimi = "Naudan lietelanta";
        liete.kaytettyM3 = 150;
        lantalajit << liete;
        ASSERT_TRUE(kaytetyt.LisaaLohkonLannat(testing_support::levitykset({{"Liete", 30, false, 1, 12}}), 1, 4));
        ASSERT_TRUE(kaytetyt.LisaaLohkonLannat(testing_support::levitykset({{"Liete", 10, false, 6, 12}}), 4, 3));
    }

    // The summary of the farm as the print dialog prints it, rounded as asked,
    // for a farm with the page head's data.
    platform::report::ReportModel tuloste(int pyoristys)
    {
        common::setClock([] { return QDate(2026, 3, 2); });
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelän tila", "123456789", 1, 1, "2026"));
        state().ViljaYhteenveto = viljat;
        state().NurmiYhteenveto = nurmet;
        state().MarjaYhteenveto = marjat;
        state().LannoiteTaulukko = lannoitteet;
        state().LantalajiTaulukko = lantalajit;
        state().colKaytetytLannat = kaytetyt;
        state().Asetukset.Ohjelmakansio = testing_support::programFolder();
        QList<printing::Raporttipyynto> ajetut;
        printing::Lohkolista lista;
        lista.rivit = [] { return QList<printing::Lohkolista::Rivi>{{1, 25}, {2, 15}}; };
        printing::TulostusMalli::Ikkunat ikkunat;
        ikkunat.aja = [&](const printing::Raporttipyynto& p) { return ajetut << p, true; };
        printing::TulostusMalli malli(plan, std::move(lista), state(), std::move(ikkunat));
        malli.valitseTuloste(3);
        malli.valitsePyoristys(pyoristys);
        EXPECT_TRUE(malli.Tulosta(0));
        if (ajetut.isEmpty())
            return {};
        return printing::Raporttiajo(ajetut.last()).prepare();
    }

    QList<ViljaYhteenvetoRivi> viljat{{}};
    QList<NurmiYhteenvetoRivi> nurmet{{}};
    QList<MuutYhteenvetoRivi> muut{{}};
    QList<MarjaYhteenvetoRivi> marjat{{}};
    LannoiteTaulukkoTyyppi lannoitteet{{}};
    LantalajiTaulukkoTyyppi lantalajit{{}};
    clsColKaytetytLannat kaytetyt;
};

// Need, from stock and to order of one fertiliser: the order rounded up to whole
// units unless it is a whole number of them already, nothing to order while stock
// is left.
TEST_F(TilanyhteenvetoTest, OrdersWhatTheStockDoesNotCoverInWholeUnits)
{
    struct Tapaus {
        int yksikko;
        float kaytetty, aloitusvarasto, varasto;
        const char *tarve, *varastosta, *tilattava;
    };
    const Tapaus tapaukset[] = {
        {40, 1000, 0, 0, "1000", "0", "1000"},
        {40, 1010, 0, 0, "1010", "0", "1040"},
        {650, 1000, 0, 0, "1000", "0", "1300"},
        {0, 1010.6f, 0, 0, "1010", "0", "1010"},
        {40, 1000, 300, 0, "1000", "300", "720"},
        // Stock left: nothing to order, however large the need.
        {650, 50000, 60000, 10000, "50000", "50000", "0"},
        {0, 1000, 1200, 200, "1000", "1000", "0"},
        // From stock is never more than the need: a start stock's decimals stay in it.
        {0, 1000, 1200.5f, 200.5f, "1000", "1000", "0"},
        // A start stock with decimals used up: the whole need is below it, and an
        // order is never negative.
        {0, 100.5f, 100.5f, 0, "100", "100", "0"},
        {40, 100.5f, 100.5f, 0, "100", "100", "0"},
        // Beyond the 16-bit whole numbers.
        {650, 40000, 0, 0, "40000", "0", "40300"},
        // A start with decimals: the order is whole kilograms, and whole units of
        // them, rounded up, though its nearest whole number is a multiple already.
        {0, 3761, 3000.5f, 0, "3761", "3000,5", "761"},
        {40, 3761, 3000.5f, 0, "3761", "3000,5", "800"},
        {650, 3761, 3000.5f, 0, "3761", "3000,5", "1300"},
        {650, 3650, 3000.5f, 0, "3650", "3000,5", "650"},
    };
    viljat << vilja("Ohra", 1);
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.yksikko << " / " << t.kaytetty << " / " << t.aloitusvarasto);
        lannoitteet = {{}, lannoite("Y 3", "27-3-5", t.kaytetty, t.aloitusvarasto, t.varasto)};
        const auto kaikki = yhteenveto(t.yksikko);
        ASSERT_TRUE(kaikki);
        const QList<Tulosterivi4> r = rivit(*kaikki, "    Y 3  27-3-5");
        ASSERT_EQ(r.size(), t.aloitusvarasto != 0 ? 2 : 1) << "in the stocks too when it has a start stock";
        EXPECT_EQ(r[0], (Tulosterivi4{"    Y 3  27-3-5", t.tarve, t.varastosta, t.tilattava}));
    }
}

// The stocks are shown when a used fertiliser has a start stock, and then for
// every fertiliser with one.
TEST_F(TilanyhteenvetoTest, StocksAreListedWhenAUsedFertiliserHasAStartStock)
{
    viljat << vilja("Ohra", 1);
    lannoitteet << lannoite("Y 3", "27-3-5", 1000) << lannoite("Salpietari", "27-0-0", 0, 500, 500);
    EXPECT_FALSE(onRivi(*yhteenveto(), "LANNOITEVARASTOT")) << "only an unused fertiliser has a start stock";

    // Start, used and left as the stock window shows them: a start's decimals
    // kept in it and in what is left, and the plan's whole use where it
    // overdraws the start.
    const struct {
        float kaytetty, aloitusvarasto;
        const char *alussa, *kaytettyTeksti, *jaljella;
    } tapaukset[] = {
        {1000, 1200.5f, "1200,5", "1000", "200,5"}, {1888, 1888.6f, "1888,6", "1888", "0,6"},
        {2000, 1888.6f, "1888,6", "2000", "0"},     {1500, 1000, "1000", "1500", "0"},
        {3944, 3100, "3100", "3944", "0"},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(::testing::Message() << t.aloitusvarasto << " less " << t.kaytetty);
        lannoitteet[1] =
            lannoite("Y 3", "27-3-5", t.kaytetty, t.aloitusvarasto, std::max(0.0f, t.aloitusvarasto - t.kaytetty));
        const auto kaikki = yhteenveto();
        const QList<Tulosterivi4> otsikko = rivit(*kaikki, "LANNOITEVARASTOT");
        ASSERT_EQ(otsikko.size(), 1);
        EXPECT_EQ(otsikko[0], (Tulosterivi4{"LANNOITEVARASTOT", "alussa kg", "käytetty kg", "jäljellä kg"}));
        EXPECT_EQ(rivit(*kaikki, "    Y 3  27-3-5").value(1),
                  (Tulosterivi4{"    Y 3  27-3-5", t.alussa, t.kaytettyTeksti, t.jaljella}));
        EXPECT_EQ(rivit(*kaikki, "    Salpietari  27-0-0"),
                  (QList<Tulosterivi4>{{"    Salpietari  27-0-0", "500", "0", "500"}}));
    }
}

// A crop's row per group: the same name sums within a group, the case counts,
// a name is cut to 29 characters, grass is named by its production mode.
TEST_F(TilanyhteenvetoTest, CropAreasSumByNameWithinEachGroup)
{
    const QString pitka = "Kevätrypsi, kylvö harvaan riveihin"; // 34 characters
    viljat << vilja("Ohra", 2.5f) << vilja(" Ohra ", 1.25f) << vilja("ohra", 1) << vilja(pitka, 2)
           << vilja(pitka.left(30), 1);
    nurmet << nurmi(0, 3) << nurmi(1, 2) << nurmi(3, 5) << nurmi(2, 1);
    marjat << marja("Säilörehu", 0.5f);
    const auto kaikki = yhteenveto(0, 25.00);
    ASSERT_TRUE(kaikki);

    const auto rivi = [](const QString& kasvi, const char* ala, const char* osuus) {
        return Tulosterivi4{"    " + kasvi.leftJustified(29), ala, osuus, " "};
    };
    const QList<Tulosterivi4> odotetut{
        {"ERI KASVIEN VILJELYALA", "ha.", "% p-alasta", " "},
        rivi("Ohra", "3,75", "15,0"),
        rivi("ohra", "1,00", "4,0"),
        rivi(pitka.left(29), "3,00", "12,0"),
        {"    ** Viljat ja rypsi yhteensä:", "*7,75", "*31,0", " "},
        {" ", " ", " ", " "},
        rivi("Säilörehu", "3,00", "12,0"),
        rivi("Laidun", "2,00", "8,0"),
        rivi("Kuivaheinä", "1,00", "4,0"),
        // The parcel of an unknown production mode is in no crop's area, nor in the group's.
        {"    ** Nurmet yhteensä:", "*6,00", "*24,0", " "},
        {" ", " ", " ", " "},
        rivi("Säilörehu", "0,50", "2,0"),
        {"    ** Marjat & vihannekset yhteensä:", "*0,50", "*2,0", " "},
        {" ", " ", " ", " "},
        {"    Kaikki suunnitellut lohkot", "14,25", "57,0", " "},
        {"", "", "", ""},
    };
    EXPECT_EQ(kaikki->mid(1, odotetut.size()), odotetut);

    const auto ilmanPeltoalaa = yhteenveto(0, 0.00);
    EXPECT_EQ(rivit(*ilmanPeltoalaa, "    Kaikki suunnitellut lohkot"),
              (QList<Tulosterivi4>{{"    Kaikki suunnitellut lohkot", "14,25", "0,0", " "}}));
}

// Grass and berry fertilisers by application: the fourth fertiliser goes to its
// own application; a slot without a fertiliser adds no row.
TEST_F(TilanyhteenvetoTest, GrassAndBerryFertilisersGoToTheirApplications)
{
    lannoitteet << lannoite("Y 3", "27-3-5", 1) << lannoite("NK", "20-3-9", 1) << lannoite("Kali", "0-0-40", 1);
    NurmiYhteenvetoRivi n = nurmi(0, 2);
    n.lan1Ind = 2;
    n.lan1Kg = 300;
    n.lan3Ind = 2;
    n.lan3Kg = 100.6f;
    n.lan4Ind = 1;
    n.lan4Kg = 150;
    n.lan4Kerralle = 2;
    NurmiYhteenvetoRivi ilmanNeljatta = nurmi(1, 1);
    ilmanNeljatta.lan4Kg = 80;
    ilmanNeljatta.lan4Kerralle = 1;
    nurmet << n << ilmanNeljatta;
    MarjaYhteenvetoRivi m = marja("Mansikka", 1);
    m.lan4Ind = 3;
    m.lan4Kg = 50;
    m.lan4Kerralle = 5;
    marjat << m;

    const auto kaikki = yhteenveto();
    const qsizetype otsikko = kaikki->indexOf(
        Tulosterivi4{"NURMET, MARJAT, VIHANNEKSET LEV.KERROITTAIN", "1.kerta kg", "2.kerta kg", "3.kerta kg"});
    ASSERT_GT(otsikko, 0);
    EXPECT_EQ(kaikki->mid(otsikko + 1), (QList<Tulosterivi4>{{"    NK  20-3-9", "600", "0", "201"},
                                                             {"    Y 3  27-3-5", "0", "300", "0"},
                                                             // An application outside 1 to 3 adds nothing.
                                                             {"    Kali  0-0-40", "0", "0", "0"}}));
}

// No planned parcel, no summary; cereals alone have no section by application.
TEST_F(TilanyhteenvetoTest, NeedsAPlannedParcel)
{
    lannoitteet << lannoite("Y 3", "27-3-5", 1000);
    EXPECT_FALSE(yhteenveto());
    EXPECT_FALSE(basTULOSTE::TeeTilanYhteenveto(plan, state(), 10.00, 0));
    EXPECT_EQ(boxes.texts(), QStringList{"Tulostettavia lohkoja ei ole."});
    EXPECT_EQ(count("SELECT COUNT(*) AS n FROM YHTEENVETO"), 0);

    viljat << vilja("Ohra", 1);
    EXPECT_FALSE(onRivi(*yhteenveto(), "NURMET, MARJAT, VIHANNEKSET LEV.KERROITTAIN"));
}

// Manure by spreading time, trace fertilisers and seed per hectare.
TEST_F(TilanyhteenvetoTest, ManureTraceFertilisersAndSeed)
{
    tila();
    ViljaYhteenvetoRivi nollaHa = vilja("Ruis", 0);
    nollaHa.siemenenKaytto = 1;
    nollaHa.lajike0 = QString("Riihi").leftJustified(40);
    nollaHa.yhteensa0 = 100;
    nollaHa.lajike1 = QString(40, ' ');
    nollaHa.yhteensa1 = 50;
    nollaHa.CuLanNimi = "Kuparisulfaatti";
    nollaHa.CuLanKg = 5;
    ViljaYhteenvetoRivi harva = vilja("Kaura", 2);
    harva.siemenenKaytto = 1;
    harva.lajike0 = QString("Harva").leftJustified(40);
    harva.yhteensa0 = 19.5f;
    // A seed flag other than 1 is no seed plan.
    ViljaYhteenvetoRivi eiSiementa = vilja("Kaura", 2);
    eiSiementa.siemenenKaytto = -1;
    eiSiementa.lajike0 = QString("Ei tule").leftJustified(40);
    eiSiementa.yhteensa0 = 400;
    viljat << nollaHa << harva << eiSiementa;

    const auto kaikki = yhteenveto();
    const auto osio = [&](const QString& otsikko, int riveja) {
        const qsizetype i =
            std::find_if(kaikki->begin(), kaikki->end(), [&](const Tulosterivi4& r) { return r[0] == otsikko; }) -
            kaikki->begin();
        return kaikki->mid(i, riveja);
    };
    EXPECT_EQ(osio("LANNAN KÄYTTÖ", 2), (QList<Tulosterivi4>{{"LANNAN KÄYTTÖ", "kevät/kesä", "syksy", "yht. m3"},
                                                             {"    Naudan lietelanta", " 120/ 30", " 0", " 150"}}));
    EXPECT_EQ(osio("HIVENLANNOITTEET", 3),
              (QList<Tulosterivi4>{{"HIVENLANNOITTEET", "yht. kg", "levitysala ha", "keskim. kg/ha"},
                                   {"    Boorirae", "44", "26,00", "2"},
                                   {"", "", "", ""}}))
        << "rate 0 and area 0 are left out";
    EXPECT_EQ(osio("SIEMENEN TARVE", 4),
              (QList<Tulosterivi4>{{"SIEMENEN TARVE", "yht. kg", "viljelyala ha", "keskim. kg/ha"},
                                   {"    Vilde", "3637,5", "18,00", "202"},
                                   {"    Riihi", "100", "0,00", ""},
                                   {"    Harva", "19,5", "2,00", "9,8"}}))
        << "blank varieties left out";
    EXPECT_EQ(kaikki->size(), kaikki->indexOf(osio("SIEMENEN TARVE", 4).last()) + 1) << "seed is the last section";
}

// The summary as the print dialog prints it, without rounding and in units of
// 650 kg: titled by the printout, under the page head, and a fertiliser label
// too long for its column going on under its own text.
TEST_F(TilanyhteenvetoTest, PrintsAsReviewed)
{
    tila();
    lannoitteet << lannoite("Kalkkiammoniumnitraatti rakeistettu boorilla", "27-0-0", 800);
    for (const auto& [pyoristys, kopio] :
         {std::pair{0, "yhteenveto_a10_tila.txt"}, std::pair{2, "yhteenveto_a10_tila_650.txt"}})
        testing_support::expectGolden(kopio, platform::report::renderText(tuloste(pyoristys)));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// A section's heading, which names its columns too, is never left at the foot
// of a page without its first row, and a section that goes on to the next page
// has its heading again at the top of it. The fertilisers fill the first page
// and go on to the second, and the manure's heading falls on the second's foot.
TEST_F(TilanyhteenvetoTest, ASectionsHeadingStaysWithItsRowsOverPages)
{
    tila();
    for (int i = 1; i <= 55; ++i)
        lannoitteet << lannoite(QString("Lannoite %1").arg(i), "20-2-10", float(100 * i));
    const platform::report::ReportModel malli = tuloste(0);
    const auto rivi = [&](const QString& alku) {
        return std::find_if(malli.rows.begin(), malli.rows.end(),
                            [&](const QStringList& r) { return r.value(0) == alku; }) -
               malli.rows.begin();
    };
    const qsizetype lanta = rivi("LANNAN KÄYTTÖ");
    ASSERT_LT(lanta, malli.rows.size());
    // Taken for rows like the others, the manure's heading would end the second page.
    platform::report::ReportModel tavallinen = malli;
    tavallinen.kinds.clear();
    const platform::report::PageLayout ilman(tavallinen);
    ASSERT_GE(ilman.pages(), 3);
    ASSERT_EQ(ilman.line(ilman.endLine(1) - 1).row, lanta);

    // The pages as printed, each line with its runs of blanks made one.
    QList<QStringList> sivut;
    for (const QString& sivu : platform::report::renderText(malli).split(QString(90, '=') + '\n')) {
        sivut << QStringList();
        for (const QString& r : sivu.split('\n', Qt::SkipEmptyParts))
            sivut.last() << r.simplified();
    }
    ASSERT_EQ(sivut.size(), 3);
    const QString otsikko = "Tilan yhteenveto: summat, tilausmäärät";
    EXPECT_EQ(sivut[1].mid(1, 3), (QStringList{otsikko, "LANNOITTEIDEN KÄYTTÖ tarve kg varastosta kg tilattava kg",
                                               "Lannoite 25 20-2-10 2500 0 2500"}));
    EXPECT_EQ(sivut[2].mid(1, 3),
              (QStringList{otsikko, "LANNAN KÄYTTÖ kevät/kesä syksy yht. m3", "Naudan lietelanta 120/ 30 0 150"}));
    EXPECT_FALSE(sivut[1].join('\n').contains("LANNAN")) << sivut[1].join('\n').toStdString();
}

// A plan whose report table cannot be written: the disk-error box and false.
TEST_F(TilanyhteenvetoTest, AFailedWriteIsToldAsADiskError)
{
    tila();
    state().ViljaYhteenveto = viljat;
    db().execute("DROP TABLE YHTEENVETO");
    EXPECT_FALSE(basTULOSTE::TeeTilanYhteenveto(plan, state(), 40.00, 0));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith("Levyvirhe. Tiedostoa ei pystytä lukemaan tai tallentamaan."))
        << boxes.texts()[0].toStdString();
}

} // namespace
