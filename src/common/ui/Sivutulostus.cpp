#include "common/ui/Sivutulostus.h"

#include "common/ErrorBoxes.h"
#include "platform/files/WholeFile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace common::ui {

namespace {

// Draws the pages on the device from the sheet's top left corner, `paperi` in
// device pixels at `pisteitaTuumalle` dots per inch.
bool piirraSivut(QPagedPaintDevice& laite, double pisteitaTuumalle, const QRectF& paperi, const QFont& fontti,
                 double yksikkoMm, const std::function<common::Tulostesivut(const Tulostusmitat&)>& asettele)
{
    QPainter piirturi;
    if (!piirturi.begin(&laite))
        return false;
    const QFont laitteenFontti(fontti, &laite);
    piirturi.setFont(laitteenFontti);
    const QFontMetricsF mitat(laitteenFontti, &laite);
    const double pisteitaYksikkoon = pisteitaTuumalle / 25.4 * yksikkoMm;

    const common::Tulostesivut sivut =
        asettele({[&](const QString& teksti) { return mitat.horizontalAdvance(teksti) / pisteitaYksikkoon; },
                  mitat.lineSpacing() / pisteitaYksikkoon, paperi.width() / pisteitaYksikkoon,
                  paperi.height() / pisteitaYksikkoon});

    bool onnistui = true;
    for (int sivu = 0; sivu < sivut.sivuja && onnistui; ++sivu) {
        if (sivu > 0)
            onnistui = laite.newPage();
        for (const common::Tulosteteksti& t : sivut.tekstit) {
            if (t.sivu == sivu)
                piirturi.drawText(QPointF(t.x, t.y) * pisteitaYksikkoon + QPointF(0, mitat.ascent()), t.teksti);
        }
        for (const common::Tulosteviiva& v : sivut.viivat) {
            if (v.sivu == sivu)
                piirturi.drawLine(QPointF(v.x1, v.y) * pisteitaYksikkoon, QPointF(v.x2, v.y) * pisteitaYksikkoon);
        }
    }
    return piirturi.end() && onnistui;
}

// A printout the printer dialog sent to a PDF file: the printer would write the
// file in place as it goes, so the pages go into a whole file of their own,
// on the printer's sheet and at its resolution.
Sivutulos tulostaTiedostoon(const QPrinter& tulostin, const QFont& fontti, double yksikkoMm,
                            const std::function<common::Tulostesivut(const Tulostusmitat&)>& asettele)
{
    const QString polku = tulostin.outputFileName();
    platform::files::WholeFile tiedosto(polku);
    bool onnistui = tiedosto.open();
    if (onnistui) {
        QPdfWriter kirjoitin(&tiedosto.device());
        kirjoitin.setTitle(tulostin.docName());
        kirjoitin.setResolution(tulostin.resolution());
        // Places are measured on the sheet from its top left corner.
        QPageLayout sivu = tulostin.pageLayout();
        sivu.setMinimumMargins(QMarginsF());
        sivu.setMargins(QMarginsF());
        kirjoitin.setPageLayout(sivu);
        onnistui = piirraSivut(kirjoitin, kirjoitin.resolution(), sivu.fullRectPixels(kirjoitin.resolution()), fontti,
                               yksikkoMm, asettele);
    }
    if (onnistui && tiedosto.commit())
        return Sivutulos::Tulostettu;
    basTIEDOSTOT::NaytaLevyvirhe({}, polku);
    return Sivutulos::TiedostoKerrottu;
}

} // namespace

Sivutulos tulostaSivut(QPrinter& tulostin, const QFont& fontti, double yksikkoMm,
                       const std::function<common::Tulostesivut(const Tulostusmitat&)>& asettele)
{
    if (tulostin.outputFormat() == QPrinter::PdfFormat && !tulostin.outputFileName().isEmpty())
        return tulostaTiedostoon(tulostin, fontti, yksikkoMm, asettele);
    // Places are measured on the sheet from its top left corner, not from the
    // printable area's.
    tulostin.setFullPage(true);
    return piirraSivut(tulostin, tulostin.resolution(), tulostin.paperRect(QPrinter::DevicePixel), fontti, yksikkoMm,
                       asettele)
               ? Sivutulos::Tulostettu
               : Sivutulos::Tulostinvirhe;
}

} // namespace common::ui
