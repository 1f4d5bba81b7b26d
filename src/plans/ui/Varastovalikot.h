#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class frmVarastoikkuna;

namespace plans {
class LannoitusMalli;
}

// The plan window's stock menus: "&Varastot" (the start stocks of fertilisers
// and manure, the stock window and a line per stock left) and "K&äytetyt" (what
// the plan uses). The stock lines and the stock window follow every change of
// the stocks that the plan's notifier tells.
class Varastovalikot : public QObject {
    Q_OBJECT
public:
    // The windows open over the main window that `paaikkuna` answers.
    Varastovalikot(plans::LannoitusMalli& malli, std::function<QWidget*()> paaikkuna, QWidget* omistaja);
    ~Varastovalikot() override;

    QMenu* varastot() const { return varastot_; }
    QMenu* kaytetyt() const { return kaytetyt_; }
    // "K&äytetyt" → "&Näytä ruudulla": the plan's fertiliser use by parcel, which
    // the plan window opens.
    QAction* naytaKaytto() const { return naytaKaytto_; }
    // The stock window while it is open.
    frmVarastoikkuna* varastoikkuna() const;

    // The stock lines of the menu and of the stock window, from the open plan's list.
    void TaytaVarastolista();

    void mnuLannoitevarasto_Click();
    void mnuKarjanlantavarasto_Click();
    void mnuNaytaRuudulla_Click();
    void mnuKaytetytLannoitteet_Click();
    void mnuKaytetytLannat_Click();

private:
    plans::LannoitusMalli& malli_;
    std::function<QWidget*()> paaikkuna_;
    QMenu* varastot_;
    QMenu* kaytetyt_;
    QAction* naytaKaytto_;
    QAction* varastolistanAlku_; // the separator the stock lines follow
    QList<QAction*> varastolista_;
    QPointer<frmVarastoikkuna> varastoikkuna_;
};
