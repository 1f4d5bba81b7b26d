#pragma once

#include "common/Syottosaanto.h"
#include "plandb/clsTaseSadonPitoisuusAlkio.h"

#include <QList>
#include <QString>
#include <QStringList>

// The lists of crop nutrient contents and the edit fields under them, shared by
// the content picker and the editor of the user's own analyses.
namespace basTaselaskenta {

// The group combo's first item, which lists every group.
inline const QString KaikkiKasviryhmat = QStringLiteral("Kaikki kasviryhmät");

// The edit fields of one content row, by control, as the window shows them.
struct Pitoisuuskentat {
    QString cmbKasviryhma;
    QString txtNimi;
    QString txtKuivaAine;
    QString txtValkAine;
    QString txtNPros;
    QString txtPPros;
    QString txtMuistiinpano;
    // Hidden carriers: the spare text, the in-memory key and whether the row is the user's own.
    QString lblVara;
    QString lblAvain;
    bool lblKayttajanAnalyysi = false;
    bool operator==(const Pitoisuuskentat&) const = default;
};

// One line of a content list and the in-memory key it carries.
struct Pitoisuuslistarivi {
    QString teksti;
    qint32 avain = 0;
    bool operator==(const Pitoisuuslistarivi&) const = default;
};

// A column of the list: its tab stop is Int(the text's width x the factor).
struct Pitoisuussarake {
    QString mitta;
    double kerroin;
};
const QList<Pitoisuussarake>& PitoisuuslistanSarakkeet();
// The header line above the list: "Kasvi", "ka.pit.", ... joined by tabs.
QString PitoisuuslistanOtsikko();

// A row as a line: name, dry matter, protein, N, P, source and note.
QString PitoisuusrivinTeksti(const clsTaseSadonPitoisuusAlkio& rivi);

// The rows of the group (every group for "Kaikki kasviryhmät"; else compared
// trimmed, case counting) whose kind is shown, in the rows' order.
QList<Pitoisuuslistarivi> TaytaPitoisuuslista(const QList<clsTaseSadonPitoisuusAlkio>& rivit, const QString& ryhma,
                                              bool taulukkorivit, bool kayttajanRivit);

// Each distinct trimmed group once, in the rows' order; a blank group is left out.
QStringList PitoisuusrivienRyhmat(const QList<clsTaseSadonPitoisuusAlkio>& rivit);

// The row with the in-memory key; none when it is not there.
const clsTaseSadonPitoisuusAlkio* HaePitoisuusrivi(const QList<clsTaseSadonPitoisuusAlkio>& rivit, qint32 avain);

// What the figure boxes of a content row take (dry matter, protein, N and P):
// a decimal figure of ten characters up to 9999999.
common::Syottosaanto PitoisuudenLukusaanto();

void NaytaPitoisuusriviLomakkeella(Pitoisuuskentat& kentat, const clsTaseSadonPitoisuusAlkio& rivi);
// The fields into the row; the key and the user-row flag are left as they were.
// A figure that is not a number gives the program-error box and false.
bool LuePitoisuusriviLomakkeelta(const Pitoisuuskentat& kentat, clsTaseSadonPitoisuusAlkio& rivi);
void TyhjennaPitoisuuskentat(Pitoisuuskentat& kentat);

// A typed figure that is no number where one must be: the program-error box
// with the context, and false.
bool NaytaLukuvirhe(const QString& konteksti);

} // namespace basTaselaskenta
