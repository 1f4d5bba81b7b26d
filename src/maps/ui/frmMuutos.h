#pragma once

#include "maps/MuutosMalli.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The formatting and map-size dialog. It only wires its controls to the model
// (maps::MuutosMalli) and redraws from it; each showing makes it afresh.
class frmMuutos : public QDialog {
    Q_OBJECT
public:
    // Shows the dialog in the mode over the members: the formatting modes
    // modally, centred; the map-size mode modeless and on top, at the main
    // window's top left corner when that lies inside the screen, returning only
    // when it is hidden, so that the map takes points meanwhile. True when it was
    // accepted; the size mode sets the map's size then, and 0 by 0 when not.
    static bool NaytaMuutoslomake(maps::Muutoslomake& jasenet, int tila, maps::MuutosMalli::Kartta kartta,
                                  QWidget* paaikkuna);

    // Tests drive the dialog through this while it is on the screen, in place of
    // the user; the showing ends when it returns.
    static std::function<void(frmMuutos&)> Ajo;

    frmMuutos(maps::Muutoslomake& jasenet, int tila, maps::MuutosMalli::Kartta kartta, QWidget* parent = nullptr);
    ~frmMuutos() override;

    maps::MuutosMalli& malli() { return *malli_; }

    std::array<QRadioButton*, 4> optKohde{};
    std::array<QRadioButton*, 3> optAihe{};
    std::array<QToolButton*, maps::MuutosMalli::Nappeja> cmdValinta{};
    QWidget* picMalli;
    QComboBox* cmbFontti;
    QComboBox* cmbKoko;
    std::array<QCheckBox*, 4> chkTyyli{};
    QPushButton* cmdKayta;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdHylkaa;
    QPushButton* cmdOhje;
    // The map-size mode: width, height, the line's length, scale 1: N and per cent.
    std::array<QLineEdit*, 2> txtMitat{};
    QPushButton* cmdPalauta;
    QPushButton* cmdOsoita;
    QLineEdit* txtPituus;
    QLineEdit* txtMittakaava;
    QLineEdit* txtProsentti;
    // "Laske" from the line (0) and from the scale (1).
    std::array<QPushButton*, 2> cmdLaske{};

private:
    QGroupBox* muotoilukehys();
    QWidget* mittakehykset();
    void kytke();
    // The controls from the model's state.
    void nayta();
    void naytaNapit();
    void naytaMitat();
    // The size boxes into the model before a handler, and back after.
    void mitatMalliin();
    void hyvaksy();

    std::unique_ptr<maps::MuutosMalli> malli_;
    bool paivitetaan_ = false;
};
