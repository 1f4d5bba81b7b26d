#pragma once

#include <QString>
#include <optional>

namespace maps {

// The result window's state apart from its widgets: which frame shows, the
// captions of the area frame, the length with its unit and decimals, the
// accepted flag and the rows it hands to the row calculator.
class TulosMalli {
public:
    enum class Kehys { Pinta, Pituus };

    // The area frame: area and perimeter in m2 and m, the obstacle figure (m2)
    // when there is one; an empty caption gives the program's title.
    void NaytaPintaAla(double ala, double keha, std::optional<double> esteet, const QString& otsikko, bool laskin);
    // The length frame, in m.
    void NaytaPituus(double pituus, const QString& otsikko);

    Kehys kehys() const { return kehys_; }
    const QString& otsikko() const { return otsikko_; }
    bool laskin() const { return laskin_; }
    const QString& lblKokonaisala() const { return lblKokonaisala_; }
    const QString& lblEsteidenALa() const { return lblEsteidenALa_; }
    const QString& lblAla() const { return lblAla_; }
    const QString& lblKeha() const { return lblKeha_; }
    // Whole m2, as the calculator gets it.
    qint64 laskimenAla() const { return laskimenAla_; }
    double mdJananPituusMetreina() const { return mdJananPituusMetreina_; }

    // The unit: kilometres (optLaatuluku(1)) or metres (optLaatuluku(0)).
    bool kilometreina() const { return kilometreina_; }
    void optLaatuluku_Click(int indeksi) { kilometreina_ = indeksi == 1; }
    // The caption of the unit chosen.
    QString yksikko() const { return kilometreina_ ? " km" : " m"; }
    // The decimals box: one digit; a digit replaces the text, backspace empties it,
    // any other key is ignored.
    const QString& txtTarkkuus() const { return txtTarkkuus_; }
    void txtTarkkuus_KeyPress(int nappain);
    void asetaTarkkuus(const QString& teksti) { txtTarkkuus_ = teksti; }
    // The length in the unit with the decimals; none with an empty decimals box.
    std::optional<QString> MuotoilePituus() const;
    // " " + the length + the unit, or " ? ".
    QString lblPituus() const;

    // A row of the calculator for "Lisää" or "Vähennä" (vahenna); none when the
    // length frame has no number to hand over.
    struct Laskinrivi {
        QString luku;
        QString teksti;
    };
    std::optional<Laskinrivi> laskinrivi(bool vahenna, bool myosLaatu) const;

    // The accepted flag of an accepting dialog.
    bool hyvaksytty = false;

private:
    Kehys kehys_ = Kehys::Pinta;
    QString otsikko_ = "Kartta!";
    bool laskin_ = true;
    QString lblKokonaisala_;
    QString lblEsteidenALa_;
    QString lblAla_;
    QString lblKeha_;
    qint64 laskimenAla_ = 0;
    double mdJananPituusMetreina_ = 0;
    bool kilometreina_ = false;
    QString txtTarkkuus_ = "0";
};

} // namespace maps
