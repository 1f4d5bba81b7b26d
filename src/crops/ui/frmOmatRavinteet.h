#pragma once

#include "crops/OmatRavinteetMalli.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Oma N, P , K": the user's own N-P-K need sets, kept in the user's variety
// database and put onto the berry and vegetable form. The rules are the
// model's; the window moves values between its controls and the model. The
// database is held open while the window is shown.
class frmOmatRavinteet : public QDialog {
    Q_OBJECT
public:
    explicit frmOmatRavinteet(QWidget* parent = nullptr);
    ~frmOmatRavinteet() override;

    static constexpr qint32 Ohjeaihe = 11110;

    // Shows the dialog modally over the user's variety database; "Lomakkeelle"
    // writes through `lomake`. Nothing is shown when the sets cannot be read
    // (told).
    static void NaytaOmaNPK(const OmaNPKLomake& lomake, QWidget* kutsuja);
    // The steps before showing, without the modal loop: false when the dialog
    // is not to be shown. "Lomakkeelle" is enabled only with a whole `lomake`.
    bool Valmistele(const QString& lajiketiedosto, const OmaNPKLomake& lomake);

    const OmatRavinteetMalli& malli() const { return malli_; }

    QLabel* lblVihje;
    QListWidget* lstNPKrivit;
    QLineEdit* txtKuvaus;
    std::array<QLineEdit*, OmatRavinteetMalli::Tarpeita> txtOmaArvo;
    QPushButton* cmdUusi;
    QPushButton* cmdTallenna;
    QPushButton* cmdPoista;
    QPushButton* cmdSiirra;
    QPushButton* cmdOhje;
    QPushButton* cmdSulje;

public slots:
    void done(int tulos) override;

private:
    void luoOhjaimet();
    void kytke();
    void taytaLista();
    void nayta();
    void siirraFokus();

    OmatRavinteetMalli malli_;
    OmaNPKLomake lomake_;
    bool taytetaan_ = false;
};
