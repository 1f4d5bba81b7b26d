/*
 * Runs the split and merge commands as rounds of pointing, drawing, asking and replacing. aloita()
 * checks the right to change the map and opens it, aja() hands the rounds to the model's tool
 * loop, and lopeta() closes everything. A round returns true to end the command and false when
 * another may follow. The working database kuva_ belongs to one attempt, while kartta_, avaimet_
 * and the link flag last for the whole command.
 */
#include "maps/Kuviotyokalut.h"

#include "common/Presenter.h"
#include "maps/Jakokuva.h"
#include "maps/KartanPolut.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Kartanpiirto.h"
#include "maps/KarttaMalli.h"
#include "maps/Karttakohteet.h"
#include "maps/Karttatietokanta.h"
#include "maps/Karttavirheet.h"
#include "maps/Kuvionosoitus.h"
#include "maps/Otsikkotietueet.h"
#include "platform/db/Error.h"
#include "platform/mapcad/BitmapHeader.h"
#include "platform/mapcad/MapFormat.h"

#include <QDir>
#include <QFile>

namespace maps {

using namespace basJaaKuvio;

namespace {

constexpr int TyoVari = 6;

} // namespace

std::optional<Kuviokerrokset> LueKuviokerrostenAvaimet(const QString& kartta)
{
    Kuviokerrokset avaimet;
    avaimet.viivat = basKartta::HaeKerroksenAvainTiedostosta(kartta, "VIIVAT");
    avaimet.lohkot = basKartta::HaeKerroksenAvainTiedostosta(kartta, "LOHKOT");
    avaimet.esteet = basKartta::HaeKerroksenAvainTiedostosta(kartta, "ESTEET");
    if (avaimet.viivat.isEmpty() || avaimet.lohkot.isEmpty() || avaimet.esteet.isEmpty())
        return std::nullopt;
    return avaimet;
}

Kuviotyokalut::Kuviotyokalut(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, KartanSuunnitelma* suunnitelma,
                             Ikkuna ikkuna)
    : malli_(malli), ohjain_(ohjain), suunnitelma_(suunnitelma), ikkuna_(std::move(ikkuna))
{
}

Kuviotyokalut::~Kuviotyokalut() = default;

QString Kuviotyokalut::tilapainen()
{
    return QDir(basKartta::TyokarttojenKansio()).filePath("temp");
}

// A map 1000 m wide with a picture of 500 pixels gives 2 * 1000 / 500 = 4 m. A width below 1, as
// when no picture size is found, gives 0 instead of a division by zero.
double Kuviotyokalut::SolmunSade(double kartanLeveys, int kuvanLeveys)
{
    return kuvanLeveys < 1 ? 0 : 2 * kartanLeveys / kuvanLeveys;
}

bool Kuviotyokalut::cmdJaa_Click()
{
    if (malli_.mbToimintoKesken() || !malli_.TarkastaKartasta(Vaatimus::Kaikki) || !aloita())
        return false;
    double korkeus = 0;
    double leveys = 0;
    basKartta::LueKartanMitat(*kartta_, korkeus, leveys);
    const auto kuva = platform::mapcad::bitmapSize(malli_.msTaustakartta());
    sade_ = SolmunSade(leveys, kuva ? kuva->width : 0);
    return aja(&Kuviotyokalut::jakokierros);
}

bool Kuviotyokalut::cmdYhdista_Click()
{
    if (malli_.mbToimintoKesken() || !aloita())
        return false;
    return aja(&Kuviotyokalut::yhdistamiskierros);
}

// Each check that can refuse comes before the slot is opened, so a false return needs no lopeta().
// The window's own keys are used when it supplies a function for them.
bool Kuviotyokalut::aloita()
{
    if (!malli_.SaakoMuuttaa())
        return false;
    const auto avaimet = ikkuna_.HaeKuviokerrostenAvaimet ? ikkuna_.HaeKuviokerrostenAvaimet(malli_.msDBFTiedosto())
                                                          : LueKuviokerrostenAvaimet(malli_.msDBFTiedosto());
    if (!avaimet)
        return false;
    avaimet_ = *avaimet;
    kartta_ = basKartta::AvaaKarttaTietokanta(malli_.msDBFTiedosto());
    if (!kartta_)
        return false;
    ohjain_.openSlot(1, *kartta_);
    liitoksetMuuttuneet_ = false;
    return true;
}

bool Kuviotyokalut::aja(bool (Kuviotyokalut::*kierros)())
{
    KarttaMalli::Tyokalu tyokalu;
    // The split needs the scale it checked; the merge only the map it opened.
    tyokalu.vaatimus = kierros == &Kuviotyokalut::jakokierros ? Vaatimus::Kaikki : Vaatimus::Kartta;
    tyokalu.pidettavat = ikkuna_.pidettavat;
    // A database error inside a round ends the command: it is told, the working database is
    // removed, and true stops the repetition.
    tyokalu.kierros = [this, kierros] {
        try {
            return (this->*kierros)();
        } catch (const platform::db::Error& virhe) {
            basKartta::NaytaKarttavirhe(virhe);
            poistaTilapainen();
            return true;
        }
    };
    tyokalu.toista = [this] { return ikkuna_.toista && ikkuna_.toista(); };
    tyokalu.lopuksi = [this] { lopeta(); };
    if (malli_.AjaTyokalu(tyokalu))
        return true;
    // aloita() has already opened the map in slot 1, so it must be closed here when the loop
    // reports false.
    lopeta();
    return false;
}

// Callers pass kuvio.id itself as id, so kuvio must not be cleared before the lookups. Its fields
// are written only after both lookups succeed.
bool Kuviotyokalut::lueKuvio(const QString& id, const QString& avain, Kuvio& kuvio)
{
    basKartta::Kohteentiedot tiedot;
    if (!basKartta::LueKohteenTiedot(*kartta_, avain, id, tiedot))
        return false;
    const QString kerros = basKartta::HaeKerroksenNimi(*kartta_, avain);
    if (kerros.isEmpty())
        return false;
    kuvio.id = id;
    kuvio.avain = avain;
    kuvio.muoto = KuvionMuoto(tiedot, kerros);
    kuvio.viiva = EtsiPolygViivanpaksuus(*kartta_, id);
    return true;
}

bool Kuviotyokalut::teeTilapainen(int viiva)
{
    // An earlier working database goes first, as the new one takes the same path and slot.
    poistaTilapainen();
    try {
        QDir().mkpath(basKartta::TyokarttojenKansio());
        kuva_ = LuoTilapainenKartta(tilapainen(), viiva, TyoVari);
    } catch (const platform::db::Error&) {
        kuva_.reset();
    }
    if (!kuva_)
        return false;
    ohjain_.openSlot(2, *kuva_);
    return true;
}

bool Kuviotyokalut::piirraSivut(const Sivut& sivut)
{
    if (!kuva_ || !LisaaViivat(*kuva_, sivut))
        return false;
    ohjain_.redraw();
    return true;
}

// Does nothing when no working database is open, so it may be called on any way out. The slot is
// closed before the database, and the database before its two files are deleted.
void Kuviotyokalut::poistaTilapainen()
{
    if (!kuva_)
        return;
    ohjain_.closeSlot(2);
    kuva_.reset();
    QFile::remove(platform::mapcad::dataFile(tilapainen()));
    QFile::remove(platform::mapcad::companionFile(tilapainen()));
    ohjain_.clearSlot(2);
}

void Kuviotyokalut::piirraKartta()
{
    ohjain_.regenerate(1);
    ohjain_.redraw();
}

// The flag is set only when PuraLiitos reports success, and lopeta() saves the plan's keys on the
// strength of it.
void Kuviotyokalut::puraLiitos(const QString& id)
{
    if (!suunnitelma_)
        return;
    Karttaliitokset& liitokset = suunnitelma_->mcolKarttojenLiitokset();
    const QString polku = malli_.msDBFTiedosto() + ".dbf";
    if (liitokset.OnkoKartanLohkoLiitetty(polku, id) && liitokset.PuraLiitos(0, polku, id))
        liitoksetMuuttuneet_ = true;
}

// True comes only from a cancelled or failed pointing and ends the command. A polygon that cannot
// be read, one for which MuunnaKuvioPisteiksi gives less than 3, and a finished attempt all give
// false.
bool Kuviotyokalut::jakokierros()
{
    Kuvio kuvio;
    QString avain;
    if (!basKartta::OsoitaPieninPolygon(*kartta_, ohjain_, avaimet_.lohkot, avaimet_.esteet, kuvio.id, avain, {},
                                        ikkuna_.opaste))
        return true;
    Sivut sivut;
    if (!lueKuvio(kuvio.id, avain, kuvio) || MuunnaKuvioPisteiksi(*kartta_, kuvio.id, sivut, true) < 3)
        return false;
    basKartta::AsetaKursorit(1, ohjain_);
    bool piirretty = false;
    while (jaa(kuvio, sivut, piirretty)) {
        // No: the map again, and a new line for the same polygon.
        piirraKartta();
    }
    poistaTilapainen();
    if (piirretty)
        piirraKartta();
    return false;
}

// One attempt at splitting the polygon; true when the user wants another line.
bool Kuviotyokalut::jaa(const Kuvio& kuvio, const Sivut& sivut, bool& piirretty)
{
    if (!teeTilapainen(kuvio.viiva) || !piirraSivut(sivut))
        return false;
    const auto opaste = [&](const QString& teksti) {
        if (ikkuna_.opaste)
            ikkuna_.opaste(teksti);
    };
    opaste("Tee solmu 1. sivulle, piirrä murtoviiva, tee solmu 2.");
    Kulmat viiva;
    int p = 0;
    int q = 0;
    const bool valmis = PiirraJakoviiva(ohjain_, *kuva_, viiva, p, q, sade_);
    opaste({});
    if (!valmis)
        return false;
    // Set before the parts are formed, so that jakokierros() redraws the map even when forming
    // them fails.
    piirretty = true;
    Kulmat osa1, osa2;
    if (!MuodostaOsalohkot(sivut, viiva, osa1, osa2, p, q))
        return false;
    switch (NaytaJaetutKuviot(ohjain_, *kuva_, osa1, osa2)) {
    case common::Answer::Yes:
        // The old polygon's link goes only when the replacement gave a result; an empty one keeps
        // it.
        if (!KorvaaKuviot(*kartta_, {osa1, osa2}, kuvio.muoto, {kuvio.id}).isEmpty())
            puraLiitos(kuvio.id);
        return false;
    case common::Answer::No:
        poistaTilapainen();
        return true;
    default:
        return false;
    }
}

bool Kuviotyokalut::yhdistamiskierros()
{
    const auto opaste = ikkuna_.opaste;
    Kuvio a;
    QString avain;
    if (!basKartta::OsoitaPieninPolygon(*kartta_, ohjain_, avaimet_.lohkot, avaimet_.esteet, a.id, avain,
                                        "Osoita kartalta 1. kuvio", opaste) ||
        !lueKuvio(a.id, avain, a))
        return true;
    Sivut sivutA;
    // The lambda gives its many exits one common cleanup below. An error thrown out of it skips
    // that cleanup, and the handler in aja() removes the working database instead.
    const bool loppu = [&] {
        if (!teeTilapainen(a.viiva) || MuunnaKuvioPisteiksi(*kartta_, a.id, sivutA, true) < 3 || !piirraSivut(sivutA))
            return true;
        QString b;
        QString avainB;
        // The first polygon's layer is passed for both layers, so a parcel cannot be joined to an
        // obstacle.
        if (!basKartta::OsoitaPieninPolygon(*kartta_, ohjain_, a.avain, a.avain, b, avainB, "Osoita kartalta 2. kuvio",
                                            opaste))
            return true;
        if (b == a.id) {
            common::show("Valitsit uudelleen ensiksi osoittamasi kuvion.", common::Icon::Warning);
            return false;
        }
        Sivut sivutB;
        if (MuunnaKuvioPisteiksi(*kartta_, b, sivutB, true) < 3 || !piirraSivut(sivutB))
            return true;
        Kulmat yhdistetty;
        // Two polygons that cannot be joined end only this round, as Yes and No do; any other
        // answer ends the command.
        if (!YhdistaKuviot(yhdistetty, sivutA, sivutB, true))
            return false;
        switch (NaytaYhdistettyKuvio(ohjain_, *kuva_, yhdistetty)) {
        case common::Answer::Yes:
            if (!KorvaaKuviot(*kartta_, {yhdistetty}, a.muoto, {a.id, b}).isEmpty()) {
                puraLiitos(a.id);
                puraLiitos(b);
            }
            return false;
        case common::Answer::No:
            return false;
        default:
            return true;
        }
    }();
    // Read before the removal, which empties kuva_.
    const bool piirretty = kuva_.has_value();
    poistaTilapainen();
    if (piirretty)
        piirraKartta();
    return loppu;
}

// The working database goes first, then slot 1 and the map in it. The plan's keys are saved here
// once, however many rounds removed links. The flag is cleared afterwards, so a second call
// neither saves again nor finds a map to close.
void Kuviotyokalut::lopeta()
{
    poistaTilapainen();
    if (kartta_) {
        ohjain_.closeSlot(1);
        kartta_.reset();
    }
    if (liitoksetMuuttuneet_ && suunnitelma_ && !suunnitelma_->TallennaKartanAvaimet())
        common::show("Karttojen avaimia ei saatu tallennettua");
    liitoksetMuuttuneet_ = false;
    if (ikkuna_.opaste)
        ikkuna_.opaste({});
    if (ikkuna_.palautaMitat)
        ikkuna_.palautaMitat();
}

} // namespace maps
