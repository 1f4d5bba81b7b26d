/*
 * Collects landlord names for a list and looks up a parcel's landlord from another plan. In the
 * lookup, Lue fills rivit_, Aloita sets the parcel and returns its matching rows, and Hyvaksy
 * checks the selected row and stores the answer. The rows stay between lookups, while Aloita
 * clears the answer each time.
 */
#include "printing/Vuokranantajat.h"

#include "common/Presenter.h"
#include "common/Syottosaanto.h"
#include "plandb/Yhteenveto.h"
#include "printing/Lomake102bKentat.h"

#include <algorithm>

namespace printing {

namespace {

const QString ValitseListasta = "Valitse vuokranantaja listasta.";

} // namespace

// Returns the new name's index, or -1 when nothing was added because the name is empty or already
// listed. The comparison is exact, so case and spaces count.
int Vuokranantajalista::Varastoi(const QString& teksti)
{
    if (teksti.isEmpty() || nimet_.contains(teksti))
        return -1;
    nimet_ << teksti;
    return int(nimet_.size()) - 1;
}

std::optional<QString> Vuokranantajalista::Palauta(int valittu) const
{
    if (nimet_.isEmpty())
        return std::nullopt;
    // A single name needs no selection, so valittu is ignored.
    if (nimet_.size() == 1)
        return nimet_.first();
    if (valittu < 0 || valittu >= nimet_.size()) {
        common::show(ValitseListasta, common::Icon::Information);
        return std::nullopt;
    }
    return nimet_[valittu];
}

QList<int> Vuokranantajahaku::Aloita(const QString& peruslohko)
{
    vastaus_.clear();
    hyvaksytty_ = false;
    peruslohko_ = peruslohko;
    QList<int> osuvat;
    // Nothing has been read yet, so this returns without the message about a missing landlord.
    if (rivit_.isEmpty())
        return osuvat;
    for (int i = 0; i < rivit_.size(); ++i) {
        if (rivit_[i].peruslohko == peruslohko)
            osuvat << i;
    }
    if (osuvat.isEmpty())
        common::show("Listassa ei ole vuokranantajaa peruslohkolle " + peruslohko, common::Icon::Information);
    return osuvat;
}

bool Vuokranantajahaku::Lue(const QString& polku)
{
    QStringList peruslohkot;
    QStringList vuokranantajat;
    if (!basTIEDOSTOT::LueVuokranantajat(polku, peruslohkot, vuokranantajat))
        return false;
    if (peruslohkot.isEmpty()) {
        common::show("Avaamasi suunnitelman 102b-lomakkeella ei ollut vuokranantajia.", common::Icon::Information);
        return false;
    }
    // The old rows are dropped only after a successful read, so a failed or empty plan leaves them
    // usable. The two lists are paired by index.
    rivit_.clear();
    for (int i = 0; i < peruslohkot.size(); ++i)
        rivit_.append({peruslohkot[i], vuokranantajat[i]});
    return true;
}

// Each refusal returns before the answer is stored, so vastaus_ and hyvaksytty_ change only on
// full acceptance.
bool Vuokranantajahaku::Hyvaksy(const QList<int>& valitut)
{
    if (rivit_.isEmpty()) {
        common::show("Hae ensin vuokranantajat edellisestä suunnitelmasta.", common::Icon::Information);
        return false;
    }
    // Of several selected lines the first in the list is taken.
    const int ensimmainen = valitut.isEmpty() ? -1 : *std::min_element(valitut.begin(), valitut.end());
    if (ensimmainen < 0 || ensimmainen >= rivit_.size()) {
        common::show(ValitseListasta, common::Icon::Information);
        return false;
    }
    const Vuokranantajarivi& rivi = rivit_[ensimmainen];
    // An earlier plan may hold a longer landlord than the form's field takes:
    // it is told, never cut.
    if (common::ilmoitaVika("vuokranantaja", rivi.vuokranantaja.trimmed(),
                            common::teksti(lomake102b::VuokranantajanPituus())))
        return false;
    // A row of another parcel is allowed, but only after a yes; the preset answer is no.
    if (rivi.peruslohko.trimmed() != peruslohko_ &&
        common::ask("Valitsemasi peruslohkon tunnus on eri kuin 102b-lomakkeella olevan peruslohkon tunnus " +
                        peruslohko_ + ". Valitsetko vuokranantajan silti?",
                    common::Icon::Question, common::Buttons::YesNo, common::Answer::No) != common::Answer::Yes)
        return false;
    vastaus_ = rivi.vuokranantaja.trimmed();
    hyvaksytty_ = true;
    return true;
}

} // namespace printing
