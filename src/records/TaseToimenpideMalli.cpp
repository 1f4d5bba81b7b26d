/*
 * Builds a plan for one action year from the balance entries of the two years before it, shows it
 * as a list, and hands one row's N and P corrections back to a crop form. Opening stores the path
 * and sees to the print table; a year must then be accepted into vuosi_ before the entries can be
 * read. Rows and keys are filled side by side, and choosing a row splits its key into the transfer
 * fields. Printing builds its rows anew, writes them to the print table and returns a report for
 * the caller to run.
 */
#include "records/TaseToimenpideMalli.h"

#include "common/NumberRules.h"
#include "common/NumberText.h"
#include "common/Presenter.h"
#include "plandb/Taseentuloste.h"
#include "plandb/Tasetaulut.h"
#include "plandb/Tasetiedot.h"
#include "state/GLOBAL.h"

namespace {

using records::toimenpide::Tila;

bool kysyToimenpiteesta(const QString& teksti, common::Answer vastaamatta)
{
    return common::ask(teksti, common::Icon::Question, common::Buttons::YesNoDefaultNo, vastaamatta) ==
           common::Answer::Yes;
}

// Base ids are stored without blanks; one typed on a plan may have them.
QString ilmanValeja(const QString& tunnus)
{
    return PERUS::PoistaValilyonnit(tunnus);
}

} // namespace

void TaseToimenpideMalli::luoTulostetaulu() const
{
    if (!basTaselaskenta::OnkoTulostetauluOlemassa(polku_) && !basTaselaskenta::LuoTaseenTulostetaulu(polku_))
        common::inform("Virheen takia kaikkia tulosteita ei voida muodostaa.");
}

void TaseToimenpideMalli::TeeToimenpidesuunnitelma(const QString& vsTaseidenTallennustiedosto)
{
    polku_ = vsTaseidenTallennustiedosto;
    vuosi_.clear();
    peruslohko_.clear();
    suunnitelmasta_ = false;
    siirretty_ = false;
    tyhjennaLista();
    luoTulostetaulu();
}

// Opens the list on a given parcel and year. An unusual year brings a notice but does not stop the
// build; a year that is not numeric does.
void TaseToimenpideMalli::avaaSuunnitelmasta(const QString& vsTaseidenTallennustiedosto,
                                             const QString& vsPeruslohkonTunnus,
                                             const QString& vsToimenpidesuunnitelmanVuosi)
{
    polku_ = vsTaseidenTallennustiedosto;
    peruslohko_ = vsPeruslohkonTunnus;
    siirretty_ = false;
    suunnitelmasta_ = true;
    tyhjennaLista();
    // The year stands in the combo's text; that is not a choice of the user.
    cmbToimenpideVuosi = vsToimenpidesuunnitelmanVuosi;
    luoTulostetaulu();
    const QString& vuosi = vsToimenpidesuunnitelmanVuosi;
    if (vuosi != "2009" && vuosi != "2011" && vuosi != "2013")
        common::inform(
            "Ristiriita suunnitteluvuodessa ja peltotaseessa. Vuosi, jolle suunnitelmaa tehdään, on " + vuosi +
            ". Tasetarkastelu tehdään normaalisti -09, -11 tai -13. Jos suunnitteluvuosi on väärä, niin korjaa "
            "se 'Perustiedot' -valikosta.\r\n\r\nSinulla voi olla myös erilainen vuosijaksotus.  Silloin tämä "
            "ilmoitus on turha.");
    // A year that is no number builds nothing: the user picks one from the list.
    if (!PERUS::OnkoNumeerinen(vuosi.trimmed()))
        return;
    vuosi_ = QString::number(common::CInt(PERUS::Desimaaliluvuksi(vuosi.trimmed())));
    // vuosi_ has to be set before this call, which reads it. After a failure it is cleared again,
    // so that printing is refused until a year has been built.
    if (!MuodostaTasetarkastelu(Tila::Lista)) {
        tyhjennaLista();
        vuosi_.clear();
        return;
    }
    if (rivit_.isEmpty())
        return;
    const QString haettava = ilmanValeja(peruslohko_);
    // Searching from the end picks the parcel's last row that has a key. Rows with an empty key
    // are passed over.
    for (int i = int(avaimet_.size()) - 1; i >= 0; --i) {
        if (avaimet_[i].isEmpty())
            continue;
        // The id is the key's first tab-separated field. Blanks are removed on both sides, so an
        // id typed as 12 3 still finds 123.
        if (ilmanValeja(records::toimenpide::PeruslohkonTunnus(avaimet_[i].section(u'\t', 0, 0))) == haettava) {
            NaytaSiirtoarvot(i);
            return;
        }
    }
    common::inform("Peruslohkoa " + peruslohko_ + " ei löydy listasta.");
}

void TaseToimenpideMalli::valitseVuosi(const QString& teksti)
{
    cmbToimenpideVuosi = teksti;
    int vuosi = 0;
    // The check returns a message for a bad year and fills vuosi for a good one. On a message the
    // earlier list and vuosi_ stay, and only the combo's text has changed.
    const QString virhe = records::toimenpide::TarkistaToimenpidevuosi(teksti, vuosi);
    if (!virhe.isEmpty()) {
        common::inform(virhe);
        return;
    }
    vuosi_ = QString::number(vuosi);
    tyhjennaLista();
    if (!MuodostaTasetarkastelu(Tila::Lista)) {
        tyhjennaLista();
        vuosi_.clear();
    }
}

bool TaseToimenpideMalli::HaeTarkasteluvuosienTaseet(int vuosi, QList<clsTaseTulosalkio>& vuosi1,
                                                     QList<clsTaseTulosalkio>& vuosi2)
{
    QList<qint16> vuodet;
    if (!basTaselaskenta::LueTasetaulunVuodet(polku_, vuodet)) {
        common::inform("Tasetietoja ei ole luettavissa.");
        return false;
    }
    // An action year needs entries from both years before it: 2011 needs 2009 and 2010. One
    // missing year is enough to stop.
    if (!vuodet.contains(qint16(vuosi - 2)) || !vuodet.contains(qint16(vuosi - 1))) {
        common::inform(QString::number(vuosi) + " toimenpidesuunnitelmaa varten tarvitaan tasekirjaukset vuosilta " +
                       QString::number(vuosi - 2) + " ja " + QString::number(vuosi - 1) +
                       ", mutta niitä ei ole tehty. Laske vuosien taseet tässä ikkunassa ja kirjaa ne painikkeella "
                       "\"Lisää ->\".");
        return false;
    }
    if (!basTaselaskenta::LueTasetiedot(polku_, qint16(vuosi - 2), vuosi1)) {
        common::inform("Tasetietojen taulua ei voitu avata.");
        return false;
    }
    return basTaselaskenta::LueTasetiedot(polku_, qint16(vuosi - 1), vuosi2);
}

// Reads both years from the plan on each call. Tila::Lista replaces the headings, rows and keys
// together and drops the selection; otherwise only tulosterivit_ is filled, so printing leaves the
// window's list and selection alone.
bool TaseToimenpideMalli::MuodostaTasetarkastelu(Tila tila)
{
    const int vuosi = vuosi_.toInt();
    QList<clsTaseTulosalkio> vuosi1;
    QList<clsTaseTulosalkio> vuosi2;
    if (!HaeTarkasteluvuosienTaseet(vuosi, vuosi1, vuosi2))
        return false;
    auto tarkastelu = records::toimenpide::MuodostaTasetarkastelu(tila, vuosi, vuosi1, vuosi2);
    if (tila == Tila::Lista) {
        otsikot_ = std::move(tarkastelu.otsikot);
        rivit_ = std::move(tarkastelu.rivit);
        avaimet_ = std::move(tarkastelu.avaimet);
        valittuRivi_ = -1;
        ++listanVersio_;
    } else {
        tulosterivit_ = std::move(tarkastelu.tulosterivit);
    }
    return true;
}

void TaseToimenpideMalli::tyhjennaLista()
{
    otsikot_.clear();
    rivit_.clear();
    avaimet_.clear();
    valittuRivi_ = -1;
    ++listanVersio_;
}

void TaseToimenpideMalli::NaytaSiirtoarvot(int rivi)
{
    valittuRivi_ = rivi;
    if (avaimet_.size() != rivit_.size() || avaimet_.isEmpty()) {
        txtSiirraN.clear();
        txtSiirraP.clear();
        return;
    }
    // A row outside the list gives no fields and an empty key gives one, so both fall short of
    // three and clear the panel.
    const QStringList osat = rivi >= 0 && rivi < avaimet_.size() ? avaimet_[rivi].split(u'\t') : QStringList();
    if (osat.size() < 3) {
        // The blank line after a block has no key.
        lblPeruslohko.clear();
        txtSiirraN.clear();
        txtSiirraP.clear();
        return;
    }
    // A key holds id, N and P with tabs between them: id A1 with -10 and -2 puts A1 in the label
    // and the two figures in the amount fields.
    lblPeruslohko = osat[0];
    txtSiirraN = osat[1];
    txtSiirraP = osat[2];
}

bool TaseToimenpideMalli::siirraSuunnitelmaan()
{
    if (lblPeruslohko.isEmpty() &&
        !kysyToimenpiteesta("Listasta ei ole valittu lohkoa, onko oikein?", common::Answer::No))
        return false;
    // One usable amount is enough; the transfer stops only when both are blank or not numeric.
    const bool onN = PERUS::OnkoNumeerinen(txtSiirraN.trimmed()) && !txtSiirraN.trimmed().isEmpty();
    const bool onP = PERUS::OnkoNumeerinen(txtSiirraP.trimmed()) && !txtSiirraP.trimmed().isEmpty();
    if (!onN && !onP) {
        common::inform("Typen tai fosforin määrä puuttuu.");
        return false;
    }
    // Zero passes and a positive amount does not: -15 with 0 is accepted, 5 with -2 is refused.
    if (PERUS::Desimaaliluvuksi(txtSiirraN) > 0 || PERUS::Desimaaliluvuksi(txtSiirraP) > 0) {
        common::inform("Typen ja fosforin määrä on oltava miinus- merkkinen luku (siis aina vähennys).");
        return false;
    }
    if (!lblPeruslohko.isEmpty() &&
        ilmanValeja(records::toimenpide::PeruslohkonTunnus(lblPeruslohko)) != ilmanValeja(peruslohko_) &&
        !kysyToimenpiteesta("Valitsemasi peruslohkon tunnus on eri kuin suunnitelman peruslohkon tunnus (" +
                                peruslohko_ + "). Onko oikein?",
                            common::Answer::No))
        return false;
    // Reached only after the checks above. Both opening methods set the flag back to false, so an
    // earlier transfer does not carry over.
    siirretty_ = true;
    return true;
}

std::optional<TaseToimenpideMalli::Korjaus> TaseToimenpideMalli::siirto() const
{
    if (!siirretty_)
        return std::nullopt;
    // The amounts are read from the fields at this call, not kept at acceptance, so a later change
    // to the fields changes the result.
    return Korjaus{PERUS::Desimaaliluvuksi(txtSiirraN), PERUS::Desimaaliluvuksi(txtSiirraP)};
}

std::optional<platform::report::Report> TaseToimenpideMalli::TulostaToimenpidesuunnitelma(bool esikatselu)
{
    if (vuosi_.isEmpty()) {
        common::inform("Muodosta ensin haluamasi vuoden tasetarkastelu.");
        return std::nullopt;
    }
    if (!MuodostaTasetarkastelu(Tila::Tuloste))
        return std::nullopt;
    QList<QStringList> rivit;
    rivit.reserve(tulosterivit_.size());
    for (const QString& rivi : std::as_const(tulosterivit_))
        rivit << rivi.split(u'\t');
    // The print table must be written before the report is returned, because the report takes its
    // data from the same file.
    if (!basTaselaskenta::KirjoitaTaseenTuloste(polku_, rivit, 9, "Muodosta toimenpiteiden tulostetaulu"))
        return std::nullopt;
    platform::report::Report raportti;
    // The columns are headed by the years, as the window's list is.
    const int vuosi = vuosi_.toInt();
    // For 2011 these formulas give 2011, 2009 and 2010, each inside quotation marks so that the
    // report reads it as text.
    raportti.formulas << "toimenpidevuosi=\"" + vuosi_ + "\""
                      << "vuosi1=\"" + QString::number(vuosi - 2) + "\""
                      << "vuosi2=\"" + QString::number(vuosi - 1) + "\"";
    raportti.dataFile = polku_;
    raportti.reportFile = GLOBAL::state().Asetukset.Ohjelmakansio + "raportitA10/" + RaportinNimi;
    raportti.destination = esikatselu ? platform::report::Report::Window : platform::report::Report::Printer;
    if (esikatselu)
        raportti.windowTitle = TulosteenOtsikko;
    return raportti;
}
