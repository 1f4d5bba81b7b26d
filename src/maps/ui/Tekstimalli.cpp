/*
 * Puts a font on a sample widget and has text heights measured against it in pixels; a size of
 * zero or less leaves QFont's default size.
 */
#include "maps/ui/Tekstimalli.h"

#include "common/ui/Ikkunat.h"

#include <QFont>
#include <QWidget>

void Tekstimalli::asetaFontti(const QString& fontti, bool lihavoitu, double koko)
{
    QFont f(fontti);
    f.setBold(lihavoitu);
    if (koko > 0)
        f.setPointSizeF(koko);
    laatikko_.setFont(f);
}

int Tekstimalli::tekstinKorkeus(double koko) const
{
    return PERUS::TekstinKorkeus(koko, laatikko_, PERUS::Pikseli);
}
