/*
 * Walks the lines once with a running height and a count of lines on the page, and gives each text
 * its page and place.
 */
#include "records/Rivilistatuloste.h"

#include <algorithm>

namespace records {

common::Tulostesivut asetteleRivilista(const QStringList& rivit, const QString& otsikko, int rivejaSivulla,
                                       double rivinKorkeus)
{
    common::Tulostesivut sivut;
    int sivu = 0;
    // Where the next line would start without its gap: below the last one printed.
    double y = RivilistanReunus;
    if (!otsikko.isEmpty()) {
        sivut.tekstit << common::Tulosteteksti{sivu, RivilistanReunus, y, otsikko};
        y += rivinKorkeus;
    }
    // With 0 the first line would already move to a second page, and a negative count would never
    // break the page.
    const int sivulle = std::max(1, rivejaSivulla);
    int sivullaRiveja = 0;
    for (const QString& rivi : rivit) {
        // With two lines a page, height 5 and a heading, the lines stand at 21 and 27, and the
        // third at 16 on the next page.
        if (sivullaRiveja == sivulle) {
            ++sivu;
            sivullaRiveja = 0;
            y = RivilistanReunus;
        }
        y += RivilistanRivivali;
        sivut.tekstit << common::Tulosteteksti{sivu, RivilistanReunus, y, rivi};
        y += rivinKorkeus;
        ++sivullaRiveja;
    }
    sivut.sivuja = sivu + 1;
    return sivut;
}

} // namespace records
