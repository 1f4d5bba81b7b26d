/*
 * Runs the download window around a model that does the transfer. The buttons call the model, a
 * timer ticks it ten times a second, and its change signal brings the controls up to date through
 * paivita; its finished signal closes the window. HaeLannoitetiedostoNetista makes a temporary
 * folder, shows the window modally and returns the model's result. The folder is held outside the
 * window, so the downloaded file can still be read after the window is gone.
 */
#include "fertilisers/ui/frmLannoitteetNetista.h"

#include "common/ErrorBoxes.h"
#include "common/Polut.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "fertilisers/Lannoitepalvelin.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

frmLannoitteetNetista::frmLannoitteetNetista(std::function<QString()> lataushakemisto, const QString& tempKansio,
                                             QWidget* parent)
    : QDialog(parent), cmdHae(new QPushButton("Hae")), cmdKeskeyta(new QPushButton("Keskeytä")),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")),
      lblHaetaan(new QLabel("Haetaan lannoitetiedostoa....")), cntProgressBar(new QProgressBar),
      cntTimer(new QTimer(this)), malli_(std::move(lataushakemisto), tempKansio)
{
    setWindowTitle("Hae lannoitteet Internetistä");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    cntProgressBar->setRange(0, LannoitteetNetistaMalli::Enimmaisarvo);
    cntProgressBar->setValue(0);
    cntProgressBar->setTextVisible(false);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdHae, cmdKeskeyta, cmdSulje, cmdOhje}) {
        p->setAutoDefault(false);
        painikkeet->addWidget(p);
    }
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblHaetaan);
    asettelu->addWidget(cntProgressBar);
    asettelu->addLayout(painikkeet);

    connect(cmdHae, &QPushButton::clicked, this, [this] { malli_.Hae(); });
    connect(cmdKeskeyta, &QPushButton::clicked, this, [this] { malli_.Keskeyta(); });
    connect(cmdSulje, &QPushButton::clicked, this, [this] { malli_.Hylkaa(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(&malli_, &LannoitteetNetistaMalli::muuttui, this, &frmLannoitteetNetista::paivita);
    connect(&malli_, &LannoitteetNetistaMalli::valmis, this, [this] { QDialog::done(QDialog::Accepted); });
    // The timer runs from construction on, also while no transfer is under way, so the model's
    // Ajastin is called in the idle state too.
    cntTimer->setInterval(100);
    connect(cntTimer, &QTimer::timeout, this, [this] { malli_.Ajastin(); });
    cntTimer->start();
    // Sets the first state by hand, as no change signal has come yet: with no transfer running,
    // "Hae" is enabled, "Keskeytä" disabled and the label hidden.
    paivita();
}

namespace {

// The folder of the last download. Every user of the computer shares the
// temporary folder: a fixed name there could be another user's file.
std::unique_ptr<QTemporaryDir>& latauskansio()
{
    // Destroying a QTemporaryDir deletes the folder with its contents, so whoever resets or
    // replaces this pointer removes the download. At a normal program exit the static's
    // destruction does the same.
    static std::unique_ptr<QTemporaryDir> kansio;
    return kansio;
}

} // namespace

// Paths returned by HaeLannoitetiedostoNetista are invalid after this. Calling it with no
// download, or twice, does nothing.
void frmLannoitteetNetista::PoistaLataus()
{
    latauskansio().reset();
}

QString frmLannoitteetNetista::HaeLannoitetiedostoNetista(QString& rsSeliteteksti, QWidget* parent)
{
    // The address as the settings hold it when "Hae" is pressed: one written
    // there after a refusal counts without opening the window again.
    const auto osoite = [] { return Lannoitepalvelin::LataushakemistonOsoite(GLOBAL::state().Asetukset.Asetuskansio); };
    auto& kansio = latauskansio();
    // Replacing the pointer deletes the previous download, so an earlier returned path ends here
    // even if this download is then cancelled. Qt turns the X's into random characters.
    kansio = std::make_unique<QTemporaryDir>(PERUS::HaeTempKansio() + "aravo-lataus-XXXXXX");
    if (!kansio->isValid()) {
        // The error text belongs to the folder object, so it is read before the reset. On this
        // path the description is left as the caller passed it.
        PERUS::NaytaVirheilmoitus(LannoitteetNetistaMalli::VirheenKonteksti, kansio->errorString(), 75,
                                  PERUS::HaeTempKansio());
        kansio.reset();
        return {};
    }
    frmLannoitteetNetista ikkuna(osoite, kansio->path() + "/", parent);
    common::ui::sovitaTarpeeseen(ikkuna);
    common::ui::KeskitaLomake(ikkuna);
    ikkuna.exec();
    rsSeliteteksti = ikkuna.malli_.seliteteksti();
    return ikkuna.malli_.tulos();
}

void frmLannoitteetNetista::paivita()
{
    const bool kaynnissa = malli_.kaynnissa();
    cmdHae->setEnabled(!kaynnissa);
    cmdKeskeyta->setEnabled(kaynnissa);
    lblHaetaan->setVisible(kaynnissa);
    cntProgressBar->setValue(malli_.arvo());
    // paivita runs many times during one transfer. The busy cursor is created at the first of them
    // and dropped at the first one after the transfer has ended.
    if (kaynnissa && !odota_)
        odota_.emplace();
    else if (!kaynnissa)
        odota_.reset();
}

// Escape comes this way too.
void frmLannoitteetNetista::reject()
{
    // The close box leaves as "Hylkää" does: the transfer ends and nothing is kept.
    malli_.Hylkaa();
    QDialog::reject();
}
