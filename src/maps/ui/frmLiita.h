#pragma once

#include "maps/LiitosMalli.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QBoxLayout;
class QListWidget;
class QPushButton;

// The linking dialog "Liitä lohko Aravoun", shown over the map window. It only
// wires its controls to the model (maps::LiitosMalli) and redraws from it.
class frmLiita : public QDialog {
    Q_OBJECT
public:
    // Fills and shows the dialog modeless, owned by the main window, at the top
    // left corner of its client area (centred when the main window lies partly
    // off the screen), and returns once the dialog has been closed.
    static void NaytaLiitoslomake(KartanSuunnitelma& suunnitelma, platform::mapcad::MapControl& ohjain,
                                  const QString& msDBFTiedosto, basKartta::KohteenValinta valitse, QWidget* paaikkuna);

    // Tests drive the dialog through this once it is on the screen, in place of the user.
    static std::function<void(frmLiita&)> Ajo;

    frmLiita(KartanSuunnitelma& suunnitelma, platform::mapcad::MapControl& ohjain, const QString& msDBFTiedosto,
             basKartta::KohteenValinta valitse, QWidget* parent = nullptr);
    ~frmLiita() override;

    maps::LiitosMalli& malli() { return *malli_; }

    QListWidget* lstVapaat;
    QListWidget* lstLiitetyt;
    QListWidget* lstKaikkiKartat;
    QPushButton* cmdLiita;
    // "Tiedot" of the free list.
    std::array<QPushButton*, 1> cmdTiedot{};
    QPushButton* cmdKeskeytaLiittaminen;
    QPushButton* cmdPura;
    QPushButton* cmdPuraKaikki;
    QPushButton* cmdNaytaNimi;
    QPushButton* cmdVilkutaLohkoa;
    QPushButton* cmdPuraLiitosKaikista;
    QPushButton* cmdOhje;
    QPushButton* cmdSulje;

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;
    void keyPressEvent(QKeyEvent* tapahtuma) override;

private:
    void kytke();
    void nayta();
    void naytaLista(QListWidget& lista, const QList<maps::LiitosMalli::Rivi>& rivit);
    void lueValinnat(QListWidget& lista, bool liitetyt);
    // "Valmis" takes the place of the button that started the run, and gives it back.
    void siirraValmis(QPushButton* aloittaja);

    std::unique_ptr<maps::LiitosMalli> malli_;
    QPushButton* valmiinPaikalla_ = nullptr;
    bool piirretaan_ = false;
};
