/*
 * Runs the drawing and correcting of map figures from the window's command buttons. A click checks
 * the map, turns the chosen figure into a layer name and hands malli_ a tool made of callbacks.
 * Each pass of the tool goes through kierros, which calls the drawing or corner-moving routine and
 * returns whether the user cancelled. The window is reached only through the functions in
 * ohjaimet_, and those called here are tested first, as they may be unset.
 */
#include "maps/Kuviokomento.h"

#include "common/Presenter.h"
#include "maps/Kartanpiirto.h"
#include "maps/Kulmansiirto.h"
#include "platform/mapcad/MapFormat.h"

#include <QFileInfo>

namespace maps {

namespace {

// An unset function counts as a box that is not ticked.
bool kysy(const std::function<bool()>& ruutu)
{
    return ruutu && ruutu();
}

} // namespace

const QStringList& Kuviokomento::Pidettavat()
{
    static const QStringList pidettavat{
        "picOpastekehys", "cmdPiirrosSeis", "cmdOhje",     "lblOpaste",          "picKehys",          "picAlaosa",
        "tabToiminnot",   "lblMitta(2)",    "lblMitta(3)", "chkToistaLohkot",    "mnuNakyma",         "mnuNakyma0(0)",
        "mnuNakyma0(2)",  "mnuNakyma0(3)",  "mnuOhje",     "mnuOhjeenAiheet(1)", "mnuOhjeenAiheet(3)"};
    return pidettavat;
}

// Any other number, -1 included, gives an empty name, at which the click stops.
QString Kuviokomento::Kerros(int optPiirra)
{
    switch (optPiirra) {
    case 0:
        return "LOHKOT";
    case 1:
        return "ESTEET";
    case 2:
        return "VIIVAT";
    default:
        return {};
    }
}

Kuviokomento::Kuviokomento(KarttaMalli& malli, platform::mapcad::MapControl& kartta, Ohjaimet ohjaimet)
    : malli_(malli), kartta_(kartta), ohjaimet_(std::move(ohjaimet))
{
}

void Kuviokomento::cmdKuvio_Click(int indeksi)
{
    if (!malli_.TarkastaKartasta(Vaatimus::Kaikki) || !malli_.SaakoMuuttaa())
        return;
    const int valinta = ohjaimet_.optPiirra ? ohjaimet_.optPiirra() : -1;
    const QString kerros = Kerros(valinta);
    if (kerros.isEmpty())
        return;
    // Told before the layers shown are changed or the tool is started, so the window stays as it
    // was.
    if (indeksi == 1 && kerros == "VIIVAT") {
        common::show(ViivojaEiKorjata, common::Icon::Information);
        return;
    }
    malli_.NaytaPiirrettavaKerros(valinta, kysy(ohjaimet_.chkNaytaVainYksi));

    // A copy: the tick read on the next line holds for this click and leaves ohjaimet_.naytto as
    // it was.
    basKartta::Piirtonaytto naytto = ohjaimet_.naytto;
    naytto.nayta = kysy(ohjaimet_.chkEsitaPiirrettaessa);
    KarttaMalli::Tyokalu tyokalu;
    tyokalu.vaatimus = Vaatimus::Kaikki;
    tyokalu.pidettavat = Pidettavat();
    // Captures locals of this function by reference, so it may run only until AjaTyokalu below
    // returns.
    tyokalu.kierros = [&] {
        if (naytto.nayta && ohjaimet_.mittojenTausta)
            ohjaimet_.mittojenTausta(true);
        return kierros(indeksi, kerros, naytto);
    };
    // Reads the box each time it is asked, so a tick changed between passes counts.
    tyokalu.toista = [this] { return kysy(ohjaimet_.chkToistaLohkot); };
    tyokalu.lopuksi = [this] {
        if (ohjaimet_.naytto.ala)
            ohjaimet_.naytto.ala("Ala:");
        if (ohjaimet_.naytto.keha)
            ohjaimet_.naytto.keha("Kehä:");
        if (ohjaimet_.mittojenTausta)
            ohjaimet_.mittojenTausta(false);
    };
    malli_.AjaTyokalu(tyokalu);
}

bool Kuviokomento::kierros(int indeksi, const QString& kerros, const basKartta::Piirtonaytto& naytto)
{
    if (naytto.ala)
        naytto.ala({});
    if (naytto.keha)
        naytto.keha({});
    const QString& polku = malli_.msDBFTiedosto();
    bool keskeytetty = false;
    if (indeksi == 1) {
        // SiirraKulmaa reports a cancel as -1 here; after any other value the layers are
        // refreshed.
        int peruttu = 0;
        basKartta::SiirraKulmaa(polku, kerros, kartta_, peruttu, naytto.nayta ? -1 : 0, naytto.keha, naytto.ala,
                                naytto.opaste);
        keskeytetty = peruttu == -1;
        if (!keskeytetty)
            malli_.PaivitaKerrokset();
    } else if (kerros == "VIIVAT") {
        basKartta::PiirraViiva(polku, kerros, kartta_, keskeytetty, naytto);
    } else if (basKartta::PiirraKuvio(polku, kerros, kartta_, keskeytetty, naytto).isEmpty() &&
               QFileInfo::exists(platform::mapcad::dataFile(polku))) {
        // The map alone: the rubber lines go. A map gone meanwhile was told already.
        basKartta::PiirraKartta(kartta_, polku, 1);
    }
    return keskeytetty;
}

} // namespace maps
