/*
 * Packs keys into larger numbers or prefixed texts and takes them apart again, by plain arithmetic
 * without state.
 */
#include "plandb/Taseavaimet.h"

#include "common/NumberRules.h"
#include "plandb/Tasetiedot.h"

namespace basTaselaskenta {

qint32 TaulukonAvain(qint32 avain)
{
    return avain >= KayttajanRivienSiirto ? avain - KayttajanRivienSiirto : avain;
}

QString PitoisuusrivinAvain(qint32 avain)
{
    return "a" + QString::number(avain);
}

QString TasevienninAvain(qint32 avain)
{
    return "b" + QString::number(avain);
}

QString LohkonKokoelmaAvain(qint32 keyLohko)
{
    return "a" + QString::number(keyLohko);
}

qint32 YhdistettyAvain(qint32 keyLohko, qint32 rivi)
{
    return keyLohko * 100 + rivi;
}

qint32 LohkonAvainYhdistetysta(qint32 avain)
{
    return qint32(common::Int(avain / 100.0));
}

// 1203 gives 3, and a separator's -1 stays -1.
qint32 SadonNroYhdistetysta(qint32 avain)
{
    return avain - qint32(common::Fix(avain / 100.0)) * 100;
}

} // namespace basTaselaskenta
