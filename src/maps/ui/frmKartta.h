#pragma once

#include "maps/KarttaMalli.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class Kartanohjaimet;
class Kuviokasittely;
namespace maps {
class Kuviokomento;
}
class Tekstimalli;
class Tekstivalilehti;
class KartanSuunnitelma;
class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolButton;

namespace platform::mapcad::ui {
class MapCanvas;
}

// The map window: one map over its background, in a subwindow of the main
// window's work area, with the tabs of map commands at its side. It belongs to
// the plan that opened it. The window only wires its controls to the model
// (maps::KarttaMalli) and redraws from it.
class frmKartta : public QWidget {
    Q_OBJECT
public:
    frmKartta(QMdiArea& tyoalue, KartanSuunnitelma& suunnitelma);
    ~frmKartta() override;

    // The plan window's entry points.
    void MuodostaTiedostovalikko(const QStringList& polut);
    // Opens the map (empty: none) and shows the window.
    void AvaaMaarattyKartta(const QString& polku);

    // "Sulje": forgets the map and closes the window.
    void cmdLopeta_Click();
    // Full screen ("suuri"), part screen (anything else), or toggled.
    void MuutaNaytonKoko(const std::optional<QString>& koko = std::nullopt);
    bool kokonaytto() const;
    // Selects the tab by its caption while the tab control is enabled.
    void ValitseValilehti(const QString& otsikko);

    // The menus the main window's menu bar shows while this window is shown.
    const QList<QAction*>& valikot() const { return valikot_; }
    // The pop-up menu of each tab, in the tabs' order.
    const std::array<QMenu*, 4>& ponnahdusvalikot() const { return ponnahdusvalikot_; }

    maps::KarttaMalli& malli() { return *malli_; }
    platform::mapcad::ui::MapCanvas& ocxKartta() const { return *ocxKartta_; }
    Kartanohjaimet& ohjaimet() const { return *ohjaimet_; }
    // The commands on the figures of the tab "Lohkot".
    Kuviokasittely& kuviokasittely() const { return *kuviot_; }
    Tekstivalilehti& tekstit() const { return *tekstit_; }
    QToolButton* cmdPiirrosSeis() const { return cmdPiirrosSeis_; }
    QLabel* lblOpaste() const { return lblOpaste_; }
    QMdiSubWindow* aliIkkuna() const { return aliIkkuna_; }

    // The about window; set by the plan window.
    std::function<void()> NaytaTietoja;

signals:
    // The window has closed: its owner comes back.
    void suljettu();

protected:
    void closeEvent(QCloseEvent* tapahtuma) override;
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

private:
    void luoValikot();
    QMenu* luoPonnahdusvalikko(int valilehti);
    void kytke();
    void LukitseOhjaimet(const QStringList& pidettavat);
    void VapautaOhjaimet(const QStringList& lukitut);
    void VaihdaPysaytysnappi();
    void naytaValinnat();
    void naytaTiedostovalikko();
    void naytaOhje();
    void cmdPoistaKerrokset_Click();
    void sovitaTyoalueeseen();
    QList<QObject*> lukittavat() const;
    maps::KarttaMalli::Ikkuna ikkuna();
    void kytkePiirto();

    QPointer<QMdiArea> tyoalue_;
    KartanSuunnitelma& suunnitelma_;
    QMdiSubWindow* aliIkkuna_ = nullptr;
    Kartanohjaimet* ohjaimet_;
    platform::mapcad::ui::MapCanvas* ocxKartta_;
    QFrame* picOpastekehys_;
    QToolButton* cmdPiirrosSeis_;
    QLabel* lblOpaste_;
    std::unique_ptr<Tekstimalli> tekstimalli_;
    std::unique_ptr<maps::KarttaMalli> malli_;
    QList<QAction*> valikot_;
    QAction* mnuUusiKartta_ = nullptr;
    QList<QAction*> mnuTiedostonimet_;
    QAction* kokonayttoon_ = nullptr;
    QAction* osanayttoon_ = nullptr;
    std::array<QMenu*, 4> ponnahdusvalikot_{};
    bool mbOhitaKoonMuutos_ = false;
    QString edellinenValilehti_ = "Kartta";
    std::unique_ptr<Kuviokasittely> kuviot_;
    std::unique_ptr<maps::Kuviokomento> kuviokomento_;
    std::unique_ptr<Tekstivalilehti> tekstit_;
};
