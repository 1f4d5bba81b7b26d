/*
 * Copies a sample's soil data into the parcel record through tables of member pointers. Place i in
 * both tables belongs to quantity i of Nayteluettelot::Suureet(), so one loop moves the values and
 * the classes.
 */
#include "soil/Paanayte.h"

#include "plandb/Nayteluettelot.h"

namespace soil {

const LohkonKentat& LohkonArvokentat()
{
    static const LohkonKentat kentat{&LohkoTietue::pHarvo, &LohkoTietue::CaPit, &LohkoTietue::PPit, &LohkoTietue::KPit,
                                     &LohkoTietue::MgPit,  &LohkoTietue::CuPit, &LohkoTietue::BPit, &LohkoTietue::MnPit,
                                     &LohkoTietue::ZnPit,  &LohkoTietue::SPit};
    return kentat;
}

const LohkonKentat& LohkonLuokkakentat()
{
    static const LohkonKentat kentat{&LohkoTietue::pH, &LohkoTietue::Ca, &LohkoTietue::p, &LohkoTietue::k,
                                     &LohkoTietue::Mg, &LohkoTietue::Cu, &LohkoTietue::b, &LohkoTietue::Mn,
                                     &LohkoTietue::Zn, &LohkoTietue::s};
    return kentat;
}

QString Kiintea(const QString& teksti, int leveys)
{
    // The last argument makes leftJustified cut as well as pad: at width 4, "ab" gets two blanks
    // and "abcdef" becomes "abcd".
    return teksti.leftJustified(leveys, u' ', true);
}

void KopioiPaanayteLohkolle(const clsViljavuusnayte& n, LohkoTietue& l)
{
    using namespace Nayteluettelot;
    l.MKerPaks = n.naytmKerPaks;
    l.Multavuus = Kiintea(n.naytMultavuus, MultavuudenLeveys);
    l.Maalaji = Kiintea(n.naytMaalaji, MaalajinLeveys);
    l.MaalEtuliite = Kiintea(n.naytMaalEtuliite, EtuliitteenLeveys);
    l.JankonMaalaji = Kiintea(n.naytJankonMaalaji, MaalajinLeveys);
    l.JankonpH = n.naytJankonpH;
    const LohkonKentat& arvot = LohkonArvokentat();
    const LohkonKentat& luokat = LohkonLuokkakentat();
    const QList<Suure>& suureet = Suureet();
    // The count comes from Suureet(), so that list may not grow past the ten places of the two
    // tables, and its order must match theirs.
    for (int i = 0; i < suureet.size(); ++i) {
        l.*arvot[i] = Kiintea(n.*suureet[i].arvo, ArvonLeveys);
        l.*luokat[i] = Kiintea(n.*suureet[i].luokka, LuokanLeveys);
    }
    l.txtNaytteenPvm = n.sNaytetietojenPvm;
}

} // namespace soil
