/*
 * Tests the seed dialog: how it is filled from a record or from the variety list, what it writes
 * back on OK and on cancel, and what its boxes refuse. Some tests fill a dialog directly with the
 * LANNOITA functions; others go through Siemen::NaytaSiemen, which returns true for OK and false
 * for cancel, with the user's steps registered by whenShown beforehand. Picking a variety copies
 * its figures into the line, and the rate times the area gives the rounded total. The variety list
 * in the global state is shared with the Lajikkeet editor, which can be opened from here.
 */
#include "crops/ui/Siemen.h"
#include "common/ui/WhenShown.h"
#include "crops/Lajikerivi.h"
#include "crops/Siemenkohta.h"
#include "crops/ui/Lajikkeet.h"
#include "plandb/Lajikkeet.h"
#include "platform/help/ui/HelpWindow.h"
#include "support/GlobalStateFixture.h"
#include "support/TestFolder.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using common_ui_tests::whenShown;
using crops_tests::lajike;

// The run's variety list, read from the user's variety database of the test.
class SiemenTest : public testing_support::GlobalStateFixture {
protected:
    // gtest builds a new fixture for each test, so a test starts from its own copy of the file
    // with these varieties, even after another one has added to the list.
    SiemenTest()
    {
        if (!QFile::copy(testing_support::programFolder() + "lajike.mdb", tiedosto))
            throw std::runtime_error("cannot copy lajike.mdb");
        QFile::setPermissions(tiedosto, QFile::ReadOwner | QFile::WriteOwner);
        state().Asetukset.LajikeTietokanta = tiedosto;
        state().LajikeTaulukko = {lajike("-", 0, 0, 0, 0, 0), lajike("Annabell", 500, 45.5f, 98, 223.25f, 2025),
                                  lajike("Harbinger", 550, 40, 95, 230, 0),
                                  lajike("Timotei Tuukka", 0, 0, 0, 12.5f, 2024)};
        if (!basTIEDOSTOT::TallennaLajikkeet(tiedosto, state().LajikeTaulukko))
            throw std::runtime_error("cannot store the varieties");
    }

    static QStringList rivi0(const Siemen& d)
    {
        return {d.lstLajike[0]->currentText(), d.txtKylvotiheys->text(), d.txtTsp->text(),
                d.txtItavyys->text(),          d.txtKgHa[0]->text(),     d.txtYhteensa[0]->text()};
    }
    static QStringList rivi1(const Siemen& d)
    {
        return {d.lstLajike[1]->currentText(), d.txtKgHa[1]->text(), d.txtYhteensa[1]->text()};
    }

    testing_support::TestFolder folder;
    QString tiedosto = folder.path("lajike.mdb");
};

TEST_F(SiemenTest, TheSeedServicesFillAndPresetTheDialog)
{
    // The names differ in case from the listed ones, and the lookup must still find them and show
    // the list's spelling.
    SiemenTietue aiempi;
    aiempi.lajike0 = QString("ANNABELL").leftJustified(40);
    aiempi.kylvotiheys = 480.6f;
    aiempi.tsp = 45.5f;
    aiempi.itavyys = 97;
    aiempi.kgHa0 = 212.5f;
    aiempi.lajike1 = QString("timotei tuukka").leftJustified(40);
    aiempi.kgHa1 = 12;
    struct Tapaus {
        const char* nimi;
        QString lajike0;
        bool toinenRivi;
        QStringList rivi0;
        QStringList rivi1;
    };
    // Expected figures for the area 2.7: 212.5 * 2.7 = 573.75 becomes 570 and 12 * 2.7 = 32.4
    // becomes 32, so the larger total is rounded to tens and the smaller to units. The density
    // 480.6 loses its decimals instead of rounding up to 481.
    const Tapaus tapaukset[] = {
        {"both lines",
         aiempi.lajike0,
         true,
         {"Annabell", "480", "45,5", "97", "212,5", "570"},
         {"Timotei Tuukka", "12", "32"}},
        {"line 0 only", aiempi.lajike0, false, {"Annabell", "480", "45,5", "97", "212,5", "570"}, {"-", "", "0"}},
        {"a variety no longer listed", "Kustaa", true, {"-", "", "", "", "", "0"}, {"Timotei Tuukka", "12", "32"}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        SiemenTietue siemen;
        Siemen d(siemen);
        EXPECT_EQ(d.windowTitle(), "Siemenen käyttö");
        EXPECT_EQ(d.lstLajike[0]->count(), 4);
        LANNOITA::TaytaSiemenlomake("Ohra", 2.7f, siemen, d);
        EXPECT_EQ(d.lblPala->text(), "2,7");
        EXPECT_EQ(rivi0(d), QStringList({"-", "", "", "", "", ""}));
        SiemenTietue esiasetus = aiempi;
        esiasetus.lajike0 = t.lajike0;
        ASSERT_TRUE(LANNOITA::AsetaSiemenlomakkeenLajikkeet(esiasetus, t.toinenRivi, d));
        EXPECT_EQ(rivi0(d), t.rivi0);
        EXPECT_EQ(rivi1(d), t.rivi1);
        EXPECT_EQ(d.tag(), "");
    }
}

TEST_F(SiemenTest, TheUserChoosesAVarietyAddsOneToTheListTypesASecondSeedAndAccepts)
{
    SiemenTietue siemen;
    whenShown<Siemen>([this](Siemen& d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // The "-" gives way as the list takes the focus; the arrow key chooses the next item.
        d.lstLajike[0]->setFocus();
        EXPECT_EQ(d.lstLajike[0]->currentText(), "");
        QTest::keyClick(d.lstLajike[0], Qt::Key_Down);
        // The figures come from the list entry and are written with a decimal point, where the
        // preset record above gives a comma. The total is 223.25 * 2.7 = 602.8, rounded to 600.
        EXPECT_EQ(rivi0(d), QStringList({"Annabell", "500", "45.5", "98", "223.25", "600"}));
        EXPECT_EQ(d.lblSiemenenVuosi[0]->text(), "vuoden 2025 siementä");

        whenShown<Lajikkeet>([](Lajikkeet& l) {
            QTest::keyClicks(l.txtUusiLajike, "Nurminata Kasper");
            QTest::keyClicks(l.txtKgHa, "15");
            QTest::keyClicks(l.txtVuosi, "2025");
            QTest::mouseClick(l.cmdLisaa, Qt::LeftButton);
            QTest::mouseClick(l.Peruuta, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdPaivitaListat[1], Qt::LeftButton);
        for (QComboBox* lista : d.lstLajike) {
            ASSERT_EQ(lista->count(), 5);
            // A new variety goes to the end of the list, not into alphabetical order: Nurminata
            // comes after Timotei. The existing indexes therefore keep their meaning.
            EXPECT_EQ(lista->itemText(4), "Nurminata Kasper");
        }
        EXPECT_EQ(rivi0(d), QStringList({"Annabell", "500", "45.5", "98", "223.25", "600"}));
        EXPECT_EQ(rivi1(d), QStringList({"-", "", ""}));

        // The closed editor hands the activation back to no one on this platform.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        d.lstLajike[1]->setFocus();
        EXPECT_EQ(d.lstLajike[1]->currentText(), "");
        QTest::keyClicks(d.lstLajike[1]->lineEdit(), "Apila ja timotei");
        QTest::keyClicks(d.txtKgHa[1], "12,5");
        // A typed comma becomes a point. The total is 12.5 * 2.7 = 33.75, rounded to 34.
        EXPECT_EQ(rivi1(d), QStringList({"Apila ja timotei", "12.5", "34"}));
        QTest::mouseClick(d.OK, Qt::LeftButton);
        // -1 marks an accepted dialog; a refused OK leaves 0.
        EXPECT_EQ(d.miKumpiPainike(), -1);
    });
    ASSERT_TRUE(Siemen::NaytaSiemen("Kotipelto", 2.7f, "Ohra", siemen, nullptr));

    SiemenTietue odotettu;
    odotettu.lajike0 = QString("Annabell").leftJustified(40);
    odotettu.kylvotiheys = 500;
    odotettu.tsp = 45.5f;
    odotettu.itavyys = 98;
    odotettu.kgHa0 = 223.25f;
    odotettu.yhteensa0 = 600;
    odotettu.lajike1 = QString("Apila ja timotei").leftJustified(40);
    odotettu.kgHa1 = 12.5f;
    odotettu.yhteensa1 = 34;
    EXPECT_EQ(siemen, odotettu);
    EXPECT_EQ(Siemenkohta::Seloste(siemen), "Annabell, 223,25 kg/ha / Apila ja timotei, 12,5 kg/ha");
    LajikeTaulukkoTyyppi levylla;
    ASSERT_TRUE(basTIEDOSTOT::LueLajikkeet(tiedosto, levylla));
    EXPECT_EQ(levylla.size(), 5);
    EXPECT_EQ(state().LajikeTaulukko.size(), 5);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(SiemenTest, APresetFromTheFormAndACancelLeaveTheRecordAsItWas)
{
    SiemenTietue siemen;
    // The 3 serves as a mark: after the cancel it must still be there, and the name must still be
    // 40 spaces.
    siemen.keySiemen = 3;
    SiemenTietue muistettu;
    muistettu.lajike0 = QString("Harbinger").leftJustified(40);
    muistettu.kgHa0 = 240;
    whenShown<Siemen>([this](Siemen& d) {
        // Zero figures in the preset show as empty boxes, and 240 * 2.5 = 600.
        EXPECT_EQ(rivi0(d), QStringList({"Harbinger", "", "", "", "240", "600"}));
        QTest::mouseClick(d.Peruuta, Qt::LeftButton);
    });
    EXPECT_FALSE(Siemen::NaytaSiemen("Kotipelto", 2.5f, "Ohra", siemen, &muistettu));
    EXPECT_EQ(siemen.keySiemen, 3);
    EXPECT_EQ(siemen.lajike0, QString(40, u' '));
}

TEST_F(SiemenTest, TheBoxesRefuseWhatTheyCannotHold)
{
    struct Tapaus {
        const char* nimi;
        // A function, because the table is built before any dialog exists.
        std::function<QLineEdit*(Siemen&)> kentta;
        QString kirjoitettu;
        QString teksti;
        QString viesti;
    };
    const QString pitka(41, u'x');
    // Keys arrive one at a time, and a key that would break the limit is dropped while the earlier
    // ones stay: "101" gets as far as "10". An empty viesti means that no message may come, as for
    // the x in "3,5x", which is dropped silently.
    const Tapaus tapaukset[] = {
        {"density", [](Siemen& d) { return d.txtKylvotiheys; }, "40000", "4000",
         "Kentässä sallitaan enintään  4 merkkiä"},
        {"germination over 100", [](Siemen& d) { return d.txtItavyys; }, "101", "10",
         "Suurin sallittu lukuarvo on  100"},
        {"germination 0", [](Siemen& d) { return d.txtItavyys; }, "0", "0", ""},
        {"seed weight", [](Siemen& d) { return d.txtTsp; }, "4,5", "4.5", ""},
        {"rate", [](Siemen& d) { return d.txtKgHa[1]; }, "3,5x", "3.5", ""},
        {"total", [](Siemen& d) { return d.txtYhteensa[0]; }, "999999", "99999", "Suurin sallittu lukuarvo on  99999"},
        {"name", [](Siemen& d) { return d.lstLajike[1]->lineEdit(); }, pitka, pitka.left(40),
         "Kentässä sallitaan vain 40 merkkiä"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A recorder for each round, so the messages compared are only those of this case.
        testing_support::RecordingPresenter ruudut;
        SiemenTietue siemen;
        Siemen d(siemen);
        QLineEdit* kentta = t.kentta(d);
        kentta->clear();
        QTest::keyClicks(kentta, t.kirjoitettu);
        EXPECT_EQ(kentta->text(), t.teksti);
        EXPECT_EQ(ruudut.texts(), t.viesti.isEmpty() ? QStringList() : QStringList{t.viesti});
    }
}

TEST_F(SiemenTest, ARefusedAcceptSendsTheFocusToWhatIsMissing)
{
    struct Tapaus {
        const char* nimi;
        int lajike; // chosen in line 0
        std::function<QWidget*(Siemen&)> kohde;
        QString viesti;
    };
    const Tapaus tapaukset[] = {
        {"no names", 0, [](Siemen& d) { return d.lstLajike[0]; }, "Viljelykasvin siemenelle ei ole annettu nimeä."},
        {"a name without a total (the area is 0)", 1, [](Siemen& d) { return d.txtYhteensa[0]; },
         "Siemenelle on annettu nimi, mutta sen määrä puuttuu."},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        testing_support::RecordingPresenter ruudut;
        SiemenTietue siemen;
        Siemen d(siemen);
        // With the area 0, Annabell's 223.25 * 0 gives a total of 0, which counts as a missing
        // amount.
        LANNOITA::TaytaSiemenlomake("Ohra", 0, siemen, d);
        d.valitseLajike(0, t.lajike);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::mouseClick(d.OK, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.miKumpiPainike(), 0);
        EXPECT_EQ(ruudut.texts(), QStringList{t.viesti});
        QWidget* kohde = t.kohde(d);
        // An editable list can pass the focus to its inner line edit, so a focused child counts as
        // well.
        EXPECT_TRUE(kohde->hasFocus() || kohde->isAncestorOf(QApplication::focusWidget()));
    }
}

TEST_F(SiemenTest, TheHelpButtonsOpenTheirTopics)
{
    using platform::help::HelpWindow;
    SiemenTietue siemen;
    // The dialog is not shown here: click() works on a hidden button too.
    Siemen d(siemen);
    const std::pair<QPushButton*, qint32> napit[] = {
        {d.cmdHelp[0], 3930}, {d.cmdHelp[1], 3910}, {d.cmdHelp[2], 3920}, {d.cmdHelp[3], 3920}, {d.cmdOhje, 3920},
    };
    for (const auto& [nappi, aihe] : napit) {
        SCOPED_TRACE(aihe);
        nappi->click();
        ASSERT_NE(HelpWindow::current(), nullptr);
        EXPECT_EQ(HelpWindow::current()->currentTopic(), aihe);
    }
    HelpWindow::quit();
}

} // namespace
