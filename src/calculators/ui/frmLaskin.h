#pragma once

#include "calculators/Rivilaskin.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;

// The row calculator: a modeless tool window that adds up a column of numbers,
// each with an optional text, and prints the column with its sum. Other windows
// send numbers to it; it is loaded when first asked for and lives until "Sulje".
class frmLaskin : public QWidget {
    Q_OBJECT
public:
    // The calculator of the run, loaded over the main window when not loaded yet.
    static frmLaskin& lomake(QWidget* paaikkuna = nullptr);
    // The calculator while it is loaded, shown or hidden.
    static frmLaskin* ladattu();

    // Moves the window to the place in twips when both are given, keeping its
    // size, and shows it modeless.
    void NaytaLaskin(std::optional<int> lTop = std::nullopt, std::optional<int> lLeft = std::nullopt);
    // Adds a row at the end or at the given row; false when the number was refused.
    bool LisaaLukuLaskimeen(const QString& vsLuku, bool vbTutkiLuku, const QString& vsTeksti,
                            std::optional<int> vvntMihinPaikkaan = std::nullopt);
    void LaskeSumma();

    // Prints the rows and their sum on the printer; false after a failure was reported.
    bool Tulosta(QPrinter& tulostin);
    // Lets the user choose the printer for "Tulosta": the printer dialog unless
    // another chooser is set. False when the user cancelled.
    std::function<bool(QPrinter&)> valitseTulostin;

    static inline const QString EiTulostettavaa = "Laskimessa ei ole tulostettavia rivejä.";
    static constexpr int Ohjeaihe = 6055;

    QGroupBox* fraSyottokehys;
    QLineEdit* txtLisattavaAla;
    QLineEdit* txtLisattavaTeksti;
    QPushButton* cmdLisaa[2];
    QPushButton* cmdMuuta;
    QGroupBox* fraListanKehys;
    QListWidget* lstAlat;
    QPushButton* cmdPoista;
    QPushButton* cmdTyhjenna;
    QPushButton* cmdTulosta;
    QLabel* lblSumma;
    QLabel* lblLaskimessaRiveja;
    QWidget* picPainikekehys;
    QPushButton* cmdAsetukset;
    QPushButton* cmdPiilota;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;
    QCheckBox* chkPaalimmaisena;

    calculators::Rivilaskin malli;

protected:
    void showEvent(QShowEvent* tapahtuma) override;

private:
    explicit frmLaskin(QWidget* paaikkuna);

    void luoOhjaimet();
    // Takes the boxes into the model before a command and redraws after it.
    void komento(const std::function<void()>& toiminto);
    void paivita();
    void cmdTulosta_Click();
    void chkPaalimmaisena_Click();

    QWidget* paaikkuna_;
    bool paivitetaan_ = false;
    bool kokoTallennettu_ = false;
};
