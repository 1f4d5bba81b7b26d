#pragma once

#include <QString>

namespace platform::report {

// The printed text of a number in a column with a number pattern, the decimal
// comma shown. The program's number rules live above this layer, which may not
// include them: they define this function (common/Raporttiluvut.cpp), and the
// report layer only declares what it needs of them.
QString formatNumber(double value, const QString& pattern);

} // namespace platform::report
