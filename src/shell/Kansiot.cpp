#include "shell/Kansiot.h"

#include "common/Polut.h"
#include "common/Presenter.h"
#include "plans/UusiSuunnitelmatiedosto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace shell {

namespace {

QString kansioksi(const QString& polku)
{
    const QString kansio = QDir::cleanPath(polku);
    return kansio.endsWith('/') ? kansio : kansio + '/';
}

// What a missing delivered file does to the start when the user has no copy of
// it yet: ends it, is told and the start goes on to what its readers say, or is
// left for its reader to tell.
enum class Puuttuessa { Lopettaa, Kerrotaan, LukijaKertoo };

// Copies one delivered file for the user unless the user has it already.
bool teeKopio(const QString& toimitettu, const QString& kopio, Puuttuessa puuttuessa = Puuttuessa::Lopettaa)
{
    if (QFileInfo::exists(kopio))
        return true;
    if (!QFileInfo::exists(toimitettu)) {
        if (puuttuessa != Puuttuessa::LukijaKertoo)
            common::show("Ohjelman mukana toimitettu tiedosto puuttuu: " + QDir::toNativeSeparators(toimitettu) +
                             ". Asenna ohjelma uudelleen.",
                         puuttuessa == Puuttuessa::Lopettaa ? common::Icon::Stop : common::Icon::Warning);
        return puuttuessa != Puuttuessa::Lopettaa;
    }
    const QString kansio = QFileInfo(kopio).absolutePath();
    if (!QDir().mkpath(kansio)) {
        common::show("Käyttäjän kansiota " + kansioksi(kansio) + " ei voida tehdä. Tarkista kansion oikeudet.",
                     common::Icon::Stop);
        return false;
    }
    // QFile writes the copy under another name and renames it when complete: a
    // copy cut short is never taken for the user's file.
    QFile lahde(toimitettu);
    if (!lahde.copy(kopio)) {
        // Another start of the program may have made the same copy just now.
        if (QFileInfo::exists(kopio))
            return true;
        common::show("Tiedostoa \"" + QFileInfo(toimitettu).fileName() + "\" ei voida kopioida käyttäjän kansioon " +
                         kansioksi(kansio) + ". Tarkista kansion oikeudet ja levytila.",
                     common::Icon::Stop);
        return false;
    }
    // The delivered file may be read-only; the user's copy is the user's to change.
    QFile tulos(kopio);
    tulos.setPermissions(tulos.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

} // namespace

QString EtsiOhjelmakansio(const QString& suoritettavanKansio)
{
    const QString vieressa = kansioksi(suoritettavanKansio);
    if (QFileInfo::exists(vieressa + plans::PohjanNimi))
        return vieressa;
    const QString asennettu = kansioksi(vieressa + "../share/aravo");
    if (QFileInfo::exists(asennettu + plans::PohjanNimi) || QFileInfo(asennettu).isDir())
        return asennettu;
    return vieressa;
}

Kansiot KayttajanKansiot(const QString& suoritettavanKansio)
{
    return {EtsiOhjelmakansio(suoritettavanKansio),
            kansioksi(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)),
            kansioksi(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
            PERUS::Asiakirjakansio() + "Aravo/"};
}

void AsetaPolut(const Kansiot& kansiot, AsetuksetTietue& asetukset)
{
    asetukset.Ohjelmakansio = kansiot.ohjelmakansio;
    asetukset.Asetuskansio = kansiot.asetuskansio;
    asetukset.Tietokansio = kansiot.tietokansio;
    asetukset.Suunnitelmakansio = kansiot.suunnitelmakansio.isEmpty() ? kansiot.tietokansio : kansiot.suunnitelmakansio;
    asetukset.Asetustiedosto = kansiot.asetuskansio + basTIEDOSTOT::AsetustiedostonNimi;
    asetukset.PohjaTietokanta = kansiot.tietokansio + plans::PohjanNimi;
    asetukset.YhteinenTietokanta = kansiot.tietokansio + KayttajanTietokannat[0];
    asetukset.LajikeTietokanta = kansiot.tietokansio + KayttajanTietokannat[1];
    asetukset.TaseTietokanta = kansiot.tietokansio + KayttajanTietokannat[2];
    asetukset.OhjeTiedosto = kansiot.ohjelmakansio + "aravo10.chm";
}

bool TeeKayttajanKopiot(const AsetuksetTietue& asetukset)
{
    if (!teeKopio(asetukset.Ohjelmakansio + basTIEDOSTOT::AsetustiedostonNimi, asetukset.Asetustiedosto))
        return false;
    // Without the template there are no fertilisers to plan with. The run goes on
    // without the plan list or the balances' contents, and without varieties, as
    // their readers tell; the variety reader names the file itself.
    for (const QString& nimi : KayttajanTietokannat) {
        const Puuttuessa puuttuessa = nimi == plans::PohjanNimi         ? Puuttuessa::Lopettaa
                                      : nimi == KayttajanTietokannat[1] ? Puuttuessa::LukijaKertoo
                                                                        : Puuttuessa::Kerrotaan;
        if (!teeKopio(asetukset.Ohjelmakansio + nimi, asetukset.Tietokansio + nimi, puuttuessa))
            return false;
    }
    return true;
}

void TeeSuunnitelmakansio(AsetuksetTietue& asetukset)
{
    const QString kansio = asetukset.Suunnitelmakansio;
    if (kansio.isEmpty() || kansio == asetukset.Tietokansio)
        return;
    // Writable is tried, not read from the permissions: a read-only mount has
    // them all the same.
    QTemporaryFile koe(kansio + ".aravo-XXXXXX");
    if (QDir().mkpath(kansio) && koe.open())
        return;
    asetukset.Suunnitelmakansio = asetukset.Tietokansio;
    common::show("Suunnitelmakansioon " + kansio + " ei voida tallentaa. Uudet suunnitelmat tallennetaan kansioon " +
                     asetukset.Tietokansio + ".",
                 common::Icon::Information);
}

} // namespace shell
