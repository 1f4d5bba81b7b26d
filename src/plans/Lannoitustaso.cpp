#include "plans/Lannoitustaso.h"

namespace plans {

QString LannoitustasonSana(std::optional<int> valinta)
{
    if (valinta == 0)
        return "perustaso";
    if (valinta == 1)
        return "tarkennettu";
    return "ei määritelty";
}

std::optional<int> LannoitustasonValinta(const QString& sana)
{
    // Exactly as written by the options: other spellings are not a level.
    if (sana == "tarkennettu")
        return 1;
    if (sana == "perustaso")
        return 0;
    return std::nullopt;
}

} // namespace plans
