#pragma once

#include "plandb/clsColLohkonNaytteet.h"
#include "soil/Naytekaavio.h"

#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The bars of the sample chart: the ten quantities' names and values, the seven
// class columns, each under its class picture and heading, and each quantity's
// bar. The bars are placed in twips of a column W wide; on screen a column is at
// least as wide as its heading's longest word, and the bars scale with it.
class Palkkikaavio : public QWidget {
    Q_OBJECT
public:
    explicit Palkkikaavio(QWidget* parent = nullptr);

    // Width of a class column and the zero line, in twips from the columns' left edge.
    static constexpr int W = 600;
    static constexpr int X0 = 3 * W;
    static constexpr int Sarakkeita = 7;

    void Aseta(const std::array<QString, Naytekaavio::SuureidenLkm>& arvot,
               const std::array<Naytekaavio::Palkki, Naytekaavio::SuureidenLkm>& palkit);

    // The heading of class column i (0 "Huono" ... 6 "Arv. korkea") and the
    // room it is written in, under the class picture.
    static QString otsikko(int sarake);
    QRect otsikonAlue(int sarake) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* tapahtuma) override;

private:
    int px(int twips) const;
    // A class column's width on screen, and the left edge of the first column.
    int sarake() const;
    int vasen() const;
    int otsikonKorkeus() const;
    // The screen x of a point `twips` right of the columns' left edge.
    int x(int twips) const;

    std::array<QString, Naytekaavio::SuureidenLkm> arvot_;
    std::array<Naytekaavio::Palkki, Naytekaavio::SuureidenLkm> palkit_{};
};

// "Viljavuusnäyte": one soil sample as a bar chart, handed over by the caller or
// browsed one sample at a time from a sample set. The browse position lasts as
// long as the window object.
class frmNayte : public QDialog {
    Q_OBJECT
public:
    explicit frmNayte(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 4985;
    using Arvot = std::array<float, Naytekaavio::SuureidenLkm>;

    // Fills the window with the sample and shows it modally; false (told) when it
    // could not be drawn.
    bool NaytaNaytteenTiedot(const clsColLohkonNaytteet* pSelattavaJoukko, const QString& nimi, const QString& numero,
                             const QString& maalaji, const QString& multavuus, const Arvot& arvot,
                             const QString& pPaivamaara, std::optional<bool> pOnkoPaanayte = std::nullopt);
    // Shows the next sample of the set and the window; always true.
    bool SelaaNaytteita(const clsColLohkonNaytteet& pSelattavaJoukko, const QString& pLohkonNimi);
    // The texts and values of a sample, without drawing.
    bool AsetaNaytteenTiedot(const QString& nimi, const QString& numero, const QString& maalaji,
                             const QString& multavuus, const Arvot& arvot, const QString& pPaivamaara,
                             std::optional<bool> pOnkoPaanayte = std::nullopt);
    // "Selaa": the next sample of the set.
    void NaytaSeuraava();

    // Shows the window modally; tests put their own in its place.
    std::function<void()> NaytaModaalisti;

    const std::array<Naytekaavio::Palkki, Naytekaavio::SuureidenLkm>& palkit() const { return palkit_; }
    const Naytekaavio::Tekstit& tekstit() const { return tekstit_; }

    QLabel* lblLohkonNimi;
    QLabel* lblNaytteenNro;
    QLabel* lblMaalaji;
    QLabel* lblMultavuus;
    QLabel* lblPaivamaara;
    QLabel* lblNaytteenIka;
    QLabel* lblPaanayte;
    QLabel* lblMoneskoNayte;
    Palkkikaavio* kaavio;
    QPushButton* cmdSelaa;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    bool piirraPalkit();

    const clsColLohkonNaytteet* joukko_ = nullptr;
    QString lohkonNimi_;
    QString maalaji_;
    QString multavuus_;
    Arvot arvot_{};
    int paikka_ = 0;
    Naytekaavio::Tekstit tekstit_;
    std::array<Naytekaavio::Palkki, Naytekaavio::SuureidenLkm> palkit_{};
};
