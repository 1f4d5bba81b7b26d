#pragma once

#include <QDir>
#include <QString>

namespace testing_support {

// What the program says of a file it looks for and does not find, naming the file.
inline QString eiLoydy(const QString& polku)
{
    return "Haettavaa tiedostoa ei löydy levyltä. Tiedosto on poistettu tai kansio on väärä.\nPuuttuva tiedosto "
           "on: " +
           QDir::toNativeSeparators(polku);
}

} // namespace testing_support
