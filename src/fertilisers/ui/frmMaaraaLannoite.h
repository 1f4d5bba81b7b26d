#pragma once

#include "calculators/MaaraaLannoiteKohde.h"
#include "fertilisers/MaaraaLannoiteMalli.h"

#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// "Määrää lannoite": a fertiliser of the catalogue and its rate named by hand,
// for one fertiliser or for a winter cereal an autumn and a spring one, with
// the N, P and K each rate supplies. The fertiliser choice dialog opens it
// pre-set with its chosen rows, the crop forms without a choice. The rules are
// the model's; the window moves values between its controls and the model.
// While it is loaded the fertiliser calculator can hand a rate over to it.
class frmMaaraaLannoite : public QDialog, public calculators::MaaraaLannoiteKohde {
    Q_OBJECT
public:
    // The dialog over the program's fertiliser catalogue.
    explicit frmMaaraaLannoite(QWidget* parent = nullptr);
    ~frmMaaraaLannoite() override;

    static constexpr qint32 Ohjeaihe = 3730;

    // Shows the dialog modally, for a winter cereal with both lines, and
    // answers -1 when the user accepted, else 0; the results are then read from
    // tulos(). Without a choice to start from both lists show "-".
    qint16 NaytaMaaraaLannoite(bool pOnkoSyysvilja,
                               const std::optional<MaaraaLannoiteMalli::Esivalinta>& esivalinta = std::nullopt);
    // The same steps without the modal loop.
    void Valmistele(bool pOnkoSyysvilja,
                    const std::optional<MaaraaLannoiteMalli::Esivalinta>& esivalinta = std::nullopt);

    const MaaraaLannoiteMalli::Tulos& tulos() const { return malli_.tulos(); }
    const MaaraaLannoiteMalli& malli() const { return malli_; }

    QComboBox* lstKevatlannoite;
    QComboBox* lstSyyslannoite;
    QLineEdit* txtKevatmaara;
    QLineEdit* txtSyysmaara;
    std::array<QLabel*, 3> lblKevatsaanti;
    std::array<QLabel*, 3> lblSyyssaanti;
    // The autumn column, shown in the winter mode only.
    QWidget* fraSyys;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;
    QPushButton* cmdLaskin;

    // The calculator's hand-over.
    bool nakyvissa() const override;
    bool syysvilja() const override;
    int valittuLannoite(bool syys) const override;
    int lannoitteita(bool syys) const override;
    void valitseLannoite(bool syys, int indeksi) override;
    void asetaMaara(bool syys, const QString& maara) override;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;
    void showEvent(QShowEvent* tapahtuma) override;

private:
    void luoOhjaimet();
    void taytaListat();
    void nayta();
    void naytaRivi(MaaraaLannoiteMalli::Rivi rivi);
    void toteuta(const MaaraaLannoiteMalli::Jatko& jatko);
    QWidget* ohjain(MaaraaLannoiteMalli::Ohjain ohjain) const;
    MaaraaLannoiteMalli::Ohjain tunnus(const QWidget* ohjain) const;
    void kohdistaKevatmaaraan();
    void txtMaara_LostFocus(MaaraaLannoiteMalli::Rivi rivi);
    void cmdOK_Click();
    void cmdLaskin_Click();

    MaaraaLannoiteMalli malli_;
    bool naytetaan_ = false;
};
