#pragma once

#include <QList>
#include <QString>

// One manure type of a plan: contents, volume weight, utilisation and stock.
struct LantalajiTietue {
    qint32 keyLantalaji = 0;
    QString nimi;
    float KokonaisN = 0;
    float NPit = 0;
    float PPit = 0;
    float KPit = 0;
    float kgM3 = 0;
    bool pitOnKgPerTonni = false; // true: contents per tonne, false: per cubic metre
    qint16 PnHyvaksikayttoPros = 0;
    float kaPros = 0;
    // Whole m3; a large farm's use of one type passes what 16 bits hold.
    qint32 aloitusvarastoM3 = 0;
    qint32 varastoM3 = 0;
    qint32 kaytettyM3 = 0;
    QString txtPaivamaara;

    bool operator==(const LantalajiTietue&) const = default;
};

// The newest type first (descending key); a spreading refers to its type by key.
// Element 0 is the "-" row: no manure, and the key the next added type gets.
using LantalajiTaulukkoTyyppi = QList<LantalajiTietue>;

namespace plandb {

// Whether the row stands for no manure type: the "-" row (no manure, and the
// key the next added type gets), whatever key it holds (101 in the delivered
// template). No list or printout of manure types shows it. The reserved row of
// key 0 is never read into a plan's manure types, and the printouts read from
// the file list only the types read (printing::Varastotaulut).
inline bool onPaikanpitajanNimi(const QString& nimi)
{
    return nimi.trimmed() == QStringLiteral("-");
}
inline bool onPaikanpitaja(const LantalajiTietue& laji)
{
    return onPaikanpitajanNimi(laji.nimi);
}

} // namespace plandb
