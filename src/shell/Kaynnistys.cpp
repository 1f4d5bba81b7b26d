/*
 * Takes the program from its folders to a main window ready for use, and sums up the run as one of
 * three outcomes. Kaynnista works on the shared state `tila`: the paths set first tell where the
 * settings and databases are read, and the windows layer is called between the steps. Failing to
 * make the user's copies, read the settings or read the fertilisers ends the program, while an
 * exception inside the try block leaves the main window open. The databases are opened on another
 * thread meanwhile, and that work is finished before the first of them is read.
 */
#include "shell/Kaynnistys.h"

#include "common/ErrorBoxes.h"
#include "common/Ohjelmatiedot.h"
#include "common/Presenter.h"
#include "fertilisers/LANNOITA.h"
#include "plandb/Lajikkeet.h"
#include "plandb/Suunnitelmalista.h"
#include "platform/db/Error.h"
#include "platform/db/OpenAhead.h"
#include "shell/Asetustiedosto.h"
#include "shell/Nimiluettelot.h"
#include "state/GLOBAL.h"

#include <exception>

namespace shell {

namespace {

// The plan-level arrays hold only their empty element 0 while no plan is open.
void katkaiseSuunnitelmanTaulukot(GLOBAL::State& tila)
{
    tila.LannoiteTaulukko = {LannoiteTietue{}};
    tila.TilanPerustiedot = {LohkoTietue{}};
    tila.ViljaYhteenveto = {ViljaYhteenvetoRivi{}};
    tila.NurmiYhteenveto = {NurmiYhteenvetoRivi{}};
    tila.MuutYhteenveto = {MuutYhteenvetoRivi{}};
    tila.MarjaYhteenveto = {MarjaYhteenvetoRivi{}};
    tila.SuunnitelmaHakemisto = {SuunnitelmaHakemistoAlkio{}};
}

void luoYhteisetKokoelmat(GLOBAL::State& tila)
{
    tila.colLohkonLannat = clsColLanta();
    tila.colKaytetytLannat = clsColKaytetytLannat();
    tila.colLohkonNaytteet = clsColLohkonNaytteet();
    tila.colSuunnitelmienPolut.clear();
}

} // namespace

std::unique_ptr<platform::db::OpenAhead> AvaaLuettavatEtukateen(const Kansiot& kansiot)
{
    // A record of its own is enough, since only the paths are used; they match those Kaynnista
    // sets from the same folders.
    AsetuksetTietue polut;
    AsetaPolut(kansiot, polut);
    return std::make_unique<platform::db::OpenAhead>(
        QList<platform::db::OpenAhead::File>{{polut.PohjaTietokanta, platform::db::Database::Mode::ReadWrite},
                                             {polut.LajikeTietokanta, platform::db::Database::Mode::ReadOnly},
                                             {polut.YhteinenTietokanta, platform::db::Database::Mode::ReadOnly}});
}

KaynnistyksenTulos Kaynnista(const Kansiot& kansiot, KaynnistyksenIkkunat& ikkunat, GLOBAL::State& tila,
                             std::unique_ptr<platform::db::OpenAhead> avattavat)
{
    KaynnistyksenTulos tulos;
    ikkunat.laatoitaTausta();

    AsetaPolut(kansiot, tila.Asetukset);
    QStringList viimeiset;
    // The order matters: the settings are read from the user's copy, which the first call makes
    // when it is missing.
    if (!TeeKayttajanKopiot(tila.Asetukset) || !basTIEDOSTOT::LueAsetustiedosto(tila.Asetukset, viimeiset)) {
        common::show("Ohjelman suoritus loppuu virheeseen.", common::Icon::Stop);
        tulos.tulos = Kaynnistyminen::Lopetettava;
        return tulos;
    }
    TeeSuunnitelmakansio(tila.Asetukset);

    // Tells the common end after the handlers whether the splash is still to be closed, wherever
    // the failure came.
    bool avausikkunaNakyy = false;
    try {
        tila.ViimeisetTiedostot.asetaPolut(viimeiset);

        const QSize naytto = ikkunat.naytonKokoTwipseina();
        const IkkunanPaikka paikka = RajaaIkkunanPaikka(
            {tila.Asetukset.Yla, tila.Asetukset.Vasen, tila.Asetukset.Korkeus, tila.Asetukset.Leveys}, naytto.width(),
            naytto.height());
        ikkunat.sijoitaPaaikkuna(paikka);
        // The corrected place goes back into the settings: a stored width of 0 becomes 9600 there
        // as in the window.
        tila.Asetukset.Yla = paikka.Yla;
        tila.Asetukset.Vasen = paikka.Vasen;
        tila.Asetukset.Korkeus = paikka.Korkeus;
        tila.Asetukset.Leveys = paikka.Leveys;
        tila.Asetukset.Versioteksti = common::versioteksti();

        if (!avattavat)
            avattavat = AvaaLuettavatEtukateen(kansiot);
        ikkunat.naytaOdotusosoitin(true);
        ikkunat.naytaAvausikkuna();
        avausikkunaNakyy = true;

        katkaiseSuunnitelmanTaulukot(tila);
        TaytaNimiluettelot(tila);
        AsetaTaulukot(tila);

        avattavat->finish();
        if (!LANNOITA::LueLannoitteet(tila.Asetukset.PohjaTietokanta, tila.LannoiteTaulukko)) {
            tulos.tulos = Kaynnistyminen::Lopetettava;
            return tulos;
        }

        // A missing variety list has been reported by its reader; the run goes on without varieties.
        basTIEDOSTOT::LueLajikkeet(tila.Asetukset.LajikeTietokanta, tila.LajikeTaulukko);

        ikkunat.lataaViljelylomakkeet();
        luoYhteisetKokoelmat(tila);

        ikkunat.suljeAvausikkuna();
        avausikkunaNakyy = false;

        // A false result only keeps the start window from being shown at first activation; the
        // start still counts as Valmis.
        tulos.pubAvaaLista = basTIEDOSTOT::LueSuunnitelmalista(tila.Asetukset.YhteinenTietokanta, tila.Suunnitelmalista,
                                                               tila.colSuunnitelmienPolut);
        tulos.msAravonHelp = "aravo10.chm";
        tulos.msKartanHelp = "kartta.chm";
        ikkunat.naytaOdotusosoitin(false);
        return tulos;
    } catch (const platform::db::Error& virhe) {
        basTIEDOSTOT::NaytaLevyvirhe(virhe);
    } catch (const std::exception& virhe) {
        // Other exceptions carry no database error number, so they are reported under the general
        // one with their own text.
        basTIEDOSTOT::NaytaLevyvirhe({platform::db::GeneralFailure, QString::fromLocal8Bit(virhe.what())});
    }
    // The main window stays open without the steps that were skipped.
    if (avausikkunaNakyy)
        ikkunat.suljeAvausikkuna();
    // Reached also when the failure came before the wait cursor was put up.
    ikkunat.naytaOdotusosoitin(false);
    tulos.tulos = Kaynnistyminen::Keskeytyi;
    return tulos;
}

} // namespace shell
