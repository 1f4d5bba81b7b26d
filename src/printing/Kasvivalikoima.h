#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The crops and uses the 102B form's crop column offers: the built-in catalogue
// of fourteen groups, or the program folder's own crop and variety file when it
// has one.
namespace printing {

// The group chooser's first entry: every group at once.
inline const QString KokoValikoima = QStringLiteral("KOKO VALIKOIMA");

struct Kasviryhmaotsikko {
    const char* otsikko;
    QStringList nimet;
};

// The fourteen groups in the chooser's order, each with its names in order.
const QList<Kasviryhmaotsikko>& Kasviryhmaotsikot();

// The chooser's entries: "KOKO VALIKOIMA", then the fourteen headings.
QStringList Ryhmavalinnat();

// The names of a chosen group; for "KOKO VALIKOIMA" every group, with the special
// crops after the protein crops and the potatoes before the vegetables. An
// unknown heading gives none.
QStringList RyhmanKasvit(const QString& ryhma);

// One line of the crop and variety file: a crop code, a crop name (empty on a
// variety's line), a field not used, and a variety.
struct KasviJaLajike {
    QString koodi;
    QString kasvi;
    QString kolmas;
    QString lajike;
    bool operator==(const KasviJaLajike&) const = default;
};
using KasviJaLajikeTaulu = QList<KasviJaLajike>;

// The file's name in the program folder.
inline const QString LajitJaLajikkeetTiedosto = QStringLiteral("LajitJaLajikkeet.txt");

// Reads the crop and variety file: UTF-8, or Latin-1 when it is not valid UTF-8;
// four "|" fields a line, each trimmed; a fifth field is ignored and a blank line
// is no line. A missing file, or any line of fewer than four fields, gives an
// empty table, as if there were no file.
KasviJaLajikeTaulu LueLajitJaLajikkeet(const QString& polku);

// The crop names of the table in file order.
QStringList TaytaKasvitTiedostosta(const KasviJaLajikeTaulu& taulu);

// The varieties of a crop: the first crop line whose name equals the text (both
// trimmed) gives the code; each later line with that code adds its variety, until
// a line whose code is "#". Lines of other codes are passed over.
QStringList TaytaLajikkeet(const KasviJaLajikeTaulu& taulu, const QString& kasvi);

} // namespace printing
