#pragma once

#include "common/ui/ElidedCheckBox.h"

#include "crops/Kierrokset.h"

#include <QGroupBox>
#include <QString>
#include <array>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;

// The grid of up to three applications of a crop form that splits its
// fertilisation: per application the need, reduction and amount of N, P and K,
// a fertiliser box with its "Ei" button and an N bar, and below them the
// season's totals and the supplementary fertiliser. The grid only shows: the
// form hands it what to show and acts on its signals.
class Kierrosruudukko : public QGroupBox {
    Q_OBJECT
public:
    struct Asetukset {
        // The N limit lamp beside each application's bar.
        bool typpilamput = true;
        // Rows and boxes come and go with the applications in use; when false
        // all three applications are always shown.
        bool rivitPiiloon = true;
        // The caption of the row under the applications, and whether the row of
        // the environmental-aid needs follows it.
        const char* yhteensa = "Yhteensä";
        bool ympTuki = true;
    };

    // What one application shows.
    struct Kierros {
        std::array<QString, 3> tarve;
        std::array<QString, 3> vahennys;
        // A reduction shown blue (below zero), else black.
        std::array<bool, 3> vahennysSininen{};
        std::array<QString, 3> maara;
        // The amount boxes and the row itself.
        bool nakyy = true;
        // The need and reduction labels.
        bool tarpeetNakyvat = true;
        bool palkkiNakyy = true;
        bool lamppuNakyy = false;
        // The "Ei" button; the box itself shows only with `lannoiteNakyy` too.
        bool eiNakyy = true;
        bool lannoiteNakyy = true;
        bool lannoiteValittu = false;
        QString lannoiteteksti;
        // The N bar's position: the amount of N.
        int typpi = 0;
    };

    struct Nakyma {
        std::array<Kierros, 3> kierrokset;
        std::array<QString, 3> tarveYhteensa;
        std::array<QString, 2> euTarveYhteensa;
        bool taydennysValittu = false;
        QString taydennysteksti;
        QString taydennysKerta;
        // Which commands the form has: the rest are shown disabled.
        bool lannoitteetKaytossa = true;
        bool eiKaytossa = true;
        bool taydennysKaytossa = true;
        bool palkitKaytossa = true;
    };

    static inline const QString Otsikko = "Annettava lannoitteissa ( tarve / vähennykset / lannoitteessa )";

    explicit Kierrosruudukko(Asetukset asetukset, QWidget* parent = nullptr);

    // The figures, boxes and supplementary fertiliser of a form's grid, every
    // row shown; the form then hides what it does not use.
    static Nakyma nakyma(const crops::Kierrokset& ruudut);

    // Shows the figures without sending any signal.
    void nayta(const Nakyma& nakyma);
    const Asetukset& asetukset() const { return asetukset_; }

    // Application k 0..2, nutrient i 0 N, 1 P, 2 K.
    std::array<std::array<QLabel*, 3>, 3> lblTarve{};
    std::array<std::array<QLabel*, 3>, 3> lblVahennys{};
    std::array<std::array<QLineEdit*, 3>, 3> txtKerta{};
    std::array<QLabel*, 3> lblKerta{};
    std::array<common::ui::ElidedCheckBox*, 3> chkLannoite{};
    std::array<QPushButton*, 3> cmdEiLannoitetta{};
    std::array<QScrollBar*, 3> scrollMuutaN{};
    // None without the lamps.
    std::array<QToolButton*, 3> imgLamppuNRaja{};
    // "?" beside the P (0) and the K (1) need.
    std::array<QToolButton*, 2> imgKysymysmerkki{};
    std::array<QLabel*, 3> lblTarveYht{};
    std::array<QLabel*, 2> lblEuTarveYht{};
    common::ui::ElidedCheckBox* chkTaydennyslannoite = nullptr;
    QLabel* lblTaydennysKerta = nullptr;

signals:
    // The user typed into an amount box.
    void maaraMuuttui(int kerta, int ravinne, const QString& teksti);
    // The focus came to an amount box (its text is then selected whole) or left it.
    void maaraSaapui(int kerta, int ravinne);
    void maaraPoistui(int kerta, int ravinne);
    void lannoiteValittu(int kerta, bool valittu);
    void eiLannoitetta(int kerta);
    void taydennysValittu(bool valittu);
    // The bar moved to the given amount of N.
    void typpiVieritetty(int kerta, int typpi);
    void lamppu(int kerta);
    void kysymysmerkki(int i);

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void rakennaKierros(QGridLayout* a, int k, int rivi);
    void rakennaYhteensa(QGridLayout* a, int rivi);

    Asetukset asetukset_;
    bool naytetaan_ = false;
};
