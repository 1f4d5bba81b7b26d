#include "common/ui/Ohje.h"

namespace PERUS {

void NaytaOhje(QWidget* kutsuja, std::optional<qint32> konteksti)
{
    Q_UNUSED(kutsuja);
    Q_UNUSED(konteksti);
}

} // namespace PERUS
