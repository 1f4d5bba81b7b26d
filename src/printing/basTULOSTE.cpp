#include "printing/basTULOSTE.h"

#include "common/Presenter.h"
#include "plandb/Frame.h"
#include "plandb/Suunnitelmanlukijat.h"
#include "printing/Lannoitteidenkaytto.h"

namespace basTULOSTE {

QList<Tulosterivi4> UudetTulosterivit4()
{
    return {Tulosterivi4{}};
}

void LisaaTulosterivi(QList<Tulosterivi4>& rivit, const QString& sarake1, const QString& sarake2,
                      const QString& sarake3, const QString& sarake4)
{
    rivit << Tulosterivi4{sarake1, sarake2, sarake3, sarake4};
}

QList<Tulosterivi5> UudetTulosterivit5()
{
    return {Tulosterivi5{}};
}

void LisaaTulosterivi5(QList<Tulosterivi5>& rivit, const QString& sarake1, const QString& sarake2,
                       const QString& sarake3, const QString& sarake4, const QString& sarake5)
{
    rivit << Tulosterivi5{sarake1, sarake2, sarake3, sarake4, sarake5};
}

bool TeeLannoitteetLevityskerroittain(const QString& polku, const LannoiteTaulukkoTyyppi& luettelo)
{
    QList<clsLannoitteenKaytto> kaytto;
    if (!basTIEDOSTOT::LueLannoitteidenKaytto(polku, kaytto))
        return false;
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
