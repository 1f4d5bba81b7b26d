/*
 * Drives the liming commands of a plan window and checks the outcome in three places: the stored
 * rows, the current parcel's record in GLOBAL::state(), and the labels on the page. The fixture
 * stores a parcel with one sample, then opens the window and makes that parcel current, since the
 * commands act on the current parcel. Each dialog is answered by a function registered with
 * whenShown before the click that opens it. Message boxes are collected in boxes, and the tests
 * rely on their count and order.
 */
#include "common/ui/WhenShown.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plans/ui/frmLannoitus.h"
#include "soil/ui/frmKalkinValinta.h"
#include "soil/ui/frmKalkkiArvio.h"
#include "state/GLOBAL.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// The liming commands of a plan window over a fresh plan with one parcel of
// 2.5 ha on silty clay, pH 5.8.
class KalkitusTest : public testing_support::PlanFixture {
protected:
    KalkitusTest()
    {
        // Both questions get empty answers, so that opening the plan does not wait for a user.
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        // The lime types come from the user's shared database.
        folder.copyReferenceDatabases();
        state().Asetukset.YhteinenTietokanta = folder.path("yhta10.db");

        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = QString("Kotipelto").leftJustified(20);
        l.Pala = 2.5f;
        l.Maalaji = "HtS, hietasavi";
        l.Multavuus = "m, multava";
        l.MaalEtuliite = "-";
        l.pH = "Välttävä";
        l.pHarvo = "5.8";
        l.Mg = "Hyvä";
        // EXPECT is used here because ASSERT needs a function that returns void, which a
        // constructor is not. The call fills in avain, which the sample and the window need next.
        EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, avain));
        clsColLohkonNaytteet naytteet = samples(1);
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));

        ikkuna = new frmLannoitus(alue);
        EXPECT_TRUE(ikkuna->VanhaLannoituslomake(plan));
        alue.show();
        ikkuna->KohdistaLohkoon(avain);
        ikkuna->tabKirjanpito->setCurrentIndex(4);
        // Messages from the set-up are dropped, so the tests can count boxes from zero.
        boxes.messages.clear();
    }
    ~KalkitusTest() override
    {
        if (ikkuna)
            ikkuna->Unload();
        // Deletions posted with deleteLater wait for an event loop, and none runs here, so they
        // are carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
    }

    qint64 kalkitusrivit() const { return count("SELECT count(*) AS n FROM KALKKI"); }
    // Borrows count to read a single value, the parcel's liming key under the name n. It is 0 when
    // the parcel has no plan.
    qint64 linkki() const
    {
        return count("SELECT fKeyKalSu AS n FROM LOHKOT WHERE keyLohko = " + QString::number(avain));
    }

    // Plans cereals with the proposed lime and amount, and accepts.
    static void suunnitteleVilja(frmKalkinValinta& d)
    {
        // Choosing the crop group fills in the proposal checked below: 8 t/ha on 2.5 ha gives the
        // 20 t of the total.
        d.optKasvi[0]->click();
        EXPECT_EQ(d.txtTavoitepH->text(), " 6.4");
        EXPECT_EQ(d.lstKalkkilaji->currentRow(), 1);
        EXPECT_EQ(d.txtTha->text(), " 8");
        EXPECT_EQ(d.txtYhteensa->text(), " 20");
        EXPECT_EQ(d.txtArvioituPH->text(), " 6.4");
        d.OK->click();
    }

    // Initialised before the constructor's body runs, so these hold the hooks as they were before
    // the fixture replaced them.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    QMdiArea alue;
    // Turns null when the window is deleted, which lets the destructor skip a window that a test
    // has already closed.
    QPointer<frmLannoitus> ikkuna;
    qint32 avain = 0;
};

TEST_F(KalkitusTest, PlansShowsAndDeletesTheParcelsLimingPlan)
{
    ASSERT_EQ(GLOBAL::state().LohkoTietue.keyLohko, avain);
    EXPECT_TRUE(ikkuna->cmdKalkitus->isEnabled());

    whenShown<frmKalkinValinta>(&KalkitusTest::suunnitteleVilja);
    ikkuna->cmdKalkitus->click();
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(kalkitusrivit(), 1);
    // This 1 is the key of the first liming row in a fresh plan, not a count of rows.
    EXPECT_EQ(linkki(), 1);
    EXPECT_EQ(GLOBAL::state().LohkoTietue.fKeyKalSu, 1);
    EXPECT_EQ(ikkuna->lblKalSuTehty->text(), "Suunniteltu");
    EXPECT_EQ(ikkuna->lblKalSuYht->text(), "2.50 ha");
    ASSERT_NE(frmKalkinValinta::ladattu(), nullptr) << "kept loaded between uses";
    EXPECT_FALSE(frmKalkinValinta::ladattu()->isVisible());

    // A parcel that has a plan gets it shown, not a second one.
    ikkuna->cmdKalkitus->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Lohkolla on jo ennestään kalkitussuunnitelma. "));
    EXPECT_EQ(kalkitusrivit(), 1);

    ikkuna->cmdNaytaKalkki->click();
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(boxes.messages[1].text, "Suunnittelun peruste: Vilja, nurmi ym.\nTavoitteena oleva pH: 6.4\n"
                                      "Kalkkilaji: Kalkkikivijauhe\nMäärä hehtaarille: 8,0 t\n"
                                      "Määrä lohkolle: 20,0 t\n");

    // The answer has to be set before the click, because the question is asked during it.
    boxes.answer(common::Answer::No);
    ikkuna->cmdKalkkiPoista->click();
    EXPECT_EQ(kalkitusrivit(), 1) << "No keeps the plan";
    boxes.answer(common::Answer::Yes);
    ikkuna->cmdKalkkiPoista->click();
    EXPECT_EQ(boxes.messages.last().text, "Haluatko todella poistaa kalkitussuunnitelman?");
    EXPECT_EQ(kalkitusrivit(), 0);
    EXPECT_EQ(linkki(), 0);
    EXPECT_EQ(GLOBAL::state().LohkoTietue.fKeyKalSu, 0);
    EXPECT_EQ(ikkuna->lblKalSuTehty->text(), "");
    EXPECT_EQ(ikkuna->lblKalSuYht->text(), "0.00 ha");

    for (QPushButton* p : {ikkuna->cmdNaytaKalkki, ikkuna->cmdKalkkiPoista})
        p->click();
    // Only the last two texts are compared, as the earlier boxes are still in the list.
    EXPECT_EQ(boxes.texts().mid(boxes.messages.size() - 2),
              (QStringList{"Lohkolla ei ole kalkitussuunnitelmaa. Ei voida näyttää.",
                           "Lohkolla ei ole kalkitussuunnitelmaa. Ei voida poistaa."}));

    // Closing the plan unloads the liming window.
    ikkuna->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmKalkinValinta::ladattu(), nullptr);
}

TEST_F(KalkitusTest, AFailedStoreLeavesNoPlanAndNoLink)
{
    // The row is deleted once the window is open, so the window has its figures and the store
    // fails only at OK. The link is then read from the state, since the row that held it is gone.
    whenShown<frmKalkinValinta>([this](frmKalkinValinta& d) {
        // The parcel's row goes away behind the window's back.
        db().execute("DELETE FROM LOHKOT WHERE keyLohko = " + QString::number(avain));
        suunnitteleVilja(d);
    });
    ikkuna->cmdKalkitus->click();
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe.")) << boxes.messages[0].text.toStdString();
    EXPECT_EQ(kalkitusrivit(), 0);
    EXPECT_EQ(GLOBAL::state().LohkoTietue.fKeyKalSu, 0);
    EXPECT_EQ(ikkuna->lblKalSuYht->text(), "0.00 ha");
}

TEST_F(KalkitusTest, TheEstimateLeadsIntoPlanningAndCancelStoresNothing)
{
    // Set inside the dialog's function, so the test fails if the estimate never opens and its
    // checks never run.
    bool arvioNaytetty = false;
    whenShown<frmKalkkiArvio>([&](frmKalkkiArvio& d) {
        arvioNaytetty = true;
        // "Välttävä": every crop wants lime.
        for (QLabel* l : d.lblOnkoTarvetta)
            EXPECT_EQ(l->text(), " Kyllä");
        EXPECT_TRUE(d.cmdVaihdaNayte->isEnabled());
        d.cmdVaihdaNayte->click();
        EXPECT_EQ(d.lblNayteNro->text(), "Näyte 1/1");
        // Registered from within the first dialog, just before the click that opens the second.
        whenShown<frmKalkinValinta>([](frmKalkinValinta& valinta) { valinta.Peruuta->click(); });
        d.cmdSuunnittele->click();
    });
    ikkuna->cmdKalkkiArvio->click();
    EXPECT_TRUE(arvioNaytetty);
    EXPECT_EQ(boxes.texts().first(), "Lohkolla on vain yksi näyte.");
    EXPECT_EQ(kalkitusrivit(), 0);
    EXPECT_EQ(GLOBAL::state().LomakeHyvaksytty, 0);
}

} // namespace
