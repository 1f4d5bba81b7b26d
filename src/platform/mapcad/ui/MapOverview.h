#pragma once

#include <QWidget>

namespace platform::mapcad::ui {

class MapCanvas;

// The small window "Yleisnäkymä": the whole map with the canvas's present view
// marked on it.
class MapOverview : public QWidget {
    Q_OBJECT

public:
    explicit MapOverview(const MapCanvas& canvas);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MapCanvas& canvas_;
};

} // namespace platform::mapcad::ui
