/*
 * Tests the window that lists the fertilisers in use with their totals and the parcels they go to.
 * The fixture plays the plan window: it owns the parcel list, the flag that silences its reading,
 * the object that sends change notices and the function that reads the current parcel, and it
 * hands all of these to the window. A click in the usage list selects lines in the parcel list,
 * and luetut records which parcels were read as a result. Notices mark the list for a later
 * rebuild, so the tests run the event loop before looking at the outcome.
 */
#include "printing/ui/frmLannoitteenKaytto.h"
#include "common/ui/Ikkunat.h"
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lannoitteet.h"
#include "plandb/Lohkot.h"
#include "plandb/PlanFixture.h"
#include "state/Muutokset.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// The window over a plan with two cereal parcels on one fertiliser and a third
// parcel unplanned; the plan window's parcel list is a list of those keys.
class frmLannoitteenKayttoTest : public testing_support::PlanFixture {
protected:
    frmLannoitteenKayttoTest()
    {
        // The table must be loaded before the parcels are planned, since their plans refer to a
        // fertiliser by its index in it.
        EXPECT_TRUE(basTIEDOSTOT::LueLannoitteet(plan, state().LannoiteTaulukko));
        paaikkuna.resize(600, 400);
        paaikkuna.show();
        // Kilograms are area times rate: Aho gets 2 x 400 = 800 and Pelto 1 x 300 = 300, together
        // the 1100 on the fertiliser's line.
        for (const auto& [nimi, ala, kgHa] : {std::tuple{"Aho", 2.0f, 400.0f}, {"Pelto", 1.0f, 300.0f}})
            avaimet << suunniteltu(nimi, ala, kgHa);
        avaimet << lisaaLohko("Suo", "3", "C", 1);
        for (qint32 avain : avaimet) {
            auto* rivi = new QListWidgetItem(QString::number(avain), &lstVapaat);
            // The parcel's key travels with the line, and line i of this list is the parcel
            // avaimet[i].
            rivi->setData(Qt::UserRole, avain);
        }
        // Several lines can be selected at once, as a fertiliser line requires, and the current
        // line is a separate matter from the selection.
        lstVapaat.setSelectionMode(QAbstractItemView::MultiSelection);
        // The plan window reads the parcel when its current line changes, unless told not to.
        QObject::connect(&lstVapaat, &QListWidget::currentItemChanged, [this](QListWidgetItem* rivi) {
            if (rivi && !eiPaiviteta)
                luetut << rivi->data(Qt::UserRole).toInt();
        });
        // The window gets pointers to members of this fixture. The last function reads whatever
        // line is current and does not look at eiPaiviteta, so the line has to be made current
        // before it is called.
        ikkuna = new frmLannoitteenKaytto(&paaikkuna,
                                          {[this] { return plan; }, &lstVapaat, &eiPaiviteta, &muutokset,
                                           [this] { luetut << lstVapaat.currentItem()->data(Qt::UserRole).toInt(); }});
    }
    // The body runs before the members are destroyed, so the window goes while the list, the flag
    // and the notices it points to still exist.
    ~frmLannoitteenKayttoTest() override { delete ikkuna; }

    // Adds a parcel and saves a cereal plan for it with kgHa of the fertiliser at index 1. The
    // shared record is emptied first so that nothing from the parcel before is saved along. The
    // first letter of the name becomes the short id, as in "Aho, A".
    qint32 suunniteltu(const QString& nimi, float ala, float kgHa)
    {
        const qint32 avain = lisaaLohko(nimi, "1", nimi.left(1), ala);
        state().ViljaTietue = {};
        state().ViljaTietue.lanInd = 1;
        state().ViljaTietue.lanKg = kgHa;
        auto suunnitelmat = state().kasvisuunnitelmat();
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "VILJA", avain, suunnitelmat));
        return avain;
    }

    QStringList rivit() const
    {
        QStringList r;
        for (int i = 0; i < ikkuna->lstLista->count(); ++i)
            r << ikkuna->lstLista->item(i)->text();
        return r;
    }

    // The keys come in the order of the list, whatever the order in which the lines were selected.
    QList<qint32> valitut() const
    {
        QList<qint32> v;
        for (int i = 0; i < lstVapaat.count(); ++i) {
            if (lstVapaat.item(i)->isSelected())
                v << lstVapaat.item(i)->data(Qt::UserRole).toInt();
        }
        return v;
    }

    // The text a fertiliser's line starts with: name and NPK without padding, two blanks between.
    // Index 1 is the one suunniteltu plans with.
    QString lannoite()
    {
        const LannoiteTietue& l = state().LannoiteTaulukko[1];
        return l.nimi.trimmed() + "  " + l.NPK.trimmed();
    }

    // Emits the signal without a mouse event, so the usage list's own current line does not move
    // and the window has to act on the item it is given.
    void klikkaa(int rivi)
    {
        QListWidgetItem* kohta = ikkuna->lstLista->item(rivi);
        ASSERT_NE(kohta, nullptr);
        emit ikkuna->lstLista->itemClicked(kohta);
    }

    QWidget paaikkuna;
    QListWidget lstVapaat;
    // While this is true a change of the current line is not recorded as a read. The window may
    // set it through its pointer but has to leave it false again.
    bool eiPaiviteta = false;
    QList<qint32> luetut; // the parcels read by the list's click
    GLOBAL::Muutokset muutokset;
    QList<qint32> avaimet;
    frmLannoitteenKaytto* ikkuna = nullptr;
};

TEST_F(frmLannoitteenKayttoTest, OpensBesideTheMainWindowWithTheFertilisersAndTheirParcels)
{
    EXPECT_FALSE(ikkuna->mbOnRuudulla);
    ikkuna->NaytaKaytto();
    EXPECT_TRUE(ikkuna->mbOnRuudulla);
    EXPECT_TRUE(ikkuna->isVisible());
    EXPECT_EQ(ikkuna->windowTitle(), "Lannoitteiden käyttö ");
    EXPECT_EQ(ikkuna->property("ohjeTunnus").toInt(), frmLannoitteenKaytto::Ohjeaihe);
    // The fertiliser with its total, its parcels indented by three blanks, and an empty line to
    // end the group. Suo has no plan and is absent. A tab separates the two columns.
    EXPECT_EQ(rivit(),
              (QStringList{lannoite() + "\t1100 kg (I= 1100 kg)", "   Aho, A\t800 kg", "   Pelto, P\t300 kg", ""}));
    const QList<QPushButton*> painikkeet{ikkuna->cmdPaivita, ikkuna->cmdSulje, ikkuna->cmdOhje};
    EXPECT_EQ((QStringList{painikkeet[0]->text(), painikkeet[1]->text(), painikkeet[2]->text()}),
              (QStringList{"Päivitä", "Sulje", "Ohje"}));
    for (QPushButton* p : painikkeet)
        EXPECT_FALSE(p->icon().isNull()) << p->text().toStdString();

    // As wide as the two columns and a margin.
    const QFontMetrics mitat(ikkuna->lstLista->font());
    // The two widths are turned into twips one by one, the margin of 200 is added, and the sum
    // goes back to pixels once. Another order could round to a different pixel.
    const int twipsit = common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance("XXXXXXXXXXXXXXXXXXXX, AA")) +
                        common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance("XXXXXXXXXXXXXXXXXXX")) + 200;
    EXPECT_EQ(ikkuna->width(), common::ui::twipseistaPikseleiksi(twipsit));
    EXPECT_EQ(ikkuna->picSisakehys->palette().color(QPalette::Window),
              ikkuna->picAlakehys->palette().color(QPalette::Window));

    // The box keeps it above the main window; unticked, the main window can cover it.
    EXPECT_TRUE(ikkuna->chkPaalimmaisena->isChecked());
    // The native window exists once the widget has been shown. Its transient parent is what keeps
    // it above the main window.
    ASSERT_NE(ikkuna->windowHandle(), nullptr);
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), paaikkuna.windowHandle());
    ikkuna->chkPaalimmaisena->click();
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), nullptr);
    ikkuna->chkPaalimmaisena->click();
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), paaikkuna.windowHandle());
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitteenKayttoTest, AFertiliserLineSelectsItsParcelsAndAParcelLineMakesItsParcelCurrent)
{
    ikkuna->NaytaKaytto();
    // Making the line current is itself recorded as a read, so luetut is emptied afterwards. The
    // selected third parcel lets the next click show that an old selection is dropped.
    lstVapaat.setCurrentRow(2);
    luetut.clear();
    lstVapaat.item(2)->setSelected(true);

    klikkaa(0);
    EXPECT_EQ(valitut(), (QList<qint32>{avaimet[0], avaimet[1]}));
    EXPECT_TRUE(luetut.isEmpty()) << "no parcel is read";
    EXPECT_FALSE(eiPaiviteta);

    klikkaa(3);
    EXPECT_EQ(valitut(), (QList<qint32>{avaimet[0], avaimet[1]})) << "the empty line does nothing";

    // Pelto's line is already current here, so currentItemChanged stays silent and the read must
    // come from the function handed to the window.
    klikkaa(2);
    EXPECT_EQ(valitut(), QList<qint32>{avaimet[1]});
    EXPECT_EQ(lstVapaat.currentRow(), 1);
    EXPECT_EQ(luetut, QList<qint32>{avaimet[1]}) << "the list's click runs, though the line was current";
    // Now the current line does change, so the signal and the function could both record Aho. A
    // single entry shows that the flag held the signal's read back.
    klikkaa(1);
    EXPECT_EQ(valitut(), QList<qint32>{avaimet[0]});
    EXPECT_EQ(luetut, (QList<qint32>{avaimet[1], avaimet[0]})) << "read once";
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

// The arrow keys choose the lines as clicks do.
TEST_F(frmLannoitteenKayttoTest, TheArrowKeysChooseTheLinesAsClicksDo)
{
    ikkuna->NaytaKaytto();
    luetut.clear();
    ikkuna->lstLista->setFocus();
    // Home goes to the fertiliser's line, which selects both parcels and reads none; that is why
    // luetut ends with just two keys after the two steps down.
    QTest::keyClick(ikkuna->lstLista, Qt::Key_Home);
    EXPECT_EQ(valitut(), (QList<qint32>{avaimet[0], avaimet[1]}));
    QTest::keyClick(ikkuna->lstLista, Qt::Key_Down);
    EXPECT_EQ(valitut(), QList<qint32>{avaimet[0]});
    QTest::keyClick(ikkuna->lstLista, Qt::Key_Down);
    EXPECT_EQ(valitut(), QList<qint32>{avaimet[1]});
    EXPECT_EQ(luetut, (QList<qint32>{avaimet[0], avaimet[1]}));
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
}

TEST_F(frmLannoitteenKayttoTest, ABurstOfNoticesRebuildsOnceAndClosingStopsTheRefreshes)
{
    ikkuna->NaytaKaytto();
    const QStringList ennen = rivit();
    // Unreadable during a refresh: one box, and the old list stays.
    ASSERT_TRUE(QFile::rename(plan, plan + ".pois"));
    emit muutokset.suunnitelmaTallennettu(avaimet[0]);
    emit muutokset.suunnitelmaTallennettu(avaimet[1]);
    emit muutokset.lohkoMuutettu(avaimet[1]);
    EXPECT_TRUE(boxes.messages.isEmpty()) << "built after the burst";
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(rivit(), ennen);
    ASSERT_TRUE(QFile::rename(plan + ".pois", plan));

    // A new plan and a deleted one are shown.
    suunniteltu("Lahti", 1, 100);
    // The notices carry 0, not Lahti's key, and the parcel still appears, so the rebuild takes its
    // lines from the plan and not from the key.
    emit muutokset.lohkoLisatty(0);
    emit muutokset.suunnitelmaPoistettu(0);
    QCoreApplication::processEvents();
    // One line more than the four before. Lahti gets 1 x 100 = 100 kg and stands at index 3, ahead
    // of the empty line.
    EXPECT_EQ(rivit().size(), 5);
    EXPECT_EQ(rivit()[3], "   Lahti, L\t100 kg");

    ikkuna->cmdSulje->click();
    EXPECT_FALSE(ikkuna->mbOnRuudulla);
    EXPECT_FALSE(ikkuna->isVisible());
    ASSERT_NE(ikkuna->windowHandle(), nullptr);
    EXPECT_EQ(ikkuna->windowHandle()->transientParent(), nullptr) << "the owner is given back";
    suunniteltu("Niitty", 1, 100);
    emit muutokset.suunnitelmaTallennettu(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(rivit().size(), 5) << "a closed window is not refreshed";

    // Closing hides the window but keeps its widgets, so the button can still be clicked. The
    // sixth line is Niitty, saved while the window was closed.
    ikkuna->cmdPaivita->click();
    EXPECT_EQ(rivit().size(), 6) << "\"Päivitä\" builds it again";
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(frmLannoitteenKayttoTest, TheListFillsTheWindowAboveTheCentredButtons)
{
    ikkuna->NaytaKaytto();
    // A wide window and a narrow one. The checks use the width the window really got, since a
    // resize can be held to a minimum.
    for (int leveys : {700, 120}) {
        ikkuna->resize(leveys, 300);
        QCoreApplication::processEvents();
        SCOPED_TRACE(leveys);
        EXPECT_EQ(ikkuna->lstLista->geometry(), QRect(0, 0, ikkuna->width(), ikkuna->picAlakehys->y()));
        // QRect::bottom() is the last pixel row inside the rectangle, hence the height less one.
        EXPECT_EQ(ikkuna->picAlakehys->geometry().bottom(), ikkuna->height() - 1);
        const int vasen = ikkuna->picSisakehys->x();
        EXPECT_GE(vasen, 0);
        // Centring is checked when there is room to spare; otherwise it is enough that the buttons
        // do not start left of the window. The tolerance of one pixel covers halving an odd
        // number.
        if (ikkuna->width() > ikkuna->picSisakehys->width()) {
            EXPECT_NEAR(vasen, (ikkuna->width() - ikkuna->picSisakehys->width()) / 2, 1);
        }
    }
}

} // namespace
