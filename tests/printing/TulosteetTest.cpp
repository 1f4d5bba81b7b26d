#include "platform/db/Transaction.h"
#include "platform/report/Error.h"
#include "platform/report/TextRendering.h"
#include "printing/Raporttiajo.h"
#include "printing/TulostusMalli.h"
#include "printing/Tulostustila.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace {

using printing::Raporttipyynto;
using printing::TulostusMalli;
using Ruutu = TulostusMalli::Ruutu;

// The listings of the print dialog as they print over the small farm, from a click
// on the printout to the report's text.
class TulosteetTest : public printing_tests::Tulostustila {
protected:
    TulosteetTest() { state().Asetukset.Ohjelmakansio = testing_support::programFolder(); }

    std::unique_ptr<TulostusMalli> avaa()
    {
        printing::Lohkolista lista;
        lista.valitutAvaimet = [this] { return valitut; };
        TulostusMalli::Ikkunat ikkunat;
        ikkunat.aja = [this](const Raporttipyynto& p) { return ajetut << p, true; };
        ikkunat.naytonKoko = [] { return QSize(1280, 1024); };
        return std::make_unique<TulostusMalli>(plan, std::move(lista), state(), std::move(ikkunat));
    }

    // The report of the printout with its boxes ticked, as the dialog runs it.
    platform::report::ReportModel tulosta(TulostusMalli& malli, int tuloste, const QList<Ruutu>& ruudut = {})
    {
        malli.valitseTuloste(tuloste);
        for (Ruutu r : ruudut)
            malli.asetaRuutu(r, true);
        EXPECT_TRUE(malli.Tulosta(0)) << boxes.texts().join('|').toStdString();
        if (ajetut.isEmpty())
            return {};
        return printing::Raporttiajo(ajetut.last()).prepare();
    }

    // The parcel names a listing shows in its first column of the given kind of rows.
    static QStringList sarake(const platform::report::ReportModel& malli, int sarake)
    {
        QStringList tekstit;
        for (qsizetype i = 0; i < malli.rows.size(); ++i)
            if (malli.kind(i) == platform::report::RowKind::Detail)
                tekstit << malli.rows[i].value(sarake).trimmed();
        return tekstit;
    }

    QList<qint32> valitut;
    QList<Raporttipyynto> ajetut;
};

TEST_F(TulosteetTest, EachListingMatchesItsReviewedCopy)
{
    const struct {
        const char* kopio;
        int tuloste;
        QList<Ruutu> ruudut;
    } tapaukset[] = {
        {"lohkot_a10", 10, {}},
        {"viljavuusnaytteet_a10", 7, {}},
        {"naytteiden_pvm_a10", 25, {}},
        {"kalkitussuunnitelma_a10", 5, {}},
        {"lannankaytto_lohkoittain_a10", 4, {}},
        {"kasvinsuojelu_aineittain_A10", 23, {}},
        {"kasvinsuojelu_lohkoittain_A10", 24, {}},
        {"ylannoitteet_a10", 11, {}},
        {"ylannoitteet_a10_kaytetyt", 11, {Ruutu::VainKaytetyt}},
        {"karjanlantavalikoima_a10", 12, {}},
        {"karjanlantavalikoima_a10_kaytetyt", 12, {Ruutu::VainKaytetyt}},
    };
    for (const auto& t : tapaukset) {
        SCOPED_TRACE(t.kopio);
        const auto malli = avaa();
        testing_support::expectGolden(QString(t.kopio) + ".txt",
                                      platform::report::renderText(tulosta(*malli, t.tuloste, t.ruudut)));
    }
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join('|').toStdString();
}

// "Vain valitut lohkot" keeps the selected parcels of the list, each by its key, so
// a name with quotes and braces never reaches the selection's text.
TEST_F(TulosteetTest, SelectedParcelsOnlyAndNoneSelectedPrintsEvery)
{
    const auto malli = avaa();
    valitut = {avaimet["aho"], avaimet["Zeta"]};
    EXPECT_EQ(sarake(tulosta(*malli, 10, {Ruutu::VainValitut}), 1), (QStringList{"aho \"iso\" {x}", "Zeta"}));
    EXPECT_EQ(ajetut.last().valintakaava,
              QString("{LOHKOT.keyLohko}=%1 or {LOHKOT.keyLohko}=%2").arg(avaimet["aho"]).arg(avaimet["Zeta"]));
    EXPECT_EQ(sarake(tulosta(*malli, 25, {}), 0).size(), 6) << "25 prints every parcel whatever is selected";

    const auto naytteet = tulosta(*malli, 7, {Ruutu::VainValitut});
    EXPECT_EQ(naytteet.rows.first(), QStringList{"Lohko aho \"iso\" {x} 1002 2"});
    EXPECT_EQ(sarake(naytteet, 1), QStringList{"01.06.2022"}) << "Zeta has no samples";

    valitut.clear();
    EXPECT_EQ(sarake(tulosta(*malli, 10, {Ruutu::VainValitut}), 1).size(), 5);
    EXPECT_EQ(ajetut.last().valintakaava, "");
}

// Step 1 writes the catalogue with its placeholder element 0, and the manure
// types with their "-" row beside the reserved row 0; the listings leave the
// placeholders out, the "-" row under its key of 101 too.
TEST_F(TulosteetTest, CataloguesPlaceholderRowsAreWrittenButNotPrinted)
{
    const auto malli = avaa();
    const auto lannoitteet = tulosta(*malli, 11);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LANNOITTEET WHERE keyLannoitteet = 0 AND nimi = '-'"), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM LANNOITTEET"), 4);
    EXPECT_EQ(sarake(lannoitteet, 0), (QStringList{"Ammoniumnitraatti 27", "Y-lannos 1", "Öljykakku"}));

    const auto lantalajit = tulosta(*malli, 12);
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit WHERE keyLantalaji = 0"), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit WHERE keyLantalaji = 101 AND nimi = '-'"), 1);
    EXPECT_EQ(count("SELECT count(*) AS n FROM lantalajit"), 5);
    EXPECT_EQ(sarake(lantalajit, 0), (QStringList{"Hevosen lanta", "Naudan lietelanta", "Sian lietelanta"}));
}

// One key term per selected parcel, and the report layer reads them as one list.
TEST_F(TulosteetTest, FifteenHundredSelectedParcelsPrint)
{
    {
        const auto tietokanta = db();
        platform::db::Transaction tapahtuma(tietokanta);
        tietokanta.execute("CREATE TEMP TABLE kopio AS SELECT * FROM LOHKOT WHERE Lohko LIKE 'Zeta%'");
        auto avain = tietokanta.prepare("UPDATE kopio SET keyLohko = ?1, Lohko = ?2");
        auto lisays = tietokanta.prepare("INSERT INTO LOHKOT SELECT * FROM kopio");
        for (int i = 1; i <= 1495; ++i) {
            avain.reset();
            avain.bind(1, 1000 + i).bind(2, QString("Lohko %1").arg(i, 4, 10, QChar('0'))).execute();
            lisays.reset();
            lisays.execute();
        }
        tapahtuma.commit();
    }
    auto kaikki = db().prepare("SELECT keyLohko FROM LOHKOT");
    while (kaikki.next())
        valitut << kaikki.int32("keyLohko");
    ASSERT_EQ(valitut.size(), 1500);
    const auto malli = avaa();
    const QStringList nimet = sarake(tulosta(*malli, 10, {Ruutu::VainValitut}), 1);
    EXPECT_EQ(ajetut.last().valintakaava.count(" or "), 1499);
    ASSERT_EQ(nimet.size(), 1500);
    EXPECT_EQ(nimet.mid(2, 2), (QStringList{"Aho", "Lohko 0001"}));
}

// The liming plan, which would print only its totals, tells instead (see
// TulostusMalliTest).
TEST_F(TulosteetTest, APlanWithoutParcelsPrintsEmptyListings)
{
    db().execute("DELETE FROM LOHKOT");
    const auto malli = avaa();
    for (int tuloste : {4, 7, 10, 23, 24, 25}) {
        const auto raportti = tulosta(*malli, tuloste);
        EXPECT_EQ(sarake(raportti, 0), QStringList{}) << tuloste;
    }
}

// Every listing's definition is delivered and reads the plan.
TEST_F(TulosteetTest, EveryBuiltPrintoutHasItsDefinition)
{
    for (const printing::Tuloste& t : printing::Tulosteet()) {
        if (!t.rakennettu)
            continue;
        const auto malli = avaa();
        malli->valitseTuloste(t.numero);
        const QString tiedosto = testing_support::programFolder() + "raportitA10/" + malli->raporttitiedosto();
        try {
            printing::Raporttiajo({QString(), QString(), plan, tiedosto, 0, {}}).prepare();
        } catch (const platform::report::Error& virhe) {
            ADD_FAILURE() << t.numero << ": " << virhe.description().toStdString();
        }
    }
}

} // namespace
