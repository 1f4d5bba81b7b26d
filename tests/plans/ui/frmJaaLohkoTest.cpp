// "Jaa " in the plan window, through the split dialog.
#include "plans/ui/frmJaaLohko.h"

#include "plandb/KartanAvaimet.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/ui/DataControl.h"
#include "records/ui/Kalkkisivu.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace basTIEDOSTOT;

// A plan of three parcels in the list in name order: Ahde of two samples, linked
// to a map; Kalkittu with a liming plan; Pelto.
class frmJaaLohkoTest : public testing_support::PlanFixture {
protected:
    // The order matters: parcels, samples and the map link are stored before the window opens the
    // plan, so the list and the links it holds come from them. Ahde is added first, then Kalkittu
    // and Pelto, which is why the next parcel added gets the key ahde + 3.
    frmJaaLohkoTest()
    {
        ahde = lisaaLohko("Ahde", "100", "A", 2.5f);
        clsColLohkonNaytteet kaksi = samples(2);
        EXPECT_TRUE(TallennaLohkonNaytteet(plan, ahde, kaksi));
        LohkoTietue kalkittu;
        kalkittu.tauluTamaVuosi = "UUSI ";
        kalkittu.Lohko = "Kalkittu";
        kalkittu.Pala = 1;
        // A liming key other than 0 is what makes this parcel count as planned; its crop table
        // stays "UUSI ", so the refusal names liming alone.
        kalkittu.fKeyKalSu = 7;
        qint32 avain = 0;
        EXPECT_TRUE(LisaaLohko(plan, kalkittu, avain));
        const qint32 pelto = lisaaLohko("Pelto", "200", "", 4.0f);
        for (qint32 k : {avain, pelto}) {
            clsColLohkonNaytteet yksi = samples(1);
            EXPECT_TRUE(TallennaLohkonNaytteet(plan, k, yksi));
        }
        EXPECT_TRUE(TallennaKartanAvaimet(plan, {{0, folder.path("lohkot.dbf"), ahde, "F0000001"}}));
        // Both farm questions are answered with an empty optional, which counts as cancelled; a
        // real modal dialog would stop the constructor here.
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        ikkuna = new frmLannoitus(alue);
        EXPECT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        // Messages of the opening are dropped, so each test counts the boxes of its own actions
        // from zero.
        boxes.messages.clear();
    }
    // The window is unloaded first and its deferred deletion carried out while the work area still
    // lives; members are destroyed after this body. The two hooks are static and would otherwise
    // stay replaced for later tests.
    ~frmJaaLohkoTest() override
    {
        if (ikkuna)
            ikkuna->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
    }

    // Clicks "Jaa " and does the work in the dialog, when one opens; whether it opened.
    bool jaa(const std::function<void(frmJaaLohko&)>& dialogissa)
    {
        bool avattu = false;
        // The click does not return while the modal dialog is up, so the work is queued beforehand
        // and runs in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<frmJaaLohko*>(QApplication::activeModalWidget())) {
                avattu = true;
                dialogissa(*d);
                // A dialog left open by the callback is rejected, since the click would otherwise
                // never return.
                if (d->isVisible())
                    d->reject();
            }
        });
        ikkuna->cmdJaa->click();
        return avattu;
    }

    // The user types into the box and moves on.
    static void kirjoita(QLineEdit* kentta, const QString& teksti)
    {
        // Typing alone is not enough: the boxes act when the focus leaves them. The focus event is
        // sent straight to the box, so it comes whether or not the window is active.
        kentta->clear();
        QTest::keyClicks(kentta, teksti);
        QFocusEvent poistuminen(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(kentta, &poistuminen);
    }

    static void valitseRivi(QListWidget* lista, int rivi)
    {
        // The lists take several selected lines, so earlier ones are cleared before this one is
        // chosen.
        lista->clearSelection();
        lista->item(rivi)->setSelected(true);
    }

    QStringList rivit() const
    {
        // The mark for a selected line is joined to its text, so one comparison checks text, order
        // and selection. A line ends in two blanks, hence three before "valittu": "Aapa (B); 1ha
        // valittu".
        QStringList tekstit;
        for (int i = 0; i < ikkuna->lstVapaat->count(); ++i)
            tekstit << ikkuna->lstVapaat->item(i)->text() +
                           (ikkuna->lstVapaat->item(i)->isSelected() ? " valittu" : "");
        return tekstit;
    }

    QString kalkittuVuonna(qint32 avain) const
    {
        // Reads the year from the stored plan and not from the page, which shows whether typed
        // text was really saved.
        QString kalkittu, hivenet, tama, edellinen;
        EXPECT_TRUE(LueKalkitusvuodet(plan, avain, kalkittu, hivenet, tama, edellinen));
        return kalkittu;
    }

    // Member initialisers run before the constructor body, so these two hold the hooks as they
    // were before the fixture replaced them.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    QMdiArea alue;
    // Becomes null once the window has deleted itself, which keeps the destructor from unloading
    // it again.
    QPointer<frmLannoitus> ikkuna;
    qint32 ahde = 0;
};

TEST_F(frmJaaLohkoTest, SplitsAParcelWithTwoSamplesThroughTheDialog)
{
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    ASSERT_TRUE(ikkuna->cmdJaa->isEnabled());
    // The year is typed but not stored by any command of its own; opening the split has to save
    // the page first, or part 2 would get an old value.
    kirjoita(ikkuna->kirjanpitosivut()->kalkkisivu->txtKalkittuVuonna, "2025");

    // Cancelled: the ledger page was saved all the same, and nothing else changed.
    const bool avattu = jaa([&](frmJaaLohko& d) {
        EXPECT_EQ(d.windowTitle(), "Lohkon jakaminen");
        EXPECT_EQ(d.lblNimi0->text(), "Ahde");
        EXPECT_EQ(d.lblNimi1->text(), "100, A");
        EXPECT_EQ(d.lblPAla->text(), "2.5 ha");
        EXPECT_EQ(d.txtOsa1->text(), "2.5");
        EXPECT_EQ(d.txtUusiNimi[5]->text(), "B");
        EXPECT_EQ(d.lstKaikkiNaytteet->count(), 2);
        d.Peruuta->click();
    });
    ASSERT_TRUE(avattu);
    EXPECT_EQ(kalkittuVuonna(ahde), "2025");
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT"), 3);
    EXPECT_TRUE(boxes.messages.isEmpty()) << boxes.texts().join("\n").toStdString();

    ASSERT_TRUE(jaa([&](frmJaaLohko& d) {
        // The other part follows when the focus leaves the box: 2.5 - 1 = 1.5 ha.
        kirjoita(d.txtOsa2, "1");
        EXPECT_EQ(d.txtOsa1->text(), "1.5");
        kirjoita(d.txtUusiNimi[1], "Aapa");
        // Sample 0 goes to part 1 and sample 1 to part 2. The upper list keeps its lines after a
        // move, so index 1 still names the second sample in the second round.
        for (int osa = 0; osa < 2; ++osa) {
            valitseRivi(d.lstKaikkiNaytteet, osa);
            d.cmdSiirraNayte[osa]->click();
        }
        EXPECT_EQ(d.lstOsan1Naytteet->item(0)->text(), "# 1.  Kartalla nro:1");
        EXPECT_EQ(d.lstOsan2Naytteet->item(0)->text(), "   2.  Kartalla nro:2");
        d.cmdOK->click();
        EXPECT_FALSE(d.isVisible()) << boxes.texts().join("\n").toStdString();
    }));
    EXPECT_EQ(boxes.texts(), QStringList({"Piirrä uudet osalohkot kartalle ja suorita niiden liittäminen."}));
    // Three parcels were stored one after another from ahde on, so the part added by the split
    // gets the third key after it.
    const qint32 uusi = ahde + 3;
    // Part 2 sorts first, so part 1's place moved down by one; both are selected.
    EXPECT_EQ(rivit(),
              QStringList({"Aapa (B); 1ha   valittu", "Ahde (A); 1.5ha   valittu", "Kalkittu; 1ha  ", "Pelto; 4ha  "}));
    EXPECT_EQ(ikkuna->lstVapaat->currentRow(), 0);
    EXPECT_EQ(state().LohkoTietue.keyLohko, uusi);
    EXPECT_EQ(state().LohkoTietue.Lohko.trimmed(), "Aapa");
    EXPECT_EQ(ikkuna->kirjanpito()->cursor().value("fKeyLohko").toInt(), uusi) << "the ledger on part 2";
    EXPECT_EQ(kalkittuVuonna(uusi), "2025") << "the typed liming year went over to part 2";
    // The split leaves the total as it was: 1 + 1.5 + 1 + 4 = 7.5 ha.
    EXPECT_EQ(ikkuna->lblVapaatAla->text(), "7.50");
    EXPECT_FALSE(ikkuna->mcolKarttojenLiitokset.OnkoALohkoLiitetty(ahde));
    clsColLohkonNaytteet naytteet;
    ASSERT_TRUE(LueLohkonNaytteet(plan, uusi, naytteet));
    EXPECT_EQ(naytteet.naytteidenLkm(), 1);
    // This sample had no "#" in the dialog, but it is the one sample of part 2 and so has become
    // its main sample; samples are counted from 1.
    EXPECT_EQ(naytteet.MikaOnPaanayte(), 1);
}

TEST_F(frmJaaLohkoTest, APlannedParcelOrTwoSelectedLinesGetNoDialog)
{
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(1)); // Kalkittu
    EXPECT_FALSE(jaa([](frmJaaLohko&) {}));
    EXPECT_EQ(boxes.texts(),
              QStringList({"Lohkolla on seuraavat suunnitelmat:  kalkitus.\r Suunnitelma on ensin poistettava."}));

    boxes.messages.clear();
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    // Adds Pelto to the selection beside Ahde; the refusal depends on how many lines are selected,
    // not on the current line.
    ikkuna->lstVapaat->item(2)->setSelected(true);
    EXPECT_FALSE(jaa([](frmJaaLohko&) {}));
    EXPECT_EQ(boxes.texts(), QStringList({"Lohkolistasta saa valittuna olla vain yksi lohko kerrallaan."}));
    EXPECT_EQ(count("SELECT count(*) AS n FROM LOHKOT"), 3);
}

TEST_F(frmJaaLohkoTest, AFailedSplitLeavesThePlanTheLinksAndTheListAsTheyWere)
{
    ASSERT_TRUE(ikkuna->ValitseLohkoListasta(0));
    const QStringList ennen = rivit();
    QString tiedosto;
    ASSERT_TRUE(jaa([&](frmJaaLohko& d) {
        // Part sizes, sample places and the main sample are changed, so the failing store has
        // several kinds of change to take back.
        kirjoita(d.txtOsa1, "2");
        d.lstKaikkiNaytteet->selectAll();
        d.cmdSiirraNayte[0]->click();
        valitseRivi(d.lstKaikkiNaytteet, 1);
        d.cmdSiirraNayte[1]->click();
        valitseRivi(d.lstOsan1Naytteet, 0);
        d.cmdMuutaPaanayte[0]->click();
        // The copy of the ledger years, the split's last step, will fail.
        db().execute("CREATE TRIGGER levy_taynna BEFORE UPDATE ON KIRJANPITO BEGIN SELECT RAISE(ABORT, 'x'); END");
        // Taken after the trigger is made, so the trigger is in both copies and a difference can
        // come from the split alone.
        tiedosto = testing_support::databaseContent(plan);
        d.cmdOK->click();
    }));
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Levyvirhe."));
    // Equal content means that the steps done before the failing one were rolled back too.
    EXPECT_EQ(testing_support::databaseContent(plan), tiedosto);
    EXPECT_TRUE(ikkuna->mcolKarttojenLiitokset.OnkoALohkoLiitetty(ahde));
    EXPECT_EQ(rivit(), ennen);
    EXPECT_EQ(state().LohkoTietue.keyLohko, ahde);
}

} // namespace
