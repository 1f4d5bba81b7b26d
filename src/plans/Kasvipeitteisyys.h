#pragma once

#include <QMap>
#include <QString>
#include <functional>
#include <optional>

namespace plans {

// The plan window's plant-cover button: how much of the listed area the ledger
// marks as meeting the plant-cover requirement.
class Kasvipeitteisyys {
public:
    // The message for `ala` hectares marked of `kokonaisala` in all.
    static QString viesti(double ala, double kokonaisala);

    // The command over the list's areas (by parcel key). Nothing happens while
    // they add up to nothing; otherwise `tallennaKirjanpito` saves both ledger
    // pages first, so that the mark the user just set counts.
    static void Nayta(const QString& polku, const QMap<QString, float>& listanAlat,
                      const std::function<void()>& tallennaKirjanpito);
};

} // namespace plans
