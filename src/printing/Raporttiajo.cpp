#include "printing/Raporttiajo.h"

#include "common/Clock.h"
#include "plandb/Lannat.h"
#include "printing/Nakymataulut.h"
#include "state/GLOBAL.h"

namespace printing {

platform::report::Report Raporttiajo(const Raporttipyynto& pyynto)
{
    platform::report::Report raportti;
    if (!pyynto.kaava.isEmpty())
        raportti.formulas << pyynto.kaava;
    raportti.selectionFormula = pyynto.valintakaava;
    raportti.dataFile = pyynto.tietokanta;
    raportti.reportFile = pyynto.raporttitiedosto;
    raportti.destination = pyynto.kohde;
    raportti.windowRect = pyynto.esikatselu.alue;
    raportti.windowTitle = pyynto.esikatselu.otsikko;
    raportti.printDate = common::today();
    raportti.derivedTables = Johdetuttaulut();
    const GLOBAL::State& tila = GLOBAL::state();
    raportti.computedTables = Nakymataulut({tila.Viljakasvit, tila.Esikasvit});
    return raportti;
}

QHash<QString, QString> Johdetuttaulut()
{
    // The unit the amount is given in, as the plan's manure text writes it:
    // cubic metres, or tonnes for a spreading given by weight.
    return {
        {"LANTA", "SELECT lanta.*, CASE WHEN lanta.maaranIlmoitustapa = -1 THEN 't' ELSE 'm3' END AS yksikko FROM (" +
                      plandb::suunnitelmienLannatSql() + ") lanta"}};
}

} // namespace printing
