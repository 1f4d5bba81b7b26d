#pragma once

#include "plandb/Kasviryhmat.h"

#include <QString>
#include <array>
#include <optional>

// The print dialog's 26 printouts: caption, tab page, report file, the rows a
// printout prepares before its report runs and how its report's records are
// limited. The dialog's rules read this one table.
namespace printing {

enum class Valilehti { Suunnitelmat, Muut };

// What a printout computes into the plan, or checks in it, just before its report runs.
enum class Valmistelu {
    Ei,
    Yhteenveto,              // the farm summary with the chosen rounding
    Ravinnesummat,           // the nutrient totals
    Tase,                    // the balance summary of the chosen basis
    PTase,                   // the P balance from the ledger
    Muistiinpanolomake,      // the memo form with its empty lines
    Levityskerrat,           // fertilisers by application
    LannoitteetJaLantalajit, // the catalogue and the manure types, once per opening
    Kalkitukset,             // nothing computed: a plan without liming plans prints nothing
    Kierrot,                 // nothing computed: a plan without rotation entries of the type prints nothing
};

// How the report's records are limited.
enum class Valintatapa {
    Ei,
    ValitutLohkot,       // the parcels selected in the plan window, with "Vain valitut lohkot"
    KaytetytLannoitteet, // with "Vain käytetyt nimikkeet"
    KaytetytLantalajit,  // with "Vain käytetyt nimikkeet"
    Kierrot,             // the rotation chooser's base parcels and years, and the entry type
};

struct Tuloste {
    int numero;
    const char* otsikko;
    Valilehti valilehti;
    // The report file; a plan printout of a crop group builds its name from the
    // group's word instead (see Suunnitelmatulosteen*).
    const char* tiedosto;
    Valmistelu valmistelu;
    Valintatapa valinta;
    // Whether the program has its report yet; the others are shown disabled.
    bool rakennettu;
};

inline constexpr int Tulosteita = 26;

// The printouts by their number.
const std::array<Tuloste, Tulosteita>& Tulosteet();

// The crop group of a plan printout (0 cereals, 1 grass, 2 other crops, 20
// berries and vegetables); none for the others.
std::optional<plandb::Kasviryhma> SuunnitelmatulosteenRyhma(int tuloste);

// The word a plan printout's report files carry for its group: "viljat",
// "nurmet", "muut" or "marjat".
QString SuunnitelmatulosteenSana(plandb::Kasviryhma ryhma);

} // namespace printing
