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
    s.LannoiteTaulukko.clear();
    s.LantalajiTaulukko.clear();
    s.Varastolista.clear();
    s.TilanPerustiedot.clear();
    s.ViljaYhteenveto.clear();
    s.NurmiYhteenveto.clear();
    s.MuutYhteenveto.clear();
    s.MarjaYhteenveto.clear();
    s.SuunnitelmaHakemisto.clear();
    s.colKaytetytLannat = {};
    s.LohkoTietue = {};
    s.colLohkonLannat = {};
    s.colLohkonNaytteet = {};
    s.ViljaTietue = {};
    s.NurmiTietue = {};
    s.MuutTietue = {};
    s.MarjaTietue = {};
    s.SiemenTietue = {};
    s.colKasvinsuojelurivit.clear();
    s.KalkitusTietue = {};
    s.LomakeHyvaksytty = 0;
}

} // namespace GLOBAL
