#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <QStringList>
#include <optional>

// The balance print dialog's state and commands: the plan that holds the
// balance entries, the program's content database, the printout and the year
// chosen, and the report each printout runs.
class TaseTulostaMalli {
public:
    enum class Tuloste { Ei, Tasekirjaukset, Pitoisuudet, OmatAnalyysit, VuodenTaseet };

    static inline const QString KaikkiVuodet = "Kaikki vuodet";
    static inline const QString TulosteenOtsikko = "Aravo tasetuloste";
    static inline const QString Kirjaukset = "peltotase_kirjaukset_a10.rpt";
    static inline const QString Pitoisuudet = "peltotase_pitoisuudet_a10.rpt";
    static inline const QString Vuotuinen = "peltotase_vuotuinen_a10.rpt";

    // Opening: the print table made when missing (a failure is told and the
    // dialog still opens), the years of the entries in their stored order and
    // "Kaikki vuodet"; no printout and no year chosen.
    void Tulosta(const QString& vsAravoTietokanta, const QString& vsPitoisuustietokanta);

    // "Tulosta" and "Esikatsele": the report of the chosen printout set up to
    // run, the yearly rows written first; none after telling the user why not.
    std::optional<platform::report::Report> TulostaTaseraportti(bool esikatselu);

    // Rewrites the print table with the yearly printout's rows of the year, in
    // one transaction; false after telling the user.
    bool MuodostaVuodenTaseet(qint16 vuosi);

    // What the dialog shows and the user chooses.
    Tuloste valinta = Tuloste::Ei;
    QString cmbVuosi; // the year list's chosen item, empty for none
    const QStringList& vuodet() const { return vuodet_; }
    // A printout must be chosen before it can be printed.
    bool voiTulostaa() const { return valinta != Tuloste::Ei; }
    const QString& polku() const { return polku_; }

private:
    QString polku_;
    QString pitoisuuspolku_;
    QStringList vuodet_;
};
