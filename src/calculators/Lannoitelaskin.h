#pragma once

#include "plandb/LannoiteTietue.h"

#include <QString>
#include <QStringList>
#include <array>

namespace calculators {

class MaaraaLannoiteKohde;

// The fertiliser calculator: a nutrient need turned into a spreading rate for one
// fertiliser, its supplies and costs, and a memory that sums several fertilisers.
// Its members are the texts of the window's boxes and figures; one method per
// change the user makes, each running the recalculation that follows from it.
class Lannoitelaskin {
public:
    static inline const QString ValitseLannoite = "Valitse lannoite.";
    static inline const QString EiRavinnetta = "Lannoitteessa ei ole haluttua ravinnetta";
    static inline const QString EiMaaraaLomaketta =
        "Siirtäminen voidaan suorittaa vain Määrää-lomakkeen ollessa ruudulla.";

    // The fertilisers offered: elements 1 to the end of the table.
    explicit Lannoitelaskin(LannoiteTaulukkoTyyppi taulukko);

    // The names of the list; list index i is element i + 1 of the table.
    QStringList lannoitenimet() const;

    // Choosing a fertiliser from the list (-1: none).
    void valitseLannoite(int indeksi);
    // The user changed the need of nutrient i (0 N, 1 P, 2 K).
    void muutaTarve(int i, const QString& tarve);
    // The user typed the rate.
    void muutaMaara(const QString& maara);
    // The user typed the total amount; the rate follows from it and the area.
    void muutaKgYht(const QString& kgYht);
    void muutaHinta(const QString& hinta);
    void muutaPala(const QString& pala);
    // "M+" and "MC".
    void lisaaMuistiin();
    void nollaaMuisti();
    // "Siirrä": true when the rate went over and the calculator is to close.
    bool siirra(MaaraaLannoiteKohde* kohde);

    void LaskeMaaraTarpeesta(int i);
    void LaskeSaannit();
    void LaskeKustannukset(bool kgYhtKirjoitetaan = false);

    int valittu = -1;
    std::array<QString, 3> lblPros{"0", "0", "0"};
    std::array<QString, 3> txtTarve{"0", "0", "0"};
    std::array<QString, 3> lblSaanti{"0", "0", "0"};
    QString txtPala = "0";
    QString txtHinta = "0";
    QString txtMaara = "0";
    QString lblKustannus = "0";
    QString txtKgYht = "0";
    QString lblYhtMk = "0";
    std::array<QString, 3> lblRavinnemuisti{"0", "0", "0"};
    QString lblMaaranMuisti = "0";
    QString lblMaaraYhtMuisti = "0";
    QString lblKustYhtMuisti = "0";
    QString lblKustMkHaMuisti = "0";
    QStringList cmbNimienMuisti;
    int cmbNimienMuistiValittu = -1;

private:
    const LannoiteTietue* lannoite() const;
    double pitoisuus(int i) const;
    // The rate changed: supplies and costs follow.
    void maaraMuuttui(bool kgYhtKirjoitetaan = false);

    LannoiteTaulukkoTyyppi taulukko_;
};

} // namespace calculators
