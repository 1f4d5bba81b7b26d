#pragma once

#include "plandb/clsKiertoAlkio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The phosphorus balance of a base parcel over its rotation history: the
// realised years with each growing parcel's balance and P-equalisation mark,
// and the search for the year in which the running equalisation period began.
// Both read the plan at the given path; the window that shows the lines is
// frmPTase.
namespace PTasehistoria {

inline const QString EiLohkoaHistoriassa = "Viljelyhistoriasta ei löydy tämän lohkon tietoja.";
inline const QString EiHistoriatietoja = "Lohkon historiatietoja ei ole tallennettu.";
inline const QString EiMerkintaa = "Tasausmerkintää ei ole tallennettu";
inline const QString EiPintaAlaa = "Virhe, ei pinta-alaa";
inline const QString EiLohkoaHaussa = "Lohkon tietoja ei löydy historiatiedoista";
inline const QString KatkennutSarja = "Ohjelma ei löydä lohkon historiasta katkeamatonta tasausjakson merkintäsarjaa.";
inline const QString AlaMuuttunut = "Kasvulohkon ala on muuttunut historiatiedoissa, tällöin tasetiedot voivat olla "
                                    "peruslohkokohtaisia. Aloitusvuotta ei voida hakea.";
inline const QString VainKeskenMerkintoja = "Aloitusmerkintää ei löydy. Löytyneet merkinnät ovat:";
inline const QString VuosiPuuttuu = "Aloitusmerkintaa ei löydy, sillä historiatiedoista puuttuu vuosi ";
inline const QString TarkasteleHistoriaa = "Haluatko tarkastella lohkon historiatietoja?";
inline const QString EiSuunnitteluvuotta = "Suunnitteluvuotta ei löydy.";

// The base parcel's id and name as the window's top bar shows them.
struct Ylapalkki {
    QString tunnus;
    QString nimi;
};

// The key of the rotation base parcel whose stored id equals the given one, both
// with every blank removed (case counts), the first such row in the table's
// order; its stored id and name go into `palkki`. 0 when there is none, and
// then `palkki` stays as it was; a failure is told in the program-error box and
// gives 0 too.
qint32 EtsiPeruslohkonAvain(const QString& polku, const QString& vsPeruslohkonTunnus, Ylapalkki& palkki);

// Moves every entry of `lahde` to the end of `kohde`, newest year first (the
// number value of sVuosi: "2004 " is 2004, "x" is 0) and within a year by the
// growing parcel, trimmed and upper-cased, from A upwards; entries equal in both
// keep their order. Planned and realised entries alike. `lahde` ends empty.
void LajitteleTapahtumatVuosittain(QList<clsKiertoAlkio>& lahde, QList<clsKiertoAlkio>& kohde);

// The history's lines from entries in that order: one per realised entry (year,
// growing parcel, area, P balance, mark) and, after a year of two or more
// realised entries, the year's area and area-weighted balance. Planned entries
// give nothing and do not split a year.
QStringList Tasetiedot(const QList<clsKiertoAlkio>& jarjestetyt);

// Looks the base parcel up and makes the lines of its history. False when there
// is nothing to show, after telling the user why or reporting a failure.
bool LueTasetiedot(const QString& polku, const QString& vsPeruslohkonTunnus, Ylapalkki& palkki, QStringList& rivit);

// Opens the history view for a base-parcel id; the windows layer sets it.
using Historianakyma = std::function<void(const QString& vsPeruslohkonTunnus)>;

// The year in which the unbroken P-equalisation series of the growing parcel
// began, looked for in the four years before `viAloitusvuosi` (the planning
// year), or 0. `vbIlmoita` tells the user why none was found and asks to accept
// the one found; the offer of the history view comes either way.
qint32 EtsiAloitusmerkinta(const QString& polku, const QString& vsPeruslohkonTunnus, const QString& vsKasvulohkonTunnus,
                           double vdKasvulohkonAla, qint32 viAloitusvuosi, bool vbIlmoita,
                           const Historianakyma& naytaTasetiedot);

// The ledger's "Hae": the search above for the plan's planning year, reporting.
// A planning year that is empty or not a whole number is told and searches nothing;
// a failed read of it is told only as that.
qint32 HaeTasausmerkinnanAlku(const QString& polku, const QString& perLohTunnus, const QString& kasvuLohTunnus,
                              double pala, const Historianakyma& naytaTasetiedot);

} // namespace PTasehistoria
