#include "maps/ui/frmKarttaPrint.h"
#include "common/ScopedEnvironment.h"
#include "common/ui/Ohje.h"
#include "common/ui/frmTulostusKesken.h"
#include "maps/Karttakansiot.h"
#include "maps/Karttatietokanta.h"
#include "maps/Otsikkotietueet.h"
#include "maps/TestiSuunnitelma.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/Valmiskartta.h"
#include "maps/ui/frmKartta.h"
#include "platform/help/ui/HelpWindow.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/ui/MapCanvas.h"
#include "support/PdfPage.h"
#include "support/PdfSaving.h"
#include "support/PdfText.h"
#include "support/RecordingPresenter.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using common::Answer;
using platform::mapcad::PrintJob;
using testing_support::RecordingPresenter;
using testing_support::TestFolder;

const QString Rajat = "Anna mittakavaksi arvo 100..90000";
const QString Kysymys = "Tarkista että kirjoitin on kytketty.";

// Plays the user in the dialog, then gives what it returned.
std::optional<PrintJob> dialogissa(const std::function<void(frmKarttaPrint&)>& kayttaja)
{
    frmKarttaPrint::Ajo = kayttaja;
    const std::optional<PrintJob> tulos = frmKarttaPrint::NaytaPrint(nullptr);
    frmKarttaPrint::Ajo = nullptr;
    return tulos;
}

TEST(frmKarttaPrintTest, TheDialogOpensAt1To5000AndTakesScalesOf100To90000Only)
{
    RecordingPresenter esitys;
    const auto tulos = dialogissa([&](frmKarttaPrint& d) {
        EXPECT_EQ(d.windowTitle(), "Tulosta kartta");
        EXPECT_TRUE(d.optPrtScale[1]->isChecked());
        EXPECT_EQ(d.txtScale->text(), "5000");
        d.optPrtScale[0]->click();
        EXPECT_EQ(d.txtScale->text(), "1000");
        d.optPrtScale[2]->click();
        EXPECT_EQ(d.txtScale->text(), "10000");
        // "Muu" empties the box, and an empty box is refused; the dialog stays.
        d.optPrtScale[3]->click();
        EXPECT_EQ(d.txtScale->text(), "");
        d.cmdTulosta->click();
        EXPECT_EQ(esitys.texts(), QStringList{Rajat});
        EXPECT_EQ(esitys.messages.at(0).icon, common::Icon::Information);
        EXPECT_TRUE(d.isVisible());
        // Letters are refused in the box.
        QTest::keyClicks(d.txtScale, "2x5e00,0");
        EXPECT_EQ(d.txtScale->text(), "25000");
        QTest::keyClick(d.txtScale, Qt::Key_Backspace);
        EXPECT_EQ(d.txtScale->text(), "2500");
        d.txtOtsikko->setText("Pellot 2026");
        d.cmdTulosta->click();
    });
    ASSERT_TRUE(tulos);
    EXPECT_EQ(tulos->scale, 2500);
    EXPECT_EQ(tulos->title, "Pellot 2026");
    EXPECT_TRUE(tulos->background) << "the background as the window shows it";
    EXPECT_EQ(esitys.texts(), QStringList{Rajat});

    for (const auto& [mittakaava, kelpaa] :
         QList<std::pair<QString, bool>>{{"99", false}, {"100", true}, {"90000", true}, {"90001", false}}) {
        SCOPED_TRACE(mittakaava.toStdString());
        esitys.messages.clear();
        const auto annettu = dialogissa([&, &mittakaava = mittakaava](frmKarttaPrint& d) {
            d.txtScale->setText(mittakaava);
            d.cmdTulosta->click();
        });
        EXPECT_EQ(annettu.has_value(), kelpaa);
        EXPECT_EQ(esitys.texts(), kelpaa ? QStringList{} : QStringList{Rajat});
        if (annettu) {
            EXPECT_EQ(annettu->scale, mittakaava.toDouble());
        }
    }

    // "Ohje" opens the map help at the dialog's page; "Peruuta" and the close box
    // are alike.
    EXPECT_FALSE(dialogissa([](frmKarttaPrint& d) {
        d.cmdOhje->click();
        auto* ohje = platform::help::HelpWindow::current();
        ASSERT_NE(ohje, nullptr);
        EXPECT_EQ(ohje->collection().name(), "kartta.chm");
        EXPECT_EQ(ohje->currentTopic(), 942);
        PERUS::SuljeOhje();
        d.cmdPeruuta->click();
    }));
    EXPECT_FALSE(dialogissa([](frmKarttaPrint& d) { d.cmdPeruuta->click(); }));
    EXPECT_FALSE(dialogissa([](frmKarttaPrint& d) { d.close(); }));
}

// The marks drawn on a PDF's first page below the given line, in millimetres
// from its top left: the page as pdftoppm renders it at 100 dpi, the box of
// every pixel there that is not white.
QRectF piirrosAlue(const QString& pdf, const TestFolder& kansio, double ylaraja = 0)
{
    const QImage sivu = testing_support::pdfPageImage(pdf, kansio.path());
    const double mm = 25.4 / 100;
    QRect alue;
    for (int y = int(ylaraja / mm); y < sivu.height(); ++y) {
        for (int x = 0; x < sivu.width(); ++x) {
            if (qGray(sivu.pixel(x, y)) < 200)
                alue |= QRect(x, y, 1, 1);
        }
    }
    return {alue.x() * mm, alue.y() * mm, alue.width() * mm, alue.height() * mm};
}

// A map window over a ready map, 500 m by 250 m, with a parcel 100 m square
// from (100, 100), the view centred on it; the background white unless told.
class KartanTulostus : public ::testing::Test {
protected:
    explicit KartanTulostus(QSize kuvakoko = {40, 20}, QColor tausta = Qt::white)
    {
        basKartta::UnohdaKarttojenKansio();
        paa.setCentralWidget(alue);
        paa.resize(1000, 700);
        paa.show();
        const QString tila = kansio.path("koti") + "/a_kartat/maki";
        QDir().mkpath(tila);
        polku = testing_support::luoValmisKartta(tila, kuvakoko, tausta);
        {
            platform::mapcad::MapDatabase kartta = platform::mapcad::MapDatabase::open(polku);
            EXPECT_TRUE(kartta.setCurrentLayer("LOHKOT"));
            kartta.beginPolygon("F0000001", 0, {});
            for (auto [x, y] : {std::pair{100.0, 100.0}, {200.0, 100.0}, {200.0, 200.0}, {100.0, 200.0}})
                kartta.addVertex(x, y);
            EXPECT_TRUE(kartta.closePolygon("F0000001"));
        }
        ikkuna = new frmKartta(*alue, suunnitelma);
        ikkuna->AvaaMaarattyKartta(polku);
        EXPECT_TRUE(ikkuna->malli().mbOnkoMittakaavaAnnettu()) << esitys.texts().join("\n").toStdString();
        ikkuna->ocxKartta().centreOn(150, 150);
        esitys.messages.clear();
    }
    ~KartanTulostus() override
    {
        frmKarttaPrint::Ajo = nullptr;
        if (ikkuna)
            ikkuna->aliIkkuna()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        basKartta::UnohdaKarttojenKansio();
    }

    // The notice is gone and the pointer is the default one.
    static void eiIlmoitusta()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<frmTulostusKesken*>(w) && w->isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    TestFolder kansio;
    common_tests::ScopedEnvironment koti{"HOME", QFile::encodeName(kansio.path("koti"))};
    RecordingPresenter esitys;
    testing_support::TestiSuunnitelma suunnitelma{kansio.path("suunnitelma.s10")};
    QMainWindow paa;
    QMdiArea* alue = new QMdiArea;
    QString polku;
    QPointer<frmKartta> ikkuna;
};

TEST_F(KartanTulostus, ThePrintoutIsAtTheScaleCentredOnTheViewWithTheTitleOnlyWhenGiven)
{
    Kartanohjaimet& o = ikkuna->ohjaimet();
    ASSERT_TRUE(o.cmdTulosta->isEnabled());
    const QString pdf = kansio.path("kartta.pdf");
    ikkuna->ocxKartta().setPrintFile(pdf);

    // "Tulosta" at 1:1000 with a title.
    frmKarttaPrint::Ajo = [&](frmKarttaPrint& d) {
        EXPECT_FALSE(o.cmdTulosta->isEnabled());
        EXPECT_FALSE(o.cmdLopeta->isEnabled());
        EXPECT_TRUE(o.tabToiminnot->isEnabled());
        EXPECT_TRUE(ikkuna->malli().mbToimintoKesken());
        d.optPrtScale[0]->click();
        d.txtOtsikko->setText("Mäkelän pellot");
        d.cmdTulosta->click();
    };
    o.cmdTulosta->click();
    EXPECT_EQ(esitys.texts(), QStringList{Kysymys});
    eiIlmoitusta();
    EXPECT_TRUE(o.cmdTulosta->isEnabled());
    EXPECT_FALSE(ikkuna->malli().mbToimintoKesken());
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QList<QStringList> sivut = testing_support::pdfPages(pdf);
    ASSERT_EQ(sivut.size(), 1);
    EXPECT_EQ(sivut.at(0), QStringList{"Mäkelän pellot"});
    // Below the title, the 100 m square is 100 mm at 1:1000, centred across the
    // page between its margins of 15 mm.
    const QRectF nelio = piirrosAlue(pdf, kansio, 30);
    EXPECT_NEAR(nelio.width(), 100, 1);
    EXPECT_NEAR(nelio.height(), 100, 1);
    EXPECT_NEAR(nelio.center().x(), 105, 1);

    // From the File menu at the dialog's 1:5000, without a title: 20 mm and no text.
    QFile::remove(pdf);
    esitys.messages.clear();
    frmKarttaPrint::Ajo = [](frmKarttaPrint& d) { d.cmdTulosta->click(); };
    QAction* mnuTulosta = ikkuna->findChild<QAction*>("mnuTulosta");
    ASSERT_NE(mnuTulosta, nullptr);
    ASSERT_TRUE(mnuTulosta->isEnabled());
    mnuTulosta->trigger();
    EXPECT_EQ(esitys.texts(), QStringList{Kysymys});
    ASSERT_TRUE(QFileInfo::exists(pdf));
    EXPECT_TRUE(testing_support::pdfPages(pdf).value(0).isEmpty()) << "no title line";
    const QRectF pieni = piirrosAlue(pdf, kansio);
    EXPECT_NEAR(pieni.width(), 20, 1);
    EXPECT_NEAR(pieni.height(), 20, 1);
    EXPECT_NEAR(pieni.center().x(), 105, 1);
    eiIlmoitusta();
}

TEST_F(KartanTulostus, CancellingThePrinterQuestionLeavesTheWindowAsItWas)
{
    Kartanohjaimet& o = ikkuna->ohjaimet();
    const QString pdf = kansio.path("kartta.pdf");
    ikkuna->ocxKartta().setPrintFile(pdf);
    frmKarttaPrint::Ajo = [](frmKarttaPrint& d) { d.cmdTulosta->click(); };
    esitys.answer(Answer::Cancel);
    o.cmdTulosta->click();
    EXPECT_EQ(esitys.texts(), QStringList{Kysymys});
    EXPECT_FALSE(QFileInfo::exists(pdf));
    eiIlmoitusta();
    EXPECT_TRUE(o.cmdTulosta->isEnabled());
}

// Without a printer the map is offered as a PDF file in the user's documents
// folder, named after the printout's title; "Ei" saves nothing.
TEST_F(KartanTulostus, WithoutAPrinterTheMapIsSavedAsAPdfFile)
{
    Kartanohjaimet& o = ikkuna->ohjaimet();
    const QString asiakirjat = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(asiakirjat));
    const testing_support::NoPrinter eiTulostinta;
    const QString pdf = kansio.path("pellot.pdf");
    const testing_support::PdfSaveDialog tallennus(pdf);
    frmKarttaPrint::Ajo = [](frmKarttaPrint& d) {
        d.optPrtScale[0]->click();
        d.txtOtsikko->setText("Mäkelän pellot");
        d.cmdTulosta->click();
    };
    const QString PdfKysymys = "Tulostinta ei ole. Tallennetaanko tuloste PDF-tiedostoksi?";
    esitys.answer(Answer::No);
    o.cmdTulosta->click();
    EXPECT_EQ(esitys.texts(), QStringList{PdfKysymys});
    EXPECT_TRUE(tallennus.names.isEmpty());
    EXPECT_TRUE(o.cmdTulosta->isEnabled());

    esitys.messages.clear();
    esitys.answer(Answer::Yes);
    o.cmdTulosta->click();
    EXPECT_EQ(esitys.texts(), QStringList{PdfKysymys}) << "the printer is not to be checked";
    EXPECT_EQ(tallennus.titles, QStringList{"Tallenna PDF-tiedostona"});
    EXPECT_EQ(tallennus.names, QStringList{"Mäkelän pellot.pdf"});
    EXPECT_EQ(tallennus.folders, QStringList{QDir(asiakirjat).absolutePath()});
    ASSERT_TRUE(testing_support::isPdf(pdf));
    EXPECT_EQ(testing_support::pdfPages(pdf), QList<QStringList>{QStringList{"Mäkelän pellot"}});
    const QRectF nelio = piirrosAlue(pdf, kansio, 30);
    EXPECT_NEAR(nelio.width(), 100, 1) << "at 1:1000 as on paper";
    eiIlmoitusta();
    EXPECT_TRUE(o.cmdTulosta->isEnabled());
    EXPECT_FALSE(ikkuna->malli().mbToimintoKesken());
}

// The same map over a green background too large to be read at once: the
// window opens it while its background is still being read.
class TaustanTulostus : public KartanTulostus {
protected:
    static constexpr QRgb Vihrea = qRgb(60, 200, 60);
    TaustanTulostus() : KartanTulostus({2001, 2000}, QColor(Vihrea)) {}

    // The colour at a point of the page, given in millimetres, is near `vari`.
    static bool onVaria(const QImage& sivu, QPointF mm, QRgb vari)
    {
        const QRgb p = sivu.pixel(testing_support::pagePixel(mm.x(), mm.y()));
        return std::abs(qRed(p) - qRed(vari)) < 30 && std::abs(qGreen(p) - qGreen(vari)) < 30 &&
               std::abs(qBlue(p) - qBlue(vari)) < 30;
    }
    // Something dark, a line of the map, within half a millimetre of the point.
    static bool viivaLahella(const QImage& sivu, QPointF mm)
    {
        const QPoint keski = testing_support::pagePixel(mm.x(), mm.y());
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (qGray(sivu.pixel(keski + QPoint(dx, dy))) < 150)
                    return true;
        return false;
    }
};

// The printout shows the background under the parcel where the window shows it,
// and nothing beyond its extent; a background still being read when "Tulosta"
// is clicked is waited for, never left out.
TEST_F(TaustanTulostus, TheBackgroundIsPrintedUnderTheFigures)
{
    Kartanohjaimet& o = ikkuna->ohjaimet();
    const QString pdf = kansio.path("kartta.pdf");
    ikkuna->ocxKartta().setPrintFile(pdf);
    EXPECT_TRUE(ikkuna->ocxKartta().isBackgroundLoading()) << "the large background is read on the worker";
    // Page millimetres of a map point: the view's centre (150, 150) is in the
    // middle of the area within the margins of 15 mm, 1 m is 1000 / scale mm.
    struct Tapaus {
        int asetus;
        double mittakaava;
    };
    for (const Tapaus& t : {Tapaus{0, 1000}, Tapaus{2, 10000}}) {
        SCOPED_TRACE(t.mittakaava);
        const auto sivulla = [&](double x, double y) {
            return QPointF(105 + (x - 150) * 1000 / t.mittakaava, 148.5 - (y - 150) * 1000 / t.mittakaava);
        };
        QFile::remove(pdf);
        esitys.messages.clear();
        frmKarttaPrint::Ajo = [&](frmKarttaPrint& d) {
            d.optPrtScale[std::size_t(t.asetus)]->click();
            d.cmdTulosta->click();
        };
        o.cmdTulosta->click();
        EXPECT_EQ(esitys.texts(), QStringList{Kysymys});
        eiIlmoitusta();
        const QImage sivu = testing_support::pdfPageImage(pdf, kansio.path());
        ASSERT_FALSE(sivu.isNull());
        platform::mapcad::ui::MapCanvas& kartta = ikkuna->ocxKartta();
        const QImage ruutu = kartta.grab().toImage();
        const auto ruudulla = [&](double x, double y) {
            return ruutu.pixel(kartta.viewport().mapToScreen({x, y}).toPoint());
        };
        EXPECT_EQ(ruudulla(230, 130), Vihrea);
        EXPECT_TRUE(onVaria(sivu, sivulla(230, 130), Vihrea)) << "beside the parcel";
        EXPECT_TRUE(onVaria(sivu, sivulla(150, 150), ruudulla(150, 150))) << "the parcel as the window shows it";
        EXPECT_TRUE(onVaria(sivu, sivulla(150, 270), qRgb(255, 255, 255))) << "north of the map";
        EXPECT_TRUE(viivaLahella(sivu, sivulla(100, 150))) << "the parcel's west side over the background";
        EXPECT_TRUE(viivaLahella(sivu, sivulla(200, 150))) << "its east side";
    }
    EXPECT_FALSE(ikkuna->ocxKartta().isBackgroundLoading());
}

} // namespace
