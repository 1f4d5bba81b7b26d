/*
 * Carries the manure types of an earlier plan into the new one: they are read into a local array,
 * corrected if the user agrees, emptied of stock and stored under the new path. A reader or writer
 * that answers false still leads to the warning window; an exception returns before it.
 */
#include "plans/Lannansiirto.h"

#include "common/Presenter.h"
#include "plandb/Lannoitteet.h"
#include "plandb/LantalajiTietue.h"
#include "plans/Lahdesuunnitelma.h"
#include "plans/Siirtoikkunat.h"

namespace plans {

namespace {

// Percentages. The question below spells out both figures in its text, so a change here has to be
// made there too.
constexpr qint16 VanhaPHyvaksikaytto = 75;
constexpr qint16 OikeaPHyvaksikaytto = 85;

// Counts and lists first, changes only after a Yes. Named types at 75, 75 and 80 give a count of 2
// and end as 85, 85 and 80; with a count of 0 nothing is asked or changed.
void korjaaPHyvaksikaytto(LantalajiTaulukkoTyyppi& lannat)
{
    QString rivit;
    int maara = 0;
    for (const LantalajiTietue& laji : lannat) {
        if (plandb::onPaikanpitaja(laji) || laji.PnHyvaksikayttoPros != VanhaPHyvaksikaytto)
            continue;
        ++maara;
        rivit += laji.nimi + ", P:n hyväksikäyttö " + QString::number(laji.PnHyvaksikayttoPros) + "%\n";
    }
    if (maara == 0)
        return;
    const auto vastaus = common::ask(
        "Luettelosta löytyi " + QString::number(maara) +
            " lantanimikettä, joissa P:n hyväksikäyttö on 75%. Pitäisi olla 85%. Korjataanko nämä luvut oikeiksi?\n\n" +
            rivit,
        common::Icon::Warning, common::Buttons::YesNo, common::Answer::No);
    if (vastaus != common::Answer::Yes)
        return;
    // The "-" row was only left out of the count: every row at 75 is put right.
    for (LantalajiTietue& laji : lannat)
        if (laji.PnHyvaksikayttoPros == VanhaPHyvaksikaytto)
            laji.PnHyvaksikayttoPros = OikeaPHyvaksikaytto;
}

} // namespace

bool SiirraLannat(const Lahdesuunnitelma& lahde, const QString& uusiPolku, Siirtoikkunat& ikkunat)
{
    bool onnistui = false;
    try {
        LantalajiTaulukkoTyyppi lannat;
        if (lahde.lueLantalajit(lannat)) {
            korjaaPHyvaksikaytto(lannat);
            for (LantalajiTietue& laji : lannat) {
                laji.aloitusvarastoM3 = 0;
                laji.varastoM3 = 0;
                laji.kaytettyM3 = 0;
            }
            onnistui = basTIEDOSTOT::TallennaLantalajit(uusiPolku, lannat);
        }
    } catch (const std::exception&) {
        common::show("Virhe lantaa siirrettäessä.", common::Icon::Warning);
        return false;
    }
    ikkunat.naytaLantavaroitus();
    return onnistui;
}

} // namespace plans
