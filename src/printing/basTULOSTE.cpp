/*
 * Turns a plan's planned fertiliser use into report rows: the use is read from the plan, grouped
 * by fertiliser, and saved to the same plan only when each step before has succeeded.
 */
#include "printing/basTULOSTE.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "printing/Lannoitteidenkaytto.h"

namespace basTULOSTE {

bool TeeLannoitteetLevityskerroittain(const QString& polku, const LannoiteTaulukkoTyyppi& luettelo)
{
    QList<clsLannoitteenKaytto> kaytto;
    if (!basTIEDOSTOT::LueLannoitteidenKaytto(polku, kaytto))
        return false;
    // A list of one row still counts as empty below, so the test is for more than one.
    QList<Tulosterivi5> rivit = UudetTulosterivit5();
    if (!plandb::ohjelmavirheella("Lue lannoitteet levityskerroittain", [&] {
            rivit << printing::Levityskertarivit(printing::RyhmitteleLannoittain(kaytto), luettelo);
            return true;
        }))
        return false;
    // Without planned fertilisers the report would come out empty.
    if (rivit.size() <= 1) {
        common::show("Suunnitelmassa ei ole tulostettavia rivejä.", common::Icon::Warning);
        return false;
    }
    return basTIEDOSTOT::TallennaYhteenveto5(polku, rivit);
}

} // namespace basTULOSTE
