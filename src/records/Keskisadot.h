#pragma once

#include "plandb/Kirjanpito.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The yield summary of the parcels chosen in the parcel list: per harvest 1..4
// the total, the area-weighted mean per hectare, how many of the chosen parcels
// have the harvest, and the parcels ranked by their yield per hectare.
namespace records::Keskisadot {

// A chosen line of the parcel list as the summary starts it: every yield -1,
// "no entry", until the ledger is read. The area is the parcel's, in ha.
SatotietoRivi Alkurivi(qint32 keyLohko = 0, const QString& nimi = {}, double ala = 0);

struct Korjuu {
    int lkm = 0;           // parcels with a yield of 0 or more
    double ala = 0;        // their area, ha
    double sato = 0;       // their yield, kg
    QString kokonaissato;  // the rounded total
    QString keskisato;     // the rounded mean per hectare, "0" without area
    QString lohkojaKpl;    // count "/" chosen parcels
    bool punainen = false; // the count is neither 0 nor all the chosen parcels
    // "kg/ha, name" greatest first; parcels without area are left out, equal
    // yields keep the list's order.
    QStringList jarjestys;
};

struct Yhteenveto {
    std::array<Korjuu, 4> korjuut;
    double alaYhteensa = 0; // the four harvests' areas summed, for "Kaikki"
    bool satoja = false;    // some harvest has a parcel
};

// The figures of the rows whose yields have been read.
Yhteenveto Laske(const QList<SatotietoRivi>& rivit, int valittuja);

// Reads the rows' yields from the plan and sums them up. False after a failure
// was told ("Satotiedot", or the reader's own box); "no harvests" is not told here.
bool Lue(const QString& polku, QList<SatotietoRivi>& rivit, int valittuja, Yhteenveto& tulos);

// "Kaikki": the sum of the four totals, its mean per harvest and hectare and the
// sum of the four means, as plain numbers; none without a kept area.
struct Kaikki {
    QString kokonaissato;
    QString korjuukerralle;
    QString vuoden;
};
std::optional<Kaikki> KaikkiKorjuut(const std::array<QString, 4>& kokonaissadot,
                                    const std::array<QString, 4>& keskisadot, double alaYhteensa);

} // namespace records::Keskisadot
