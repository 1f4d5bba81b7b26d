#pragma once

#include "plandb/Siemen.h"
#include "plandb/SiemenTietue.h"

#include <QString>

// Filling and presetting the seed dialog from a crop form's seed record. The
// dialog is reached through the few controls these services touch. The record
// itself is cleared by TyhjennaSiemenTietue beside its reader and writer.
namespace LANNOITA {

// The seed dialog's controls as these services see them. Line 0 is the crop's
// own seed (density, seed weight, germination, rate, total), line 1 a second
// seed (rate, total).
class Siemenlomake {
public:
    virtual ~Siemenlomake() = default;
    // While the tag is "EI LASKETA" the dialog computes nothing when a box changes.
    virtual QString tag() const = 0;
    virtual void asetaTag(const QString& tag) = 0;
    virtual void asetaPala(const QString& teksti) = 0;
    virtual void asetaLajike(int rivi, const QString& teksti) = 0;
    virtual void asetaKylvotiheys(const QString& teksti) = 0;
    virtual void asetaTsp(const QString& teksti) = 0;
    virtual void asetaItavyys(const QString& teksti) = 0;
    virtual void asetaKgHa(int rivi, const QString& teksti) = 0;
    virtual void asetaYhteensa(int rivi, const QString& teksti) = 0;
    // The entries of a line's variety list; selecting one runs the list's own handling.
    virtual int lajikkeita(int rivi) const = 0;
    virtual QString lajike(int rivi, int paikka) const = 0;
    virtual void valitseLajike(int rivi, int paikka) = 0;
    // Recomputes the totals of both lines.
    virtual void laskeYhteensa() = 0;
};

inline const QString EiLasketa = QStringLiteral("EI LASKETA");

// Fills the dialog from the record without recomputing: the area, both lines,
// then both lists set to their first entry. The crop text is not used.
void TaytaSiemenlomake(const QString& kasvi, float ala, const SiemenTietue& siemen, Siemenlomake& lomake);

// Presets the dialog's varieties from an earlier seed record: line 0, and line 1
// when asked, selects the list entry of the same name (upper-case, trimmed) and,
// when there is one, puts the record's figures back. False, with the dialog's
// tag as it was, when the dialog failed.
bool AsetaSiemenlomakkeenLajikkeet(const SiemenTietue& siemen, bool toinenRivi, Siemenlomake& lomake);

} // namespace LANNOITA
