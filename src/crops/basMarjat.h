#pragma once

#include "fertilisers/Maalajiryhma.h"

#include <QString>

// The nitrogen and potassium recommendations of the six berry crops of the
// berry and vegetable form, for one soil sample: for the year the stand is
// established and for the annual fertilisation of an established stand.
// The humus text ("vm, vähämultainen", "m, multava", "rm, runsasmultainen",
// "erm, erit.runsasm.") and the K class are trimmed and compared exactly, case
// included. Amounts are kg/ha, -1 when the table has no value.
namespace basMarjat {

// Strawberries have one dose, in spring.
struct MansikanNtarve {
    bool loytyi = false; // the dose is not -1
    qint16 kevatannos = -1;

    bool operator==(const MansikanNtarve&) const = default;
};

// The bushes and raspberry have a spring and a summer dose.
struct MarjanNtarve {
    bool loytyi = false; // neither dose is -1
    qint16 kevatannos = -1;
    qint16 kesaannos = -1;

    bool operator==(const MarjanNtarve&) const = default;
};

// On mineral soils the spring dose goes by the humus text; organic soils have
// one dose whatever it is. A new stand gets no summer dose; an established one
// gets it by the soil group alone, even when the humus text is unknown.
MansikanNtarve HaeMansikanNtarveVoimakas(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, bool perustaminen);
// The same dose for a new and an established stand.
MansikanNtarve HaeMansikanNtarveNiukka(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, bool perustaminen);
MarjanNtarve HaeMustaherukanNtarve(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, bool perustaminen);
MarjanNtarve HaePunaherukanNtarve(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, bool perustaminen);
// Gooseberry is fertilised as red and white currant.
MarjanNtarve HaeKarviaisenNtarve(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, bool perustaminen);
MarjanNtarve HaeVadelmanNtarve(LANNOITA::Maalajiryhma ryhma, const QString& multavuus, bool perustaminen);

// Potassium by the K class: "Arv. korkea", "Korkea" and "-" need none, any text
// that is not a class (an empty one too) has no value.
qint16 HaeMansikanKtarve(const QString& kLuokka, bool perustaminen);
qint16 HaeMustaherukanKtarve(const QString& kLuokka, bool perustaminen);
qint16 HaeVadelmanKtarve(const QString& kLuokka, bool perustaminen);
qint16 HaePunaherukanKtarve(const QString& kLuokka, bool perustaminen);
qint16 HaeKarviaisenKtarve(const QString& kLuokka, bool perustaminen);

// True for the six berry crops, the name trimmed.
bool OnkoMarjakasvi(const QString& kasvi);

} // namespace basMarjat
