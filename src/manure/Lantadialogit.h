#pragma once

#include "plandb/clsColLanta.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// What the small manure dialogs show: the spreading-occasion choice, the rows
// of a parcel's spreadings and the warning of carried-over manure types.
namespace Lantadialogit {

// The form that asks for a spreading occasion.
enum class Kutsuja { Nurmet, Marjat };

struct Levityskertavaihtoehto {
    QString teksti;
    bool kaytossa = false;

    bool operator==(const Levityskertavaihtoehto&) const = default;
};

// The four occasions "Ed. vuoden syyslevitys", "1. sadolle" ... "3. sadolle":
// those up to the highest cut are offered; with establishment the next one is
// offered as "Perustaminen"; the berry form names the last three by season.
std::array<Levityskertavaihtoehto, 4> Levityskertavaihtoehdot(int korkeinNiitto, Kutsuja kutsuja, bool perustaminen);
// The answer for the chosen occasion: -1 for the previous autumn, else its number.
qint16 LevityskerranTulos(int valittu);

// One row of the spreadings' table, its texts column by column.
struct LannanRivi {
    QString nimi;
    QString levitystapa;
    QString maara;
    QString n;
    QString p;
    QString k;
    QString seurVuodenN;

    bool operator==(const LannanRivi&) const = default;
};

// The amount with its unit, " t/ha" or " m3/ha".
QString MaaranTeksti(const clsLanta& lanta);
// A row per spreading, in their order; the method from the list of methods.
QList<LannanRivi> LannanRivit(const clsColLanta& lannat, const QStringList& levitystavat);
// The total row: "yht. ->" in the amount column and the N, P and K supplies.
LannanRivi YhteensaRivi(const clsColLanta& lannat);

// The warning's texts in their order; the last one is shown emphasised.
const QStringList& VaroituksenTekstit();

} // namespace Lantadialogit
