/*
 * Tests how landlords are read from an earlier plan's tb102b table and chosen for a parcel, and
 * how the editor's own list keeps names. The fixture writes a plan file, Lue fills haku from it,
 * Aloita starts a choice by selecting the parcel's rows, and Hyvaksy takes a row by its index and
 * sets the answer. The messages shown gather in boxes until cleared, so a test that compares them
 * checks also that no others came.
 */
#include "printing/Vuokranantajat.h"
#include "plandb/PlanFixture.h"
#include "printing/Lomake102bKentat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using printing::Vuokranantajahaku;
using printing::Vuokranantajalista;

const QString EiVuokranantajia = "Avaamasi suunnitelman 102b-lomakkeella ei ollut vuokranantajia.";

// An earlier plan whose aid form names landlords, read through the dialog's model.
class VuokranantajatTest : public testing_support::PlanFixture {
protected:
    // Copies the template and adds the rows with keys from 1 in the order given. QVariant lets a
    // test store a null as well as an empty text.
    QString edellinen(const QList<std::pair<QVariant, QVariant>>& rivit, const QString& nimi = "edellinen.s10")
    {
        const QString polku = folder.copyTemplate(nimi);
        {
            // The block ends the handle's life before closeIdle is called, so the connection is no
            // longer in use by then.
            const auto tietokanta = platform::db::Database::open(polku);
            qint32 avain = 0;
            for (const auto& [peruslohko, vuokranantaja] : rivit)
                tietokanta
                    .prepare(
                        "INSERT INTO tb102b (fdlAvain, fdsPeruslohkonTunnus, fdsVuokranantaja) VALUES (?1, ?2, ?3)")
                    .bind(1, ++avain)
                    .bind(2, peruslohko)
                    .bind(3, vuokranantaja)
                    .execute();
        }
        platform::db::Database::closeIdle(polku);
        return polku;
    }

    // Joins each row into one text, so "C|" shows a parcel whose landlord is empty.
    QStringList vuokranantajat() const
    {
        QStringList nimet;
        for (const auto& rivi : haku.rivit())
            nimet << rivi.peruslohko + "|" + rivi.vuokranantaja;
        return nimet;
    }

    Vuokranantajahaku haku;
};

// Varastoi returns the new name's index, or -1 when the name is empty or already there.
// Palauta(-1) means that nothing is chosen: it gives nothing on an empty list, the name itself
// when there is one, and a message when there are two.
TEST_F(VuokranantajatTest, TheEditorsListKeepsEachLandlordOnce)
{
    Vuokranantajalista lista;
    EXPECT_EQ(lista.Palauta(-1), std::nullopt);
    EXPECT_EQ(lista.Varastoi(""), -1);
    EXPECT_EQ(lista.Varastoi("Mäkelä \"Pekka\""), 0);
    EXPECT_EQ(lista.Varastoi("Mäkelä \"Pekka\""), -1);
    EXPECT_EQ(lista.nimet(), QStringList{"Mäkelä \"Pekka\""});
    // One entry is taken without choosing.
    EXPECT_EQ(lista.Palauta(-1), "Mäkelä \"Pekka\"");
    EXPECT_EQ(lista.Varastoi("Laine"), 1);
    EXPECT_EQ(lista.Palauta(1), "Laine");
    // Covers all the calls above: even the empty list was answered without a message.
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(lista.Palauta(-1), std::nullopt);
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse vuokranantaja listasta."});
    EXPECT_EQ(boxes.messages.last().icon, common::Icon::Information);
}

TEST_F(VuokranantajatTest, TwoRowsOfOneParcelAreBothSelected)
{
    // Landlords come back trimmed and rows sorted by parcel, so B-2 has indexes 1 and 2 although
    // it was stored first and third.
    ASSERT_TRUE(haku.Lue(edellinen({{"B-2", " Virtanen "}, {"A-1", "Mäkelä"}, {"B-2", "Laine"}, {"C", "  "}})));
    QStringList luetut = vuokranantajat();
    ASSERT_EQ(luetut.size(), 4);
    // The order of the two B-2 rows is left open, so just these two are sorted before comparing.
    std::sort(luetut.begin() + 1, luetut.begin() + 3);
    EXPECT_EQ(luetut, QStringList({"A-1|Mäkelä", "B-2|Laine", "B-2|Virtanen", "C|"}));
    EXPECT_EQ(haku.Aloita("B-2"), QList<int>({1, 2}));
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_FALSE(haku.hyvaksytty());

    // Of both selected the first in the list is taken.
    ASSERT_TRUE(haku.Hyvaksy({2, 1}));
    EXPECT_TRUE(haku.hyvaksytty());
    // Compared with the row and not with a name, since either landlord may be at index 1.
    EXPECT_EQ(haku.vastaus(), haku.rivit()[1].vuokranantaja);

    // The next call starts without an answer and tells of a parcel not listed.
    EXPECT_TRUE(haku.Aloita("X-9").isEmpty());
    EXPECT_FALSE(haku.hyvaksytty());
    EXPECT_TRUE(haku.vastaus().isEmpty());
    EXPECT_EQ(boxes.texts(), QStringList{"Listassa ei ole vuokranantajaa peruslohkolle X-9"});
}

TEST_F(VuokranantajatTest, AnotherParcelsLandlordIsTakenOnlyOnYes)
{
    ASSERT_TRUE(haku.Lue(edellinen({{"A-1", "Mäkelä"}})));
    haku.Aloita("B-2");
    // Aloita has told that B-2 is not listed; clearing leaves only the questions to be compared.
    boxes.messages.clear();
    const QString kysymys = "Valitsemasi peruslohkon tunnus on eri kuin 102b-lomakkeella olevan peruslohkon tunnus "
                            "B-2. Valitsetko vuokranantajan silti?";
    boxes.answer(Answer::No);
    EXPECT_FALSE(haku.Hyvaksy({0}));
    EXPECT_FALSE(haku.hyvaksytty());
    boxes.answer(Answer::Yes);
    EXPECT_TRUE(haku.Hyvaksy({0}));
    EXPECT_EQ(haku.vastaus(), "Mäkelä");
    // The question came twice, so a No is not remembered and the same row can be tried again.
    EXPECT_EQ(boxes.texts(), QStringList({kysymys, kysymys}));
    EXPECT_EQ(boxes.messages.first().icon, common::Icon::Question);
}

// An earlier plan may hold a landlord longer than the form's field takes: it
// is told by the field's caption and not taken, so that no landlord is cut; one
// as long as the field takes is taken whole.
TEST_F(VuokranantajatTest, ALandlordLongerThanTheFormsFieldIsToldNotCut)
{
    const int pituus = printing::lomake102b::VuokranantajanPituus();
    // The prefix has 18 characters, so the name is 18 over the limit, and its first pituus
    // characters fit exactly. Ö takes two bytes in UTF-8, which would show a limit counted in
    // bytes.
    const QString pitka = QString("Mäkelän perikunta ") + QString(pituus, u'Ö');
    const QString mahtuva = pitka.left(pituus);
    // Both rows are on the parcel given to Aloita, so no question about another parcel comes
    // between.
    ASSERT_TRUE(haku.Lue(edellinen({{"A-1", pitka}, {"A-1", mahtuva}})));
    haku.Aloita("A-1");
    // The order of the two rows is not assumed; the other one is then 1 - pitkanRivi.
    const int pitkanRivi = haku.rivit()[0].vuokranantaja == pitka ? 0 : 1;
    boxes.messages.clear();
    EXPECT_FALSE(haku.Hyvaksy({pitkanRivi}));
    EXPECT_FALSE(haku.hyvaksytty());
    EXPECT_EQ(boxes.texts(), QStringList{"Ruudun \"vuokranantaja\" arvo \"" + pitka +
                                         "\" ei kelpaa: ruutuun mahtuu "
                                         "enintään " +
                                         QString::number(pituus) + " merkkiä."});
    EXPECT_TRUE(haku.Hyvaksy({1 - pitkanRivi}));
    EXPECT_EQ(haku.vastaus(), mahtuva);
}

TEST_F(VuokranantajatTest, AcceptingNeedsALineToChoose)
{
    // Nothing has been read yet, and Aloita says nothing of the missing parcel: the comparison at
    // the end allows only the two messages from Hyvaksy.
    haku.Aloita("A-1");
    EXPECT_FALSE(haku.Hyvaksy({}));
    ASSERT_TRUE(haku.Lue(edellinen({{"A-1", "Mäkelä"}})));
    EXPECT_FALSE(haku.Hyvaksy({}));
    EXPECT_FALSE(haku.hyvaksytty());
    EXPECT_EQ(boxes.texts(),
              QStringList({"Hae ensin vuokranantajat edellisestä suunnitelmasta.", "Valitse vuokranantaja listasta."}));
}

// A plan without landlords, an older plan without the aid form and a file that is
// no plan all leave the list as it was; only the last is the reader's failure.
TEST_F(VuokranantajatTest, AFileWithoutLandlordsLeavesTheListAsItWas)
{
    ASSERT_TRUE(haku.Lue(edellinen({{"A-1", "Mäkelä"}})));
    const QString tekstitiedosto = folder.write("teksti.s10", "ei suunnitelma\n");
    struct Tapaus {
        QString polku;
        QString viesti;
    } tapaukset[] = {
        {edellinen({{"A-1", ""}, {"B-2", QVariant()}}, "tyhja.s10"), EiVuokranantajia},
        {folder.createVersion9Plan(), EiVuokranantajia},
        {tekstitiedosto, QString()},
    };
    for (const Tapaus& t : tapaukset) {
        boxes.messages.clear();
        EXPECT_FALSE(haku.Lue(t.polku)) << t.polku.toStdString();
        // Stops the test unless there is exactly one message, as first() below needs one.
        ASSERT_EQ(boxes.messages.size(), 1) << t.polku.toStdString();
        if (!t.viesti.isEmpty()) {
            EXPECT_EQ(boxes.texts(), QStringList{t.viesti});
            EXPECT_EQ(boxes.messages.first().icon, common::Icon::Information);
        } else {
            EXPECT_TRUE(boxes.messages.first().text.contains("Lue edelliset vuokranantajat"))
                << boxes.messages.first().text.toStdString();
        }
        // Checked after each file, so a failed read may neither empty the list nor add to it.
        EXPECT_EQ(vuokranantajat(), QStringList{"A-1|Mäkelä"});
    }
}

TEST_F(VuokranantajatTest, TheEarlierPlanIsLeftAsItWas)
{
    const QString polku = edellinen({{"A-1", "Mäkelä"}});
    QFile tiedosto(polku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    const QByteArray ennen = tiedosto.readAll();
    // Closed before Lue, so that the test holds no handle on the plan, and so that the same QFile
    // can be opened again below.
    tiedosto.close();
    const QDateTime muutettu = QFileInfo(polku).lastModified();
    // Listed after the plan has been made and closed, so any new name below comes from Lue.
    const QStringList tiedostot = QDir(folder.path()).entryList(QDir::Files);

    ASSERT_TRUE(haku.Lue(polku));

    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(tiedosto.readAll(), ennen);
    // A new QFileInfo is made because an existing one may return the time it has cached.
    EXPECT_EQ(QFileInfo(polku).lastModified(), muutettu);
    // No lock or journal was left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), tiedostot);
}

} // namespace
