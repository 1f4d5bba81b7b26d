#pragma once

#include "crops/HivenetMalli.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

// "Hivenlannoitus": the trace-element fertilisers of the current parcel, one
// page per element, opened from a crop form's "Hivenet". The rules are the
// model's; the window moves values between its controls and the model. The
// window is made at its first use with the catalogue of the shared database
// and then only hidden between uses; the plan window unloads it with the plan.
class frmHivenet : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 3745;
    static constexpr int Sivuja = HivenetMalli::Sivuja;

    // The one window, made at its first use.
    static frmHivenet& lomake();
    // Unloads the window, so the next plan reads the catalogue again.
    static void Pura();

    // Shows the dialog modally for the crop code of the crop form, what its
    // fertilisers bring and the parcel's classes (B, Cu, Zn, Mn, Mg); "Hae kaikki"
    // is offered when automaattinen. Answers -1 when the user accepted, else 0;
    // the choice is then in tulos().
    qint16 NaytaHivValinta(qint16 kasviryhma, const LANNOITA::Hivensummat& saanti,
                           const std::array<QString, Sivuja>& luokat, bool automaattinen);
    // The same steps without the modal loop.
    void Valmistele(qint16 kasviryhma, const LANNOITA::Hivensummat& saanti, const std::array<QString, Sivuja>& luokat,
                    bool automaattinen);

    const LANNOITA::Hivenlannoitteet& tulos() const { return tulos_; }
    const HivenetMalli& malli() const { return malli_; }

    // The tab headers: the element, its class icon and its status.
    std::array<QFrame*, Sivuja> picKieleke;
    std::array<QLabel*, Sivuja> lblKieleke;
    std::array<QLabel*, Sivuja> imgKuvake;
    std::array<QLabel*, Sivuja> lblValittu;
    QStackedWidget* fraSivut;
    std::array<QComboBox*, Sivuja> cmbKasviryhma;
    std::array<QLabel*, Sivuja> lblTarve;
    std::array<QLabel*, Sivuja> lblVahennys;
    std::array<QLabel*, Sivuja> lblJaannos;
    std::array<QComboBox*, Sivuja> cmbLannoite;
    std::array<QLineEdit*, Sivuja> txtLannoiteKgHa;
    std::array<QLineEdit*, Sivuja> txtHivenenN;
    std::array<QLineEdit*, Sivuja> txtHivenenP;
    std::array<QLineEdit*, Sivuja> txtHivenenK;
    std::array<QLabel*, Sivuja> lblOhje;
    std::array<QLabel*, Sivuja> lblNayteNro;
    std::array<QPushButton*, Sivuja> cmdVaihdaNayte;
    // Boron to manganese only.
    std::array<QCheckBox*, Sivuja - 1> chkMarjoillaPerustaminen;
    QCheckBox* chkVihannesSijoittaen;
    QPushButton* cmdSelaa;
    QPushButton* cmdHae;
    QPushButton* cmdOK;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

public slots:
    // Escape and the close box count as "Hylkää".
    void reject() override;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    explicit frmHivenet(QWidget* parent = nullptr);

    void luoOhjaimet();
    QFrame* luoKieleke(int i);
    QWidget* luoSivu(int i);
    void nayta();
    void naytaSivu(int i);
    void muuta(const std::function<void()>& muutos);
    void cmdOK_Click();
    void cmdSelaa_Click();

    HivenetMalli malli_;
    LANNOITA::Hivenlannoitteet tulos_;
};
