#include "records/PTasausmerkinnat.h"
#include "plandb/PlanFixture.h"

#include <QVariant>
#include <gtest/gtest.h>

namespace {

using PTasausmerkinnat::TarkistaFosforinTasausruudut;

class PTasausmerkinnatTest : public testing_support::PlanFixture {
protected:
    // The parcel's ledger row gets the mark and kilos; an invalid value stores Null.
    void merkitse(qint32 lohko, const QVariant& merkinta, const QVariant& kilot)
    {
        db().prepare("UPDATE KIRJANPITO SET sPTasaus = ?1, siirtyvaYmpP = ?2 WHERE fKeyLohko = ?3")
            .bind(1, merkinta)
            .bind(2, kilot)
            .bind(3, lohko)
            .execute();
    }
};

TEST_F(PTasausmerkinnatTest, EachRowLackingItsMarkOrKilosGivesOneLineInLedgerOrder)
{
    const QVariant null;
    struct Tapaus {
        QVariant merkinta;
        QVariant kilot;
        QString syyt; // empty: no line
    };
    const QList<Tapaus> tapaukset{
        {"Alkaa", "12", ""},
        {"", "x", " Tasausjakson merkintä puuttuu. P-taseen kilomäärä puuttuu."},
        {null, "0", " Tasausjakson merkintä puuttuu."},
        {"Kesken", null, " P-taseen kilomäärä puuttuu."},
        {"Ei tasausta", "", " P-taseen kilomäärä puuttuu."},
        {"Loppuu", "-7,5", ""},
        {" ", " 3.5 ", ""}, // a blank is a mark; blanks around a number do not matter
        {null, null, " Tasausjakson merkintä puuttuu. P-taseen kilomäärä puuttuu."},
    };
    QStringList odotetut;
    for (qsizetype i = 0; i < tapaukset.size(); ++i) {
        const QString n = QString::number(i + 1);
        // Names against the ledger's order, so that the lines cannot follow them.
        const QString nimi = "Pelto " + QString::number(tapaukset.size() - i);
        const qint32 lohko = lisaaLohko(" " + nimi + " ", " 123-" + n + " ", " " + n + " ", 1.0f);
        merkitse(lohko, tapaukset[i].merkinta, tapaukset[i].kilot);
        if (!tapaukset[i].syyt.isEmpty())
            odotetut << nimi + " " + n + ", 123-" + n + "  (" + tapaukset[i].syyt + ")";
    }

    QStringList rivit{"vanha rivi"};
    EXPECT_TRUE(TarkistaFosforinTasausruudut(plan, rivit));
    EXPECT_EQ(rivit, odotetut);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(PTasausmerkinnatTest, RowWhoseParcelIsGoneGivesNoLine)
{
    const qint32 lohko = lisaaLohko("Kotipelto", "123", "1", 1.0f);
    merkitse(lohko, "", "x");
    // The parcel's row is removed behind the ledger's back.
    db().prepare("DELETE FROM LOHKOT WHERE keyLohko = ?1").bind(1, lohko).execute();

    QStringList rivit;
    EXPECT_TRUE(TarkistaFosforinTasausruudut(plan, rivit));
    EXPECT_EQ(rivit, QStringList());
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(PTasausmerkinnatTest, FailureIsToldWithItsContextAndAnswersFalse)
{
    // A file without a ledger table, and no file at all.
    const QString tyhja = folder.path("tyhja.s10");
    platform::db::Database::create(tyhja);
    for (const QString& polku : {tyhja, folder.path("puuttuu.s10")}) {
        SCOPED_TRACE(polku.toStdString());
        boxes.messages.clear();
        QStringList rivit;
        EXPECT_FALSE(TarkistaFosforinTasausruudut(polku, rivit));
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.contains("'Tarkista fosforin tasausmerkinnät'"))
            << boxes.messages[0].text.toStdString();
    }
}

} // namespace
