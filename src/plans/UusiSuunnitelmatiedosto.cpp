#include "plans/UusiSuunnitelmatiedosto.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "plans/Tiedostovalinta.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

#include <QFile>
#include <QFileInfo>

namespace plans {

QString UudenSuunnitelmanListanimi(const QString& tilanNimi)
{
    const QString nimi = tilanNimi.trimmed();
    return nimi.isEmpty() ? QStringLiteral("Korjaa nimi") : nimi;
}

UusiSuunnitelmatiedosto::UusiSuunnitelmatiedosto(QString polku) : polku_(std::move(polku))
{
}

UusiSuunnitelmatiedosto::~UusiSuunnitelmatiedosto()
{
    poista();
}

void UusiSuunnitelmatiedosto::poista()
{
    if (!tehty_ || pidetty_)
        return;
    platform::db::Database::closeIdle(polku_);
    QFile::remove(polku_);
    QFile::remove(polku_ + "-journal");
    tehty_ = false;
}

bool UusiSuunnitelmatiedosto::varaaNimi()
{
    QFile varaus(polku_);
    if (!varaus.open(QIODevice::NewOnly)) {
        if (QFileInfo::exists(polku_) || QFileInfo(polku_).isSymLink()) {
            basTIEDOSTOT::OnkoNimiKaytossa(polku_); // taken meanwhile: tells the user so
            return false;
        }
        throw platform::db::Error(platform::db::CannotOpen,
                                  QString("Tiedostoa '%1' ei voi luoda: %2").arg(polku_, varaus.errorString()));
    }
    tehty_ = true;
    return true;
}

bool UusiSuunnitelmatiedosto::KopioiPohjatietokanta(const QString& ohjelmakansio)
{
    const QString pohja = ohjelmakansio.trimmed() + PohjanNimi;
    if (!QFileInfo(pohja).isFile()) {
        common::show(QString("Tiedosto ") + PohjanNimi + " puuttuu levyltä. Uutta lohkotiedostoa ei voida luoda.");
        return false;
    }
    if (basTIEDOSTOT::OnkoNimiKaytossa(polku_))
        return false;
    try {
        if (!varaaNimi())
            return false;
        platform::db::copyDatabase(pohja, polku_);
        if (!Tiedostovalinta::OnkoSuunnitelma(polku_))
            throw platform::db::Error(platform::db::NotADatabase,
                                      QString("Tiedosto '%1' ei ole suunnitelmapohja.").arg(pohja));
    } catch (const platform::db::Error& virhe) {
        poista();
        PERUS::NaytaVirheilmoitus("Kopioi uusi tietokanta", virhe.description(), virhe.number());
        common::show("Tiedostoa ei pystytä muodostostamaan. Levyasema voi olla täysi, kansio voi olla "
                     "kirjoitussuojattu tai tiedoston nimi on väärä.");
        return false;
    }
    return true;
}

bool UusiSuunnitelmatiedosto::KopioiVanhaSuunnitelma(const QString& vanhaPolku)
{
    if (basTIEDOSTOT::OnkoNimiKaytossa(polku_))
        return false;
    try {
        if (!varaaNimi())
            return false;
        // A copy through the engine is consistent even while the old plan is being written.
        platform::db::copyDatabase(vanhaPolku, polku_);
    } catch (const platform::db::Error& virhe) {
        poista();
        return PERUS::NaytaVirheilmoitus("Uusi suunnitelma", virhe.description(), virhe.number());
    }
    return true;
}

} // namespace plans
