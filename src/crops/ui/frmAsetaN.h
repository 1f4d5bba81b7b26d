#pragma once

#include "crops/AsetaNMalli.h"

#include <QDialog>
#include <QStringList>
#include <array>

// The regions and soil groups the N windows offer, as their option buttons read.
namespace nvalinnat {
inline const QStringList Alueet{"E-S", "K-S", "P-S"};
inline const QStringList Maalajiryhmat{"Savimaat", "Karkeat kivennäis- maat", "Eloperäiset maat"};
} // namespace nvalinnat

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// "Lajikkeiden typentarve": the editor of the varieties' nitrogen
// recommendations in the user's shared database, for every crop type from the
// main menu or for one type from the chooser. The rules are the model's; the
// window moves values between its controls and the model.
class frmAsetaN : public QDialog {
    Q_OBJECT
public:
    explicit frmAsetaN(QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 5230;

    // The main menu's editor: every type available, shown modally.
    static void NaytaKaikkiLajit(QWidget* parent = nullptr);
    // The editor for one type text only, shown modally. Answers -1 when an
    // entry was added, changed or deleted, else 0; a text of no type is told
    // and shows nothing.
    static qint16 MuutaTiettyKasvilaji(const QString& vsKasvilaji, QWidget* parent = nullptr);

    // The same steps without the modal loop.
    void Valmistele();
    bool Valmistele(const QString& vsKasvilaji);

    const AsetaNMalli& malli() const { return malli_; }

    QGroupBox* fraLajit;
    std::array<QRadioButton*, Lajiketyypit::Tyyppeja> optLaji;
    QLabel* lblKasvilaji;
    QListWidget* lstLajike;
    QGroupBox* frame3D1;
    QLineEdit* txtNimi;
    std::array<QLineEdit*, Lajiketyypit::Soluja> txtSuositus;
    QPushButton* cmdUusi;
    QPushButton* cmdPoista;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* OK;
    QPushButton* cmdOhje;

protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoOhjaimet();
    void nayta();
    void naytaTila();
    void kohdista(const std::optional<AsetaNMalli::Kohdistus>& kohdistus);
    void optLaji_Click(int laji);
    void cmdHyvaksy_Click();

    AsetaNMalli malli_;
    QButtonGroup* lajit_;
};
