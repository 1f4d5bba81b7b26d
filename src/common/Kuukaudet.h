#pragma once

#include <QString>
#include <QStringList>

// Finnish month names and number words.
namespace PERUS {

// The month stems "tammi" ... "joulu", January first.
const QStringList& Kuukaudet();
// 1 to 12 for a month stem or a stem with "kuu" ("touko", "Toukokuu"); 0 otherwise.
int KuukaudenNumero(const QString& kuukausi);
// The genitive number words "Yhden" ... "Kymmenen" used before a noun; other numbers in digits.
QString LukuSanana(qint16 luku);

} // namespace PERUS
