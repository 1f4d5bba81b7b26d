#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QWidget;

namespace plans {
class LannoitusMalli;
}

// The plan window's "&Lannoitteet": the plan's prices, a fertiliser added to the
// plan by hand, and the fertilisers allowed for the parcels.
class Lannoitevalikko : public QObject {
    Q_OBJECT
public:
    // At most this many fertilisers after the placeholder element 0.
    static constexpr int EnintaanLannoitteita = 99;

    // The windows open over the main window that `paaikkuna` answers.
    Lannoitevalikko(plans::LannoitusMalli& malli, std::function<QWidget*()> paaikkuna, QWidget* omistaja);

    QMenu* valikko() const { return valikko_; }

    void mnuMuutaHintoja_Click();
    void mnuLisaaLannoite_Click();
    void mnuRajoita_Click();

private:
    plans::LannoitusMalli& malli_;
    std::function<QWidget*()> paaikkuna_;
    QMenu* valikko_;
};
