#pragma once

#include "platform/transfer/HttpGet.h"

#include <QObject>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>

// The state and steps of the download window "Hae lannoitteet Internetistä":
// the catalogue database and its description are fetched from the download
// folder while the window stays responsive. The body goes to a temporary file
// of its own; only a complete file that reads whole as a catalogue (every row,
// at least one fertiliser and no more than the card keeps) replaces the
// download folder's "suunA100.mdb", so a failed, aborted or unreadable
// download leaves the previous one as it was and no partial file behind.
class LannoitteetNetistaMalli : public QObject {
    Q_OBJECT
public:
    static inline const QString EiYhteytta =
        "Palvelimeen ei saada yhteyttä tai tiedostoa ei ole palvelimella. Tarkista Internet-yhteys.";
    static inline const QString Vajaa = "Tiedoston siirto epäonnistui (tiedosto ei siirtynyt kokonaisena).";
    static inline const QString Epaonnistui = "Tiedoston siirto epäonnistui.";
    // A file that came whole but is no catalogue the card can take, with what is wrong with it.
    static QString EiLuettelo(const QString& vika)
    {
        return "Ladattu tiedosto ei kelpaa lannoiteluetteloksi: " + vika + ".";
    }
    static inline const QString VirheenKonteksti = "Lannoitetiedosto web'stä";

    // The progress bar runs 1 … Enimmaisarvo and round again while a request runs.
    static constexpr int Enimmaisarvo = 30;
    static constexpr int Kappale = 1024;

    // `lataushakemisto` is the download folder's address (empty when none is
    // set); the result is stored in `tempKansio` (ending in "/").
    LannoitteetNetistaMalli(QString lataushakemisto, QString tempKansio, QObject* parent = nullptr);
    // The same with the address asked at each "Hae", so that one the user has
    // just written into the settings counts at once.
    LannoitteetNetistaMalli(std::function<QString()> lataushakemisto, QString tempKansio, QObject* parent = nullptr);
    ~LannoitteetNetistaMalli() override;

    // "Hae": starts the download of the catalogue.
    void Hae();
    // "Keskeytä": ends the transfer; nothing is kept.
    void Keskeyta();
    // "Hylkää": the same, and the window goes.
    void Hylkaa();
    // A tick of the 100 ms timer.
    void Ajastin();

    bool kaynnissa() const { return kaynnissa_; }
    int arvo() const { return arvo_; }
    // The downloaded database's path, empty until a download has succeeded.
    const QString& tulos() const { return tulos_; }
    const QString& seliteteksti() const { return seliteteksti_; }
    // Bytes of the catalogue received by the running download.
    qint64 saatu() const { return saatu_; }
    // Where an accepted download is kept.
    QString kohde() const;
    // The description file's text: UTF-8, or Latin-1 when it is not valid UTF-8.
    static QString selitteenTeksti(const QByteArray& tavut);

signals:
    // The controls' state changed.
    void muuttui();
    // The window is done: hide it.
    void valmis();

private:
    enum class Vaihe { Ei, Tietokanta, Selite };

    void otsakkeet();
    void kirjoita();
    void paattyi();
    void tietokantaSaatu();
    void seliteSaatu();
    void lopeta();
    void hylkaaTiedosto();
    // What keeps the downloaded file from being taken as the catalogue; empty when nothing does.
    QString luettelonVika(const QString& polku) const;
    void tiedostovirhe();

    std::function<QString()> osoite_;
    QString lataushakemisto_;
    QString tempKansio_;
    platform::transfer::HttpGet haku_;
    Vaihe vaihe_ = Vaihe::Ei;
    std::unique_ptr<QTemporaryFile> tiedosto_;
    qint64 pituus_ = -1;
    qint64 saatu_ = 0;
    QByteArray selite_;
    QString tulos_;
    QString seliteteksti_;
    bool kaynnissa_ = false;
    int arvo_ = 0;
};
