#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/LannoiteTietue.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace GLOBAL {
struct AvoinSuunnitelma;
}

// The state of "Lannoitevarastot", where the user sets the start stocks (kg) of
// the open plan's fertilisers and sees what the plan uses and what is left.
// The window works on a copy of the catalogue; the plan's own catalogue changes
// only when the user accepts and the copy is stored.
class LannoitevarastotMalli {
public:
    // One row of the list: the fertiliser's index and its four columns (name,
    // start, used, left).
    struct Rivi {
        qint16 lannoite = 0;
        QStringList sarakkeet;

        bool operator==(const Rivi&) const = default;
    };

    // The start-stock box and the used and left figures of the chosen fertiliser.
    struct Luvut {
        QString aloitusvarasto;
        QString kaytetty;
        QString jaljella;

        bool operator==(const Luvut&) const = default;
    };

    // What the left figure shows while the box holds a value not yet set.
    static inline const QString Tuntematon = " ?  ";
    static inline const QString Konteksti = "Varastot";
    static inline const QString KokonaisinaKiloina = "Aloitusvarasto annetaan kokonaisina kiloina.";
    static constexpr qint16 AloitusvarastonPituus = 6;
    static constexpr double SuurinAloitusvarasto = 300000;

    // Whole numbers of at most six digits and at most 300000.
    static common::Syottosaanto AloitusvarastonSaanto();
    static int AloitusvarastonNappain(const Tekstikentta& kentta, int nappain);

    // Over the open plan's catalogue, index and summaries, which must outlive the model.
    explicit LannoitevarastotMalli(const GLOBAL::AvoinSuunnitelma& suunnitelma);

    // The working copy, element 0 included.
    const LannoiteTaulukkoTyyppi& lannoitteet() const { return lannoitteet_; }
    // Those with a start stock first, then the others.
    const QList<Rivi>& rivit() const { return rivit_; }
    // The row of the fertiliser, or -1.
    qsizetype rivinPaikka(qint16 lannoite) const;

    // Shows the fertiliser's figures; an index outside the catalogue shows nothing.
    const Luvut& valitse(qint16 lannoite);
    const Luvut& luvut() const { return luvut_; }

    // The box was typed in: what is left is not known until the value is set.
    void kirjoitettu();
    bool muokattu() const { return muokattu_; }

    // Sets the fertiliser's start stock from the box's text (a decimal comma or
    // point), recomputes its used and left kg and rebuilds the rows; the figure
    // already shown leaves the start as it was. A failure is told in the program-error
    // box and leaves the rows as they were. Either way the box counts as set.
    bool aseta(qint16 lannoite, const QString& teksti);

    // "Hyväksy": a value typed but not yet set is set first.
    void hyvaksy(qint16 lannoite, const QString& teksti);
    bool hyvaksytty() const { return hyvaksytty_; }

    // Puts the start and left stocks of the copy into the plan's catalogue,
    // recomputes the plan's stocks and writes them to the plan file: the starts
    // set here as set, the used and left amounts where the file holds others. A
    // start not set here keeps its stored figure byte for byte. A failed write
    // has been told by the writer; the new stocks stay in memory.
    bool tallenna(GLOBAL::AvoinSuunnitelma& suunnitelma, const QString& polku) const;

private:
    void rakennaRivit();

    const GLOBAL::AvoinSuunnitelma& suunnitelma_;
    LannoiteTaulukkoTyyppi lannoitteet_;
    QList<Rivi> rivit_;
    Luvut luvut_;
    // The fertilisers whose start was set to another figure.
    QList<qint16> asetetut_;
    bool muokattu_ = false;
    bool hyvaksytty_ = false;
};
