#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/Yhteenveto.h"

#include <QList>
#include <QString>

// The report rows a printout collects before they are written into the plan's
// YHTEENVETO and the report is run over the plan. A row list starts with the
// placeholder row 0, which the writers skip.
namespace basTULOSTE {

// A new four- or five-column row list: the placeholder row only.
QList<Tulosterivi4> UudetTulosterivit4();
QList<Tulosterivi5> UudetTulosterivit5();

// Appends one row of four texts.
void LisaaTulosterivi(QList<Tulosterivi4>& rivit, const QString& sarake1, const QString& sarake2,
                      const QString& sarake3, const QString& sarake4);

// Appends one row of five texts.
void LisaaTulosterivi5(QList<Tulosterivi5>& rivit, const QString& sarake1, const QString& sarake2,
                       const QString& sarake3, const QString& sarake4, const QString& sarake5);

// The fertilisers by application: the plan's planned use per fertiliser with
// its parcels, written into the plan's YHTEENVETO. False when nothing is planned
// or a step failed, having told the user.
bool TeeLannoitteetLevityskerroittain(const QString& polku, const LannoiteTaulukkoTyyppi& luettelo);

} // namespace basTULOSTE
