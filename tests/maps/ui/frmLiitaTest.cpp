#include "maps/ui/frmLiita.h"
#include "common/ScopedEnvironment.h"
#include "maps/KartanPolut.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/frmKartta.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::ui::MapCanvas;

// Runs the step once the canvas waits for a point.
void kunOdottaa(MapCanvas& kangas, std::function<void()> toiminto)
{
    QTimer::singleShot(10, &kangas, [&kangas, toiminto] {
        if (kangas.isWaitingForPoint())
            toiminto();
        else
            kunOdottaa(kangas, toiminto);
    });
}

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
        pelto = basKartta::LuoUusiKartta("PELTO", kansio);
        QImage kuva(40, 20, QImage::Format_RGB32);
        kuva.fill(Qt::white);
        EXPECT_TRUE(kuva.save(kansio + "/pelto.bmp", "BMP"));
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(pelto, kansio + "/pelto.bmp"));
        platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(pelto);
        EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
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

    // A click on the middle of the polygon (1 to 3), wherever the view now is.
    void napsauta(int kuvio)
    {
        MapCanvas& kangas = kartta()->ocxKartta();
        const QPointF piste = kangas.viewport().mapToScreen(QPointF(100 * kuvio, 100));
        QTest::mouseClick(&kangas, Qt::LeftButton, {}, piste.toPoint());
    }

    // Links the first free parcel to the first polygon and the next to the
    // second, each picked as the run waits for it, and ends the run with `lopuksi`.
    void liitaKaksi(frmLiita& d, std::function<void()> lopuksi)
    {
        MapCanvas& kangas = kartta()->ocxKartta();
        d.lstVapaat->item(0)->setSelected(true);
        kunOdottaa(kangas, [&, lopuksi] {
            napsauta(1);
            QTimer::singleShot(50, &d, [&, lopuksi] {
                d.lstVapaat->item(0)->setSelected(true);
                kunOdottaa(kangas, [&, lopuksi] {
                    napsauta(2);
                    QTimer::singleShot(50, &d, lopuksi);
                });
            });
        });
        d.cmdLiita->click();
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

} // namespace
