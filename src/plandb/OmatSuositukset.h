#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace plandb {

// One of the user's own N-P-K need sets: N, P and K of the first, second and
// third application in that order (need = 3 x (application - 1) + nutrient).
// -1 is a need the set does not give.
struct OmaNPKRivi {
    static constexpr int Tarpeita = 9;
    static constexpr qint16 EiAnnettu = -1;

    qint32 fdlAvain = 0;
    QString fdtxtKuvaus;
    std::array<qint16, Tarpeita> tarpeet{EiAnnettu, EiAnnettu, EiAnnettu, EiAnnettu, EiAnnettu,
                                         EiAnnettu, EiAnnettu, EiAnnettu, EiAnnettu};
};

// The table of the user's own N-P-K sets in the user's variety database,
// held open for as long as the object lives. The table comes with the
// delivered file; a file without it refuses the opening, and nothing here
// creates it. Every call throws platform::db::Error on failure.
class OmatSuositukset {
public:
    // Opens the database at the path; a missing file or table throws.
    explicit OmatSuositukset(const QString& polku);

    // Every set in key order (the order they were added in).
    QList<OmaNPKRivi> lue() const;
    // The set with the key, none when it is not there.
    std::optional<OmaNPKRivi> hae(qint32 avain) const;
    // Adds the set as a new row (its key is ignored), the description trimmed
    // and cut to the column's width; gives the new row's key.
    qint32 lisaa(const OmaNPKRivi& rivi) const;
    // Deletes the set with the key; false when there was none.
    bool poista(qint32 avain) const;

private:
    platform::db::Database tietokanta_;
};

} // namespace plandb
