#pragma once

#include "plandb/LannoiteTietue.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "printing/Lannoitteidenkaytto.h"

#include <QList>
#include <QString>

namespace printing {

// The fertiliser-use window "Lannoitteiden käyttö ": the plan's planned use it
// read last, its lines, and what a click on a line selects in the plan window's
// parcel list.
class LannoitteenKayttoMalli {
public:
    // Reads the plan's use and builds the lines. A failed read has been told
    // and leaves the lines as they were; a failed build is told and empties them.
    // False after either.
    bool MuodostaLista(const QString& polku, const LannoiteTaulukkoTyyppi& luettelo);

    const QList<Kayttorivi>& rivit() const { return rivit_; }

    // What a click on a line selects in the parcel list.
    struct Valinta {
        enum class Tapa {
            Ei,          // the empty line, or none
            Lannoitteen, // exactly the parcels listed under the fertiliser
            Lohkon,      // only that parcel, which becomes the current one
        };
        Tapa tapa = Tapa::Ei;
        QList<qint32> avaimet;
        bool operator==(const Valinta&) const = default;
    };
    Valinta Klikkaus(int rivi) const;

private:
    QList<clsLannoitteenKaytto> kaytto_;
    QList<Kayttorivi> rivit_;
};

} // namespace printing
