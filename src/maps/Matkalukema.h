#pragma once

#include <QString>
#include <functional>

namespace maps {

// The running length shown while a path or a distance is pointed: the measuring
// tool starts it at a point in a label of its window, and every pointer move
// over the map writes the finished segments' sum and the way from the start
// point to the pointer into that label.
class Matkalukema {
public:
    using Nimio = std::function<void(const QString&)>;

    // On from the point, with the sum of the segments finished before it.
    void aloita(const Nimio& nimio, double x, double y, double summa = 0);
    // A segment ends at the point: its length joins the sum and the readout
    // goes on from there. The segment's length.
    double jatka(double x, double y);
    // Off, its label emptied and forgotten.
    void lopeta();

    // The window's pointer moved over the map: nothing unless the readout is on
    // and has a label.
    void MouseMoved(double x, double y) const;

    bool paalla() const { return paalla_; }
    double summa() const { return summa_; }
    double x() const { return x_; }
    double y() const { return y_; }

private:
    Nimio nimio_;
    bool paalla_ = false;
    double x_ = 0;
    double y_ = 0;
    double summa_ = 0;
};

} // namespace maps
