#include "common/ui/Sivutulostus.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace common::ui {

bool tulostaSivut(QPrinter& tulostin, const QFont& fontti, double yksikkoMm,
                  const std::function<common::Tulostesivut(const Tulostusmitat&)>& asettele)
{
    // Places are measured on the sheet from its top left corner, not from the
    // printable area's.
    tulostin.setFullPage(true);
    QPainter piirturi;
    if (!piirturi.begin(&tulostin))
        return false;
    const QFont tulostimenFontti(fontti, &tulostin);
    piirturi.setFont(tulostimenFontti);
    const QFontMetricsF mitat(tulostimenFontti, &tulostin);
    const double pisteitaYksikkoon = tulostin.resolution() / 25.4 * yksikkoMm;
    const QRectF paperi = tulostin.paperRect(QPrinter::DevicePixel);

    const common::Tulostesivut sivut =
        asettele({[&](const QString& teksti) { return mitat.horizontalAdvance(teksti) / pisteitaYksikkoon; },
                  mitat.lineSpacing() / pisteitaYksikkoon, paperi.width() / pisteitaYksikkoon,
                  paperi.height() / pisteitaYksikkoon});

    bool onnistui = true;
    for (int sivu = 0; sivu < sivut.sivuja && onnistui; ++sivu) {
        if (sivu > 0)
            onnistui = tulostin.newPage();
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

} // namespace common::ui
