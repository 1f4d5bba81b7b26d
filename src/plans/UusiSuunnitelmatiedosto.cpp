/*
 * Builds a new plan file under a temporary name and moves it to the chosen name when the plan is
 * finished. One of the two copy methods comes first, the other steps then work on tyopolku(), and
 * pida() ends the work. The state is held by tyo_, set while the temporary file exists, and
 * pidetty_, set once the plan is kept.
 */
#include "plans/UusiSuunnitelmatiedosto.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "plans/Tiedostovalinta.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/PendingFile.h"

#include <QFileInfo>

namespace plans {

// A name of spaces only counts as empty: "  " gives "Korjaa nimi", " Mäkelä " gives "Mäkelä".
QString UudenSuunnitelmanListanimi(const QString& tilanNimi)
{
    const QString nimi = tilanNimi.trimmed();
    return nimi.isEmpty() ? QStringLiteral("Korjaa nimi") : nimi;
}

UusiSuunnitelmatiedosto::UusiSuunnitelmatiedosto(QString polku) : polku_(std::move(polku))
{
}

// Defined here because the header only forward-declares PendingFile, and unique_ptr needs the full
// type to delete it.
UusiSuunnitelmatiedosto::~UusiSuunnitelmatiedosto()
{
    poista();
}

QString UusiSuunnitelmatiedosto::tyopolku() const
{
    return tyo_ ? tyo_->path() : QString();
}

// Harmless to repeat, and after pida() it does nothing because tyo_ is already empty.
void UusiSuunnitelmatiedosto::poista()
{
    tyo_.reset();
}

bool UusiSuunnitelmatiedosto::aloita()
{
    // The name is checked before anything in the folder is touched, and leftovers are cleared
    // before this plan's own temporary file exists.
    if (basTIEDOSTOT::OnkoNimiKaytossa(polku_))
        return false;
    platform::db::removeAbandonedFiles(QFileInfo(polku_).absolutePath());
    tyo_ = std::make_unique<platform::db::PendingFile>(polku_);
    return true;
}

bool UusiSuunnitelmatiedosto::pida()
{
    // A second call after success is true again, while a call before any copy is false without a
    // message.
    if (pidetty_)
        return true;
    if (!tyo_)
        return false;
    try {
        if (!tyo_->moveToTarget(false)) {
            // Removed before the message, so no temporary file remains while the box is open.
            poista();
            basTIEDOSTOT::OnkoNimiKaytossa(polku_); // taken meanwhile: tells the user so
            return false;
        }
    } catch (const platform::db::Error& virhe) {
        poista();
        return kerroVirhe("Uusi suunnitelma", virhe);
    }
    tyo_.reset();
    pidetty_ = true;
    return true;
}

bool UusiSuunnitelmatiedosto::KopioiPohjatietokanta(const QString& ohjelmakansio)
{
    // The folder and the file name are joined as they are, so the folder must end in "/".
    const QString pohja = ohjelmakansio.trimmed() + PohjanNimi;
    if (!QFileInfo(pohja).isFile()) {
        common::show(QString("Tiedosto ") + PohjanNimi + " puuttuu levyltä. Uutta lohkotiedostoa ei voida luoda.");
        return false;
    }
    try {
        if (!aloita())
            return false;
        platform::db::copyDatabase(pohja, *tyo_);
        // The finished copy is tested, not the template. The throw lands in the handler below,
        // which removes the copy and tells the user.
        if (!Tiedostovalinta::OnkoSuunnitelma(tyo_->path()))
            throw platform::db::Error(platform::db::NotADatabase,
                                      QString("Tiedosto '%1' ei ole suunnitelmapohja.").arg(pohja));
    } catch (const platform::db::Error& virhe) {
        poista();
        // The context can be empty: LevynVika makes the same test as kerroVirhe, so the disk-error
        // box is the one shown.
        if (LevynVika(virhe))
            return kerroVirhe({}, virhe);
        PERUS::NaytaVirheilmoitus("Kopioi uusi tietokanta", virhe.description(), virhe.number());
        common::show("Tiedostoa ei pystytä muodostamaan. Levyasema voi olla täysi, kansio voi olla "
                     "kirjoitussuojattu tai tiedoston nimi on väärä.");
        return false;
    }
    return true;
}

bool UusiSuunnitelmatiedosto::KopioiVanhaSuunnitelma(const QString& vanhaPolku)
{
    try {
        if (!aloita())
            return false;
        // A copy through the engine is consistent even while the old plan is being written.
        platform::db::copyDatabase(vanhaPolku, *tyo_);
    } catch (const platform::db::Error& virhe) {
        poista();
        return kerroVirhe("Uusi suunnitelma", virhe);
    }
    return true;
}

bool UusiSuunnitelmatiedosto::LevynVika(const platform::db::Error& virhe) const
{
    return basTIEDOSTOT::LevynVianTiedosto(virhe, polku_).has_value();
}

bool UusiSuunnitelmatiedosto::kerroVirhe(const QString& konteksti, const platform::db::Error& virhe) const
{
    // The chosen path is handed over, as the user does not know the temporary name.
    if (const auto tiedosto = basTIEDOSTOT::LevynVianTiedosto(virhe, polku_))
        return basTIEDOSTOT::NaytaLevyvirhe(virhe, *tiedosto);
    return PERUS::NaytaVirheilmoitus(konteksti, virhe.description(), virhe.number());
}

} // namespace plans
