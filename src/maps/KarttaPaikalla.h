#pragma once

#include "maps/Karttatietokanta.h"
#include "platform/mapcad/MapControl.h"

#include <optional>

namespace basKartta {

// A map opened by path and shown in a slot of the canvas for as long as the
// object lives: the slot is closed before the map, also when a failure ends the
// work early.
class KarttaPaikalla {
public:
    KarttaPaikalla(platform::mapcad::MapControl& ohjain, const QString& polku, int paikka = 1)
        : ohjain_(ohjain), kartta_(AvaaKarttaTietokanta(polku)), paikka_(paikka)
    {
        if (kartta_)
            ohjain_.openSlot(paikka_, *kartta_);
    }
    ~KarttaPaikalla()
    {
        if (kartta_)
            ohjain_.closeSlot(paikka_);
    }
    KarttaPaikalla(const KarttaPaikalla&) = delete;
    KarttaPaikalla& operator=(const KarttaPaikalla&) = delete;

    // False when the map did not open (told).
    explicit operator bool() const { return kartta_.has_value(); }
    MapDatabase& operator*() { return *kartta_; }
    MapDatabase* operator->() { return &*kartta_; }

private:
    platform::mapcad::MapControl& ohjain_;
    std::optional<MapDatabase> kartta_;
    int paikka_;
};

} // namespace basKartta
