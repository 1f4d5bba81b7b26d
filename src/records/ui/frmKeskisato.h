#pragma once

#include "plandb/Kirjanpito.h"
#include "records/Keskisadot.h"

#include <QDialog>
#include <QList>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

// "Keskisato": the yield summary of the parcels chosen in the parcel list, per
// harvest 1..4, with "Kaikki" summing the four. The figures are records::Keskisadot.
class frmKeskisato : public QDialog {
    Q_OBJECT
public:
    explicit frmKeskisato(QWidget* parent = nullptr);

    // Reads the yields of the chosen lines (each started with Keskisadot::Alkurivi)
    // and shows the summary; `valittuja` is the number of chosen lines. Without
    // any harvest the user is told and no window is shown.
    static void NaytaKeskisadot(const QString& polku, QList<SatotietoRivi> rivit, int valittuja,
                                QWidget* parent = nullptr);

    // Puts the figures into the window.
    void nayta(const records::Keskisadot::Yhteenveto& yhteenveto);

    // The window's help page.
    static constexpr qint32 Ohjeaihe = 4955;

    std::array<QLabel*, 4> lblKokonaissato{};
    std::array<QLabel*, 4> lblKeskisato{};
    std::array<QLabel*, 4> lblLohkojaKpl{};
    std::array<QComboBox*, 4> cmbKeskisadot{};
    QLabel* lblSummaKokonaissato;
    QLabel* lblKeskisatoKorjuukerralle;
    QLabel* lblKeskisatoVuoden;
    QPushButton* cmdSumma;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;

private:
    void cmdSumma_Click();

    double alaYhteensa_ = 0;
};
