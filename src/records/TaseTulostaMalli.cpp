/*
 * Prepares the balance printouts: opening fills the year list and resets the choices, and the
 * chosen printout is then turned into a report with its data file and template. Nothing is printed
 * here; the caller gets the report, or nothing when no printout is chosen, a needed year is
 * lacking or the rows cannot be written. Only the yearly printout rewrites the print table first,
 * so it relies on Tulosta having seen to that table.
 */
#include "records/TaseTulostaMalli.h"

#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Taseentuloste.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "records/VuodenTaserivit.h"
#include "state/GLOBAL.h"

void TaseTulostaMalli::Tulosta(const QString& vsAravoTietokanta, const QString& vsPitoisuustietokanta)
{
    polku_ = vsAravoTietokanta;
    pitoisuuspolku_ = vsPitoisuustietokanta;
    valinta = Tuloste::Ei;
    cmbVuosi.clear();
    if (!basTaselaskenta::OnkoTulostetauluOlemassa(polku_) && !basTaselaskenta::LuoTaseenTulostetaulu(polku_))
        common::show("Virheen takia kaikkia tulosteita ei voida muodostaa.", common::Icon::Information);
    vuodet_.clear();
    QList<qint16> vuodet;
    basTaselaskenta::LueTasetaulunVuodet(polku_, vuodet);
    for (qint16 vuosi : vuodet)
        vuodet_ << QString::number(vuosi);
    // This last item is not a number, so TulostaTaseraportti treats it as no single year.
    vuodet_ << KaikkiVuodet;
}

std::optional<platform::report::Report> TaseTulostaMalli::TulostaTaseraportti(bool esikatselu)
{
    const QString vuosi = PERUS::OnkoNumeerinen(cmbVuosi.trimmed()) ? cmbVuosi.trimmed() : QString();
    platform::report::Report raportti;
    QString tiedosto;
    switch (valinta) {
    case Tuloste::Ei:
        return std::nullopt;
    case Tuloste::Tasekirjaukset:
        raportti.dataFile = polku_;
        // With 2010 chosen the filter reads {tbTaseet.fd_iVuosi}=2010; without a year it is left
        // out and the report is not limited to one.
        if (!vuosi.isEmpty())
            raportti.selectionFormula = "{tbTaseet.fd_iVuosi}=" + vuosi;
        tiedosto = Kirjaukset;
        break;
    case Tuloste::Pitoisuudet:
        raportti.dataFile = pitoisuuspolku_;
        tiedosto = Pitoisuudet;
        break;
    // Uses the same template as the case above but reads the plan in place of the content
    // database.
    case Tuloste::OmatAnalyysit:
        raportti.dataFile = polku_;
        tiedosto = Pitoisuudet;
        break;
    case Tuloste::VuodenTaseet:
        if (vuosi.isEmpty()) {
            common::show("Valitse pudotuslistasta yksittäinen tulostettava vuosi.", common::Icon::Information);
            return std::nullopt;
        }
        // The rows have to be in the table before the report is returned, since the report's data
        // file is the plan they are written to.
        if (!MuodostaVuodenTaseet(qint16(vuosi.toInt())))
            return std::nullopt;
        raportti.dataFile = polku_;
        raportti.formulas << "otsikko=\"PELTOTASE " + vuosi + "\"";
        tiedosto = Vuotuinen;
        break;
    }
    raportti.reportFile = GLOBAL::state().Asetukset.Ohjelmakansio + "raportitA10/" + tiedosto;
    raportti.destination = esikatselu ? platform::report::Report::Window : platform::report::Report::Printer;
    if (esikatselu)
        raportti.windowTitle = TulosteenOtsikko;
    return raportti;
}

bool TaseTulostaMalli::MuodostaVuodenTaseet(qint16 vuosi)
{
    // The command reports a failure of its own steps, the reading too, in its own box.
    const QString konteksti = "Muodosta taseet";
    QList<clsTaseTulosalkio> tapahtumat;
    if (!basTaselaskenta::LueTasetiedot(polku_, vuosi, tapahtumat, konteksti))
        return false;
    return basTaselaskenta::KirjoitaTaseenTuloste(polku_, records::MuodostaVuodenTaserivit(tapahtumat), 9, 2,
                                                  konteksti);
}
