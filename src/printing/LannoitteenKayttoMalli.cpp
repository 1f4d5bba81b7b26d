/*
 * Reads a plan's fertiliser use, turns it into the window's lines, and maps a clicked line back to
 * parcel keys through the number each line carries.
 */
#include "printing/LannoitteenKayttoMalli.h"

#include "plandb/Frame.h"

namespace printing {

bool LannoitteenKayttoMalli::MuodostaLista(const QString& polku, const LannoiteTaulukkoTyyppi& luettelo)
{
    QList<clsLannoitteenKaytto> luettu;
    if (!basTIEDOSTOT::LueLannoitteidenKaytto(polku, luettu))
        return false;
    kaytto_ = std::move(luettu);
    rivit_.clear();
    return plandb::ohjelmavirheella("Muodosta lannoitelista", [&] {
        rivit_ = Kayttolistanrivit(RyhmitteleLannoittain(kaytto_), luettelo);
        return true;
    });
}

LannoitteenKayttoMalli::Valinta LannoitteenKayttoMalli::Klikkaus(int rivi) const
{
    if (rivi < 0 || rivi >= rivit_.size())
        return {};
    const qint32 numero = rivit_[rivi].numero;
    if (numero > 0)
        return {Valinta::Tapa::Lohkon, {numero}};
    if (numero != Lannoiterivi)
        return {};
    Valinta valinta{Valinta::Tapa::Lannoitteen, {}};
    // The parcels follow their fertiliser's line directly and the empty line's 0 ends the run:
    // with the numbers -1, 12, 15, 0 a click on the first line gives 12 and 15.
    for (int i = rivi + 1; i < rivit_.size() && rivit_[i].numero > 0; ++i)
        valinta.avaimet << rivit_[i].numero;
    return valinta;
}

} // namespace printing
