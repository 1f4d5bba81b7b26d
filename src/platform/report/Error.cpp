/*
 * Keeps the description twice, as UTF-8 for what() and as QString.
 */
#include "platform/report/Error.h"

namespace platform::report {

Error::Error(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number), description_(description)
{
}

} // namespace platform::report
