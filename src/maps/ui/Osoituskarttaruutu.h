#pragma once

#include "maps/Osoituskartta.h"

#include <QWidget>
#include <array>
#include <memory>

class KartanSuunnitelma;
class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QPushButton;

namespace platform::mapcad::ui {
class MapCanvas;
}

// The plan window's map pane: a canvas of its own over a row of buttons ("Näytä",
// "Toista", "Sulje" and the list of the plan's maps), and the menu "Näyttökartta"
// with its submenus "Toista" and "Näyttä". The canvas fills the pane above the row
// less 160 twips; the row stands 80 twips below the canvas, centred. Every control
// goes to the pane's model, and is drawn again from it; where the pane is placed
// is the plan window's business.
class Osoituskarttaruutu : public QWidget {
    Q_OBJECT
public:
    // The plan window gives what the model asks of it (the display-mode dialog, the
    // calculator); the pane fills in its own part (canvas, menu, pointer, redraw).
    Osoituskarttaruutu(KartanSuunnitelma& suunnitelma, maps::Osoituskartta::Ikkuna suunnitelmanIkkunat,
                       QWidget* parent = nullptr, const QString& tyokansio = {});
    ~Osoituskarttaruutu() override;

    maps::Osoituskartta& malli() { return *malli_; }
    // The canvas was started (mbOsoituskarttaAvattu).
    bool avattu() const { return avattu_; }
    // Stops a started canvas.
    void pysayta();
    // Draws the map list and the ticks from the model.
    void paivita();
    // Lays the canvas and the row out for the pane's present size.
    void asettele();

    platform::mapcad::ui::MapCanvas* ocxOsoituskartta;
    QWidget* picKartanPainikekehys;
    QPushButton* cmdNaytaKartalta;
    QPushButton* cmdToista;
    QPushButton* cmdPiilotaKartta;
    QComboBox* cmbOsoituskartat;

    QMenu* mnuNayttokartta;
    QMenu* mnuMitaToistetaan;
    QMenu* mnuNaytaKartalta;
    std::array<QAction*, maps::Osoituskartta::Toistoja> mnuToista{};
    QAction* mnuNaytaTausta;
    std::array<QAction*, 3> mnuNaytaMita{};

signals:
    // "Sulje": the plan window closes the pane.
    void suljetaan();

protected:
    void resizeEvent(QResizeEvent* tapahtuma) override;

private:
    void luoValikot();
    // Pops the menu up just under the button.
    static void avaaAlle(QMenu& valikko, QPushButton& painike);

    QActionGroup* toistot_;
    std::unique_ptr<maps::Osoituskartta> malli_;
    bool avattu_ = false;
    bool paivitetaan_ = false;
};
