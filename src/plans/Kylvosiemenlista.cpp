#include "plans/Kylvosiemenlista.h"

#include "common/ErrorBoxes.h"
#include "common/Polut.h"
#include "common/Presenter.h"
#include "plandb/Lajikkeet.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QFileInfo>

namespace plans {

namespace {

using platform::db::Database;

// A file of the list's name is taken only when it opens as a variety database:
// anything else under that name would leave the user without varieties.
bool onSiemenlista(const QString& polku)
{
    bool on = false;
    try {
        const auto tietokanta = Database::open(polku, Database::Mode::ReadOnly);
        on = tietokanta.hasTable("tbLajikkeet") && tietokanta.hasTable("tbOmatSuositukset");
    } catch (const std::exception&) {
        on = false;
    }
    Database::closeIdle(polku);
    return on;
}

} // namespace

QString EiSiemenlista(const QString& polku)
{
    return "Tiedosto " + polku + " ei ole kylvösiemenlista. Siementietoja ei kopioitu.";
}

bool KysyJaKopioiKylvosiemenlista(const QString& vanhaPolku, const QString& lajiketiedosto,
                                  LajikeTaulukkoTyyppi& lajikkeet)
{
    if (common::ask(KopioidaankoSiemenlista, common::Icon::Question, common::Buttons::YesNoDefaultNo,
                    common::Answer::No) != common::Answer::Yes)
        return false;
    const QString lahde = PERUS::PolunKansio(vanhaPolku) + basTIEDOSTOT::LajiketiedostonNimi;
    if (!QFileInfo(lahde).isFile())
        return false;
    if (!onSiemenlista(lahde)) {
        common::show(EiSiemenlista(lahde), common::Icon::Warning);
        return false;
    }
    try {
        // The copy is built beside the user's list and takes its place only whole.
        Database::closeIdle(lajiketiedosto);
        platform::db::copyDatabase(lahde, lajiketiedosto);
    } catch (const platform::db::Error& virhe) {
        return PERUS::NaytaVirheilmoitus("Uusi suunnitelma", virhe.description(), virhe.number());
    }
    basTIEDOSTOT::LueLajikkeet(lajiketiedosto, lajikkeet);
    return true;
}

} // namespace plans
