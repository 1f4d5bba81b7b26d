#pragma once

#include "plandb/Suunnitelmanlukijat.h"

#include <QList>
#include <QString>
#include <array>

// "N- tarkennukset": which parcels of the plan refine their nitrogen, and how.
class NTarkennuksetMalli {
public:
    static inline const QString Otsikko = "N- tarkennukset";
    static inline const QString EiTarkennuksia = "Suunnitelmassa ei ole lohkoja, joilla olisi käytetty N- tarkennusta.";

    // A line of the plan window's parcel list: its text and the parcel's key.
    struct Lohkorivi {
        QString teksti;
        qint32 avain = 0;

        bool operator==(const Lohkorivi&) const = default;
    };

    // The type's name, the analysis and the reduction of one refinement.
    struct Arvot {
        QString lblTyyppi;
        QString lblAnalyysi;
        QString lblMaara;

        bool operator==(const Arvot&) const = default;
    };

    // Lists the parcel lines whose parcel has a refinement, in the order the plan
    // holds the refinements; says so when there are none. False when the plan
    // could not be read (already reported).
    bool Lue(const QString& polku, const QList<Lohkorivi>& lohkolista);
    void Aseta(const QList<clsNTarkennus>& tarkennukset, const QList<Lohkorivi>& lohkolista);

    const QList<Lohkorivi>& lstLohkot() const { return lstLohkot_; }

    // The first set and the berries' summer set of the chosen parcel.
    void ValitseLohko(qint32 avain);
    const Arvot& kerta1() const { return arvot_[0]; }
    const Arvot& kerta2() const { return arvot_[1]; }

private:
    QList<clsNTarkennus> tarkennukset_;
    QList<Lohkorivi> lstLohkot_;
    std::array<Arvot, 2> arvot_;
};
