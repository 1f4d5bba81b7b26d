/*
 * Puts fertility class icons on labels. The class text selects the picture index, and the
 * background colour, which is only compared and not painted, selects the large or small set.
 */
#include "soil/ui/Viljavuuskuvat.h"

#include "common/Viljavuusluokat.h"
#include "common/ui/Kuvat.h"

#include <QLabel>

namespace PERUS {

namespace {

const QColor isonSarjanTausta(0xC0, 0xC0, 0xC0);

QString kuvanNimi(const QString& luokka, bool suuri)
{
    return QString(suuri ? "gIkoni%1" : "pikkukuva%1").arg(ViljavuusluokanKuvanIndeksi(luokka));
}

} // namespace

void AsetaViljavuusluokanKuva(QLabel& kuva, const QString& luokka, const QColor& tausta)
{
    kuva.setPixmap(common::ui::kuva(kuvanNimi(luokka, tausta == isonSarjanTausta)));
    kuva.setToolTip(luokka.trimmed());
}

void NaytaLohkonViljavuuskuvat(const QList<QLabel*>& imgKuvake, const LohkoTietue& lohko)
{
    // The order must match the form's icon places. A list of five labels stops the loop at i = 5,
    // leaving Zn and Mg out; a null label is skipped without shifting the rest.
    const QString luokat[] = {lohko.p, lohko.k, lohko.Cu, lohko.b, lohko.Mn, lohko.Zn, lohko.Mg};
    for (int i = 0; i < 7 && i < imgKuvake.size(); ++i) {
        if (imgKuvake[i])
            AsetaViljavuusluokanKuva(*imgKuvake[i], luokat[i], isonSarjanTausta);
    }
}

} // namespace PERUS
