#pragma once

#include "common/ScopedEnvironment.h"
#include "maps/Karttakansiot.h"
#include "maps/LiitosTestikartta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/ui/Osoituskarttaruutu.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Naytteet.h"
#include "plandb/PlanFixture.h"
#include "plandb/Tila.h"
#include "plans/ui/Osoituspainike.h"
#include "plans/ui/frmLannoitus.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

namespace testing_support {

// A plan of three unplanned parcels on silt clay in a main window: "Alapelto" and
// "Kotipelto" linked to the polygons F0000001 and F0000002 of the map "PELTO",
// "Rinne" linked to none, and the map's third polygon linked to no parcel.
class Osoituskarttasuunnitelma : public PlanFixture {
protected:
    explicit Osoituskarttasuunnitelma(QRect paikka = {0, 0, 790, 560})
    {
        basKartta::UnohdaKarttojenKansio();
        paa.setCentralWidget(alue);
        paa.setGeometry(paikka);
        paa.show();
        EXPECT_TRUE(basTIEDOSTOT::TallennaTilatiedot(plan, "Mäkelä", "123", 1, 2, "2026"));
        EXPECT_TRUE(basTIEDOSTOT::TallennaSuunnittelutapa(plan, "Tarkennettu", false, 2, 2));
        for (const char* nimi : {"Alapelto", "Kotipelto", "Rinne"})
            avaimet << lohko(nimi);
        pelto = teeLiitoskartta(folder);
        // A background the canvas can draw.
        QImage kuva(40, 20, QImage::Format_RGB32);
        kuva.fill(Qt::white);
        EXPECT_TRUE(kuva.save(folder.path("pelto.bmp"), "BMP"));
        EXPECT_TRUE(basKartta::TallennaTaustakartanNimi(pelto, folder.path("pelto.bmp")));
        {
            platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(pelto);
            EXPECT_TRUE(basKartta::TallennaOtsikkotietue(kartta, "1", {"500", "250", {}, {}, {}, {}}));
        }
        EXPECT_TRUE(basTIEDOSTOT::TallennaKartanAvaimet(
            plan, {{0, pelto + ".dbf", avaimet[0], "F0000001"}, {0, pelto + ".dbf", avaimet[1], "F0000002"}}));
    }
    ~Osoituskarttasuunnitelma() override
    {
        if (suunnitelma)
            suunnitelma->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        basKartta::UnohdaKarttojenKansio();
    }

    // An unplanned parcel whose one sample is the main one, of satisfactory P and K.
    qint32 lohko(const QString& nimi)
    {
        LohkoTietue l;
        l.tauluTamaVuosi = "UUSI ";
        l.Lohko = nimi.leftJustified(20);
        l.Pala = 2;
        l.Maalaji = "HsS, hiesusavi";
        qint32 avain = 0;
        EXPECT_TRUE(basTIEDOSTOT::LisaaLohko(plan, l, avain));
        l.keyLohko = avain;
        lohkot[avain] = l;
        clsColLohkonNaytteet naytteet;
        auto nayte = std::make_shared<clsViljavuusnayte>();
        nayte->naytOnPaanayte = true;
        nayte->naytMaalaji = "HsS, hiesusavi";
        nayte->naytP = "Tyydyttävä";
        nayte->naytK = "Tyydyttävä";
        EXPECT_TRUE(naytteet.LisaaNayte(nayte));
        EXPECT_TRUE(basTIEDOSTOT::TallennaLohkonNaytteet(plan, avain, naytteet));
        return avain;
    }

    void avaa()
    {
        suunnitelma = new frmLannoitus(*alue);
        ASSERT_TRUE(suunnitelma->VanhaLannoituslomake(plan)) << boxes.texts().join("\n").toStdString();
        boxes.messages.clear();
    }
    Osoituspainike& osoitus() const { return *suunnitelma->osoituspainike_; }
    Osoituskarttaruutu& ruutu() const { return osoitus().ruutu(); }
    QWidget& kehys() const { return *ruutu().parentWidget(); }
    platform::mapcad::ui::MapCanvas& kangas() const { return *ruutu().ocxOsoituskartta; }

    // A click on the middle of the polygon (1 to 3) with the button, the three
    // polygons filling the view, so that the pick's tolerance reaches no neighbour.
    void napsauta(int kuvio, Qt::MouseButton nappi = Qt::LeftButton)
    {
        kangas().setViewWindow(0, -100, 300, 200);
        const QPointF piste = kangas().viewport().mapToScreen(QPointF(100 * kuvio - 50, 50));
        QTest::mouseClick(&kangas(), nappi, {}, piste.toPoint());
    }

    // The polygon's colour in the pane's working copy.
    QString vari(const QString& id) const
    {
        platform::mapcad::MapDatabase kopio =
            platform::mapcad::MapDatabase::open(ruutu().malli().msOsoituskartanKopio());
        for (bool lisaa = kopio.moveFirst(); lisaa; lisaa = kopio.skip()) {
            if (kopio.getField("SECTION").trimmed() == "E" && kopio.getField("ID").trimmed() == id)
                return kopio.getField("ECOLOR").trimmed();
        }
        return {};
    }

    common_tests::ScopedEnvironment home{"HOME", QFile::encodeName(folder.path("koti"))};
    QMainWindow paa;
    QMdiArea* alue = new QMdiArea;
    QPointer<frmLannoitus> suunnitelma;
    QList<qint32> avaimet;
    QMap<qint32, LohkoTietue> lohkot; // as stored
    QString pelto;
};

} // namespace testing_support
