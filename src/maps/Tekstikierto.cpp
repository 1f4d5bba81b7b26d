#include "maps/Tekstikierto.h"

#include "common/NumberRules.h"
#include "platform/db/Error.h"
#include "platform/mapcad/MapDatabase.h"
#include "platform/mapcad/MapFormat.h"

#include <cmath>
#include <optional>

namespace maps {

Tekstikierto::Tekstikierto(platform::mapcad::MapControl& ohjain, std::function<QString()> kartta,
                           std::function<bool()> kaynnissa)
    : ohjain_(ohjain), kartta_(std::move(kartta)), kaynnissa_(std::move(kaynnissa))
{
}

void Tekstikierto::asetaArvo(int arvo)
{
    if (asetaPalkki) {
        asetaPalkki(arvo);
        return;
    }
    if (arvo != arvo_)
        hsbKierra_Change(arvo);
}

void Tekstikierto::aloita(const QString& id, int kulma)
{
    Tag.clear();
    asetaArvo(kulma);
    Tag = id;
    if (naytaAsteet)
        naytaAsteet(QString::number(kulma));
}

void Tekstikierto::hsbKierra_Change(int arvo)
{
    arvo_ = arvo;
    if (kaynnissa_ && kaynnissa_()) {
        // One past either end wraps round; the bar's new value is the change
        // that writes.
        if (arvo < 0) {
            asetaArvo(359);
            return;
        }
        if (naytaAsteet)
            naytaAsteet(QString::number(arvo % 360));
        if (arvo == 360) {
            asetaArvo(0);
            return;
        }
    }
    if (!Tag.isEmpty())
        kirjoita(arvo < 0 ? 0 : arvo);
}

void Tekstikierto::kirjoita(int kulma)
{
    // Turning goes on as the bar moves: a failure leaves the text as it was, silently.
    std::optional<platform::mapcad::MapDatabase> kartta;
    try {
        kartta.emplace(platform::mapcad::MapDatabase::open(kartta_ ? kartta_() : QString()));
        ohjain_.openSlot(1, *kartta);
        if (kartta->seek("E" + Tag.trimmed())) {
            kartta->setField("VX2", QString::number((kulma % 360 + 360) % 360));
            ohjain_.setEntityColour(Tag.trimmed(), int(common::Val(kartta->getField("ECOLOR"))));
            ohjain_.regenerate(1);
            ohjain_.redraw();
        }
    } catch (const platform::db::Error&) {
    }
    if (kartta)
        ohjain_.closeSlot(1);
}

void Tekstikierto::txtAstetta_Vahvista(const QString& teksti)
{
    // Any number typed is a turn of 0 to 359 degrees, however large.
    const double asteet = std::fmod(common::Val(teksti), 360.0);
    asetaArvo(std::isfinite(asteet) ? int(asteet) : 0);
}

} // namespace maps
