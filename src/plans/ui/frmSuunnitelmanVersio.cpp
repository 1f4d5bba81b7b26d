/*
 * Makes a new version of a plan: a copy of its file under a new file name, with a list name the
 * user gives. TeeVersio does the work in a fixed order: it gets the file name, shows the window,
 * copies the file, registers the copy in the plan list and has the list read again. The window
 * itself only collects the list name, with two buttons that help to form it, and refuses a blank
 * one.
 */
#include "plans/ui/frmSuunnitelmanVersio.h"

#include "common/Clock.h"
#include "common/ErrorBoxes.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "plandb/Suunnitelmalista.h"
#include "plans/Versiot.h"
#include "state/GLOBAL.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSuunnitelmanVersio::frmSuunnitelmanVersio(QWidget* parent)
    : QDialog(parent), lblEntinenTiedostonimi(new QLabel), lblEntinenListanNimi(new QLabel),
      lblUusiTiedostonimi(new QLabel), txtUusiListanimi(new QLineEdit), cmdEhdota(new QPushButton("Ehdota")),
      cmdTanaan(new QPushButton("+pvm")), cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setProperty("ohjeTunnus", 8050);
    setWindowTitle("Tee versio");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    txtUusiListanimi->setMaxLength(plans::VersionNimenPituus);
    common::ui::rajoitaKirjoitus(txtUusiListanimi, plans::VersionNimenPituus);
    // Selectable text lets the user copy the paths and the old name from the labels.
    for (QLabel* arvo : {lblEntinenTiedostonimi, lblEntinenListanNimi, lblUusiTiedostonimi})
        arvo->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* Frame2 = new QGroupBox("Suunnitelma josta versio tehdään");
    auto* entinen = new QVBoxLayout(Frame2);
    entinen->addWidget(new QLabel("Entisen suunnitelman tiedostonimi on:"));
    entinen->addWidget(lblEntinenTiedostonimi);
    entinen->addWidget(new QLabel("Entisen suunnitelman nimi suunnitelmalistassa:"));
    entinen->addWidget(lblEntinenListanNimi);

    auto* Frame1 = new QGroupBox("Uusi versio");
    auto* uusi = new QGridLayout(Frame1);
    uusi->addWidget(new QLabel("Uuden version tiedostonimi on:"), 0, 0, 1, 3);
    uusi->addWidget(lblUusiTiedostonimi, 1, 0, 1, 3);
    uusi->addWidget(new QLabel("Uuden version nimi listassa :"), 2, 0, 1, 3);
    uusi->addWidget(txtUusiListanimi, 3, 0);
    uusi->addWidget(cmdEhdota, 3, 1);
    uusi->addWidget(cmdTanaan, 3, 2);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(Frame2);
    asettelu->addWidget(Frame1);
    asettelu->addLayout(painikkeet);

    // A name the box cannot take is told and leaves the box as it was: the box would cut it.
    const auto tayta = [this](const QString& nimi) {
        if (const auto otettu = plans::versionNimiRuutuun(nimi))
            txtUusiListanimi->setText(*otettu);
    };
    // tayta is local to the constructor, so the lambdas take a copy of it; a reference would be
    // dead by the time a button is clicked.
    connect(cmdEhdota, &QPushButton::clicked, this, [this, tayta] {
        // The suggestion is built from the label texts, so TeeVersio must fill the labels before
        // the window is shown. It replaces what the box holds.
        tayta(plans::ehdotaVersionNimi(lblEntinenListanNimi->text(), lblUusiTiedostonimi->text()));
    });
    // This one builds on the present text of the box, the user's own typing included.
    connect(cmdTanaan, &QPushButton::clicked, this,
            [this, tayta] { tayta(plans::lisaaPaivamaara(txtUusiListanimi->text(), common::today())); });
    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmSuunnitelmanVersio::hyvaksy);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, 8050); });
}

void frmSuunnitelmanVersio::hyvaksy()
{
    // Trimming is for the test only: a name of three spaces is refused, while other names are kept
    // as typed, outer spaces included.
    if (txtUusiListanimi->text().trimmed().isEmpty()) {
        common::show("Anna suunnitelmaversiolle nimi.");
        return;
    }
    accept();
}

// An empty `paivitaLista` is allowed and skips the refresh; calling an empty std::function would
// throw.
void frmSuunnitelmanVersio::TeeVersio(const QString& entinenPolku, const QString& entinenListanimi,
                                      const std::function<void()>& paivitaLista, QWidget* parent)
{
    frmSuunnitelmanVersio lomake(parent);
    lomake.lblEntinenTiedostonimi->setText(entinenPolku);
    lomake.lblEntinenListanNimi->setText(entinenListanimi);
    QString versionPolku;
    // The file name is settled before the window opens, because the window shows it and the
    // suggestion uses it. If none can be formed, the user gets the message and the window is not
    // shown.
    if (!PERUS::LuoVersionTiedostonimi(entinenPolku, versionPolku)) {
        common::show("Tiedostoa ei voida muodostaa, kaikki kirjaimet A..Z ovat jo käytössä.");
        return;
    }
    lomake.lblUusiTiedostonimi->setText(versionPolku);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    // Both the copy and the registration come after this point, so cancelling skips them and the
    // list is not read again.
    if (lomake.exec() != QDialog::Accepted)
        return;
    // Copying goes first, so a failed copy ends here and the list gets no line for it.
    if (!plans::KopioiVersioksi(entinenPolku, versionPolku))
        return;
    // exec() has only hidden the window; it lives until the end of this method, so its text box
    // can still be read.
    basTIEDOSTOT::LisaaSuunnitelmalistaan(GLOBAL::state().Asetukset.YhteinenTietokanta, lomake.txtUusiListanimi->text(),
                                          versionPolku);
    // The list is read again whether or not the registration succeeded: it has told its failure.
    if (paivitaLista)
        paivitaLista();
}
