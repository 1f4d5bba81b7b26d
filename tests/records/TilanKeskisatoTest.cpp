// The farm's average yield of a crop: the crops of the parcel list, the mean
// over the crop's area and the harvest written on the crop's parcels.
#include "records/TilanKeskisato.h"
#include "plandb/PlanFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace records::TilanKeskisato;

class TilanKeskisatoTest : public testing_support::PlanFixture {
protected:
    TilanKeskisatoTest()
    {
        ohra1 = lisaaLohko("Ohra 1", "1", "A", 2);
        ohra2 = lisaaLohko("Ohra 2", "2", "B", 2);
        kaura = lisaaLohko("Kaura", "3", "C", 3);
        vapaa = lisaaLohko("Vapaa", "4", "D", 1);
        // The list's areas are not the parcels' areas: the parcel's own is used.
        rivit = {LohkolistanRivi::tee("Ohra 1", 9, ohra1, QString("Ohra")),
                 LohkolistanRivi::tee("Kaura", 3, kaura, QString("kaura")),
                 LohkolistanRivi::tee("Ohra 2", 2, ohra2, QString(" OHRA ")), LohkolistanRivi::tee("Vapaa", 1, vapaa),
                 LohkolistanRivi::tee("Kadonnut", 5, 999, QString("ohra"))};
    }

    void aseta(qint32 avain, const QString& sarake, const QString& arvo)
    {
        db().prepare(QString("UPDATE KIRJANPITO SET %1 = ?1 WHERE fKeyLohko = ?2").arg(sarake))
            .bind(1, arvo)
            .bind(2, avain)
            .execute();
    }
    QString kentta(qint32 avain, const QString& sarake)
    {
        auto kysely = db().prepare(QString("SELECT %1 AS a FROM KIRJANPITO WHERE fKeyLohko = ?1").arg(sarake));
        kysely.bind(1, avain);
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    }

    qint32 ohra1 = 0, ohra2 = 0, kaura = 0, vapaa = 0;
    QList<LohkolistanRivi> rivit;
};

TEST_F(TilanKeskisatoTest, CropsOfThePlannedParcelsOnceInListOrder)
{
    EXPECT_EQ(Kasvilajit(rivit), QStringList({"ohra", "kaura", " ohra "}));
    EXPECT_TRUE(Kasvilajit({{"Vapaa; 1ha  ", 1}, {"Rikki; 1ha  [ohra", 2}}).isEmpty());
}

TEST_F(TilanKeskisatoTest, MeanOverTheCropsAreaOrOverTheUnfilledPart)
{
    aseta(ohra1, "sato2KgHa", " 4000 ");
    aseta(ohra2, "sato1", "kuivattu"); // a description alone fills a harvest
    struct Case {
        int korjuu;
        bool vainTyhjat;
        double kokonaissato;
        const char* ala;
        const char* keskisato;
    };
    const Case cases[] = {
        {2, false, 18000, "p-ala: 4,00 ha", "4500"},
        {2, true, 18000, "p-ala: 2,00 / 4,00 ha", "9000"},
        {1, true, 10001, "p-ala: 2,00 / 4,00 ha", "5001"},
        {3, true, 10000, "p-ala: 4,00 ha", "2500"},
    };
    for (const Case& c : cases) {
        Laskelma laskelma;
        ASSERT_TRUE(Laske(plan, rivit, "Ohra ", c.korjuu, c.vainTyhjat, c.kokonaissato, laskelma));
        EXPECT_EQ(laskelma.ala, c.ala) << c.korjuu << c.vainTyhjat;
        EXPECT_EQ(laskelma.keskisato, c.keskisato) << c.korjuu << c.vainTyhjat;
    }
    // Every parcel of the crop filled: no area to divide by, no mean.
    aseta(ohra2, "sato2", "täytetty");
    Laskelma taynna;
    ASSERT_TRUE(Laske(plan, rivit, "ohra", 2, true, 18000, taynna));
    EXPECT_EQ(taynna.ala, "p-ala: 0,00 / 4,00 ha");
    EXPECT_EQ(taynna.keskisato, "");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(TilanKeskisatoTest, FillingWritesTheHarvestOfTheCropsParcelsOnly)
{
    for (qint32 avain : {ohra1, ohra2, kaura}) {
        aseta(avain, "sato3Pvm", "1.8.2026");
        aseta(avain, "sato3KgYht", "12000");
    }
    aseta(ohra1, "sato3KgHa", "5000");
    // A description as wide as its column, Finnish letters and all.
    const QString selite = QString("Tilan keskisato, jyvät ja öljy").leftJustified(35, u'ä');
    ASSERT_EQ(selite.size(), 35);

    // Only the empty ones: the filled parcel keeps its entry.
    EXPECT_EQ(Tayta(plan, rivit, "ohra", 3, "4500", selite, true), 1);
    EXPECT_EQ(kentta(ohra1, "sato3KgHa"), "5000");
    EXPECT_EQ(kentta(ohra2, "sato3KgHa"), "4500");
    EXPECT_EQ(kentta(ohra2, "sato3"), selite);

    // All of them: the dates and the parcels' figures stay.
    EXPECT_EQ(Tayta(plan, rivit, "OHRA", 3, "4200", "Arvio", false), 2);
    for (qint32 avain : {ohra1, ohra2}) {
        EXPECT_EQ(kentta(avain, "sato3KgHa"), "4200");
        EXPECT_EQ(kentta(avain, "sato3"), "Arvio");
        EXPECT_EQ(kentta(avain, "sato3Pvm"), "1.8.2026");
        EXPECT_EQ(kentta(avain, "sato3KgYht"), "12000");
    }
    EXPECT_EQ(kentta(kaura, "sato3KgHa"), "");
    EXPECT_EQ(kentta(vapaa, "sato3KgHa"), "");

    // Nothing left to fill.
    EXPECT_EQ(Tayta(plan, rivit, "ohra", 3, "4200", "Arvio", true), 0);

    // A longer description is cut at its column's width.
    EXPECT_EQ(Tayta(plan, rivit, "ohra", 4, "99999", selite + "öö", false), 2);
    EXPECT_EQ(kentta(ohra1, "sato4"), selite);
    EXPECT_EQ(kentta(ohra1, "sato4KgHa"), "99999");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// A mean past its box (whole kg/ha up to 99999) is told by the box's name:
// worked out, it is not shown; handed to the filling, nothing is written.
TEST_F(TilanKeskisatoTest, AMeanItsBoxDoesNotTakeIsToldAndGoesNowhere)
{
    const QString vika = "Ruudun \"Korjuun keskisato oli\" arvo \"%1\" ei kelpaa: %2";
    Laskelma laskelma;
    ASSERT_TRUE(Laske(plan, rivit, "ohra", 1, false, 600000, laskelma));
    EXPECT_EQ(laskelma.ala, "p-ala: 4,00 ha");
    EXPECT_EQ(laskelma.keskisato, "");
    EXPECT_EQ(boxes.texts(), QStringList{vika.arg("150000", "suurin sallittu lukuarvo on 99999.")});

    const QList<std::pair<QString, QString>> keskisadot{{"150000", "suurin sallittu lukuarvo on 99999."},
                                                        {"4500,5", "se ei ole luku."}};
    for (const auto& [keskisato, syy] : keskisadot) {
        boxes.messages.clear();
        EXPECT_EQ(Tayta(plan, rivit, "ohra", 1, keskisato, "Arvio", false), std::nullopt);
        EXPECT_EQ(boxes.texts(), QStringList{vika.arg(keskisato, syy)});
        for (qint32 avain : {ohra1, ohra2}) {
            EXPECT_EQ(kentta(avain, "sato1KgHa"), "");
            EXPECT_EQ(kentta(avain, "sato1"), "");
        }
    }
}

TEST_F(TilanKeskisatoTest, AWriteFailingPartWayWritesNothing)
{
    db().execute(QString("CREATE TRIGGER kielto BEFORE UPDATE ON KIRJANPITO WHEN NEW.fKeyLohko = %1 "
                         "BEGIN SELECT RAISE(ABORT, 'levy täynnä'); END")
                     .arg(ohra2));
    EXPECT_EQ(Tayta(plan, rivit, "ohra", 1, "4000", "Arvio", false), std::nullopt);
    EXPECT_EQ(kentta(ohra1, "sato1KgHa"), "");
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.contains("'Tallenna keskisato'"));
}

} // namespace
