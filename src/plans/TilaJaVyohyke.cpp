/*
 * Holds a farm's settings while they are being edited. Stored values are turned into list indexes
 * and ticks, and acceptance turns them back into stored values. In between, the click handlers
 * keep reduced fertilisation from being ticked together with the manure exception or extensive
 * grass production; acceptance itself checks only the name and the two zones.
 */
#include "plans/TilaJaVyohyke.h"

#include "common/Presenter.h"
#include "state/Yhteenvedot.h"

#include <algorithm>

namespace plans {

namespace {

const QString VahennettyJaLanta = QStringLiteral(
    "Lisätoimenpidettä \"vähennetty lannoitus\" ja poikkeusta \"lannan 15kg P\" ei voida valita samanaikaisesti.");
const QString LaajaperainenJaVahennetty = QStringLiteral(
    "Lisätoimenpidettä \"laajaperäinen nurmituotanto\" ja \"vähennetty lannoitus\" ei voida valita samanaikaisesti.");
const QString LantaJaVahennetty = QStringLiteral(
    "Jos lisätoimenpide \"vähennetty lannoitus\" on valittu, niin poikkeusta lannan 15kg P ei voida käyttää.");

// Indexed by Tapa, so the order must follow the enum's values from Perustaso to OsinTarkennettu.
const QString Tapojen[] = {QStringLiteral("Perustaso"), Tarkennettu, QStringLiteral("Osin tarkennettu")};

} // namespace

qsizetype SuunnitelmienLkm(const QList<SuunnitelmaHakemistoAlkio>& hakemisto)
{
    // One entry of the index is not counted: three entries give 2, and an empty index gives 0
    // instead of -1.
    return std::max<qsizetype>(0, hakemisto.size() - 1);
}

void TilaJaVyohykeMalli::Tayta(const Tilanasetukset& tiedot)
{
    nimi = tiedot.nimi;
    tiltu = tiedot.tiltu;
    // A stored zone outside 0 to 2 becomes unchosen, which Hyvaksy refuses.
    vyohyke = tiedot.vyohyke >= 0 && tiedot.vyohyke <= 2 ? tiedot.vyohyke : EiValittu;
    tapa = EiValittu;
    // An unknown text leaves the method unchosen; a match goes through valitseTapa so that
    // lohkotKaytossa follows it.
    for (int i = Perustaso; i <= OsinTarkennettu; ++i) {
        if (tiedot.suunnittelutapa == Tapojen[i])
            valitseTapa(Tapa(i));
    }
    kotielaintila = tiedot.kotElTilan15KgP;
    vahennettyLannoitus = tiedot.vahennettyLannoitus == 1;
    laajaperainenNurmituotanto = tiedot.laajaperainenNurmituotanto == 1;
    // Set directly, since valitseVyohyke would replace the stored pasture zone with its default. A
    // stored 2 becomes index 1 here, and Hyvaksy writes it back as 2.
    laidunvyohyke = tiedot.laidunvyohyke == 0 ? 0 : 1;
}

void TilaJaVyohykeMalli::Lukitse(qsizetype suunnitelmienLkm)
{
    lukittu = suunnitelmienLkm > 0;
}

void TilaJaVyohykeMalli::valitseVyohyke(int indeksi)
{
    if (indeksi < 0 || indeksi > 2)
        return;
    vyohyke = indeksi;
    // Each valid zone choice resets the pasture zone, so the user's own pasture choice has to come
    // after it.
    laidunvyohyke = indeksi == 2 ? 1 : 0;
}

void TilaJaVyohykeMalli::valitseLaidunvyohyke(int indeksi)
{
    if (indeksi == 0 || indeksi == 1)
        laidunvyohyke = indeksi;
}

void TilaJaVyohykeMalli::valitseTapa(Tapa uusi)
{
    // Perustaso leaves lohkotKaytossa as it was.
    tapa = uusi;
    if (uusi == OsinTarkennettu)
        lohkotKaytossa = true;
    else if (uusi == TapaTarkennettu)
        lohkotKaytossa = false;
}

void TilaJaVyohykeMalli::chkVahennettyLannoitus_Click(bool rasti)
{
    vahennettyLannoitus = rasti;
    if (!rasti)
        return;
    // The tick just made is the one that gives way; the else keeps it to one message when both
    // others are on.
    if (kotielaintila) {
        common::show(VahennettyJaLanta, common::Icon::Information);
        vahennettyLannoitus = false;
    } else if (laajaperainenNurmituotanto) {
        common::show(LaajaperainenJaVahennetty, common::Icon::Information);
        vahennettyLannoitus = false;
    }
}

void TilaJaVyohykeMalli::chkLaajaperainenNurmituotanto_Click(bool rasti)
{
    laajaperainenNurmituotanto = rasti;
    if (rasti && vahennettyLannoitus) {
        common::show(LaajaperainenJaVahennetty, common::Icon::Information);
        laajaperainenNurmituotanto = false;
    }
}

void TilaJaVyohykeMalli::chkKotielaintila_Click(bool rasti)
{
    kotielaintila = rasti;
    if (rasti && vahennettyLannoitus) {
        common::show(LantaJaVahennetty, common::Icon::Information);
        kotielaintila = false;
    }
}

void TilaJaVyohykeMalli::jataNimi()
{
    nimi = nimi.trimmed();
}

// The result is written only after the last check, so a refusal leaves it untouched.
TilaJaVyohykeMalli::Hylkays TilaJaVyohykeMalli::Hyvaksy(Tilanasetukset& tulos) const
{
    const QString annettu = nimi.trimmed();
    if (annettu.isEmpty()) {
        common::show("Tilalla ei ole nimeä", common::Icon::Warning);
        return Hylkays::Nimi;
    }
    if (annettu.size() > 20) {
        common::show("Tilan nimessä sallitaan enintään 20 merkkiä", common::Icon::Warning);
        return Hylkays::Nimi;
    }
    if (vyohyke == EiValittu) {
        common::beep();
        common::show("Valitse vyöhyke", common::Icon::Warning);
        return Hylkays::Vyohyke;
    }
    if (laidunvyohyke == EiValittu) {
        common::beep();
        common::show("Valitse laidunvyohyke", common::Icon::Warning);
        return Hylkays::Laidunvyohyke;
    }
    tulos.nimi = annettu;
    tulos.tiltu = tiltu;
    tulos.vyohyke = qint16(vyohyke);
    tulos.laidunvyohyke = laidunvyohyke == 0 ? 0 : 2;
    // Written whatever tapa holds.
    tulos.suunnittelutapa = Tarkennettu;
    tulos.kotElTilan15KgP = kotielaintila;
    // Off is stored as 2, but Tayta reads any value except 1 as off.
    tulos.vahennettyLannoitus = vahennettyLannoitus ? 1 : 2;
    tulos.laajaperainenNurmituotanto = laajaperainenNurmituotanto ? 1 : 2;
    if (vahennettyLannoitus) {
        common::show("Jos tilalla on lisätoimenpide \"vähennetty lannoitus\", on lannan ravinteina käytettävä "
                     "ravinnetaulukkojen arvoja.\n TARKASTA LANNAN RAVINTEET. ",
                     common::Icon::Warning);
    }
    return Hylkays::Ei;
}

} // namespace plans
