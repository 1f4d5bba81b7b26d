#pragma once

#include "plandb/clsTaseSuunnitelmanLohko.h"
#include "plandb/clsTaseToimenpide.h"
#include "plandb/clsTaseTulosalkio.h"

#include <QList>
#include <QString>

// The two lists of the balance window as lines of text with their keys: the
// source plan's parcels with their crop, fertilisation and harvests, and the
// entries of one year grouped by base parcel with the balance per hectare.
namespace records {

struct Taselistarivi {
    QString teksti;
    qint32 avain = -1; // a combined parcel key, an entry key, or -1
    bool operator==(const Taselistarivi&) const = default;
};

// The line that closes a base parcel's block in both lists.
extern const QString TaseErotin;

// The source list's orders: by crop (blank crops as "???"), by base id, by name.
enum class Lohkojarjestys { Kasvi = 0, Peruslohko = 1, Nimi = 2 };
// The balance list's orders (base id, growing id, harvest method; or name first),
// and that of the yearly printout: base id and growing id only, so that entries
// of one growing parcel keep their stored order.
enum class Tasejarjestys { Peruslohko = 0, Nimi = 1, PeruslohkoJaKasvulohko = 2 };

// A figure as the program writes it when no format is asked: as few digits as
// it takes, with the decimal comma.
QString lukuTekstina(double luku);

// A base parcel's figure per hectare, "0.0"; "?" when it has no area.
QString hehtaarilta(double kg, double ala);

// Per parcel a head line, a crop line, the line of harvest 1 and those of
// harvests 2 to 4 that have a name or a yield; parcels of one base id are
// parted by two blanks, other base ids by the line of hyphens.
QList<Taselistarivi> MuodostaLohkolista(const QList<clsTaseSuunnitelmanLohko>& lohkot, Lohkojarjestys jarjestys);

// The entries of one base parcel as the balance list groups them: their
// positions in the list's order, and the base parcel's area, fertilisation and
// removal in the yields in kg, every product rounded to one decimal, each
// growing parcel's area and fertilisation counted once; the name is the first
// entry's.
struct Taseryhma {
    QList<qsizetype> paikat;
    clsTaseToimenpide summat;
};
// The entries in the list's order, runs of one exact base id forming a group.
QList<Taseryhma> RyhmitaTaseet(const QList<clsTaseTulosalkio>& tapahtumat, Tasejarjestys jarjestys);

// The entries grouped by base id: a heading, a line per entry, and the
// fertilisation, the removal in the yields and the balance per hectare of the
// base parcel's area, each growing parcel's area and fertilisation counted once.
// A group of no area shows "?" for those figures.
QList<Taselistarivi> MuodostaTaselista(const QList<clsTaseTulosalkio>& tapahtumat, Tasejarjestys jarjestys);

} // namespace records
