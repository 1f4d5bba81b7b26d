/*
 * Computes the place, size and state of the preview window from the screen size.
 */
#include "printing/Esikatselu.h"

#include "common/NumberRules.h"

namespace printing {

Esikatselu Esikatselualue(QSize naytto)
{
    const QPoint kulma(1, 1);
    // A width of 1199 is maximised; 1200 already gets a window 600 wide.
    if (naytto.width() < 1200)
        return {QRect(kulma, naytto), true, EsikatselunOtsikko};
    // A 1920 x 1080 screen gives 960 x 1048, the height rounded from 1047.6.
    const QSize koko(common::CLng(naytto.width() / 2.0), common::CLng(naytto.height() * 97.0 / 100.0));
    return {QRect(kulma, koko), false, EsikatselunOtsikko};
}

} // namespace printing
