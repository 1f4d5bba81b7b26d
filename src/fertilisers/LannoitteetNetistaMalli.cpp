/*
 * Fetches the fertiliser catalogue and then its description, one after the other through a single
 * HTTP object whose signals drive the steps. The stage in vaihe_ tells the shared handlers which
 * request they serve: catalogue bytes go to a temporary file, description bytes to memory. The
 * catalogue's length and content are checked before the description is requested, and it moves to
 * its final path only once that second request has ended, with or without a usable text. Success,
 * failure and abort alike pass through lopeta(), which makes the object idle again.
 */
#include "fertilisers/LannoitteetNetistaMalli.h"

#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/TextEncoding.h"
#include "common/Tiedostot.h"
#include "fertilisers/LannoitekorttiMalli.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "plandb/Lannoitteet.h"
#include "platform/db/Database.h"
#include "state/GLOBAL.h"

#include <QFile>

namespace {

using platform::db::Database;

} // namespace

QString LannoitteetNetistaMalli::selitteenTeksti(const QByteArray& tavut)
{
    // The server may keep the text in either encoding.
    return common::utf8OrLatin1(tavut);
}

LannoitteetNetistaMalli::LannoitteetNetistaMalli(QString lataushakemisto, QString tempKansio, QObject* parent)
    : LannoitteetNetistaMalli([osoite = std::move(lataushakemisto)] { return osoite; }, std::move(tempKansio), parent)
{
}

LannoitteetNetistaMalli::LannoitteetNetistaMalli(std::function<QString()> lataushakemisto, QString tempKansio,
                                                 QObject* parent)
    : QObject(parent), osoite_(std::move(lataushakemisto)), tempKansio_(std::move(tempKansio))
{
    connect(&haku_, &platform::transfer::HttpGet::headersReceived, this, &LannoitteetNetistaMalli::otsakkeet);
    connect(&haku_, &platform::transfer::HttpGet::bodyArrived, this, &LannoitteetNetistaMalli::kirjoita);
    connect(&haku_, &platform::transfer::HttpGet::finished, this, &LannoitteetNetistaMalli::paattyi);
}

LannoitteetNetistaMalli::~LannoitteetNetistaMalli() = default;

QString LannoitteetNetistaMalli::kohde() const
{
    return tempKansio_ + Lannoitepalvelin::Pohjatietokanta;
}

void LannoitteetNetistaMalli::Hae()
{
    if (kaynnissa_)
        return;
    tulos_.clear();
    seliteteksti_.clear();
    kaynnissa_ = true;
    emit muuttui();
    // Kept for the whole download, so that the description comes from the same folder even if the
    // setting changes meanwhile.
    lataushakemisto_ = osoite_();
    if (lataushakemisto_.isEmpty()) {
        // Without an address there is no server to reach: the user is told where to set one.
        common::show(Lannoitepalvelin::EiPalvelinta(GLOBAL::state().Asetukset.Asetuskansio), common::Icon::Warning);
        lopeta();
        return;
    }
    vaihe_ = Vaihe::Tietokanta;
    pituus_ = -1;
    saatu_ = 0;
    haku_.start(QUrl(lataushakemisto_ + Lannoitepalvelin::Tietokantatiedosto()));
}

void LannoitteetNetistaMalli::otsakkeet()
{
    const auto pituus = haku_.contentLength();
    pituus_ = pituus.value_or(-1);
    // Without a declared length no file is created; kirjoita() then stores nothing and paattyi()
    // reports a failed connection.
    if (vaihe_ != Vaihe::Tietokanta || !pituus)
        return;
    tiedosto_ = std::make_unique<QTemporaryFile>(tempKansio_ + "lannoitteet-XXXXXX.part");
    if (!tiedosto_->open())
        tiedostovirhe();
}

void LannoitteetNetistaMalli::kirjoita()
{
    if (vaihe_ == Vaihe::Selite) {
        selite_ += haku_.read(haku_.available());
        return;
    }
    if (vaihe_ != Vaihe::Tietokanta || !tiedosto_)
        return;
    while (haku_.available() > 0) {
        const QByteArray kappale = haku_.read(Kappale);
        // Only fully written pieces count in saatu_: 2500 waiting bytes go out as 1024, 1024 and
        // 452.
        if (tiedosto_->write(kappale) != kappale.size()) {
            tiedostovirhe();
            return;
        }
        saatu_ += kappale.size();
    }
}

void LannoitteetNetistaMalli::paattyi()
{
    // Takes what is still buffered before the lengths are compared. If this write fails,
    // tiedostovirhe() has already set the stage to Ei, and the stage check below ends the method.
    kirjoita();
    if (vaihe_ == Vaihe::Selite) {
        seliteSaatu();
        return;
    }
    if (vaihe_ != Vaihe::Tietokanta)
        return;
    if (pituus_ < 0 || !tiedosto_) {
        common::show(EiYhteytta, common::Icon::Warning);
        lopeta();
        return;
    }
    // Buffered bytes may meet a full disk only here, so this must succeed before the file is
    // judged.
    if (!tiedosto_->flush()) {
        tiedostovirhe();
        return;
    }
    if (saatu_ != pituus_) {
        common::show(saatu_ < pituus_ ? Vajaa : Epaonnistui, common::Icon::Warning);
        hylkaaTiedosto();
        lopeta();
        return;
    }
    // Closing does not delete a QTemporaryFile; its destruction does, so the check can open it by
    // name.
    tiedosto_->close();
    if (const QString vika = luettelonVika(tiedosto_->fileName()); !vika.isEmpty()) {
        common::show(EiLuettelo(vika), common::Icon::Warning);
        hylkaaTiedosto();
        lopeta();
        return;
    }
    tietokantaSaatu();
}

QString LannoitteetNetistaMalli::luettelonVika(const QString& polku) const
{
    // Read whole before it replaces anything: a file of the right layout whose
    // rows the card cannot read would otherwise take the previous download's place.
    const QString vika = basTIEDOSTOT::LannoiteluettelonVika(polku, LannoitekorttiMalli::Enimmaismaara);
    Database::closeIdle(polku);
    return vika;
}

void LannoitteetNetistaMalli::tietokantaSaatu()
{
    vaihe_ = Vaihe::Selite;
    // Forgets the catalogue's length, so that a description whose headers never come cannot be
    // measured against it.
    pituus_ = -1;
    selite_.clear();
    haku_.start(QUrl(lataushakemisto_ + Lannoitepalvelin::Selitetiedosto));
}

void LannoitteetNetistaMalli::seliteSaatu()
{
    // A description that did not come whole is no description; the catalogue stands without one.
    const bool kokonainen = pituus_ >= 0 && selite_.size() == pituus_ && haku_.errorString().isEmpty();
    seliteteksti_ = kokonainen ? selitteenTeksti(selite_) : QString();

    const QString polku = kohde();
    Database::closeIdle(polku);
    // QFile's rename does not overwrite, so the earlier catalogue must go first; write permission
    // is set because Windows refuses to delete a read-only file.
    if (QFile::exists(polku)) {
        QFile::setPermissions(polku, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(polku);
    }
    if (!tiedosto_->rename(polku)) {
        tiedostovirhe();
        return;
    }
    // Must come before the reset, or destroying the object would delete the catalogue just stored.
    tiedosto_->setAutoRemove(false);
    tiedosto_.reset();
    tulos_ = polku;
    lopeta();
    emit valmis();
}

void LannoitteetNetistaMalli::tiedostovirhe()
{
    // The error text and number are read first, because hylkaaTiedosto() destroys the object that
    // holds them.
    const QString kuvaus = tiedosto_ ? tiedosto_->errorString() : QString();
    const qint32 numero =
        tiedosto_ ? common::tiedostovirheenNumero(tiedosto_->error(), tiedosto_->fileName()) : qint32(75);
    haku_.abort();
    hylkaaTiedosto();
    tulos_.clear();
    seliteteksti_.clear();
    lopeta();
    PERUS::NaytaVirheilmoitus(VirheenKonteksti, kuvaus, numero);
}

void LannoitteetNetistaMalli::hylkaaTiedosto()
{
    // A temporary file removes itself.
    tiedosto_.reset();
}

void LannoitteetNetistaMalli::lopeta()
{
    vaihe_ = Vaihe::Ei;
    kaynnissa_ = false;
    emit muuttui();
}

void LannoitteetNetistaMalli::Keskeyta()
{
    haku_.abort();
    hylkaaTiedosto();
    // This also forgets the path of an earlier success, while the file at kohde() stays.
    tulos_.clear();
    seliteteksti_.clear();
    lopeta();
}

void LannoitteetNetistaMalli::Hylkaa()
{
    Keskeyta();
    // tulos() is empty by now, which distinguishes this valmis from the one after a success.
    emit valmis();
}

void LannoitteetNetistaMalli::Ajastin()
{
    // Steps 29 to 30, then 30 to 1; 0 appears only when idle.
    if (kaynnissa_)
        arvo_ = (arvo_ >= Enimmaisarvo ? 0 : arvo_) + 1;
    else
        arvo_ = 0;
    emit muuttui();
}
