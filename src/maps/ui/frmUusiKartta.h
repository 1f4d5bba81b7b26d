#pragma once

#include "maps/UusiKarttaMalli.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class KartanSuunnitelma;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// The farm and map dialog: makes, deletes, backs up and restores farms and
// maps, or, in its choosing mode, picks the map the map window opens. The
// window is thin over maps::UusiKarttaMalli.
class frmUusiKartta : public QDialog {
    Q_OBJECT
public:
    // The choosing mode: the chosen map's path without extension, or none.
    static std::optional<QString> NaytaHaeKartta(const QString& nykyinen, QWidget* parent);
    // The managing mode: true when a restore overwrote the open map.
    static bool NaytaTeeUusiKartta(const QString& nykyinen, KartanSuunnitelma& suunnitelma, QWidget* parent);
    // Runs the shown dialog in place of its modal run (tests play the user here).
    static std::function<void(frmUusiKartta&)> Ajo;

    frmUusiKartta(maps::UusiKarttaMalli::Tila tila, const QString& nykyinen, KartanSuunnitelma* suunnitelma,
                  QWidget* parent);
    ~frmUusiKartta() override;

    maps::UusiKarttaMalli& malli() { return malli_; }
    // Fills the lists and labels from the model.
    void nayta();

    QListWidget* lstTilat;
    QListWidget* lstKartat;
    QListWidget* lstTaustat;
    QLineEdit* txtNimi;
    std::array<QPushButton*, 2> cmdLuoUusi{};
    std::array<QRadioButton*, 3> optTaustakartta{};
    QPushButton* cmdKopioi;
    QPushButton* cmdPalauta;
    std::array<QPushButton*, 2> cmdPoista{};
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;
    QPushButton* cmdAvaa;
    QPushButton* cmdSulje;
    QLabel* lblTila;
    QLabel* lblKartta;
    QLabel* lblNykyinenTila;
    QLabel* lblNykyinenKartta;

private:
    void luoOhjaimet();
    void kytke();
    int suorita();
    maps::UusiKarttaMalli::Tausta tausta() const;

    maps::UusiKarttaMalli malli_;
    QGroupBox* fraUusi_ = nullptr;
    bool naytetaan_ = false;
};
