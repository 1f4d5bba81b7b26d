#pragma once

#include "plandb/LantalajiTietue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One autumn-manure note of a base parcel, taken from its realised rotation
// entries. sAvainJoukossa numbers the notes "1", "2", ... in reading order.
struct clsSyyslantarivi {
    QString sPeruslohkonNimi;
    QString sPeruslohkonTunnus;
    QString sVuosi;
    QString sKasvulohkonTunnus;
    double dKasvulohkonAla = 0;
    QString sSyksynLantamerkinta;
    QString sAvainJoukossa;

    bool operator==(const clsSyyslantarivi&) const = default;
};

// A line of the notes' list and the running number of its note.
struct SyyslantaListanRivi {
    QString teksti;
    QString avain;

    bool operator==(const SyyslantaListanRivi&) const = default;
};

// The autumn-manure notes of the open plan: built once from the rotation
// history, then listed and looked up by base parcel. The plan window holds one
// and drops it when the plan closes.
class SyyslannatMalli {
public:
    // Reads the notes of every rotation base parcel, by name; with success the
    // year becomes the planning year. Afterwards the notes count as read, also
    // after a failure (told), which leaves no notes.
    void MuodostaSyyslantarivit(const QString& polku, const QString& vuosi);
    bool OnkoSyyslantarivitLuettu() const { return luettu_; }
    const QList<clsSyyslantarivi>& rivit() const { return rivit_; }

    // Two lines per note shown: the base parcel's name, and its id, the growing
    // parcel, the area and the note after a tab. Every year, or only the year
    // before the planning year.
    QList<SyyslantaListanRivi> Listanrivit(bool kaikkiVuodet) const;
    // The positions of the lines that belong to the base parcel's notes.
    QList<int> PeruslohkonRivit(const QList<SyyslantaListanRivi>& listanrivit, const QString& peruslohko) const;
    // Whether the base parcel has a note of the year before the given one; the
    // first such note goes into merkinta when given.
    bool OnkoPeruslohkollaLantamerkinta(const QString& peruslohko, const QString& vuosi,
                                        QString* merkinta = nullptr) const;

    QString msSuunnitelluVuosi;

private:
    QList<clsSyyslantarivi> rivit_;
    bool luettu_ = false;
};

// "Lannan levitys": one autumn spreading as the user gives it.
namespace SyksynLanta {

// The units offered for the amount.
const QStringList& Yksikot();
// The type list: "Ei mitään", then the plan's types without the "-" row.
QStringList Lantanimet(const LantalajiTaulukkoTyyppi& lantalajit);

// The box that must take the focus back after a refusal.
enum class Kentta { Ei, Maara, Yksikko, Pvm };

struct Syote {
    int lantalaji = -1; // position in the type list, -1 when none is chosen
    QString nimi;       // the chosen line's text
    QString maara;
    int yksikko = -1; // position in the units, -1 when none is chosen
    QString pvm;

    bool operator==(const Syote&) const = default;
};

struct Tulos {
    bool tallennetaan = false;
    QString teksti; // name, amount and unit, date; empty for no spreading
    Kentta kohdistus = Kentta::Ei;
    QString pvm; // the date as it stands after the commas became points

    bool operator==(const Tulos&) const = default;
};

// "Tallenna": the checks in their order (asking or telling the user), then the
// text to store.
Tulos Tallenna(const Syote& syote);
// A date as the user may type it: day, month and a year of two or four digits.
bool OnkoPaivamaara(const QString& teksti);

} // namespace SyksynLanta
