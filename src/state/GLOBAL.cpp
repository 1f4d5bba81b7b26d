/*
 * Keeps the one state object, built on first use, and resets it in place so that references to it
 * stay valid.
 */
#include "state/GLOBAL.h"

namespace GLOBAL {

namespace {
State& instance()
{
    static State s;
    return s;
}
} // namespace

State& state()
{
    return instance();
}

void reset()
{
    State& s = instance();
    s.Asetukset = {};
    // Emptied through its own method, because a QObject cannot be assigned and its listeners must
    // hear of the change.
    s.ViimeisetTiedostot.asetaPolut({});
    s.Viljakasvit.clear();
    s.Esikasvit.clear();
    s.Nurmikasvit.clear();
    s.Lannanlevitystavat.clear();
    s.MuutKasvit.clear();
    s.Kalkkilajit.clear();
    s.EsikasvinNVaikutus.clear();
    s.MultavuudenNKorjaus.clear();
    s.LajikeTaulukko.clear();
    s.colSuunnitelmienPolut.clear();
    s.Suunnitelmalista.clear();
    s.LomakeHyvaksytty = 0;
    s.LaskimenSiirto = {};
    s.LaskimenLannoitenakyma = false;
    s.MuutoksiaTehty = 0;
    s.TietokannanLannoitteet.clear();
    // Each cast limits the assignment to one base part.
    static_cast<AvoinSuunnitelma&>(s) = AvoinSuunnitelma{};
    static_cast<NykyinenLohko&>(s) = NykyinenLohko{};
}

} // namespace GLOBAL
