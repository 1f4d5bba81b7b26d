#include "printing/Raporttiajo.h"

#include "common/Clock.h"
#include "plandb/Lannat.h"
#include "printing/Nakymataulut.h"
#include "printing/Rivilajit.h"
#include "printing/Tulosteet.h"
#include "printing/Varastotaulut.h"
#include "state/GLOBAL.h"

#include <QFileInfo>

namespace printing {

namespace {

// The rows a printout has prepared into the plan head their groups as its
// preparation tells; a printout of another report file prepares none.
platform::report::RowMarks rivilajit(const QString& raporttitiedosto)
{
    const QString nimi = QFileInfo(raporttitiedosto).fileName();
    for (const Tuloste& t : Tulosteet()) {
        if (nimi == QString::fromUtf8(t.tiedosto))
            return Rivilajit(t.valmistelu);
    }
    return {};
}

} // namespace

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
    raportti.computedTables.insert(
        Varastotaulut(tila.LannoiteTaulukko, tila.LantalajiTaulukko, tila.colKaytetytLannat));
    raportti.rowMarks = rivilajit(pyynto.raporttitiedosto);
    return raportti;
}

QHash<QString, QString> Johdetuttaulut()
{
    // The unit the amount is given in, as the plan's manure text writes it:
    // cubic metres, or tonnes for a spreading given by weight; the amount with
    // its unit; and the amount again under its unit alone, so that a printout
    // sums cubic metres and tonnes apart and never adds one to the other.
    const QString tonneina = "lanta.maaranIlmoitustapa = -1";
    return {{"LANTA", "SELECT lanta.*, CASE WHEN " + tonneina + " THEN 't' ELSE 'm3' END AS yksikko, " +
                          "lanta.maara || CASE WHEN " + tonneina + " THEN ' t' ELSE ' m3' END AS maaraYksikolla, " +
                          "CASE WHEN " + tonneina + " THEN NULL ELSE lanta.maara END AS maaraM3, " + "CASE WHEN " +
                          tonneina + " THEN lanta.maara END AS maaraT FROM (" + plandb::suunnitelmienLannatSql() +
                          ") lanta"}};
}

} // namespace printing
