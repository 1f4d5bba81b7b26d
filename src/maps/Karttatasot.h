#pragma once

#include <QStringList>

// The map pane's layers in drawing order, and the font sizes offered for its texts.
namespace maps {

inline const QStringList& KartanKerrokset()
{
    static const QStringList kerrokset{"LOHKOT",    "ESTEET",    "VIIVAT",     "LOHKOT_TXT", "LANNOITUS_TXT",
                                       "LANTA_TXT", "HOITO_TXT", "KORJUU_TXT", "VAPAA_TXT"};
    return kerrokset;
}

inline const QStringList& FonttienKoot()
{
    static const QStringList koot{"8", "10", "12", "14", "16", "20"};
    return koot;
}

} // namespace maps
