/*
 * Turns the figures of a parcel's soil samples into their mean and into the texts that explain a
 * need. The sum and the mean are shared by the functions, so the mean shown in a text is the one
 * the calculation gives.
 */
#include "crops/Naytetiedot.h"

#include "common/NumberRules.h"

namespace crops {

namespace {

// Added up in 32 bits, as the sum of several qint16 figures may not fit in one.
qint32 summa(const QList<qint16>& maarat)
{
    qint32 s = 0;
    for (qint16 x : maarat)
        s += x;
    return s;
}

} // namespace

qint16 NaytteidenKeskiarvo(const QList<qint16>& maarat)
{
    // The list must hold at least one figure, since its size is the divisor.
    return qint16(common::Int(double(summa(maarat)) / double(maarat.size())));
}

QString NaytteidenRivit(const QList<Naytetiedot>& naytteet, const QList<qint16>& maarat, QString Naytetiedot::*luokka)
{
    QString teksti;
    // Ends with the shorter list, so a sample without a figure gets no line.
    for (qsizetype i = 0; i < naytteet.size() && i < maarat.size(); ++i)
        teksti += QString::number(i + 1) + ". " + (naytteet[i].*luokka).trimmed() + ": " + common::Str(maarat[i]) +
                  " kg/ha.\r";
    return teksti;
}

QString NaytteidenKeskiarvorivi(const QList<qint16>& maarat)
{
    return "Keskiarvo:" + common::Str(summa(maarat)) + " /" + common::Str(int(maarat.size())) + " =" +
           common::Str(NaytteidenKeskiarvo(maarat)) + " kg/ha";
}

QString NaytteidenPPeruste(int naytteita, const QString& pLuokka, const QString& euP, const QString& erotin)
{
    // A single sample names its class even when the limit is 0; with several, a zero limit falls
    // through to the last text.
    if (naytteita == 1)
        return "Viljavuusluokan '" + pLuokka.trimmed() + "' mukaan" + erotin + euP + "kg";
    if (naytteita > 1 && common::Val(euP) != 0)
        return common::Str(naytteita) + " näytteen keskiarvona " + euP + "kg";
    return " Viljavuusleimojen perusteella P-tarve on 0kg";
}

QString MaalajiryhmienMaininta(int ryhmia)
{
    return ryhmia > 1 ? " (" + QString::number(ryhmia) + " erilaista maalajiryhmää)" : QString();
}

} // namespace crops
