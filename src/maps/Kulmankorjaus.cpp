/*
 * Runs the moving of corners as a tool of the model, on the parcel or obstacle layer chosen on the
 * tab. The checks and the choice of layer are made once, and then each pass calls
 * basKartta::SiirraKulmaa and refreshes the layers. The measure labels are emptied at the start of
 * a pass and get their bare captions back when the tool ends.
 */
#include "maps/Kulmankorjaus.h"

#include "common/Presenter.h"
#include "maps/Kulmansiirto.h"

namespace maps {

Kulmankorjaus::Kulmankorjaus(KarttaMalli& malli, platform::mapcad::MapControl& ohjain, Ikkuna ikkuna)
    : malli_(malli), ohjain_(ohjain), ikkuna_(std::move(ikkuna))
{
}

const QStringList& Kulmankorjaus::Pidettavat()
{
    static const QStringList pidettavat{
        "picOpastekehys", "cmdPiirrosSeis", "cmdOhje",     "lblOpaste",          "picKehys",          "picAlaosa",
        "tabToiminnot",   "lblMitta(2)",    "lblMitta(3)", "chkToistaLohkot",    "mnuNakyma",         "mnuNakyma0(0)",
        "mnuNakyma0(2)",  "mnuNakyma0(3)",  "mnuOhje",     "mnuOhjeenAiheet(1)", "mnuOhjeenAiheet(3)"};
    return pidettavat;
}

void Kulmankorjaus::cmdKuvio_Korjaa()
{
    if (!malli_.TarkastaKartasta(Vaatimus::Kaikki))
        return;
    const int valittu = ikkuna_.lohkot.valittu();
    // The selection is used as an index into the list of layers, so both ends are checked before
    // it is read.
    if (valittu < 0 || valittu >= int(PiirrettavatKerrokset().size()))
        return;
    const QString kerros = PiirrettavatKerrokset().at(valittu);
    if (kerros == "VIIVAT") {
        common::show("Viivoja ei voida korjata. Piirrä tarvittaessa uudelleen", common::Icon::Information);
        return;
    }
    if (ikkuna_.NaytaPiirrettavaKerros)
        ikkuna_.NaytaPiirrettavaKerros();
    const Lohkovalilehti& lohkot = ikkuna_.lohkot;
    // Read once, so every pass of this run shows or hides the measures alike.
    const bool esita = lohkot.esita();
    const QString polku = malli_.msDBFTiedosto();

    KarttaMalli::Tyokalu tyokalu;
    tyokalu.pidettavat = Pidettavat();
    if (lohkot.korostaMitat)
        lohkot.korostaMitat(esita);
    // The functions capture locals by reference and must not be called after this method has
    // returned.
    tyokalu.kierros = [&] {
        lohkot.mitat({}, {});
        int peruttu = 0;
        // -1 is the value SiirraKulmaa tests for before it writes the measures into the labels.
        basKartta::SiirraKulmaa(polku, kerros, ohjain_, peruttu, esita ? -1 : 0, lohkot.keha, lohkot.ala,
                                lohkot.lblOpaste);
        // SiirraKulmaa gives -1 only while no corner has been moved, so there is nothing to
        // refresh.
        if (peruttu == -1)
            return true;
        malli_.PaivitaKerrokset();
        return false;
    };
    tyokalu.toista = [&] { return lohkot.toista(); };
    tyokalu.lopuksi = [&] {
        lohkot.mitat("Kehä:", "Ala:");
        if (lohkot.korostaMitat)
            lohkot.korostaMitat(false);
    };
    malli_.AjaTyokalu(tyokalu);
}

} // namespace maps
