#pragma once

#include "maps/basJaaKuvio.h"
#include "platform/mapcad/MapDatabase.h"

#include <QString>
#include <boost/geometry.hpp>

namespace testing_support {

// Draws a closed polygon of the corners on the layer.
inline void kuvio(platform::mapcad::MapDatabase& kartta, const QString& kerros, const QString& id,
                  const basJaaKuvio::Kulmat& kulmat)
{
    kartta.setCurrentLayer(kerros);
    kartta.beginPolygon(id, 7, {});
    for (const basJaaKuvio::PisteTietue& p : kulmat)
        kartta.addVertex(p.x, p.y);
    kartta.closePolygon(id);
}

// The area the corners enclose.
inline double ala(const basJaaKuvio::Kulmat& kulmat)
{
    namespace bg = boost::geometry;
    bg::model::polygon<bg::model::d2::point_xy<double>> m;
    for (const basJaaKuvio::PisteTietue& p : kulmat)
        bg::append(m.outer(), bg::model::d2::point_xy<double>(p.x, p.y));
    bg::correct(m);
    return bg::area(m);
}

} // namespace testing_support
