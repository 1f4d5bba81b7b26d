#pragma once

#include "plandb/TableRead.h"

#include <QString>
#include <array>

// The values of a parcel's ledger row that go over into a new plan made from the
// plan: the five nutrients carried to the next year as they were typed, the
// liming and trace-element years, the buffer strip, the field-margin mark, the
// start year of phosphorus levelling and the memo written for the next year.
struct KirjanpidonPerustiedot {
    // siirtyvaN, siirtyvaP, siirtyvaK, siirtyvaYmpN, siirtyvaYmpP in this order.
    static constexpr int SiirtyviaRavinteita = 5;
    static constexpr std::array<const char*, SiirtyviaRavinteita> SiirtyvienSarakkeet{
        "siirtyvaN", "siirtyvaP", "siirtyvaK", "siirtyvaYmpN", "siirtyvaYmpP"};
    std::array<QString, SiirtyviaRavinteita> siirtyvat;
    QString txtKalkittuVuonna;
    QString txtHivViimeksi;
    QString txtSuojakaista;
    bool chkPiennar = false;
    QString sTasauksenAlVuosi;
    QString sMPanoTamaVuosi;
};

// Ledger rows of plans older than the levelling start year lack its column: the
// readers and the writer then leave it out.
enum class Tasausvuosi { Mukana, Puuttuu };

namespace basTIEDOSTOT {
// The parcel's first ledger row; without one `onRivi` is false and the values
// are empty. A Null in any text reads as the empty text. The disk-error box and
// false after a failure.
bool LueKirjanpidonPerustiedot(const QString& polku, qint32 keyLohko, Tasausvuosi tasausvuosi,
                               KirjanpidonPerustiedot& tiedot, bool& onRivi);
// Writes the liming and trace-element years, the buffer strip, the margin mark
// and (when asked) the levelling start year into the parcel's first ledger row
// of a new plan, with the memo written for the next year as last year's memo
// and this year's memo empty, in one statement. A parcel without a row is left
// as it is. Joins the caller's transaction.
bool KirjoitaKirjanpidonPerustiedot(const QString& polku, qint32 keyLohko, const KirjanpidonPerustiedot& tiedot,
                                    Tasausvuosi tasausvuosi);
} // namespace basTIEDOSTOT

// What the reader above reads of a plan read as a source, checked before any of
// it is read (plandb::checkReads).
namespace basTIEDOSTOT::luettavat {
plandb::TableReads LueKirjanpidonPerustiedot(Tasausvuosi tasausvuosi);
} // namespace basTIEDOSTOT::luettavat

namespace plandb {
// A figure of the ledger as typed: the number at the start of the text, with a
// comma or a point as decimal sign; 0 when there is none.
double kirjanpidonLuku(const QString& teksti);
// A nutrient carried to the next year as the new plan keeps it: the number at the
// start of the ledger text (a comma or a point as decimal sign, 0 when none) with
// its sign turned, rounded half to even. Throws common::NumberOverflow when the
// result does not fit 16 bits.
qint16 siirtyvaRavinne(const QString& teksti);
} // namespace plandb
