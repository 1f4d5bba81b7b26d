#include "maps/Kuvioavain.h"

#include "platform/db/Statement.h"

namespace basKartta {

namespace {

// The number of a key "F" and exactly seven digits; -1 for any other ID.
qint64 avaimenNumero(const QString& id)
{
    if (id.size() != 8 || id[0] != u'F')
        return -1;
    qint64 numero = 0;
    for (qsizetype i = 1; i < id.size(); ++i) {
        if (!id[i].isDigit() || id[i].unicode() > u'9')
            return -1;
        numero = numero * 10 + (id[i].unicode() - u'0');
    }
    return numero;
}

} // namespace

QString KuvionTunnus(int numero)
{
    return "F" + QString::number(numero).rightJustified(7, u'0');
}

std::optional<QString> EnsimmainenVapaaKuvioavain(const platform::mapcad::MapDatabase& kartta)
{
    // The taken keys in order, read once: the first gap is the first key a seek
    // would not find.
    auto kaytetyt = kartta.database().prepare("SELECT DISTINCT ID FROM RECORDS WHERE SECTION = 'E' AND DELETED = 0 "
                                              "AND ID >= 'F0000000' AND ID <= 'F9999999' ORDER BY ID");
    qint64 vapaa = 0;
    while (kaytetyt.next()) {
        const qint64 numero = avaimenNumero(kaytetyt.text("ID"));
        if (numero < vapaa)
            continue;
        if (numero > vapaa)
            break;
        ++vapaa;
    }
    if (vapaa > ViimeinenKuvionumero)
        return std::nullopt;
    return KuvionTunnus(int(vapaa));
}

} // namespace basKartta
