#pragma once

#include <QString>

// A lime type and the factor that turns a need in tonnes of ground limestone
// into tonnes of it. The key is 0 for the program's built-in types.
struct KalkkilajiTietue {
    QString nimi;
    float kerroin = 1;
    qint32 keyKalkkilaji = 0;
};
