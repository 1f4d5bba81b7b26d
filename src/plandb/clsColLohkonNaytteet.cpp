/*
 * Holds a parcel's soil samples as shared objects and finds, numbers, flags and copies them.
 * Samples are reached either by position, counted from 1, or by the order number stored in the
 * sample, and the two agree only after NumeroiNaytteet or when the callers keep them so.
 * LisaaNayte is the one way into the list and refuses a null, which is why the other methods use
 * the elements without testing them. Lookups that fail with a message go through kerroVirhe, while
 * removal and KopioiJoukosta fail silently.
 */
#include "plandb/clsColLohkonNaytteet.h"

#include "common/Presenter.h"
#include "plandb/Nayteluettelot.h"

namespace {

bool kerroVirhe(const QString& kuvaus)
{
    if (!kuvaus.isEmpty())
        common::show("Virhe: " + kuvaus, common::Icon::Warning);
    // The constant false lets a caller report and fail in one return statement; an empty
    // description only suppresses the box.
    return false;
}

// Fields from the tillage depth to the date: what a sample says of the soil.
void kopioiMaatiedot(const clsViljavuusnayte& l, clsViljavuusnayte& k)
{
    // The fields are listed by hand, so a new soil field in clsViljavuusnayte reaches
    // LueNayteArvoina only when it is added here. The order number, main flag, sample number and
    // identifier are left out on purpose of the copy: the target keeps its own.
    k.naytmKerPaks = l.naytmKerPaks;
    k.naytMultavuus = l.naytMultavuus;
    k.naytMaalaji = l.naytMaalaji;
    k.naytMaalEtuliite = l.naytMaalEtuliite;
    k.naytJankonMaalaji = l.naytJankonMaalaji;
    k.naytJankonpH = l.naytJankonpH;
    k.naytpHarvo = l.naytpHarvo;
    k.naytpH = l.naytpH;
    k.naytCaPit = l.naytCaPit;
    k.naytCa = l.naytCa;
    k.naytPPit = l.naytPPit;
    k.naytP = l.naytP;
    k.naytKPit = l.naytKPit;
    k.naytK = l.naytK;
    k.naytMgPit = l.naytMgPit;
    k.naytMg = l.naytMg;
    k.naytCuPit = l.naytCuPit;
    k.naytCu = l.naytCu;
    k.naytBPit = l.naytBPit;
    k.naytB = l.naytB;
    k.naytMnPit = l.naytMnPit;
    k.naytMn = l.naytMn;
    k.naytZnPit = l.naytZnPit;
    k.naytZn = l.naytZn;
    k.naytSPit = l.naytSPit;
    k.naytS = l.naytS;
    k.sNaytetietojenPvm = l.sNaytetietojenPvm;
}

} // namespace

bool clsColLohkonNaytteet::LisaaNayte(const Nayte& nayte)
{
    if (!nayte)
        return kerroVirhe("Näytettä ei ole.");
    naytteet_ << nayte;
    return true;
}

bool clsColLohkonNaytteet::LisaaNayteArvoina(const clsViljavuusnayte& arvot)
{
    using namespace Nayteluettelot;
    // The copy brings the numbers and flags along whole; the lines below then replace the texts
    // with their cut forms. The caller's values stay uncut.
    auto nayte = std::make_shared<clsViljavuusnayte>(arvot);
    nayte->naytNumero = arvot.naytNumero.left(NumeronLeveys);
    nayte->naytTunniste = arvot.naytTunniste.left(TunnisteenLeveys);
    nayte->naytMultavuus = arvot.naytMultavuus.left(MultavuudenLeveys);
    nayte->naytMaalaji = arvot.naytMaalaji.left(MaalajinLeveys);
    nayte->naytMaalEtuliite = arvot.naytMaalEtuliite.left(EtuliitteenLeveys);
    nayte->naytJankonMaalaji = arvot.naytJankonMaalaji.left(MaalajinLeveys);
    for (const Suure& suure : Suureet()) {
        // Each entry of Suureet names a value and its class through member pointers, so the loop
        // cuts both for each entry. get() is needed because shared_ptr has no ->* operator.
        nayte.get()->*suure.arvo = (arvot.*suure.arvo).left(ArvonLeveys);
        nayte.get()->*suure.luokka = (arvot.*suure.luokka).left(LuokanLeveys);
    }
    nayte->sNaytetietojenPvm = arvot.sNaytetietojenPvm.left(PaivamaaranLeveys);
    return LisaaNayte(nayte);
}

clsColLohkonNaytteet::Nayte clsColLohkonNaytteet::LueNayteIndeksilla(int indeksi) const
{
    if (indeksi < 1 || indeksi > naytteet_.size()) {
        kerroVirhe("Näytettä ei löydy.");
        return {};
    }
    return naytteet_[indeksi - 1];
}

clsColLohkonNaytteet::Nayte clsColLohkonNaytteet::LueNayteJarjestysNrolla(qint32 jarjestysNro) const
{
    // The search runs through the whole set without stopping, so the last match stands.
    // PoistaNayte stops at the first: with numbers 1, 2, 2 this reads the third sample, while
    // removal takes the second.
    Nayte loytynyt;
    // Of two samples with one number the later one is the one read.
    for (const Nayte& nayte : naytteet_)
        if (nayte->naytNroLohkolla == jarjestysNro)
            loytynyt = nayte;
    if (!loytynyt)
        kerroVirhe("Ei näytteitä.");
    return loytynyt;
}

bool clsColLohkonNaytteet::PoistaNayte(qint32 jarjestysNro)
{
    for (qsizetype i = 0; i < naytteet_.size(); ++i) {
        if (naytteet_[i]->naytNroLohkolla == jarjestysNro) {
            naytteet_.removeAt(i);
            // Returning at once keeps the loop from going on with shifted positions. The other
            // samples keep their numbers, so removing 2 from 1, 2, 3 leaves 1 and 3 until
            // NumeroiNaytteet closes the gap.
            return true;
        }
    }
    return false;
}

bool clsColLohkonNaytteet::PoistaKaikkiNaytteet()
{
    naytteet_.clear();
    return true;
}

bool clsColLohkonNaytteet::OnkoJoukossaNaytettaNro(qint16 jarjestysNro) const
{
    for (const Nayte& nayte : naytteet_)
        if (nayte->naytNroLohkolla == jarjestysNro)
            return true;
    return false;
}

void clsColLohkonNaytteet::NumeroiNaytteet()
{
    // The numbers are written into the shared objects, so anyone holding a sample sees its new
    // number too.
    for (qsizetype i = 0; i < naytteet_.size(); ++i)
        naytteet_[i]->naytNroLohkolla = qint32(i + 1);
}

bool clsColLohkonNaytteet::TeePaanayteNayteestaNroX(qint32 jarjestysNro)
{
    bool loytyi = false;
    for (const Nayte& nayte : naytteet_) {
        // Flags are written during the search itself, so when no sample has the number, the set is
        // left without a main sample by the time the warning appears.
        nayte->naytOnPaanayte = nayte->naytNroLohkolla == jarjestysNro;
        loytyi = loytyi || nayte->naytOnPaanayte;
    }
    if (!loytyi) {
        common::show("Virhe päänäytettä määrättäessä.", common::Icon::Warning);
        return false;
    }
    return true;
}

qint16 clsColLohkonNaytteet::SuurinNaytteenNro() const
{
    // Starting from 0 gives an empty set the answer 0, so the next free number is then 1.
    qint32 suurin = 0;
    for (const Nayte& nayte : naytteet_)
        suurin = qMax(suurin, nayte->naytNroLohkolla);
    return qint16(suurin);
}

bool clsColLohkonNaytteet::KopioiJoukosta(int indeksi, clsViljavuusnayte& kohde) const
{
    if (indeksi < 1 || indeksi > naytteet_.size())
        return false;
    // A copy by value: later changes to the target do not reach the stored sample, unlike changes
    // made through LueNayteIndeksilla.
    kohde = *naytteet_[indeksi - 1];
    return true;
}

bool clsColLohkonNaytteet::LueNayteArvoina(qint32 jarjestysNro, clsViljavuusnayte& arvot) const
{
    // The lookup has already shown the warning when nothing is found, so no second box is raised
    // here.
    const Nayte nayte = LueNayteJarjestysNrolla(jarjestysNro);
    if (!nayte)
        return false;
    kopioiMaatiedot(*nayte, arvot);
    return true;
}

qint32 clsColLohkonNaytteet::MikaOnPaanayte() const
{
    for (const Nayte& nayte : naytteet_)
        if (nayte->naytOnPaanayte)
            return nayte->naytNroLohkolla;
    return 0;
}

bool clsColLohkonNaytteet::KopioJoukostaJoukkoon(clsColLohkonNaytteet& kohde) const
{
    // Counted first: copying a set into itself doubles it once.
    const int lkm = naytteidenLkm();
    for (int i = 1; i <= lkm; ++i) {
        // Each round needs a new object, because LisaaNayte stores the pointer it is given. Order
        // numbers and main flags are copied as they are, so a target that already had samples may
        // end up with repeated numbers or two main samples.
        auto kopio = std::make_shared<clsViljavuusnayte>();
        if (!KopioiJoukosta(i, *kopio) || !kohde.LisaaNayte(kopio))
            return false;
    }
    return true;
}

qint16 clsColLohkonNaytteet::MontakoPaanaytetta() const
{
    // A count other than 1 tells the caller that the main sample has to be set, for instance after
    // two sets were joined.
    qint16 lkm = 0;
    for (const Nayte& nayte : naytteet_)
        if (nayte->naytOnPaanayte)
            ++lkm;
    return lkm;
}
