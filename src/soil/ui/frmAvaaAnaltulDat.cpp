/*
 * Lets the user browse drives and folders to a laboratory result file and returns its full path.
 * The static entry point sets the starting folder, runs the dialog modally and reads the path
 * after it closes. Drive changes and folder activations both end in one method that stores the
 * folder and refills the lists, so the stored folder and the lists stay in step. Opening checks
 * the file's name and existence before the dialog is accepted.
 */
#include "soil/ui/frmAvaaAnaltulDat.h"

#include "common/Kansiorivit.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kansiolista.h"
#include "common/ui/Kuvat.h"
#include "soil/Laboratoriotiedosto.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

frmAvaaAnaltulDat::frmAvaaAnaltulDat(QWidget* parent)
    : QDialog(parent), Asema(new QComboBox), Kansio(new QTreeWidget), Tiedosto(new QListWidget),
      cmdAvaa(new QPushButton(common::ui::kuvake("ico16OK"), "Avaa")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta"))
{
    setProperty("ohjeTunnus", 4980); // the laboratory window's page
    setWindowTitle("Avaa");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // The drives are filled in before the change signal is connected below. Otherwise filling the
    // box could run Asema_Change before any folder has been set.
    common::ui::TaytaAsemat(*Asema);
    common::ui::MuotoileKansiolista(*Kansio);
    cmdAvaa->setDefault(true);

    connect(Asema, &QComboBox::currentIndexChanged, this, [this] { Asema_Change(); });
    connect(Kansio, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* rivi) {
        // A folder that cannot be entered is simply not moved to.
        if (rivi && basTIEDOSTOT::OnkoAsemaLuettavissa(rivi->data(0, Qt::UserRole).toString()))
            AsetaKansio(rivi->data(0, Qt::UserRole).toString());
    });
    connect(Tiedosto, &QListWidget::itemDoubleClicked, this, [this] { cmdAvaa_Click(); });
    connect(cmdAvaa, &QPushButton::clicked, this, [this] { cmdAvaa_Click(); });
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);

    auto* ohje = new QLabel("Valitse asema ja kansio, jossa 'analtul.dat' sijaitsee.");
    ohje->setWordWrap(true);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdAvaa);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QGridLayout(this);
    asettelu->addWidget(ohje, 0, 0, 1, 2);
    asettelu->addWidget(new QLabel("Asema"), 1, 0);
    asettelu->addWidget(Asema, 2, 0);
    asettelu->addWidget(new QLabel("Kansio"), 3, 0);
    asettelu->addWidget(Kansio, 4, 0);
    asettelu->addWidget(new QLabel("Tiedosto 'analtul.dat'"), 1, 1);
    asettelu->addWidget(Tiedosto, 2, 1, 3, 1);
    asettelu->addLayout(painikkeet, 5, 0, 1, 2);
    asettelu->setRowStretch(4, 1);
    resize(520, 360);
}

// On cancel the caller's path is left untouched, so the return value has to be checked before the
// path is used.
bool frmAvaaAnaltulDat::AvaaAnaltulDat(const QString& vsOletusasema, QString& rsAnaltulPolku, QWidget* parent)
{
    frmAvaaAnaltulDat lomake(parent);
    const bool oletus = !vsOletusasema.isEmpty() && basTIEDOSTOT::OnkoAsemaLuettavissa(vsOletusasema);
    // An empty or unreadable starting folder falls back to the first drive listed, and to "/" when
    // no drives are listed.
    lomake.AsetaKansio(oletus ? vsOletusasema : Tiedostovalinta::Asemat().value(0, "/"));
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted)
        return false;
    rsAnaltulPolku = lomake.polku;
    return true;
}

void frmAvaaAnaltulDat::AsetaKansio(const QString& kansio)
{
    // The tidied folder is stored first because the folder list, the file list and the drive box
    // are all filled from it.
    kansio_ = Tiedostovalinta::SiistiKansio(kansio);
    common::ui::TaytaKansiolista(*Kansio, kansio_);
    Tiedosto->clear();
    Tiedosto->addItems(Tiedostovalinta::Tiedostot(kansio_, "*.dat"));
    common::ui::NaytaKansionAsema(*Asema, kansio_);
}

void frmAvaaAnaltulDat::Asema_Change()
{
    const QString asema = Asema->currentData().toString();
    if (basTIEDOSTOT::OnkoAsemaLuettavissa(asema))
        return AsetaKansio(asema);
    common::show("Valittua asemaa ei voida lukea. Tarkista onko levyke asemassa.", common::Icon::Information);
    // kansio_ still holds the previous folder here, so setting it again brings the drive box back
    // to the drive that the lists show.
    AsetaKansio(kansio_);
}

void frmAvaaAnaltulDat::cmdAvaa_Click()
{
    // A file alone in the list needs no selecting. With several, the current row is used, and with
    // no current row the name stays empty.
    const QListWidgetItem* valittu = Tiedosto->count() == 1 ? Tiedosto->item(0) : Tiedosto->currentItem();
    const QString nimi = valittu ? valittu->text() : QString();
    if (!Laboratoriotiedosto::OnkoTulostiedostonNimi(nimi)) {
        common::show("Avaa tiedosto, jonka nimi on 'analtul.dat' tai 'tulokset.dat'", common::Icon::Information);
        return;
    }
    const QString koko = Tiedostovalinta::LiitaKansioon(kansio_, nimi);
    // When the file is not found the dialog stays open, with polku unchanged, for another choice.
    if (!basTIEDOSTOT::TiedostoOnOlemassa(koko, true))
        return;
    // Must be set before accept(), since AvaaAnaltulDat reads it as soon as exec() returns.
    polku = koko;
    accept();
}
