#pragma once

#include "soil/Laboratoriotiedosto.h"

#include <QByteArray>

namespace testing_support {

// Everything the import does with a file's bytes: the reading and, for each
// sample it lists, finding its line again and converting it. Gives the number
// of samples, -1 for a file that cannot be read.
inline int KokeileTulostiedosto(const QByteArray& tavut)
{
    using namespace Laboratoriotiedosto;
    const std::optional<Luenta> luenta = LueAnalyysitiedosto(tavut);
    if (!luenta)
        return -1;
    for (const Nayterivi& nayte : luenta->naytteet) {
        const std::optional<QString> rivi = RiviNumerolla(tavut, nayte.rivinro);
        if (!rivi || !rivi->startsWith(u'#'))
            __builtin_trap();
        const Muunnos muunnos = MuunnaNayte(*rivi, luenta->sarakkeet);
        if (muunnos.nayte.has_value() == !muunnos.puuttuvat.isEmpty())
            __builtin_trap();
        (void)ListanTeksti(nayte);
    }
    return int(luenta->naytteet.size());
}

} // namespace testing_support
