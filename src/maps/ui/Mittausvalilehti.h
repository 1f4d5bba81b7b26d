#pragma once

#include <QObject>
#include <memory>

class frmKartta;

namespace maps {
class Mittauskomento;
}

// The map window's tab "Mittaus": its buttons, boxes and readouts and the pop-up
// menu's items "Mittaa" wired to the measuring commands, and the pointer moves
// over the map to the running readout.
class Mittausvalilehti : public QObject {
    Q_OBJECT
public:
    explicit Mittausvalilehti(frmKartta& ikkuna);
    ~Mittausvalilehti() override;

    maps::Mittauskomento& komento() { return *komento_; }

private:
    std::unique_ptr<maps::Mittauskomento> komento_;
};
