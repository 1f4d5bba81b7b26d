/*
 * Keeps a finished sum and the point where the current segment began; while on, each pointer move
 * writes the sum plus the straight way to the pointer.
 */
#include "maps/Matkalukema.h"

#include "common/NumberRules.h"

#include <cmath>

namespace maps {

void Matkalukema::aloita(const Nimio& nimio, double x, double y, double summa)
{
    nimio_ = nimio;
    x_ = x;
    y_ = y;
    summa_ = summa;
    paalla_ = true;
}

double Matkalukema::jatka(double x, double y)
{
    const double pituus = std::hypot(y - y_, x - x_);
    summa_ += pituus;
    x_ = x;
    y_ = y;
    return pituus;
}

void Matkalukema::lopeta()
{
    paalla_ = false;
    // Emptied before it is forgotten, as the callback is the way to the label.
    if (nimio_)
        nimio_({});
    nimio_ = {};
}

void Matkalukema::MouseMoved(double x, double y) const
{
    if (!paalla_ || !nimio_)
        return;
    nimio_("Matka: " + common::Format(summa_ + std::hypot(y - y_, x - x_), "0.0 m"));
}

} // namespace maps
