// The yield tools of the harvest page in the plan window: the load-count
// calculator, the farm's average yield of a crop and the summary of chosen parcels.
#include "common/ui/WhenShown.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmLannoitus.h"
#include "records/Satolaskin.h"
#include "records/ui/Satosivu.h"
#include "records/ui/frmKeskisato.h"
#include "records/ui/frmSato.h"
#include "records/ui/frmTilanKeskisato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common_ui_tests::whenShown;

// Three parcels stand in a fresh plan with areas that make the averages easy to check: Ahde 2 ha,
// Niitty 4 ha, Pelto 3 ha. A test writes ledger fields with aseta, opens the window with avaa,
// presses a button of the harvest page and reads the ledger back with kentta.
class SatotyokalutTest : public testing_support::PlanFixture {
protected:
    SatotyokalutTest()
    {
        // Both questions of the window are static hooks. Answering with an empty optional keeps a
        // test from waiting for a user, and since the replacements outlive the fixture the
        // destructor has to put the saved ones back.
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        // The calculator's memory is static too. Without this reset a choice accepted in another
        // test would come back here, and the first opening would not show index -1 and an empty
        // weight.
        records::Satolaskin::muisti() = {};
        ahde = lisaaLohko("Ahde", "1", "A", 2);
        niitty = lisaaLohko("Niitty", "2", "B", 4);
        pelto = lisaaLohko("Pelto", "3", "C", 3);
        for (qint32 avain : {ahde, niitty, pelto}) {
            clsColLohkonNaytteet naytteet = samples(1);
            // EXPECT and not ASSERT, because a constructor cannot hold the return that ASSERT
            // makes.
            EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));
        }
    }
    ~SatotyokalutTest() override
    {
        // The window goes before the members and the base class, so it is unloaded while the MDI
        // area and the plan still exist. The QPointer is null if the window was never made or is
        // already deleted.
        if (ikkuna)
            ikkuna->Unload();
        // Deferred deletes wait for an event loop, and none runs at this point, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
        records::Satolaskin::muisti() = {};
    }

    // Has to return void for the ASSERTs, and a failing one ends this function, not the calling
    // test. Ledger values meant to be there when the window opens are set before the call.
    void avaa()
    {
        ikkuna = new frmLannoitus(alue);
        ASSERT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        ASSERT_EQ(ikkuna->lstVapaat->count(), 3);
        ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0)); // Ahde, 2 ha
        sivu = ikkuna->kirjanpitosivut()->satosivu;
    }
    void aseta(qint32 avain, const QString& sarake, const QString& arvo)
    {
        // A column name cannot be bound as a parameter, so it is put into the text and must be a
        // literal of the test. The value is bound. A parcel without a ledger row is left without
        // one, since UPDATE adds nothing.
        db().prepare(QString("UPDATE KIRJANPITO SET %1 = ?1 WHERE fKeyLohko = ?2").arg(sarake))
            .bind(1, arvo)
            .bind(2, avain)
            .execute();
    }
    QString kentta(qint32 avain, const QString& sarake)
    {
        // The text for a missing row differs from an empty field, so a comparison with "" also
        // proves that the row exists.
        auto kysely = db().prepare(QString("SELECT %1 AS a FROM KIRJANPITO WHERE fKeyLohko = ?1").arg(sarake));
        kysely.bind(1, avain);
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    }
    // Lines 0..2 are Ahde, Niitty and Pelto.
    void valitse(std::initializer_list<int> rivit)
    {
        // Clearing first makes the selection exactly the given lines, and an empty list leaves
        // nothing selected.
        ikkuna->lstVapaat->clearSelection();
        for (int rivi : rivit)
            ikkuna->lstVapaat->item(rivi)->setSelected(true);
    }
    static QStringList rivit(const QComboBox& lista)
    {
        QStringList r;
        for (int i = 0; i < lista.count(); ++i)
            r << lista.itemText(i);
        return r;
    }

    // Member initialisers run before the constructor's body, so these two hold the original hooks
    // by the time the body replaces them.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    QMdiArea alue;
    QPointer<frmLannoitus> ikkuna;
    // Owned by the window: usable after avaa has succeeded and while the window lives.
    records::ui::Satosivu* sivu = nullptr;
    qint32 ahde = 0, niitty = 0, pelto = 0;
};

TEST_F(SatotyokalutTest, SummaryOfParcelsChosenByHand)
{
    // First harvest: Ahde's total is 8000 kg, which over 2 ha is 4000 kg/ha and not the 100
    // written below. Niitty gives 2500 x 4 = 10000 and Pelto 3000 x 3 = 9000, so the sum is 27000
    // kg over 9 ha, or 3000 kg/ha.
    aseta(ahde, "sato1KgYht", "8000");
    aseta(ahde, "sato1KgHa", "100"); // the parcel's figure wins
    aseta(niitty, "sato1KgHa", "2500");
    aseta(pelto, "sato1KgHa", "3000");
    aseta(ahde, "sato2KgYht", "8000");
    avaa();
    // What the page holds is written back before the summary reads the ledger.
    sivu->txtSum[2]->setText("600");

    valitse({});
    sivu->cmdKeskisato->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Valitse lohkolistasta lohkot joilta keskisato lasketaan"});

    valitse({0, 1, 2});
    bool naytetty = false;
    // The work is queued before the click because the window is opened and closed within that
    // click. The flag shows that the expectations inside were really run.
    whenShown<frmKeskisato>([&](frmKeskisato& w) {
        naytetty = true;
        const QStringList kokonais{"27000", "8000", "600", "0"};
        // The average divides by the area of the parcels that have a figure: the second harvest is
        // 8000 / 2 ha = 4000 and the third 600 / 2 ha = 300, not shares of the whole 9 ha.
        const QStringList keski{"3000", "4000", "300", "0"};
        const QStringList kpl{"3/3", "1/3", "1/3", "0/3"};
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(w.lblKokonaissato[k]->text(), kokonais[qsizetype(k)]) << k + 1;
            EXPECT_EQ(w.lblKeskisato[k]->text(), keski[qsizetype(k)]) << k + 1;
            EXPECT_EQ(w.lblLohkojaKpl[k]->text(), kpl[qsizetype(k)]) << k + 1;
        }
        // A count short of the chosen parcels is red, here 1/3, while 3/3 keeps its ordinary
        // colour.
        EXPECT_EQ(w.lblLohkojaKpl[1]->palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_NE(w.lblLohkojaKpl[0]->palette().color(QPalette::WindowText), QColor(Qt::red));
        // Sorted by yield from the largest down, not in the order of the parcel list.
        EXPECT_EQ(rivit(*w.cmbKeskisadot[0]), QStringList({"4000, Ahde (A)", "3000, Pelto (C)", "2500, Niitty (B)"}));
        EXPECT_EQ(w.cmbKeskisadot[0]->currentText(), "4000, Ahde (A)");
        EXPECT_EQ(rivit(*w.cmbKeskisadot[3]), QStringList());
        w.cmdSumma->click();
        // 27000 + 8000 + 600 = 35600 kg. Divided by the 13 ha harvested over the rounds this is
        // 2738.46, shown as 2738. The year's figure adds the averages instead: 3000 + 4000 + 300 =
        // 7300.
        EXPECT_EQ(w.lblSummaKokonaissato->text(), "35600");
        EXPECT_EQ(w.lblKeskisatoKorjuukerralle->text(), "2738"); // over 9 + 2 + 2 ha
        EXPECT_EQ(w.lblKeskisatoVuoden->text(), "7300");
        w.cmdSulje->click();
    });
    sivu->cmdKeskisato->click();
    EXPECT_TRUE(naytetty);
    EXPECT_EQ(kentta(ahde, "sato3KgYht"), "600");

    // Parcels without any harvest: told, and no window.
    boxes.messages.clear();
    // Niitty had no figure but its 2500 kg/ha, so emptying that field leaves nothing to sum.
    valitse({1});
    aseta(niitty, "sato1KgHa", "");
    sivu->cmdKeskisato->click();
    EXPECT_EQ(boxes.texts(), QStringList{"Valituille lohkoille ei ole merkitty satotietoja "});
}

TEST_F(SatotyokalutTest, CalculatorMovesItsFiguresOntoThePageAndRemembersAnAcceptedChoice)
{
    avaa();
    whenShown<frmSato>([&](frmSato& d) {
        EXPECT_EQ(d.cmbIlmoitustapa->currentIndex(), -1);
        EXPECT_EQ(d.txtYksikkopaino->text(), "");
        QTest::keyClicks(d.txtLkm, "12");
        // The weight field turns the comma into a point and drops the letter.
        QTest::keyClicks(d.txtYksikkopaino, "450,5x");
        EXPECT_EQ(d.txtYksikkopaino->text(), "450.5");
        d.cmdLaske->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Valitse listasta kuinka sato ilmoitettiin"});
        // With the way of reporting chosen, 12 loads of 450.5 kg make 5406 kg, and over Ahde's 2
        // ha 2703 kg/ha.
        d.cmbIlmoitustapa->setCurrentIndex(0);
        d.cmdLaske->click();
        EXPECT_EQ(d.txtLohkolta->text(), "5406,0");
        EXPECT_EQ(d.txtHehtaarilta->text(), "2703,0");
        d.cmdSiirra->click(); // the page's fields are empty: no question
    });
    sivu->cmdSatosumma[0]->click();
    // The one message is the missing choice from before, so the transfer itself asked nothing.
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(sivu->txtSum[0]->text(), "5406") << "the total box takes whole kilograms";
    EXPECT_EQ(sivu->txtSingle[0]->text(), "2703,0");

    // The choice and the weight come back; a cancel changes neither them nor the page.
    for (int kerta = 0; kerta < 2; ++kerta) {
        // Two rounds, since the second is what shows that the changed choice and weight of the
        // cancelled first round were not remembered.
        whenShown<frmSato>([&](frmSato& d) {
            EXPECT_EQ(d.cmbIlmoitustapa->currentIndex(), 0);
            EXPECT_EQ(d.txtYksikkopaino->text(), "450.5");
            d.cmbIlmoitustapa->setCurrentIndex(1);
            d.txtYksikkopaino->setText("1");
            // One over the limit of 99999: the transfer is refused and the dialog stays open for
            // the cancel.
            d.txtHehtaarilta->setText("100000");
            d.cmdSiirra->click();
            EXPECT_EQ(boxes.texts().last(), "Luvut ovat liian suuria (ha > 99999, lohko > 9999999).");
            d.cmdPeruuta->click();
        });
        sivu->cmdSatosumma[0]->click();
    }
    EXPECT_EQ(sivu->txtSingle[0]->text(), "2703,0");

    // The summary reads the figures as written, with their decimal comma.
    valitse({0});
    whenShown<frmKeskisato>([&](frmKeskisato& w) {
        EXPECT_EQ(w.lblKokonaissato[0]->text(), "5406");
        EXPECT_EQ(w.lblKeskisato[0]->text(), "2703");
        w.cmdSulje->click();
    });
    sivu->cmdKeskisato->click();
}

TEST_F(SatotyokalutTest, FarmAverageOverTheListsCrop)
{
    // Pelto already has a total and a date, which the filling below must leave as they are while
    // it adds the yield per hectare.
    aseta(pelto, "sato1KgYht", "7000");
    aseta(pelto, "sato1Pvm", "12.8.2026");
    avaa();
    // The crop labels of planned parcels.
    for (int rivi : {0, 2}) {
        QListWidgetItem& kohta = *ikkuna->lstVapaat->item(rivi);
        // The line is rebuilt with its own name, area and key, and the crop is added. Niitty gets
        // none, so the crop covers 2 + 3 = 5 ha.
        const LohkolistanRivi r = lohkolistanRivi(kohta);
        asetaRivi(kohta, LohkolistanRivi::tee(r.nimi, r.ala, r.keyLohko, QString("Ohra")));
    }
    // Unsaved typing on the page is kept: the rows go to the file before the dialog reads it.
    sivu->txtChar25[1]->setText("oma");
    whenShown<frmTilanKeskisato>([&](frmTilanKeskisato& d) {
        EXPECT_EQ(kentta(ahde, "sato2"), "oma");
        // Two lines with "Ohra" make one entry, in lower case and selected from the start.
        ASSERT_EQ(d.lstKasvilajit->count(), 1);
        EXPECT_EQ(d.lstKasvilajit->item(0)->text(), "ohra");
        EXPECT_TRUE(d.lstKasvilajit->item(0)->isSelected());

        // The field holds 1 to 4 or nothing. A 7 is pulled down to 4 and a 0 up to 1, and the
        // arrows go round through the empty value: up from 4 is empty, then 1.
        QTest::keyClicks(d.txtMalli, "7");
        EXPECT_EQ(d.txtMalli->text(), "4");
        d.vScrlKasvinsuojelumalli->triggerAction(QAbstractSlider::SliderSingleStepSub); // up
        EXPECT_EQ(d.txtMalli->text(), "");
        d.vScrlKasvinsuojelumalli->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(d.txtMalli->text(), "1");
        d.vScrlKasvinsuojelumalli->triggerAction(QAbstractSlider::SliderSingleStepAdd); // down
        EXPECT_EQ(d.txtMalli->text(), "");
        d.txtMalli->setText("0");
        EXPECT_EQ(d.txtMalli->text(), "1");

        d.cmdLaskeKeskisato->click();
        EXPECT_EQ(boxes.texts(), QStringList{"Anna kokonaissato"});
        // The letter is dropped, leaving 10000 kg, and 10000 / 5 ha = 2000 kg/ha.
        QTest::keyClicks(d.txtKokoSato, "10a000");
        d.cmdLaskeKeskisato->click();
        EXPECT_EQ(d.lblAla->text(), "p-ala: 5,00 ha");
        EXPECT_EQ(d.txtKeskisato->text(), "2000");
        // An average changed by hand no longer comes from the area, so the area text goes away.
        QTest::keyClicks(d.txtKeskisato, "1");
        EXPECT_EQ(d.lblAla->text(), "");
        d.txtKeskisato->setText("2000");

        // The answer is queued first because the question comes up inside the click.
        boxes.answer(common::Answer::Yes);
        d.cmdTayta->click();
        // The first text is the earlier "Anna kokonaissato", hence mid(1) here and index 1 for the
        // warning's icon.
        EXPECT_EQ(boxes.texts().mid(1),
                  QStringList({"Olet valinnut täytettäväksi myös ne satotietokentät, joissa on entistä tekstiä. Tämä "
                               "tuhoaa mahdolliset aikaisemmat satomerkinnät.\n\nHaluatko varmasti jatkaa?",
                               "Täytettiin 2 lohkon satotiedot."}));
        EXPECT_EQ(boxes.messages[1].icon, common::Icon::Warning);
        d.cmdSulje->click();
    });
    sivu->cmdTilanKeskisato->click();
    EXPECT_EQ(kentta(pelto, "sato1KgHa"), "2000");
    EXPECT_EQ(kentta(pelto, "sato1KgYht"), "7000");
    EXPECT_EQ(kentta(pelto, "sato1Pvm"), "12.8.2026");
    // Niitty carries no crop and stays out of the filling.
    EXPECT_EQ(kentta(niitty, "sato1KgHa"), "");
    // The pages show the parcel's rows as written.
    EXPECT_EQ(sivu->txtSingle[0]->text(), "2000");
    EXPECT_EQ(sivu->txtChar25[1]->text(), "oma");
}

TEST_F(SatotyokalutTest, FarmAverageWithoutPlannedParcelsIsShownAllTheSame)
{
    avaa();
    bool naytetty = false;
    whenShown<frmTilanKeskisato>([&](frmTilanKeskisato& d) {
        naytetty = true;
        EXPECT_EQ(d.lstKasvilajit->count(), 0);
        // Total and model are both given, so the calculation can stop for no other reason than the
        // lack of planned parcels.
        d.txtKokoSato->setText("1000");
        d.txtMalli->setText("2");
        d.cmdLaskeKeskisato->click();
        d.cmdSulje->click();
    });
    sivu->cmdTilanKeskisato->click();
    EXPECT_TRUE(naytetty);
    EXPECT_EQ(boxes.texts(), QStringList({"Suunniteltuja lohkoja ei ole.", "Suunniteltuja lohkoja ei ole."}));
}

} // namespace
