/*
 * Lets the user point at one earlier plan by drive, folder tree, file list or typed path, and
 * returns the path accepted. Most moves go through naytaTiedostot, which sets tiedostokansio_ and
 * refills the list by the pattern in malli_. naytaValinta then writes the same text to the label
 * and the path field. cmdAvaa_Click compares those two: when they differ, the field is resolved as
 * a path first, and what is finally accepted is the label's text.
 */
#include "plans/ui/frmHaeEntinen.h"

#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kansiolista.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "plans/Tiedostovalinta.h"
#include "state/Alkukansiot.h"
#include "state/GLOBAL.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

frmHaeEntinen::frmHaeEntinen(QWidget* parent)
    : QDialog(parent), lstAsema(new QComboBox), lstHakemisto(new QTreeWidget), fleTiedostot(new QListWidget),
      lblHakemisto(new QLabel), txtPolku(new QLineEdit), optSuunnitelma{new QRadioButton("Aravo 10 (.s10)"),
                                                                        new QRadioButton("Aravo 9 ( .s90 )")},
      cmdAvaa(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää"))
{
    setProperty("ohjeTunnus", 7200); // the page of the plan files
    setWindowTitle("Osoita suunnitelma");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    common::ui::TaytaAsemat(*lstAsema);
    common::ui::MuotoileKansiolista(*lstHakemisto);
    lblHakemisto->setWordWrap(true);
    lblHakemisto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmdAvaa->setDefault(true);

    for (int i = 0; i < optSuunnitelma.size(); ++i) {
        // Both buttons of the pair emit toggled when the choice moves, so only the one switched on
        // sets the pattern.
        connect(optSuunnitelma[i], &QRadioButton::toggled, this, [this, i](bool valittu) {
            if (valittu)
                asetaMalli(Tiedostovalinta::EntisenMalli(i));
        });
    }
    // Connected after TaytaAsemat has filled the box, so the filling itself cannot reach
    // lstAsema_Change and its warning.
    connect(lstAsema, &QComboBox::currentIndexChanged, this, [this] { lstAsema_Change(); });
    // Activating a folder rebuilds the tree around it, while merely choosing one lists its files
    // and leaves the tree alone.
    connect(lstHakemisto, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* rivi) { lstHakemisto_Change(rivi->data(0, Qt::UserRole).toString()); });
    common::ui::KunKansioValitaan(*lstHakemisto, this, [this](QTreeWidgetItem* rivi) { lstHakemisto_Click(rivi); });
    // A file is chosen by a click or by moving to it with the keys, which select
    // it; the list's own current line, set when Tab enters it, is no choice and
    // leaves a typed path as it is.
    connect(fleTiedostot, &QListWidget::itemClicked, this, [this] { fleTiedostot_Click(); });
    // Both signals are needed: a click on the line already selected changes no selection, and only
    // itemClicked then puts its path back over a typed one.
    connect(fleTiedostot, &QListWidget::itemSelectionChanged, this, [this] { fleTiedostot_Click(); });
    connect(cmdAvaa, &QPushButton::clicked, this, [this] { cmdAvaa_Click(); });
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);

    auto* tyyppi = new QGroupBox("Avattavan suunnitelman tyyppi");
    auto* vaihtoehdot = new QVBoxLayout(tyyppi);
    for (QRadioButton* optio : std::as_const(optSuunnitelma))
        vaihtoehdot->addWidget(optio);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdAvaa);
    painikkeet->addWidget(cmdPeruuta);

    auto* polku = new QHBoxLayout;
    auto* lblPolku = new QLabel("&Polku:");
    lblPolku->setBuddy(txtPolku);
    polku->addWidget(lblPolku);
    polku->addWidget(txtPolku, 1);
    // A path, of the length a path may have.
    common::ui::rajoitaKirjoitus(txtPolku, 4096);
    txtPolku->setToolTip("Kirjoita kansion tai suunnitelman polku ja paina Enter");

    auto* asettelu = new QGridLayout(this);
    asettelu->addWidget(new QLabel("Aravo 10, 9 tai 9.1 suunnitelma"), 0, 0, 1, 2);
    asettelu->addWidget(tyyppi, 1, 0, 1, 2);
    asettelu->addWidget(lstAsema, 2, 0);
    asettelu->addWidget(lstHakemisto, 3, 0);
    asettelu->addWidget(fleTiedostot, 2, 1, 2, 1);
    asettelu->addWidget(lblHakemisto, 4, 0, 1, 2);
    asettelu->addLayout(polku, 5, 0, 1, 2);
    asettelu->addLayout(painikkeet, 6, 0, 1, 2);
    asettelu->setRowStretch(3, 1);
    resize(520, 400);

    // Until a start folder is set the lists show the home folder.
    const QString koti = QDir::homePath();
    common::ui::NaytaKansionAsema(*lstAsema, koti);
    common::ui::TaytaKansiolista(*lstHakemisto, koti);
    // The folder must be known before asetaMalli is first called, because the file list is read
    // from it. The list itself stays empty until then.
    tiedostokansio_ = Tiedostovalinta::SiistiKansio(koti);
    txtPolku->setText(tiedostokansio_);
}

QString frmHaeEntinen::HaeSuunnitelma(const QString& malli, bool vainVersio9, QWidget* parent)
{
    frmHaeEntinen lomake(parent);
    lomake.asetaMalli(malli);
    lomake.optSuunnitelma[0]->setEnabled(!vainVersio9);
    const bool versio10 = Tiedostovalinta::AloitaVersiosta10(malli, vainVersio9);
    // Ticking the button emits toggled, so the pattern of EntisenMalli takes over from the one set
    // above. It is done before the start folder is opened, so that lstHakemisto_Change counts
    // plans of the chosen type when it looks for a single one.
    lomake.optSuunnitelma[versio10 ? 0 : 1]->setChecked(true);
    const QString alkukansio = GLOBAL::EntisenSuunnitelmanAlkukansio(GLOBAL::state(), versio10);
    // A start folder that cannot be read is passed over without a message, and the home folder
    // from the constructor stays.
    if (basTIEDOSTOT::OnkoAsemaLuettavissa(alkukansio)) {
        common::ui::NaytaKansionAsema(*lomake.lstAsema, alkukansio);
        lomake.lstHakemisto_Change(alkukansio);
    }
    common::ui::KeskitaLomake(lomake);
    // The result of exec is not needed: Hyvaksytty is set just before accept, so "Hylkää", Esc and
    // closing the window all leave it false and give the empty text.
    lomake.exec();
    // The path keeps its letter case: the file system tells "Tila.s10" from "tila.s10".
    return lomake.Hyvaksytty ? lomake.lblHakemisto->text() : QString();
}

// Also serves as the refill of the list: naytaTiedostot calls it with the unchanged pattern once
// tiedostokansio_ has moved.
void frmHaeEntinen::asetaMalli(const QString& malli)
{
    malli_ = malli;
    fleTiedostot->clear();
    fleTiedostot->addItems(Tiedostovalinta::Tiedostot(tiedostokansio_, malli_));
}

bool frmHaeEntinen::naytaTiedostot(const QString& kansio)
{
    // Tested before anything is changed, so a refused folder leaves the list, the label and the
    // path field as they were.
    if (!basTIEDOSTOT::OnkoAsemaLuettavissa(kansio)) {
        common::show("Asemaa ei pystytä lukemaan.", common::Icon::Warning);
        return false;
    }
    tiedostokansio_ = Tiedostovalinta::SiistiKansio(kansio);
    naytaValinta(tiedostokansio_);
    asetaMalli(malli_);
    return true;
}

void frmHaeEntinen::lstAsema_Change()
{
    const QString asema = lstAsema->currentData().toString();
    if (basTIEDOSTOT::OnkoAsemaLuettavissa(asema)) {
        lstHakemisto_Change(asema);
        return;
    }
    common::show("Asemaa " + asema + " ei pysytytä lukemaan.", common::Icon::Warning);
    // Back to the home folder, which stands for the system drive.
    const QString koti = QDir::homePath();
    // The box is set back together with the lists, or it would go on naming the drive that failed.
    common::ui::NaytaKansionAsema(*lstAsema, koti);
    lstHakemisto_Change(koti);
}

void frmHaeEntinen::lstHakemisto_Change(const QString& kansio)
{
    if (!naytaTiedostot(kansio))
        return;
    // Built from the tidied folder that naytaTiedostot stored, not from the argument. Choosing the
    // only row below also selects it, so itemSelectionChanged replaces the folder's path with the
    // file's.
    common::ui::TaytaKansiolista(*lstHakemisto, tiedostokansio_);
    // A folder with a single plan offers it at once.
    if (fleTiedostot->count() == 1)
        fleTiedostot->setCurrentRow(0);
}

void frmHaeEntinen::lstHakemisto_Click(QTreeWidgetItem* rivi)
{
    // The tree is not rebuilt here, so the row being handled stays alive and the user keeps their
    // place.
    naytaTiedostot(rivi->data(0, Qt::UserRole).toString());
}

void frmHaeEntinen::fleTiedostot_Click()
{
    // Empty when a selection has just been removed; the shown path is then left as it is.
    const QList<QListWidgetItem*> valitut = fleTiedostot->selectedItems();
    if (!valitut.isEmpty())
        naytaValinta(Tiedostovalinta::LiitaKansioon(tiedostokansio_, valitut.first()->text()));
}

void frmHaeEntinen::naytaValinta(const QString& polku)
{
    lblHakemisto->setText(polku);
    txtPolku->setText(polku);
}

bool frmHaeEntinen::siirryPolkuun()
{
    // A partial path is completed against the folder now listed, so this must be read before the
    // folder moves.
    const QString polku = Tiedostovalinta::TaydennaPolku(txtPolku->text(), tiedostokansio_);
    const QFileInfo kohde(polku);
    if (kohde.isDir()) {
        common::ui::NaytaKansionAsema(*lstAsema, polku);
        lstHakemisto_Change(polku);
        return true;
    }
    if (!kohde.isFile()) {
        common::show("Kansiota tai tiedostoa " + txtPolku->text().trimmed() + " ei löydy.", common::Icon::Information);
        txtPolku->setFocus();
        return false;
    }
    const QString kansio = kohde.absolutePath();
    common::ui::NaytaKansionAsema(*lstAsema, kansio);
    // Not lstHakemisto_Change, which would offer a folder's only plan even when the user typed
    // another file.
    if (!naytaTiedostot(kansio))
        return false;
    common::ui::TaytaKansiolista(*lstHakemisto, tiedostokansio_);
    const QList<QListWidgetItem*> osumat = fleTiedostot->findItems(kohde.fileName(), Qt::MatchExactly);
    {
        // Silenced because naytaValinta below sets the path itself. A typed file that does not
        // match the pattern has no row: with "*.s10" listed, "Tila.s90" clears the current line
        // but is still shown as the choice.
        const QSignalBlocker hiljaa(fleTiedostot);
        fleTiedostot->setCurrentItem(osumat.isEmpty() ? nullptr : osumat.first());
    }
    naytaValinta(polku);
    return true;
}

void frmHaeEntinen::cmdAvaa_Click()
{
    // A path typed since is the user's choice: a folder is only moved to.
    if (txtPolku->text() != lblHakemisto->text()) {
        if (txtPolku->text().trimmed().isEmpty()) {
            // Called only for its response to an empty path; the dialog stays open whatever it
            // returns.
            Tiedostovalinta::HyvaksyEntinen({});
            return;
        }
        // Asked before siirryPolkuun, which rewrites both the field and the folder it is completed
        // against. Typing "vanhat" thus opens that folder and stops here, while a typed file goes
        // on to be accepted.
        const bool kansio = QFileInfo(Tiedostovalinta::TaydennaPolku(txtPolku->text(), tiedostokansio_)).isDir();
        if (!siirryPolkuun() || kansio)
            return;
    }
    // The label now holds the choice whether it came from the lists or the field. A refused plan
    // leaves the dialog open for another try.
    if (!Tiedostovalinta::HyvaksyEntinen(lblHakemisto->text()))
        return;
    Hyvaksytty = true;
    accept();
}
