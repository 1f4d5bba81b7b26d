#pragma once

#include "common/KeyFilters.h"
#include "common/Syottosaanto.h"
#include "plandb/LannoiteTietue.h"

#include <QList>
#include <QString>

// The state and rules of the price window: one row per fertiliser of the
// catalogue with its name, the date of its price, the old price and the new
// one typed here. New prices live in the rows until "Tallenna" puts them into
// the catalogue and writes it.
class LannoitehinnatMalli {
public:
    struct Rivi {
        QString nimi;
        QString pvm;
        QString vanha;
        QString uusi;
        // Set once a new price (or an empty one) has been put into the row.
        bool annettu = false;

        bool operator==(const Rivi&) const = default;
    };

    // What "Tallenna" leads to.
    enum class Tallennus { Palaa, Suljettu };

    static inline const QString EiLannoitteita =
        "Lannoiteiden hintatiedot voidaan muuttaa suunnitelmasta käsin. Avaa valmis suunnitelma.";
    static inline const QString LiianSuuri = "Antamasi hinta on liian suuri.";
    static inline const QString AnnaHinta = "Anna lannoitteen uusi hinta.";
    static inline const QString ValitseLannoite = "Valitse listasta lannoite jonka hinta päivitetään.";
    static inline const QString EiTallennettu = "Lannoitteen hintatietoja ei pystytty tallentamaan levylle.";
    static inline const QString Suljetaanko = "Lannoitteille ei ole annettu yhtään uutta hinta. Suljetaanko lomake "
                                              "ilman tallentamista?";
    static inline const QStringList Otsikot{"Lannoitteet nimi", "päivitetty", "vanha E/kg", "uusi E/kg"};

    // The rows of the catalogue's fertilisers 1 to the last. A catalogue with
    // no fertiliser is told and gives false.
    bool Avaa(const LannoiteTaulukkoTyyppi& taulukko);

    const QList<Rivi>& rivit() const { return rivit_; }
    int valittu() const { return valittu_; }
    // The row clicked: the new-price box shows its new price when it has one.
    QString Valitse(int rivi);
    // The new-price box's text is checked, rounded to three decimals and put
    // into the selected row, and the box shows the rounded text; an empty text
    // clears the row's new price. A refusal is told, leaves the text as it was
    // typed and gives false.
    bool AsetaUusiHinta(QString& teksti);
    // "Tallenna": the new prices above 0 go into the catalogue with today's
    // date, and the catalogue is written to the file.
    Tallennus Tallenna(LannoiteTaulukkoTyyppi& taulukko, const QString& tiedosto);
    // True once the new prices were written.
    bool tulos() const { return tulos_; }

    // The new-price box: digits and backspace, a comma becomes a point, the
    // rest is dropped.
    // A price: up to 999 with a point or a comma as the decimal mark.
    static common::Syottosaanto HinnanSaanto();
    static int HinnanNappain(const Tekstikentta& kentta, int nappain);

private:
    QList<Rivi> rivit_;
    int valittu_ = -1;
    bool tulos_ = false;
};
