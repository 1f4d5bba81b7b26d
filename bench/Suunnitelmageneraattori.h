#pragma once

#include "plandb/clsColLohkonNaytteet.h"

#include <QString>

namespace bench {

// Three soil samples, the first the main sample.
clsColLohkonNaytteet kolmeNaytetta();

// What a generated plan holds besides its planned parcels. The defaults give
// the plain planned plan; every part switched on gives a plan ready to make a
// new plan from.
struct Sisalto {
    // Every fifth parcel (the fifth, tenth, ...) without a crop plan.
    bool suunnittelemattomia = false;
    // Each parcel's ledger row filled: the carried nutrients as typed (every
    // fiftieth parcel's left blank), the phosphorus levelling, the liming and
    // trace-element years and the memos; the farm row with its planning method
    // and the farm memos.
    bool kirjanpito = false;
    // A map link on each parcel, to the polygon `polygoninTunnus` names on the
    // map `kartanPolku` gives.
    bool kartanLiitokset = false;
    // Rows in the balance table, one a parcel for the first parcels.
    int taseita = 0;
    // A rotation history: every two parcels share a base parcel, which has for
    // each parcel a realised and a planned entry in each of the Kiertovuosia years
    // up to 2025 (realised entries of that year with an autumn-manure note).
    bool kiertohistoria = false;
    // Field balances: each parcel's ledger row with its crop, the N and P given
    // and its harvests (every third parcel grain and straw), and Tasevuosia years
    // of balance entries, one a parcel and year and a second on every third
    // parcel. Parcels share base ids two by two, as with a rotation history.
    bool taseet = false;
    // Two fertiliser spreadings in each crop plan, of the catalogue's first two
    // fertilisers, so that a fertiliser date on either round has a row to go on.
    bool lannoitteet = false;
    // Every crop row filled as the crop forms fill it: needs, supplies and
    // carry-over, the manure, the fertilisers of each application with their
    // catalogue indices and stored names, trace elements, two seed varieties
    // and two crop-protection substances; every other cereal a winter cereal,
    // the leys of two cuts with a third cut's leftovers.
    bool kasvirivit = false;

    static Sisalto kaikki() { return {true, true, true, 12, true}; }
    static Sisalto kasvirivein()
    {
        Sisalto sisalto;
        sisalto.kasvirivit = true;
        return sisalto;
    }
    static Sisalto kiertohistorialla()
    {
        Sisalto sisalto;
        sisalto.kiertohistoria = true;
        return sisalto;
    }
    bool operator==(const Sisalto&) const = default;
};

inline constexpr int Kiertovuosia = 20;
inline constexpr int Tasevuosia = 20;
// The last year of the balance entries.
inline constexpr int ViimeinenTasevuosi = 2025;
// A year in the middle of the balance entries, with five later years of them.
inline constexpr qint16 KeskimmainenTasevuosi = ViimeinenTasevuosi - 5;

// The base-parcel id of the parcel at that place (from 0) in a plan with a
// rotation history: the parcels 0 and 1 share one, 2 and 3 the next, ...
QString peruslohkonTunnus(int lohko);

// A plan of the given number of parcels, made once per size and content in a
// temporary folder: three soil samples on each parcel, a crop plan on each
// planned one with a quarter of the parcels in each crop group, two manure
// spreadings, a seed row and two crop-protection rows per plan; every third
// parcel has a listing number. The parcel keys run from 1 in the stored order.
const QString& suunnitelma(int lohkoja, const Sisalto& sisalto);
inline const QString& suunniteltuSuunnitelma(int lohkoja)
{
    return suunnitelma(lohkoja, {});
}

// The polygon that the parcel of the given key is linked to: "F" and seven
// digits, as the map tools give them.
QString polygoninTunnus(qint32 keyLohko);
// The map file the links of a generated plan name; the file itself is not made.
QString kartanPolku(const QString& suunnitelma);

// What the opening of a plan reads, as plain queries: the tables it reads whole,
// and of the ledger's second page the columns it searches.
inline const char* const AvauksenKyselyt[] = {
    "SELECT * FROM LOHKOT",
    "SELECT * FROM VILJA",
    "SELECT * FROM NURMI",
    "SELECT * FROM MUUT",
    "SELECT * FROM MARJA",
    "SELECT * FROM LANTA",
    "SELECT * FROM SIEMEN",
    "SELECT * FROM tbKASVINSUOJELU",
    "SELECT * FROM LANNOITTEET",
    "SELECT * FROM lantalajit",
    "SELECT * FROM KARTANAVAIMET",
    "SELECT fKeyLohko, txtLannoite1Nimi, txtLannoite2Nimi, txtLannoite3Nimi, txtLannoite4Nimi, txtLannoite5Nimi, "
    "txtLannoite6Nimi, txtLannoite7Nimi, txtLannoite8Nimi, txtLannoite9Nimi FROM KIRJANPITO_2"};

} // namespace bench
