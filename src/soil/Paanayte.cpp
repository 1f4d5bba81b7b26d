#include "soil/Paanayte.h"

#include "soil/Nayteluettelot.h"

namespace soil {

namespace {
QString kiintea(const QString& teksti, int leveys)
{
    return teksti.leftJustified(leveys, u' ', true);
}
} // namespace

void KopioiPaanayteLohkolle(const clsViljavuusnayte& n, LohkoTietue& l)
{
    using namespace Nayteluettelot;
    l.MKerPaks = n.naytmKerPaks;
    l.Multavuus = kiintea(n.naytMultavuus, MultavuudenLeveys);
    l.Maalaji = kiintea(n.naytMaalaji, MaalajinLeveys);
    l.MaalEtuliite = kiintea(n.naytMaalEtuliite, EtuliitteenLeveys);
    l.JankonMaalaji = kiintea(n.naytJankonMaalaji, MaalajinLeveys);
    l.JankonpH = n.naytJankonpH;
    QString LohkoTietue::*const arvot[] = {
        &LohkoTietue::pHarvo, &LohkoTietue::CaPit, &LohkoTietue::PPit,  &LohkoTietue::KPit,  &LohkoTietue::MgPit,
        &LohkoTietue::CuPit,  &LohkoTietue::BPit,  &LohkoTietue::MnPit, &LohkoTietue::ZnPit, &LohkoTietue::SPit};
    QString LohkoTietue::*const luokat[] = {&LohkoTietue::pH, &LohkoTietue::Ca, &LohkoTietue::p, &LohkoTietue::k,
                                            &LohkoTietue::Mg, &LohkoTietue::Cu, &LohkoTietue::b, &LohkoTietue::Mn,
                                            &LohkoTietue::Zn, &LohkoTietue::s};
    const QList<Suure>& suureet = Suureet();
    for (int i = 0; i < suureet.size(); ++i) {
        l.*arvot[i] = kiintea(n.*suureet[i].arvo, ArvonLeveys);
        l.*luokat[i] = kiintea(n.*suureet[i].luokka, LuokanLeveys);
    }
    l.txtNaytteenPvm = n.sNaytetietojenPvm;
}

} // namespace soil
