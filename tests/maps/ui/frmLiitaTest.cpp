#include "maps/ui/frmLiita.h"
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/KunOdottaa.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/frmJaaLohko.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::ui::MapCanvas;
using testing_support::kunOdottaa;

// A plan of three parcels open in the plan window of a main window, and the
// map "maki/PELTO" with a background and three parcel polygons side by side,
// in a maps root of a home of the test's own.
class frmLiitaTest : public testing_support::PlanFixture {
protected:
    frmLiitaTest()
    {
        basKartta::UnohdaKarttojenKansio();
        paa.setCentralWidget(alue);
        paa.setGeometry(60, 40, 1000, 700);
        paa.show();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        for (const char* nimi : {"Alapelto", "Kotipelto", "Rinne"}) {
            avaimet << lisaaLohko(nimi, "1", "1", 2);
            clsColLohkonNaytteet naytteet = samples(1);
            EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avaimet.last(), naytteet));
        }
        avaaSuunnitelma();
        QDir().mkpath(kansio);
        pelto = testing_support::luoValmisKartta(kansio, {40, 20});
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(pelto);
        kartta.setCurrentLayer("LOHKOT");
        for (int i = 0; i < 3; ++i) {
            const QString id = QString("F000000%1").arg(i + 1);
            kartta.beginPolygon(id, 7, {});
            for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
                kartta.addVertex(50 + 100 * (i + x), 50 + 100 * y);
            kartta.closePolygon(id);
        }
    }
    ~frmLiitaTest() override
    {
        frmLiita::Ajo = nullptr;
        if (suunnitelma)
            suunnitelma->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        basKartta::UnohdaKarttojenKansio();
    }

    void avaaSuunnitelma()
    {
        suunnitelma = new frmLannoitus(*alue);
        EXPECT_TRUE(suunnitelma->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
    }
    frmKartta* kartta() const { return alue->findChild<frmKartta*>(); }

    // "Kartta" of the plan window, with the map opened in it.
    frmKartta& avaaKartta()
    {
        suunnitelma->cmdKartta->click();
        frmKartta& k = *kartta();
        k.AvaaMaarattyKartta(pelto);
        boxes.messages.clear();
        return k;
    }

    // A click on the map point, wherever the view now is.
    void napsauta(QPointF kohta)
    {
        MapCanvas& kangas = kartta()->ocxKartta();
        QTest::mouseClick(&kangas, Qt::LeftButton, {}, kangas.viewport().mapToScreen(kohta).toPoint());
    }
    // A click on the middle of the polygon (1 to 3).
    void napsauta(int kuvio) { napsauta(QPointF(100 * kuvio, 100)); }

    // Clicks the map points one after the other, each when the canvas waits for it.
    void klikkaa(QList<QPointF> pisteet)
    {
        if (pisteet.isEmpty())
            return;
        kunOdottaa(kartta()->ocxKartta(), [this, pisteet]() mutable {
            napsauta(pisteet.takeFirst());
            klikkaa(pisteet);
        });
    }

    // Links the first free parcel to the first polygon and the next to the
    // second, each picked as the run waits for it, and ends the run with `lopuksi`.
    void liitaKaksi(frmLiita& d, std::function<void()> lopuksi)
    {
        MapCanvas& kangas = kartta()->ocxKartta();
        if (d.lstVapaat->count() < 2)
            testing_support::cannotProceed(
                QString("two free parcels to link, the list has %1").arg(d.lstVapaat->count()));
        d.lstVapaat->item(0)->setSelected(true);
        kunOdottaa(kangas, [&, lopuksi] {
            napsauta(1);
            kunLiitetty(d, 1, [&, lopuksi] {
                d.lstVapaat->item(0)->setSelected(true);
                kunOdottaa(kangas, [&, lopuksi] {
                    napsauta(2);
                    kunLiitetty(d, 2, lopuksi);
                });
            });
        });
        d.cmdLiita->click();
    }

    // Runs the step once the dialog lists `maara` linked parcels: the run then
    // waits for the next parcel to be picked from the list.
    static void kunLiitetty(frmLiita& d, int maara, std::function<void()> toiminto)
    {
        testing_support::whenReady(
            &d, [&d, maara] { return d.lstLiitetyt->count() == maara; }, std::move(toiminto),
            QString("%1 linked parcels").arg(maara));
    }

    QList<clsKartanAvaimet> tallennetut() const
    {
        QList<clsKartanAvaimet> luetut;
        basTIEDOSTOT::LueKartanAvaimet(plan, luetut);
        return luetut;
    }

    common_tests::ScopedEnvironment home{"HOME", QFile::encodeName(folder.path("koti"))};
    QMainWindow paa;
    QMdiArea* alue = new QMdiArea;
    QPointer<frmLannoitus> suunnitelma;
    QList<qint32> avaimet;
    QString kansio = folder.path("koti") + "/a_kartat/maki";
    QString pelto;
};

TEST_F(frmLiitaTest, FromThePlanWindowParcelsAreLinkedFoundRemovedAndStored)
{
    frmKartta& k = avaaKartta();
    boxes.answer(Answer::Ok); // the first map of the plan
    bool nahty = false;
    frmLiita::Ajo = [&](frmLiita& d) {
        nahty = true;
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.windowTitle(), "Liitä lohko Aravoun");
        EXPECT_EQ(d.pos(), paa.geometry().topLeft());
        EXPECT_FALSE(k.ohjaimet().cmdLopeta->isEnabled());
        EXPECT_FALSE(d.cmdKeskeytaLiittaminen->isVisible());
        ASSERT_EQ(d.lstVapaat->count(), 3);

        liitaKaksi(d, [&] {
            // While the run waits for the next parcel, "Sulje" is off and "Valmis" on.
            EXPECT_FALSE(d.cmdSulje->isEnabled());
            EXPECT_TRUE(d.cmdKeskeytaLiittaminen->isVisible());
            EXPECT_FALSE(d.cmdLiita->isVisible());
            d.cmdKeskeytaLiittaminen->click();
        });
        EXPECT_FALSE(d.cmdKeskeytaLiittaminen->isVisible());
        EXPECT_TRUE(d.cmdLiita->isVisible());
        ASSERT_EQ(d.lstLiitetyt->count(), 2) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(d.lstLiitetyt->item(0)->text(), "Alapelto (1)");
        EXPECT_EQ(d.lstLiitetyt->item(1)->text(), "Kotipelto (1)");
        EXPECT_EQ(d.lstKaikkiKartat->item(0)->text(), "MAKI / PELTO (tämä kartta)");

        // "Tiedot" of a clicked polygon, until "Valmis".
        boxes.messages.clear();
        MapCanvas& kangas = k.ocxKartta();
        kunOdottaa(kangas, [&] {
            napsauta(2);
            kunOdottaa(kangas, [&] { d.cmdKeskeytaLiittaminen->click(); });
        });
        d.cmdNaytaNimi->click();
        ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
        EXPECT_EQ(boxes.messages[0].text, "Lohkon tiedot Aravo:n suunnitelmalistassa: \r\rNimi: Kotipelto\r"
                                          "Peruslohkon tunnus: 1\rKasvulohkon tunnus: 1\rPinta-ala: 2");
        EXPECT_EQ(GLOBAL::state().LohkoTietue.keyLohko, avaimet[1]);
        EXPECT_TRUE(d.lstLiitetyt->item(1)->isSelected());
        EXPECT_FALSE(d.lstLiitetyt->item(0)->isSelected());

        // "Mikä lohko" centres the view on the first polygon.
        d.lstLiitetyt->clearSelection();
        d.lstLiitetyt->item(0)->setSelected(true);
        d.cmdVilkutaLohkoa->click();
        EXPECT_EQ(kangas.viewport().viewExtents().center(), QPointF(100, 100));

        // "Pura liitos" of the selected row.
        d.cmdPura->click();
        EXPECT_EQ(d.lstLiitetyt->count(), 1);
        EXPECT_EQ(d.lstVapaat->count(), 2);
        EXPECT_EQ(d.lstVapaat->item(1)->text(), "Alapelto (1)");
        EXPECT_TRUE(d.lstVapaat->item(1)->isSelected());
        d.cmdSulje->click();
    };
    k.ohjaimet().cmdLiitaLohkoihin->click();
    ASSERT_TRUE(nahty) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(k.ohjaimet().cmdLopeta->isEnabled());
    EXPECT_FALSE(k.malli().mbToimintoKesken());
    EXPECT_EQ(tallennetut(), (QList<clsKartanAvaimet>{{1, pelto + ".dbf", avaimet[1], "F0000002"}}));
}

TEST_F(frmLiitaTest, TheCloseBoxIsRefusedDuringARunAndStoresTheLinksAfterIt)
{
    frmKartta& k = avaaKartta();
    boxes.answer(Answer::Ok);
    frmLiita::Ajo = [&](frmLiita& d) {
        liitaKaksi(d, [&] {
            EXPECT_FALSE(d.close());
            EXPECT_TRUE(d.isVisible());
            // The map window's stop button ends the run as "Valmis" does.
            k.cmdPiirrosSeis()->click();
        });
        EXPECT_EQ(boxes.texts().last(), "Kartan toiminto on kesken. Lopeta toiminto ennen ikkunan sulkemista.");
        EXPECT_TRUE(d.close());
    };
    k.ohjaimet().cmdLiitaLohkoihin->click();
    EXPECT_EQ(tallennetut().size(), 2);

    // The plan closed and opened again holds both links.
    ASSERT_TRUE(k.aliIkkuna()->close());
    suunnitelma->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    avaaSuunnitelma();
    EXPECT_EQ(suunnitelma->mcolKarttojenLiitokset.mcolKarttojenLiitokset().size(), 2);
}

TEST_F(frmLiitaTest, ALinkedParcelSplitInThePlanAndOnTheMapEndsWithOneLinkPerPart)
{
    const qint32 alapelto = avaimet[0];
    ASSERT_TRUE(suunnitelma->mcolKarttojenLiitokset.LisaaLiitos(alapelto, pelto + ".dbf", "F0000001"));
    ASSERT_TRUE(suunnitelma->mcolKarttojenLiitokset.Tallenna(plan));

    // The plan splits the parcel in two of 1 ha, the new part named "Alanotko".
    ASSERT_TRUE(suunnitelma->ValitseLohkoListasta(0));
    bool jaettu = false;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmJaaLohko*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        const auto kirjoita = [](QLineEdit* kentta, const QString& teksti) {
            kentta->clear();
            QTest::keyClicks(kentta, teksti);
            QFocusEvent poistuminen(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(kentta, &poistuminen);
        };
        EXPECT_EQ(d->lblNimi0->text(), "Alapelto");
        kirjoita(d->txtOsa2, "1");
        kirjoita(d->txtUusiNimi[1], "Alanotko");
        d->lstKaikkiNaytteet->item(0)->setSelected(true);
        d->cmdSiirraNayte[0]->click();
        d->lstKaikkiNaytteet->item(0)->setSelected(true);
        d->cmdSiirraNayte[1]->click();
        d->cmdOK->click();
        jaettu = !d->isVisible();
        if (!jaettu)
            d->reject();
    });
    suunnitelma->cmdJaa->click();
    ASSERT_TRUE(jaettu) << boxes.texts().join("\n").toStdString();
    EXPECT_EQ(boxes.texts(), QStringList{"Piirrä uudet osalohkot kartalle ja suorita niiden liittäminen."});
    EXPECT_TRUE(tallennetut().isEmpty());
    const qint32 alanotko = avaimet.last() + 1;
    ASSERT_EQ(GLOBAL::state().LohkoTietue.Lohko.trimmed(), "Alanotko");
    ASSERT_EQ(GLOBAL::state().LohkoTietue.keyLohko, alanotko);

    // The map splits the polygon with a line of three points, part 1 to the right.
    frmKartta& k = avaaKartta();
    Kartanohjaimet& o = k.ohjaimet();
    ASSERT_TRUE(o.cmdJaa->isEnabled());
    klikkaa({{70, 100}, {100, 50}, {120, 100}, {100, 150}});
    boxes.answer(Answer::Yes);
    o.cmdJaa->click();
    ASSERT_EQ(boxes.messages.size(), 1) << boxes.texts().join("\n").toStdString();
    // The middle point falls on a pixel, so the areas come near 0,4 and 0,6 ha.
    EXPECT_TRUE(boxes.messages[0].text.contains(QRegularExpression("^Punaisen kuvion ala: 0,[34]\\d\\d ha\n"
                                                                   "Sinisen kuvion ala: 0,[56]\\d\\d ha")))
        << boxes.messages[0].text.toStdString();
    QStringList kuviot;
    {
        platform::mapcad::MapDatabase avattu = platform::mapcad::MapDatabase::open(pelto);
        kuviot = avattu.layerEntityIds({basKartta::HaeKerroksenAvain(avattu, "LOHKOT")});
    }
    ASSERT_EQ(kuviot.size(), 4);
    ASSERT_FALSE(kuviot.contains("F0000001"));

    // The linking dialog takes the right part for Alapelto and the left for Alanotko.
    boxes.messages.clear();
    boxes.answer(Answer::Ok); // the first map of the plan
    bool nahty = false;
    frmLiita::Ajo = [&](frmLiita& d) {
        nahty = true;
        MapCanvas& kangas = k.ocxKartta();
        const auto valitse = [&](const QString& nimi) {
            d.lstVapaat->clearSelection();
            const auto rivit = d.lstVapaat->findItems("^" + nimi + "( \\(.*\\))?$", Qt::MatchRegularExpression);
            if (rivit.size() != 1)
                testing_support::cannotProceed(QString("one free parcel %1 to link, found %2 among %3")
                                                   .arg(nimi)
                                                   .arg(rivit.size())
                                                   .arg(d.lstVapaat->count()));
            rivit[0]->setSelected(true);
        };
        valitse("Alapelto");
        kunOdottaa(kangas, [&] {
            napsauta(QPointF(135, 100));
            kunLiitetty(d, 1, [&] {
                valitse("Alanotko");
                kunOdottaa(kangas, [&] {
                    napsauta(QPointF(75, 100));
                    kunLiitetty(d, 2, [&] { d.cmdKeskeytaLiittaminen->click(); });
                });
            });
        });
        d.cmdLiita->click();
        EXPECT_EQ(d.lstLiitetyt->count(), 2) << boxes.texts().join("\n").toStdString();
        d.cmdSulje->click();
    };
    o.cmdLiitaLohkoihin->click();
    ASSERT_TRUE(nahty) << boxes.texts().join("\n").toStdString();
    // The plan has no links left, so this is its first map again; nothing went wrong.
    ASSERT_EQ(boxes.messages.size(), 2) << boxes.texts().join("\n").toStdString();
    EXPECT_TRUE(boxes.messages[0].text.startsWith("Liität ensimmäistä karttaa"));
    EXPECT_EQ(boxes.messages[1].text, "Valitse seuraavaksi liitettävän lohkon nimi listasta");

    // The plan file read afresh: one link per part, none for the old polygon;
    // part 1 took the key above every key the map has given and part 2 the next.
    QList<clsKartanAvaimet> liitokset = tallennetut();
    for (clsKartanAvaimet& liitos : liitokset)
        liitos.lKeyKartanAvaimet = 0;
    EXPECT_EQ(liitokset, (QList<clsKartanAvaimet>{{0, pelto + ".dbf", alapelto, "F0000004"},
                                                  {0, pelto + ".dbf", alanotko, "F0000005"}}));
}

} // namespace
