// "Useita kerralla" on the harvest and care pages and the care page's "V": one
// entry written into several parcels' ledgers through their dialogs, over the
// plan window.
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/frmLannoitus.h"
#include "records/ui/Hoitosivu.h"
#include "records/ui/Satosivu.h"
#include "records/ui/frmHoitomerkintaUseita.h"
#include "records/ui/frmSatomerkintaUseita.h"
#include "records/ui/frmValmiitMerkinnat.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using records::ui::frmHoitomerkintaUseita;
using records::ui::frmSatomerkintaUseita;

// Three parcels of 2, 3 and 4 ha, Ahde current.
class MerkinnatUseilleTest : public testing_support::PlanFixture {
protected:
    // The member initialisers have run before this body, so kysyTila and kysyVuosi already hold
    // the earlier hooks when the two are replaced here. The replacements answer with an empty
    // optional, so opening the plan waits for nobody.
    MerkinnatUseilleTest()
    {
        frmLannoitus::KysyTilaJaVyohyke = [](const auto&, QWidget*) {
            return std::optional<frmLannoitus::TilaJaVyohyke>();
        };
        frmLannoitus::KysyVuosi = [](const auto&, QWidget*) { return std::optional<QString>(); };
        ahde = lisaaLohko("Ahde", "1", "A", 2);
        haka = lisaaLohko("Haka", "2", "B", 3);
        pelto = lisaaLohko("Pelto", "3", "C", 4);
        for (qint32 avain : {ahde, haka, pelto}) {
            clsColLohkonNaytteet naytteet = samples(1);
            EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));
        }
        // Written before the window loads the plan. Ahde's event 2 thus has a date but no text,
        // which the overwrite question and the ready-text test both build on.
        aseta(ahde, "kasvins2Pvm", "1.5.26");
        ikkuna = new frmLannoitus(alue);
        EXPECT_TRUE(ikkuna->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        EXPECT_TRUE(ikkuna->ValitseLohkoListasta(0));
        sivut = ikkuna->kirjanpitosivut();
    }
    ~MerkinnatUseilleTest() override
    {
        // The hooks are static and their lambdas capture locals of the test by reference, so one
        // left in place would refer to variables that are gone.
        frmSatomerkintaUseita::nayta = {};
        frmHoitomerkintaUseita::nayta = {};
        frmValmiitMerkinnat::nayta = {};
        // The QPointer is null if the window has already been deleted, and Unload is then skipped.
        if (ikkuna)
            ikkuna->Unload();
        // No event loop runs between tests, so deletions asked for with deleteLater are carried
        // out here, while the fixture's members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmLannoitus::KysyTilaJaVyohyke = kysyTila;
        frmLannoitus::KysyVuosi = kysyVuosi;
    }

    // A column name cannot be bound as a parameter, so it is pasted into the SQL and must be a
    // real column of KIRJANPITO. An UPDATE creates no row: a parcel without one stays without.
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
        // A missing row gives a text of its own, so a test that expects an empty column cannot
        // pass because the row is not there.
        return kysely.next() ? kysely.value("a").toString() : QString("(ei riviä)");
    }
    static QStringList rivit(const QComboBox& lista)
    {
        QStringList r;
        for (int i = 0; i < lista.count(); ++i)
            r << lista.itemText(i);
        return r;
    }
    static void klikkaa(QListWidget& lista, int rivi)
    {
        // visualItemRect gives viewport coordinates, hence the click goes to the viewport and not
        // to the list itself. The row must be scrolled into view, or the click misses it.
        const QRect alue = lista.visualItemRect(lista.item(rivi));
        QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, alue.center());
    }

    // Copies of the hooks as they were before this fixture, put back by the destructor.
    const decltype(frmLannoitus::KysyTilaJaVyohyke) kysyTila = frmLannoitus::KysyTilaJaVyohyke;
    const decltype(frmLannoitus::KysyVuosi) kysyVuosi = frmLannoitus::KysyVuosi;
    QMdiArea alue;
    QPointer<frmLannoitus> ikkuna;
    Kirjanpitoruutu* sivut = nullptr;
    qint32 ahde = 0, haka = 0, pelto = 0;
};

TEST_F(MerkinnatUseilleTest, AHarvestForThreeParcelsWithTheirTotals)
{
    records::ui::Satosivu& sato = *sivut->satosivu;
    // An edit of another field of the current parcel, not yet written.
    sivut->hoitosivu->txtChar60[2]->setText("oma merkintä");
    // The expectations sit inside the hook, so without this flag a button that opened no dialog
    // would let the test pass.
    bool naytetty = false;
    // The hook is called with the dialog during the click on cmdUseita and plays the user's part.
    // The results in the database are checked once that click has returned.
    frmSatomerkintaUseita::nayta = [&](frmSatomerkintaUseita& d) {
        naytetty = true;
        EXPECT_EQ(d.windowTitle(), "Tee satomerkintä");
        EXPECT_EQ(d.fraMerkinta->title(), "Listasta valituille lohkoille tehtävä yhteinen merkintä");
        EXPECT_EQ(rivit(*d.cmbKuvaus),
                  QStringList({"Puinti", "Säilörehun korjuu", "Heinän korjuu", "Laiduntaminen", "Nosto"}));
        EXPECT_EQ(rivit(*d.cmbKorjuukerta), QStringList({"1", "2", "3", "4"}));
        EXPECT_EQ(d.cmdMerkitse->text(), "Tee satomerkintä");
        // A failed ASSERT returns from the lambda only; the test body still goes on after the
        // click.
        ASSERT_EQ(d.lstLohkot->count(), 3);
        // The lines carry the parts the choice by crop reads, as the plan window's do.
        for (int i = 0; i < 3; ++i) {
            const LohkolistanRivi rivi = lohkolistanRivi(*d.lstLohkot->item(i));
            const LohkolistanRivi listassa = lohkolistanRivi(*ikkuna->lstVapaat->item(i));
            EXPECT_FALSE(rivi.nimi.isEmpty());
            EXPECT_EQ(rivi.nimi, listassa.nimi);
            EXPECT_EQ(rivi.ala, listassa.ala);
            EXPECT_EQ(rivi.kasvinimike, listassa.kasvinimike);
        }

        d.cmbKuvaus->setCurrentText("Puinti");
        d.cmbKorjuukerta->setCurrentText("1");
        d.txtPvm->setText("05.08.26");
        // The yield box drops letters and signs as the harvest page's box does.
        QTest::keyClicks(d.txtSato, "-4a5b,5 ");
        EXPECT_EQ(d.txtSato->text(), "45.5");
        d.txtSato->setText("4500");
        d.cmdMerkitse->click();
        // Every field is filled but no row is selected, so the selection alone stops the entry.
        EXPECT_EQ(boxes.texts(), QStringList({"Valitse listasta haluamasi rivit."}));

        boxes.messages.clear();
        d.cmdValitseKaikki->click();
        // The answer is queued before the click, because the question is asked while the click is
        // being handled.
        boxes.answer(Answer::Yes);
        d.cmdMerkitse->click();
        // No ledger holds a harvest 1 yet, so the question about destroying an earlier entry does
        // not come up.
        EXPECT_EQ(boxes.texts(),
                  QStringList({"Lasketaanko merkityiltä lohkoilta kokonaissato?", "Merkintä tehtiin 3 lohkolle."}));
        // The last parcel stays current, its page showing the entry.
        EXPECT_EQ(state().LohkoTietue.keyLohko, pelto);
        EXPECT_EQ(ikkuna->lstVapaat->selectedItems().size(), 1);
        // The yield per hectare times the parcel's area: 4500 x 2 = 9000, 4500 x 3 = 13500 and
        // 4500 x 4 = 18000.
        const QStringList yhteensa{"9000", "13500", "18000"};
        for (int i = 0; i < 3; ++i) {
            // A click on a row of the dialog makes that parcel current in the plan window, so the
            // harvest page can be read for each parcel in turn.
            klikkaa(*d.lstLohkot, i);
            EXPECT_EQ(sato.txtChar25[0]->text(), "Puinti") << i;
            EXPECT_EQ(sato.txtSingle[0]->text(), "4500") << i;
            EXPECT_EQ(sato.txtSum[0]->text(), yhteensa[i]) << i;
            EXPECT_EQ(sato.txtPvm[0]->text(), "05.08.26") << i;
        }
        // The last click left Pelto current. The text typed on Ahde's page must not have followed
        // to another parcel.
        EXPECT_EQ(sivut->hoitosivu->txtChar60[2]->text(), "") << "Pelto's own page";
    };
    sato.cmdUseita->click();
    EXPECT_TRUE(naytetty);
    // Box index 2 is column kasvins3. The unwritten edit reached Ahde's row although the current
    // parcel changed several times.
    EXPECT_EQ(kentta(ahde, "kasvins3"), "oma merkintä");
    EXPECT_EQ(kentta(pelto, "sato1KgYht"), "18000");

    // An empty list: told so.
    boxes.messages.clear();
    frmSatomerkintaUseita::nayta = [&](frmSatomerkintaUseita& d) {
        // Filling from a list without rows empties the dialog's own list, which gives a different
        // message from a list where nothing is selected.
        QListWidget tyhja;
        d.taytaLista(tyhja);
        d.cmbKuvaus->setCurrentText("Nosto");
        d.cmbKorjuukerta->setCurrentText("2");
        d.txtPvm->setText("1.9.");
        d.cmdMerkitse->click();
        ASSERT_FALSE(boxes.messages.isEmpty());
        EXPECT_EQ(boxes.messages[0].text, "Lista on tyhjä.");
    };
    sato.cmdUseita->click();
    EXPECT_EQ(kentta(ahde, "sato2"), "");
}

TEST_F(MerkinnatUseilleTest, ACareEventTooLongIsCutAndThenWritten)
{
    bool naytetty = false;
    frmHoitomerkintaUseita::nayta = [&](frmHoitomerkintaUseita& d) {
        naytetty = true;
        EXPECT_EQ(d.windowTitle(), "Tee hoitomerkintä");
        EXPECT_EQ(d.cmbKuvaus->count(), 13);
        EXPECT_EQ(d.cmbKuvaus->itemText(12), "Hukkakauratarkastus ");
        EXPECT_EQ(rivit(*d.cmbKorjuukerta), QStringList({"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(d.cmdMerkitse->text(), "Tee hoitomerkintä");
        // Rows 0 and 2 are Ahde and Pelto. Haka is left out, so its ledger shows whether an
        // unselected parcel is touched.
        d.lstLohkot->item(0)->setSelected(true);
        d.lstLohkot->item(2)->setSelected(true);
        // The ready text is 20 characters with its final space, and 41 more make 61, one over the
        // limit. The cut to 60 drops a single "x".
        const QString pitka = "Rikkakasviruiskutus " + QString("x").repeated(41);
        d.cmbKuvaus->setCurrentText(pitka);
        d.cmbKorjuukerta->setCurrentText("2");
        d.txtPvm->setText("12.6.26");
        d.cmdMerkitse->click();
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages[0].text.startsWith("Hoitotavan kuvaus on liian pitkä (max. 60 mrk)."));
        EXPECT_EQ(d.cmbKuvaus->currentText(), pitka.left(60));
        // The first click only tells of the length and cuts the text; nothing is written until the
        // button is pressed again.
        EXPECT_EQ(kentta(ahde, "kasvins2"), "");

        // Ahde's event 2 holds a date alone: that is an entry too.
        boxes.messages.clear();
        boxes.answer(Answer::Yes);
        d.cmdMerkitse->click();
        // Two parcels are selected and one of them, Ahde, has something in event 2. Yes lets both
        // be written.
        EXPECT_EQ(boxes.texts(), QStringList({"Valittuna on 2 lohkoa, joista 1 lohkolla on jo entinen merkintä. Jos "
                                              "jatkat, niin entinen merkintä tuhoutuu.\n\nJatkatko?",
                                              "Merkintä tehtiin 2 lohkolle."}));
        // The current parcel's page shows it.
        EXPECT_EQ(sivut->hoitosivu->txtChar60[1]->text(), pitka.left(60));
    };
    sivut->hoitosivu->cmdHoitoUseita->click();
    EXPECT_TRUE(naytetty);
    EXPECT_EQ(kentta(pelto, "kasvins2"), kentta(ahde, "kasvins2"));
    EXPECT_EQ(kentta(pelto, "kasvins2Pvm"), "12.6.26");
    // The earlier 1.5.26 is replaced along with the text.
    EXPECT_EQ(kentta(ahde, "kasvins2Pvm"), "12.6.26");
    EXPECT_EQ(kentta(haka, "kasvins2"), "");
}

TEST_F(MerkinnatUseilleTest, AReadyCareTextWithItsDateOrWithout)
{
    records::ui::Hoitosivu& hoito = *sivut->hoitosivu;
    frmValmiitMerkinnat::nayta = [&](frmValmiitMerkinnat& d) {
        EXPECT_EQ(d.windowTitle(), "Valmiit merkinnät");
        ASSERT_EQ(d.lstValmiit->count(), 13);
        d.cmdHyvaksy->click();
        EXPECT_EQ(boxes.texts(), QStringList({"Valitse listasta haluamasi rivi"}));
        EXPECT_FALSE(d.hyvaksytty());
        d.lstValmiit->setCurrentRow(9);
        // February has no 31st day, so the date has the right form but does not exist. The dialog
        // stays unaccepted and can be tried again.
        d.txtPvm->setText("31.02.24");
        d.cmdHyvaksy->click();
        EXPECT_EQ(boxes.texts().last(), "Anna kunnollinen päivämäärä");
        EXPECT_FALSE(d.hyvaksytty());
        // An empty date is allowed, unlike an impossible one.
        d.txtPvm->clear();
        d.cmdHyvaksy->click();
        EXPECT_TRUE(d.hyvaksytty());
    };
    // The button's index is that of the event box it fills: 1 is event 2, where Ahde already has a
    // date.
    hoito.cmdTaytaKasvinsuojelu[1]->click();
    EXPECT_EQ(hoito.txtChar60[1]->text(), "Multaus ");
    EXPECT_EQ(hoito.txtKasvinsPvm[1]->text(), "1.5.26") << "an empty date leaves the date";

    // With a date.
    frmValmiitMerkinnat::nayta = [&](frmValmiitMerkinnat& d) {
        d.lstValmiit->setCurrentRow(0);
        d.txtPvm->setText("2.6.26");
        d.cmdHyvaksy->click();
    };
    hoito.cmdTaytaKasvinsuojelu[5]->click();
    EXPECT_EQ(hoito.txtChar60[5]->text(), "Rikkakasviruiskutus ");
    EXPECT_EQ(hoito.txtKasvinsPvm[5]->text(), "2.6.26");

    // "Hylkää" changes nothing.
    frmValmiitMerkinnat::nayta = [&](frmValmiitMerkinnat& d) {
        // Another row than the one accepted above, so a text taken over by mistake would show in
        // the box.
        d.lstValmiit->setCurrentRow(3);
        d.cmdHylkaa->click();
    };
    hoito.cmdTaytaKasvinsuojelu[5]->click();
    EXPECT_EQ(hoito.txtChar60[5]->text(), "Rikkakasviruiskutus ");
}

} // namespace
