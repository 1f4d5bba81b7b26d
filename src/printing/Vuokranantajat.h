#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The landlords of form 102B: the editor's short list of the landlords typed so
// far, and the choice among the landlords of an earlier plan's form.
namespace printing {

// The editor's list: landlord texts, each once, kept while the editor is open.
class Vuokranantajalista {
public:
    const QStringList& nimet() const { return nimet_; }

    // ">" beside the field: adds a text that is not empty and not yet listed.
    // Returns the index of the added entry, which the list selects; -1 when
    // nothing was added.
    int Varastoi(const QString& teksti);
    // ">" beside the list: the text the field takes, given the selected entry
    // (-1 for none). Nothing with an empty list, or after telling the user to choose.
    std::optional<QString> Palauta(int valittu) const;

private:
    QStringList nimet_;
};

// One landlord read from an earlier plan, with its base-parcel id.
struct Vuokranantajarivi {
    QString peruslohko;
    QString vuokranantaja;
};

// "Edellisen suunnitelman vuokranantajat": the landlords read from an earlier
// plan and the choice for the base parcel asked for. The list stays between calls.
class Vuokranantajahaku {
public:
    const QString& peruslohko() const { return peruslohko_; }
    const QList<Vuokranantajarivi>& rivit() const { return rivit_; }
    bool hyvaksytty() const { return hyvaksytty_; }
    const QString& vastaus() const { return vastaus_; }

    // Starts a call for the base parcel: no answer yet, and the indexes of the
    // listed landlords of that parcel, which the list selects. A list without
    // them has told the user so.
    QList<int> Aloita(const QString& peruslohko);
    // Reads the landlords of the plan at the path in place of the listed ones.
    // False after a reported failure, and when the plan has none (told; the list
    // stays as it was).
    bool Lue(const QString& polku);
    // "Hyväksy" with the selected indexes in list order: true when the answer is
    // taken and the dialog may close; otherwise the user has been told (also of
    // a landlord longer than the form's field takes) or has declined another
    // parcel's landlord.
    bool Hyvaksy(const QList<int>& valitut);

private:
    QString peruslohko_;
    QList<Vuokranantajarivi> rivit_;
    QString vastaus_;
    bool hyvaksytty_ = false;
};

} // namespace printing
