#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Choosing the base parcels and the years of a printout of the rotation
// history: what the chooser dialog offers, its accept check, and the keys and
// years it hands back to the print dialog.
namespace TulostettavatKierrot {

// The line of both year lists that leaves the years open; it sorts first.
inline const QString EiRajaa = QStringLiteral("- ei rajaa");

// What the dialog offers.
struct Nakyma {
    struct Lohko {
        QString teksti; // name + " ,    " + id
        qint32 avain = 0;
        bool operator==(const Lohko&) const = default;
    };
    // The base parcels with entries of the type, in the order they first appear.
    QList<Lohko> lstLohkot;
    // The lines of both year lists, in the program's list order, EiRajaa first.
    QStringList vuodet;
};

// What the user chose: rows of lstLohkot and rows of the year lists.
struct Valinta {
    QList<int> lohkot;
    int aloitus = 0;
    int lopetus = 0;
};

// Shows the dialog modally; none when the user cancels or closes it.
using Kysely = std::function<std::optional<Valinta>(const Nakyma&)>;

// Fills the dialog from the plan's rotation for the entry type ("S" planned,
// "T" realised; compared trimmed in capitals) and asks. rsaAvaimet gets the
// chosen base parcels' keys and rsaVuodet the years from the "from" line to
// the "to" line, both after an empty element 0; no years when either end is
// EiRajaa. The number of base parcels chosen; 0 without base parcels (nothing
// shown), after a failure (told) or a cancel.
int ValitseTulostettavatKierrot(const QString& vsSunnitelmaDB, const QString& vsTapahtumanTyyppi,
                                QStringList& rsaAvaimet, QStringList& rsaVuodet, const Kysely& kysy);

// "Hyväksy": the range must not run backwards (compared by value when neither
// end is EiRajaa, and by place in the list) and a base parcel must be chosen.
// False, told to the user, when refused.
bool Hyvaksy(const QStringList& vuodet, int aloitus, int lopetus, int valittujaLohkoja);

} // namespace TulostettavatKierrot
