#pragma once

#include "plandb/clsTaseToimenpide.h"
#include "plandb/clsTaseTulosalkio.h"

#include <QList>
#include <QString>
#include <QStringList>

// The two-year action plan of the field balances: per base parcel the balances
// of the two years before the action year, the first year's negative balance
// carried into the second, the ratio of balance to fertilisation and its change,
// and from that change the reduction of the action year's N and P. Every row has
// seven tab-separated columns: a label, the first year's N and P, the second
// year's N and P and the action year's N and P.
namespace records::toimenpide {

// The list on the screen or the rows of the printout.
enum class Tila { Lista = 1, Tuloste = 2 };

inline const QString Rivi2Otsikko = " *Korjattu 1. vuoden negat. tase";
inline const QString Rivi3Otsikko = "  *Suhdeluku % ja sen muutos %-yks.";
inline const QString Rivi4Otsikko = "  *LANNOITUKSEN VÄHENNYS";
inline const QString TulosteenTaseotsikko = "Tase kg/ha ";

// The year's sums per base parcel, in the balance list's order (base id,
// growing id, harvest method).
QList<clsTaseToimenpide> LaskeTasematriisi(const QList<clsTaseTulosalkio>& tapahtumat);

// The rows of one base parcel; either year may be missing (nullptr). Row 2 is
// empty when no negative first-year balance was carried.
struct Taserivit {
    QString rivi1;
    QString rivi2;
    QString rivi3;
    QString rivi4;
};
Taserivit MuodostaTaulukonTaserivit(Tila tila, const clsTaseToimenpide* vuosi1, const clsTaseToimenpide* vuosi2);

// The corrections of a reduction row: minus the leading number of its N and its
// P column ("10 kg" gives -10, "-" gives 0) as "N" tab "P"; "?" tab "?" for a row
// of fewer than seven columns.
QString LueKorjausrivi(const QString& rivi4);

// The base id of a row key or of the transfer label: the trimmed text before the
// first comma, empty when there is none.
QString PeruslohkonTunnus(const QString& avain);

// The plan of an action year from the entries of its two balance years. In list
// mode the two heading lines, the lines of the list and, line by line, their
// keys; in print mode the print rows (each row followed by tab, base id, tab,
// name).
struct Tasetarkastelu {
    QStringList otsikot;
    QStringList rivit;
    QStringList avaimet;
    QStringList tulosterivit;
};
Tasetarkastelu MuodostaTasetarkastelu(Tila tila, int vuosi, const QList<clsTaseTulosalkio>& vuoden1Tapahtumat,
                                      const QList<clsTaseTulosalkio>& vuoden2Tapahtumat);

// The action year typed or chosen: the refusal's text, or empty with the year.
QString TarkistaToimenpidevuosi(const QString& teksti, int& vuosi);

} // namespace records::toimenpide
