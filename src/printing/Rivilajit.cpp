#include "printing/Rivilajit.h"

#include "printing/Lannoitteidenkaytto.h"
#include "printing/Taseyhteenveto.h"
#include "printing/Tilanyhteenveto.h"

namespace printing {

platform::report::RowMarks Rivilajit(Valmistelu valmistelu)
{
    switch (valmistelu) {
    case Valmistelu::Yhteenveto:
        return basTULOSTE::TilanYhteenvedonRivilajit;
    case Valmistelu::Levityskerrat:
        return LevityskertarivienLajit;
    case Valmistelu::Tase:
        return basTULOSTE::TaseyhteenvedonRivilajit;
    case Valmistelu::PTase:
        return basTULOSTE::PTaseenRivilajit;
    // The nutrient totals list fertilisers and manure each with a sum under
    // them, but nothing heads them; the memo form has a row per parcel.
    case Valmistelu::Ravinnesummat:
    case Valmistelu::Muistiinpanolomake:
    // These write no rows of their own: their reports' groups, if any, are
    // their definitions'.
    case Valmistelu::Ei:
    case Valmistelu::LannoitteetJaLantalajit:
    case Valmistelu::Kalkitukset:
    case Valmistelu::Kierrot:
        return {};
    }
    return {};
}

} // namespace printing
