#pragma once

#include "soil/KalkinValintaMalli.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Kalkin valinta": the liming plan of the current parcel. The window stays
// loaded and hidden between uses, so its lime-type list, the list's choice and
// what the user has set carry over; its close box unloads it, as does closing
// the plan. The window moves values between its controls and the model.
class frmKalkinValinta : public QDialog {
    Q_OBJECT
public:
    static constexpr qint32 Ohjeaihe = 4990;

    // Shows the window modally for the current parcel; true when the user
    // accepted, KalkitusTietue then holding the plan (LomakeHyvaksytty -1).
    static bool NaytaKalkinvalinta(QWidget* parent = nullptr);
    // The loaded window, loaded now when it is not.
    static frmKalkinValinta& lomake(QWidget* parent = nullptr);
    static frmKalkinValinta* ladattu();
    static void Unload();
    // Escape, as "Hylkää": hidden, still loaded.
    void reject() override;

    // The opening steps without the modal loop: false when the parcel's data
    // cannot be shown, and the window is then not shown.
    bool Valmistele();

    const KalkinValintaMalli& malli() const { return malli_; }

    QLabel* lblNimi;
    QLabel* lblPala;
    QLabel* lblNayteNro;
    QLabel* lblpHArvo;
    QLabel* lblphLeima;
    QLabel* lblCaArvo;
    QLabel* lblCaLeima;
    QLabel* lblMgArvo;
    QLabel* lblMgLeima;
    QLabel* lblMaalaji;
    QLabel* lblMultavuus;
    QLabel* lblCaPerMg;
    QLabel* imgPHLeima;
    QLabel* imgCaLeima;
    QLabel* imgMgLeima;
    QRadioButton* optKasvi[3];
    QLineEdit* txtTavoitepH;
    QLineEdit* txtTha;
    QLineEdit* txtYhteensa;
    QLineEdit* txtArvioituPH;
    QListWidget* lstKalkkilaji;
    QLabel* lblEiKalkitusta;
    QPushButton* OK;
    QPushButton* Peruuta;
    QPushButton* cmdVaihdaNayte;
    QPushButton* cmdOhje;
    QPushButton* cmdLaskin;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;
    void showEvent(QShowEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    explicit frmKalkinValinta(QWidget* parent);
    void nayta();
    void kohdista();
    void OK_Click();
    void Peruuta_Click();

    KalkinValintaMalli malli_;
    bool taytetaan_ = false;
    bool piilotetaan_ = false; // hidden by its own buttons, not closed by the close box
};
