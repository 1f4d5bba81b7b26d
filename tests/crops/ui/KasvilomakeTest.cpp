#include "crops/ui/Kasvilomake.h"
#include "common/ui/Ohje.h"
#include "common/ui/WhenShown.h"
#include "crops/ui/Viljat.h"
#include "crops/ui/frmMarjat.h"
#include "crops/ui/frmMuut.h"
#include "crops/ui/frmNTarkennus.h"
#include "crops/ui/frmNurmet.h"
#include "support/GlobalStateFixture.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using common_ui_tests::whenShown;

// The frame's model with a counter of recomputations.
class Testimalli : public KasvilomakeMalli {
public:
    int summia = 0;
    QList<bool> sailytykset;

    QString kasvi() const override { return "Ohra"; }
    // The field balance as "Hae" brings it from the balance's action plan.
    void haettuPeltotase(double n, double p) { asetaPeltotase(n, p); }

protected:
    QString otsikonNimi() const override { return "Testikasvit"; }
    QString taulu() const override { return "MUUT"; }
    void laskeSummat() override
    {
        ++summia;
        sailytykset << mbSailytaLannoite();
    }
};

struct Muoto {
    const char* nimi;
    std::function<std::unique_ptr<Kasvilomake>()> luo;
    qint32 ohje;
};

const Muoto muodot[] = {
    {"Viljat", [] { return std::make_unique<Viljat>(); }, 3700},
    {"frmNurmet", [] { return std::make_unique<frmNurmet>(); }, 3500},
    {"frmMuut", [] { return std::make_unique<frmMuut>(); }, 3600},
    {"frmMarjat", [] { return std::make_unique<frmMarjat>(); }, 11120},
};

class KasvilomakeTest : public testing_support::GlobalStateFixture {
protected:
    KasvilomakeTest()
    {
        // The form may change the allowed flags while it is shown; the string
        // kept before it opened puts them back.
        state().LannoiteTaulukko.resize(4);
        state().LannoiteTaulukko[2].aloitusvarasto = 100;
        state().LannoiteTaulukko[2].varasto = 5;
        state().LannoitevalinnatTalteen = "* *";
        for (auto& l : state().LannoiteTaulukko)
            l.sallittuLohkolla = 0;
    }

    QString sallitut()
    {
        QString s;
        for (int i = 1; i < 4; ++i)
            s += state().LannoiteTaulukko[i].sallittuLohkolla ? "*" : " ";
        return s;
    }

    Testimalli malli;
};

TEST_F(KasvilomakeTest, EachFormOpensItsOwnHelpAndOffersTheLaterCommandsDisabled)
{
    for (const Muoto& m : muodot) {
        SCOPED_TRACE(m.nimi);
        const auto lomake = m.luo();
        EXPECT_EQ(lomake->ohjeaihe(), m.ohje);
        EXPECT_EQ(PERUS::OletusOhjeaihe(lomake->cmdNaytteet), m.ohje);
        for (QPushButton* b : {lomake->cmdHistoria, lomake->cmdPTasehistoria, lomake->cmdPeltotase}) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_FALSE(b->isEnabled());
            EXPECT_EQ(b->toolTip(), "Tulossa myöhemmin");
        }
        for (QPushButton* b :
             {lomake->cmdNaytteet, lomake->cmdKasvinsuojelu, lomake->cmdTarkennaN, lomake->cmdMallit, lomake->OK})
            EXPECT_TRUE(b->isEnabled());
    }
}

// "Hae" by the field balance is usable once the plan window gives it its
// command; a click runs it and shows the labels again.
TEST_F(KasvilomakeTest, TheFieldBalanceFetchWorksOnceItIsGiven)
{
    const auto lomake = muodot[0].luo();
    int haettu = 0;
    lomake->asetaPeltotase([&] {
        ++haettu;
        lomake->malli().NollaaPeltotase();
    });
    EXPECT_TRUE(lomake->cmdPeltotase->isEnabled());
    EXPECT_EQ(lomake->cmdPeltotase->toolTip(), "");
    lomake->cmdPeltotase->click();
    EXPECT_EQ(haettu, 1);
    EXPECT_EQ(lomake->lblPeltotase[1]->text(), "0");
}

TEST_F(KasvilomakeTest, TheCloseBoxCancelsAndTheFormStaysLoaded)
{
    Kasvilomake lomake(malli, 3600);
    state().LomakeHyvaksytty = -1;
    lomake.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lomake));
    // As the window manager's close box asks it: a close the user made.
    QCloseEvent sulkuruutu;
    QSpontaneKeyEvent::setSpontaneous(&sulkuruutu);
    // Delivered as is: sendEvent would take the flag away.
    QApplication::instance()->notify(&lomake, &sulkuruutu);
    EXPECT_FALSE(sulkuruutu.isAccepted());
    EXPECT_FALSE(lomake.isVisible());
    EXPECT_EQ(lomake.result(), QDialog::Rejected);
    EXPECT_EQ(state().LomakeHyvaksytty, 0);
    EXPECT_EQ(sallitut(), "* *");
    EXPECT_EQ(state().LannoiteTaulukko[2].varasto, 100);
    EXPECT_TRUE(boxes.messages.isEmpty());
    // Still there to be shown for the next plan.
    lomake.show();
    EXPECT_TRUE(lomake.isVisible());
}

TEST_F(KasvilomakeTest, TheProgramCannotCloseTheFormWhileItIsShown)
{
    Kasvilomake lomake(malli, 3600);
    lomake.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lomake));
    EXPECT_FALSE(lomake.close());
    EXPECT_TRUE(lomake.isVisible());
    EXPECT_EQ(boxes.texts(), QStringList{"Lopeta Aravo ennen työpöydän sulkemista."});
    EXPECT_EQ(boxes.beeps, 1);
    lomake.hide();
    EXPECT_TRUE(lomake.close());
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(KasvilomakeTest, AcceptRestoresTheFlagsAndKeepsTheStocks)
{
    Kasvilomake lomake(malli, 3600);
    lomake.show();
    boxes.answer(common::Answer::No);
    QTest::mouseClick(lomake.OK, Qt::LeftButton);
    EXPECT_FALSE(lomake.isVisible());
    EXPECT_EQ(lomake.result(), QDialog::Accepted);
    EXPECT_EQ(state().LomakeHyvaksytty, -1);
    EXPECT_EQ(sallitut(), "* *");
    EXPECT_EQ(state().LannoiteTaulukko[2].varasto, 5);
}

// The field balance's figures stand with at most two decimals and the decimal
// comma, as the form's other texts give them, never every digit of the number
// the balance computed; the plan keeps that number.
TEST_F(KasvilomakeTest, TheFieldBalanceIsShownAsTheFormsFiguresAre)
{
    Kasvilomake lomake(malli, 3600);
    malli.haettuPeltotase(-888.876543211, 0.123456789);
    lomake.paivita();
    const QStringList naytetyt{lomake.lblPeltotase[0]->text(), lomake.lblPeltotase[1]->text(),
                               lomake.lblPeltotase[2]->text(), lomake.lblPeltotase[3]->text()};
    EXPECT_EQ(naytetyt, (QStringList{"-888,88", "-888,88", "0,12", "0,12"}));
    EXPECT_EQ(malli.peltotase()[1], "-888.876543211");
}

TEST_F(KasvilomakeTest, NollaaAndTarkennaReachTheModel)
{
    Kasvilomake lomake(malli, 3600);
    const int ennen = malli.summia;
    QTest::mouseClick(lomake.cmdNollaaPeltotase, Qt::LeftButton);
    EXPECT_EQ(malli.summia, ennen + 1);
    for (QLabel* l : lomake.lblPeltotase)
        EXPECT_EQ(l->text(), "0");

    // Type 3 keeps the main fertiliser while the sums are recomputed.
    whenShown<frmNTarkennus>([](frmNTarkennus& d) {
        QTest::mouseClick(d.optTarkennus[3], Qt::LeftButton, {}, QPoint(6, d.optTarkennus[3]->height() / 2));
        QTest::mouseClick(d.OK, Qt::LeftButton);
    });
    malli.sailytykset.clear();
    QTest::mouseClick(lomake.cmdTarkennaN, Qt::LeftButton);
    EXPECT_EQ(malli.tarkennus().lblTarkennuksenTyyppi, "3");
    EXPECT_EQ(malli.sailytykset, QList<bool>{true});
    EXPECT_FALSE(malli.mbSailytaLannoite());
}

TEST_F(KasvilomakeTest, MenusShowTheModelsRegionAndSoilGroup)
{
    Kasvilomake lomake(malli, 3600);
    lomake.mnuAlue[2]->trigger();
    lomake.mnuMaalajiryhma[1]->trigger();
    EXPECT_EQ(malli.miAlue(), 2);
    EXPECT_EQ(malli.miMaalajiryhma(), 1);
    EXPECT_TRUE(lomake.mnuAlue[2]->isChecked());
    EXPECT_FALSE(lomake.mnuAlue[0]->isChecked());
    EXPECT_TRUE(lomake.mnuMaalajiryhma[1]->isChecked());
}

TEST_F(KasvilomakeTest, SamplesDoNothingWithoutAStoredParcel)
{
    state().LohkoTietue.keyLohko = 0;
    Kasvilomake lomake(malli, 3600);
    QTest::mouseClick(lomake.cmdNaytteet, Qt::LeftButton);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(boxes.messages.isEmpty());
}

} // namespace
