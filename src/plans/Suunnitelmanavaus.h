#pragma once

#include <QString>
#include <functional>

namespace GLOBAL {
struct AvoinSuunnitelma;
struct State;
} // namespace GLOBAL

namespace plans {

// A parcel as the plan window lists it when the plan opens.
struct AvattuLohko {
    qint32 keyLohko = 0;
    QString sNumeroListassa;
    QString Lohko;
    QString kasvuLohTunnus;
    float Pala = 0;
    bool kalkitussuunnitelma = false; // the parcel has a liming plan
    // This year's crop-table word: a crop group's word (plandb::Kasviryhmat) for a
    // planned parcel; anything else ("UUSI ", blank) for a parcel without a plan.
    QString kasvitaulu;
    // The plan text from the summaries; empty for a parcel without a plan.
    QString suunnitelmateksti;
    // The parcel's place in the reading order from 1, and the plan's number of parcels.
    int jarjestysnumero = 0;
    int lohkojaKaikkiaan = 0;
    // The plan's crop-protection summary; empty for a parcel without a plan.
    QString kasvinsuojelu;
};

// Told of each parcel as the opening reads it; false stops the reading there.
// The opening then ends as a failed one does, with nothing written, but tells
// nobody: whoever stopped it knows why.
using LohkoLuettu = std::function<bool(const AvattuLohko&)>;

// Reads an opened plan into the program state, as the plan window does before it
// shows the parcels: the plan's own fertilisers (the faulty catalogue entry
// corrected and its users listed) with the farm's allowed-fertiliser string fitted to them, the manure types, and every
// parcel in name order with its crop plan entered in the plan summaries and the plan index. `lohkoLuettu` is called for
// each parcel in turn. The parcels and their plans are read table by table in one read transaction. The summaries, the
// index and the manure types start from a single empty element. The used and left amounts of the fertilisers and
// manure types are worked out from the crop plans read. False after a failed read, which has been reported,
// or when `lohkoLuettu` stopped it; the state then holds what was read so far.
bool LueSuunnitelma(const QString& polku, GLOBAL::State& tila, const LohkoLuettu& lohkoLuettu = {});

// Reads a plan the plan window holds for writing: gives it the columns of this
// version that it lacks and reads it (LueSuunnitelma, which works out what the
// crop plans use and leave of the stocks) in one transaction, so that a failed or
// stopped read leaves the file as it was. False after a reported failure or a stop.
bool LueAvattuSuunnitelma(const QString& polku, GLOBAL::State& tila, const LohkoLuettu& lohkoLuettu = {});
// Writes the used and left amounts of the stocks, as the reading worked them out,
// where the file holds others. A file that can only be read, or one where the
// write fails (told), keeps its figures, and the right ones stay in memory.
void KorjaaTallennetutMaarat(const QString& polku, const GLOBAL::State& tila);
// Both, as one opening for writing: false after a reported failure or a stop.
bool AvaaSuunnitelma(const QString& polku, GLOBAL::State& tila, const LohkoLuettu& lohkoLuettu = {});

// Cuts the plan summaries, the plan index and the manure types back to their
// single empty element, as a plan window holding no parcels has them.
void TyhjennaYhteenvedot(GLOBAL::AvoinSuunnitelma& tila);

// Enters the current parcel's crop plan (already read into the state) in its
// group's summary and in the plan index; gives the plan text, empty for a word
// that names no crop table.
QString KirjaaLohkonSuunnitelma(const QString& kasvitaulu, qint32 keyLohko, GLOBAL::State& tila);

// Enters the stored crop plan of a parcel whose base data changed (its area
// above all) in the plan summaries, the plan index and the stocks' use anew, as
// an opening would enter it, so that every total follows the new area at once.
// The current parcel's records in the program state stay as they were. A parcel
// without a crop plan changes nothing. False after a failed read, which has
// been reported; the summaries then keep the parcel's old row.
bool KirjaaLohkoUudelleen(const QString& polku, qint32 keyLohko, GLOBAL::State& tila);

} // namespace plans
