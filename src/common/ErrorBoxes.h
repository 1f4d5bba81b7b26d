#pragma once

#include "common/Failure.h"

#include <QString>
#include <exception>
#include <optional>

// The three boxes every failure is reported in. Each returns false so that a
// routine can report and return in one statement: `return NaytaLevyvirhe(e);`.

namespace common {

// The line a box adds to name the file a failed routine was working on.
QString tiedostorivi(const QString& tiedosto);

} // namespace common

namespace PERUS {

// The program-error box: the context names what the routine was doing.
// Number 3021 (a missing current record) adds a second box that points the user
// to the repair button of the plan list.
bool NaytaVirheilmoitus(const QString& konteksti, const QString& kuvaus, const QString& numero,
                        const std::optional<QString>& lisateksti = std::nullopt);
bool NaytaVirheilmoitus(const QString& konteksti, const QString& kuvaus, qint32 numero,
                        const std::optional<QString>& lisateksti = std::nullopt);
bool NaytaVirheilmoitus(const QString& konteksti, const common::Failure& virhe,
                        const std::optional<QString>& lisateksti = std::nullopt);
// The program-error box for a failure thrown past the routines that tell their
// own: its description and number as each kind of failure has them (an overflow
// 6, a database failure its own, memory 7, anything else 5). With `tiedosto`
// the box names the file the failed work was on.
bool NaytaPoikkeus(const QString& konteksti, std::exception_ptr virhe, const QString& tiedosto = QString());

} // namespace PERUS

namespace basTIEDOSTOT {

// The disk-error box of the database routines, for the pending failure; with
// `tiedosto` the box names the file the routine was working on.
bool NaytaLevyvirhe(const common::Failure& virhe = {}, const QString& tiedosto = QString());

// Whether a failure is the disk's rather than the program's, and the file the
// disk-error box names for it. A file the program holds that another program
// replaced or removed names itself. A full disk, a failing disk or a folder
// that takes no file, met while `kohde` was being written, names `kohde`: the
// file the user asked for, also when the work was on a file being made beside
// it. The same met on another file (a source read) is no fault of `kohde`'s:
// empty, as for any other failure, which each routine tells its own way. With
// `kohde` empty, the file the failure was met on is named.
std::optional<QString> LevynVianTiedosto(const platform::db::Error& virhe, const QString& kohde = QString());

// A plan that could not be copied because another program kept writing to it:
// told as that, not as a disk error.
bool NaytaSuunnitelmaKaytossa(const QString& polku);

// The file-error question of the plain-file routines.
enum LevyvirheenVastaus : int { Luovu = 0, Uudelleen = 1, KirjoitaPaalle = 6 };
int KysyLevyvirheesta(qint32 numero);

} // namespace basTIEDOSTOT
