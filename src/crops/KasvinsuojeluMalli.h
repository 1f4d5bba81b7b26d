#pragma once

#include "plandb/clsKasvinsuojelutietue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// "Kasvinsuojelu": the crop-protection rows and text of one crop plan. The
// dialog works on copies and hands them back only when accepted, so a
// cancelled edit leaves the crop plan exactly as it was.
class KasvinsuojeluMalli {
public:
    static inline const QString Otsikko = "Kasvinsuojelu";
    static constexpr qint32 Ohjeaihe = 4120;
    static constexpr int TekstinPituus = 160;
    static inline const QString ValitseKorjattava = "Valitse korjattava rivi listasta.";
    static inline const QString ValitsePoistettava = "Valitse poistettava rivi listasta.";
    static inline const QString EiTapahtumia = "Listassa ei ole kasvinsuojelutapahtumia.";
    static inline const QString EiEdellisia = "Edellisiä merkintöjä ei ole.";
    static inline const QString ValitseMerkinta = "Valitse edellinen merkintä listasta";
    static inline const QString EriSelite = "Selite on erilainen kuin kasvinsuojelukirjaukset. Onko oikein?";

    // One substance as the row dialog shows and answers it.
    struct Aine {
        QString nimi;
        double maara = 0;
        QString yksikko;
    };
    // The row dialog: shown for the crop table with the row's values, answers
    // the new values when the user accepted.
    using Tapahtuma = std::function<std::optional<Aine>(const QString& taulu, const Aine& alku)>;

    // A line of the list: the position from 1, the substance, the amount per ha.
    struct Listarivi {
        QString numero;
        QString nimi;
        QString maara;

        bool operator==(const Listarivi&) const = default;
    };

    // Starts a showing for the crop table's rows and text; the earlier entries
    // are the plan's distinct crop-protection texts.
    void Aloita(const QString& taulu, const Kasvinsuojelurivit& rivit, const QString& teksti,
                const QStringList& edelliset);

    QList<Listarivi> lista() const;
    const Kasvinsuojelurivit& rivit() const { return rivit_; }
    const QString& teksti() const { return teksti_; }
    void MuutaTeksti(const QString& teksti) { teksti_ = teksti.left(TekstinPituus); }
    const QStringList& edelliset() const { return edelliset_; }
    // -1 while no earlier entry is chosen.
    int edellinen() const { return edellinen_; }
    void ValitseEdellinen(int i) { edellinen_ = i >= 0 && i < edelliset_.size() ? i : -1; }

    // Row commands; a row is its list position from 0, -1 when none is selected.
    void Lisaa(const Tapahtuma& tapahtuma);
    void Korjaa(int rivi, const Tapahtuma& tapahtuma);
    void Poista(int rivi);

    // Every row as name, amount and unit per hectare, joined by ", ".
    QString Yhteenveto() const;
    void SiirraSelitteeksi();
    void Listasta();
    void Tyhjenna() { teksti_.clear(); }

    // "Hyväksy": false when the user wants to correct the text first.
    bool Hyvaksy();
    void Hylkaa() { hyvaksytty_ = false; }
    bool hyvaksytty() const { return hyvaksytty_; }

    // After the showing: an accepted edit replaces the caller's rows (with new
    // row objects) and text. True when accepted.
    bool Lopeta(Kasvinsuojelurivit& rivit, QString& teksti) const;

    // The earlier entry chosen at the last acceptance, kept for the run.
    static int& muistettuEdellinen();

private:
    QString taulu_;
    Kasvinsuojelurivit rivit_;
    QString teksti_;
    QStringList edelliset_;
    int edellinen_ = -1;
    bool hyvaksytty_ = false;
};

namespace Kasvinsuojelu {

// An amount as the lists show it, with the decimal comma.
QString Maarateksti(double maara);
// "amount unit/ha", as the list and the printouts show a row's amount.
QString Hehtaarimaara(double maara, const QString& yksikko);
// "name amount unit/ha".
QString Ainerivi(const QString& nimi, double maara, const QString& yksikko);
// A new row with every value of the given one.
std::shared_ptr<clsKasvinsuojelutietue> LuoKopioiKasvinsuojerivista(const clsKasvinsuojelutietue& rivi);
// The distinct texts of the given ones, compared trimmed and in capitals, each
// kept as first written; empty texts are left out.
QStringList ErilaisetTekstit(const QStringList& tekstit);

} // namespace Kasvinsuojelu
