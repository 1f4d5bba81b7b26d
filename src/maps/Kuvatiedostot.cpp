/*
 * Reads the header of a background bitmap for its physical size and colour depth, and decides
 * whether the file can serve as a background. LueKuvanMitat and LueKuvanVarimaara go through
 * lueOtsikko, which reports a failed read itself. KelpaakoTaustaksi reads the header quietly
 * first, so that a damaged file gets its own message and not an error report. The two text
 * functions only build messages and leave showing them to the caller.
 */
#include "maps/Kuvatiedostot.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "maps/KartanPolut.h"
#include "platform/mapcad/BitmapHeader.h"

#include <QFileInfo>
#include <cmath>

namespace basKartta {

namespace {

using platform::mapcad::BitmapHeader;

void varoita(const QString& teksti)
{
    common::Message viesti;
    viesti.text = teksti;
    viesti.icon = common::Icon::Warning;
    viesti.systemModal = true;
    common::show(viesti);
}

// A failed read is reported whatever the caller's `ilmoita` says; that flag governs only the
// messages about what the header contains.
std::optional<BitmapHeader> lueOtsikko(const QString& kuva, const QString& konteksti)
{
    QString syy;
    const auto otsikko = platform::mapcad::readBitmapHeader(kuva, &syy);
    if (!otsikko)
        PERUS::NaytaVirheilmoitus(konteksti, syy, 53, kuva);
    return otsikko;
}

} // namespace

bool LueKuvanMitat(const QString& kuva, bool ilmoita, double& leveys, double& korkeus)
{
    const auto otsikko = lueOtsikko(kuva, "Kartan mittakaava");
    if (!otsikko)
        return false;
    // A negative width is no picture; a negative height is one stored top-down.
    const bool kelvollinen =
        otsikko->headerSize == 40 && otsikko->planes == 1 && otsikko->width > 0 && otsikko->height != 0;
    if (!kelvollinen) {
        if (ilmoita)
            varoita("Kuvatiedoston otsikko on väärä. Sen mittoja ei voida palauttaa.");
        return false;
    }
    // Both values are divisors below, so a header without them cannot give a size.
    if (otsikko->xPixelsPerMetre == 0 || otsikko->yPixelsPerMetre == 0) {
        if (ilmoita)
            varoita("Kuvatiedoston mitat puuttuva.");
        return false;
    }
    // A picture 6000 pixels wide at 12000 pixels per metre gives 0.5 metres. The signs are dropped
    // because a top-down picture has a negative height.
    leveys = double(otsikko->width) / std::fabs(double(otsikko->xPixelsPerMetre));
    korkeus = std::fabs(double(otsikko->height)) / std::fabs(double(otsikko->yPixelsPerMetre));
    return true;
}

// 0 covers both an unreadable header and a depth outside the list, so the caller cannot tell them
// apart by the result.
int LueKuvanVarimaara(const QString& kuva, bool ilmoita)
{
    const auto otsikko = lueOtsikko(kuva, "Taustakartan värimäärä");
    if (!otsikko)
        return 0;
    switch (otsikko->bitsPerPixel) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        return otsikko->bitsPerPixel;
    default:
        if (ilmoita)
            common::show("Kuvatiedosto on tuntematonta muotoa", common::Icon::Warning);
        return 0;
    }
}

bool OnkoTaustaLadattu(const QString& kuva)
{
    return platform::mapcad::bitmapSize(kuva).has_value();
}

QString KuvaEiKelpaa(const QString& kuva)
{
    return "Taustakarttaa ei voida käyttää. Kuvatiedosto on vajaa, liian suuri tai sitä ei voida lukea.\nTiedosto "
           "on: " +
           kuva;
}

// The second path is added only when there is one and it differs from the first, so the same path
// is not named twice.
QString TaustaPuuttuu(const QString& kuva)
{
    QString teksti = "Taustakarttaa ei pystytty asettamaan. Tiedosto voi olla poistettu tai kansio on väärä.\nPuuttuva "
                     "tiedosto on: " +
                     kuva;
    // A background of another home's maps folder was looked for in this one's too.
    if (const QString tassa = KarttapaikkaTassaKodissa(kuva); !tassa.isEmpty() && tassa != kuva)
        teksti += "\nSitä etsittiin myös tästä: " + tassa;
    return teksti;
}

bool KelpaakoTaustaksi(const QString& kuva, const std::function<bool(const QString&)>& naytettava)
{
    // A bitmap of the farm's list may have been deleted since the list was made.
    if (!QFileInfo(kuva).isFile()) {
        common::show(TaustaPuuttuu(kuva), common::Icon::Warning);
        return false;
    }
    // An empty or cut file is a damaged bitmap, not a fault of the program.
    const bool luettava = platform::mapcad::readBitmapHeader(kuva).has_value();
    // Tested only after the quiet read has succeeded, since LueKuvanVarimaara would report an
    // unreadable header as an error. It tells of an unknown depth itself, so no second message
    // follows.
    if (luettava && LueKuvanVarimaara(kuva, true) == 0)
        return false;
    // The canvas is asked last, and only about a file with a readable header and an accepted
    // depth. `naytettava` must hold a function, as calling an empty one throws.
    if (!luettava || !naytettava(kuva)) {
        common::show(KuvaEiKelpaa(kuva), common::Icon::Warning);
        return false;
    }
    return true;
}

} // namespace basKartta
