/*
 * Runs one modal dialog for several ways of picking or naming a plan file. The static entry points
 * settle the starting folder, then call valmistele, AsetaKansio and nayta in that order, since
 * AsetaKansio already reads the purpose and extension that valmistele stores. Moves by the drive
 * or folder list go through siirry, which tests the folder before kansio_ changes. OK_Click lets
 * Tiedostovalinta::HyvaksyNimi turn the typed name into the path kept in pubUusiDBNimi, and nayta
 * hands that to the entry point.
 */
#include "plans/ui/frmTiedostot.h"

#include "common/ErrorBoxes.h"
#include "common/Tiedostot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kansiolista.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using Tiedostovalinta::Tarkoitus;

namespace {

constexpr int ohjeenAihe = 7200;
const QString versioavain = QStringLiteral("A100SUUNNITELMA");

// The hourglass while the dialog is prepared or a plan is copied.
using Odotuskursori = platform::ui::BusyCursor;

// Plans are first looked for, and new ones named, in the user's own folder.
QString suunnitelmakansio()
{
    return GLOBAL::state().Asetukset.Suunnitelmakansio;
}

} // namespace

frmTiedostot::frmTiedostot(QWidget* parent)
    : QDialog(parent), Asema(new QComboBox), Polku(new QTreeWidget), TiedLista(new QListWidget),
      txtTiedosto(new QLineEdit), TiedTyyppi(new QComboBox), lblPolku(new QLabel),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Tiedostot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // F1 anywhere in the dialog opens the same page as "Ohje".
    setProperty("ohjeTunnus", ohjeenAihe);

    // Filled before the signals are connected, so adding the drives does not run Asema_Change
    // while there is no folder yet.
    common::ui::TaytaAsemat(*Asema);
    common::ui::MuotoileKansiolista(*Polku);
    lblPolku->setWordWrap(true);
    common::ui::ValitseKentanTeksti(txtTiedosto);
    // A file's name, of the length the file system allows.
    common::ui::rajoitaKirjoitus(txtTiedosto, 255);
    OK->setDefault(true);

    connect(Asema, &QComboBox::currentIndexChanged, this, [this] { Asema_Change(); });
    connect(Polku, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* rivi) { Polku_Change(rivi); });
    // A file is chosen by a click or by moving to it with the keys, both of
    // which select it; the list taking the focus only marks its first line.
    connect(TiedLista, &QListWidget::itemClicked, this, [this] { TiedLista_Click(); });
    // The click signal above is needed as well: a click on the row already selected changes no
    // selection, yet it must bring the name back after the user has typed over it.
    connect(TiedLista, &QListWidget::itemSelectionChanged, this, [this] { TiedLista_Click(); });
    connect(TiedLista, &QListWidget::itemDoubleClicked, this, [this] { OK_Click(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Peruuta, &QPushButton::clicked, this, &frmTiedostot::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, ohjeenAihe); });

    auto* painikkeet = new QVBoxLayout;
    painikkeet->addWidget(OK);
    painikkeet->addWidget(Peruuta);
    painikkeet->addWidget(cmdOhje);
    painikkeet->addStretch();

    auto* asettelu = new QGridLayout(this);
    asettelu->addWidget(new QLabel("Tiedostonimi:"), 0, 0);
    asettelu->addWidget(txtTiedosto, 1, 0);
    asettelu->addWidget(TiedLista, 2, 0);
    asettelu->addWidget(new QLabel("Tiedoston tyyppi"), 3, 0);
    asettelu->addWidget(TiedTyyppi, 4, 0);
    asettelu->addWidget(new QLabel("Hakemistot:"), 0, 1);
    asettelu->addWidget(lblPolku, 1, 1);
    asettelu->addWidget(Polku, 2, 1);
    asettelu->addWidget(new QLabel("Asemat:"), 3, 1);
    asettelu->addWidget(Asema, 4, 1);
    asettelu->addLayout(painikkeet, 0, 2, 5, 1);
    // Extra height goes to the row of the two lists; the other rows keep theirs.
    asettelu->setRowStretch(2, 1);
    resize(560, 360);
}

QString frmTiedostot::HaeVanhaSuunnitelma(const QString& tarkennin, const QString& alkukansio, QWidget* parent)
{
    const QString kansio = alkukansio.isEmpty() ? suunnitelmakansio() : alkukansio;
    // The folder is checked before the dialog is built, so a failed check gives the empty text and
    // the dialog never appears.
    if (!Tiedostovalinta::TarkistaAlkukansio(kansio, "Hae suunnitelman nimi."))
        return {};
    frmTiedostot lomake(parent);
    lomake.valmistele(Tarkoitus::AvaaSuunnitelma, "Hae suunnitelman nimi", tarkennin);
    lomake.AsetaKansio(kansio);
    return lomake.nayta();
}

QString frmTiedostot::KysyUudenSuunnitelmanNimi(QWidget* parent)
{
    const QString kansio = suunnitelmakansio();
    if (!Tiedostovalinta::TarkistaAlkukansio(kansio, "Anna suunnitelman nimi."))
        return {};
    frmTiedostot lomake(parent);
    lomake.valmistele(Tarkoitus::UusiSuunnitelma, "Uuden suunnitelman nimi", Tiedostovalinta::SuunnitelmanTarkennin());
    // The existing plans are shown so that their names are not given again; none can be picked.
    lomake.TiedLista->setEnabled(false);
    // The text colour is set together with the yellow base, so the name stays readable under a
    // theme with light text.
    QPalette keltainen = lomake.txtTiedosto->palette();
    keltainen.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x80));
    keltainen.setColor(QPalette::Text, Qt::black);
    lomake.txtTiedosto->setPalette(keltainen);
    lomake.AsetaKansio(kansio);
    return lomake.nayta();
}

QString frmTiedostot::TallennaNimella(const QString& vanhaPolku, QWidget* parent)
{
    std::optional<Tiedostovalinta::VanhaSuunnitelma> vanha;
    {
        // The cursor object ends with this block, so the hourglass is gone before the dialog waits
        // for the user; `vanha` is declared outside because it is needed afterwards.
        const Odotuskursori odota;
        vanha = Tiedostovalinta::JaaVanhaPolku(vanhaPolku);
    }
    if (!vanha)
        return {};
    frmTiedostot lomake(parent);
    lomake.valmistele(Tarkoitus::TallennaNimella, "Tallenna uudella nimellä", vanha->tarkennin);
    lomake.AsetaKansio(vanha->kansio);
    // Must come after valmistele, which empties the box. Later folder changes leave the name
    // alone, as AsetaKansio does not clear it for this purpose.
    lomake.txtTiedosto->setText(vanha->nimi);
    const QString uusi = lomake.nayta();
    if (uusi.isEmpty())
        return {};
    const Odotuskursori odota;
    // The caller gets the answer of the copying, not the name accepted in the dialog; a cancelled
    // dialog has returned above with nothing copied.
    return Tiedostovalinta::KopioiSuunnitelma(vanhaPolku, uusi);
}

QString frmTiedostot::SelaaSuunnitelma(const QString& avain, QWidget* parent)
{
    if (avain != versioavain)
        return {};
    const QString kansio = suunnitelmakansio();
    if (!Tiedostovalinta::TarkistaAlkukansio(kansio, "Avaa suunnitelma"))
        return {};
    frmTiedostot lomake(parent);
    lomake.valmistele(Tarkoitus::AvaaOhjelmakansiosta, "Avaa suunnitelma", Tiedostovalinta::SuunnitelmanTarkennin());
    lomake.AsetaKansio(kansio);
    return lomake.nayta();
}

// Stores the purpose and the extension that AsetaKansio and OK_Click rely on, but loads no folder
// itself. The type box gets a single entry, so it tells the file type without offering a choice.
void frmTiedostot::valmistele(Tarkoitus tarkoitus, const QString& otsikko, const QString& tarkennin)
{
    tarkoitus_ = tarkoitus;
    tarkennin_ = tarkennin;
    setWindowTitle(otsikko);
    TiedTyyppi->clear();
    TiedTyyppi->addItem(Tiedostovalinta::TyypinTeksti(tarkennin));
    txtTiedosto->clear();
}

// The old answer is cleared before the dialog runs, and the new one counts only when exec() ends
// in Accepted.
QString frmTiedostot::nayta()
{
    pubUusiDBNimi.clear();
    common::ui::KeskitaLomake(*this);
    txtTiedosto->setFocus();
    return exec() == QDialog::Accepted ? pubUusiDBNimi : QString();
}

// Brings the folder line, both lists and the drive box to one folder. It does not test whether the
// folder can be entered; siirry does that before calling it.
void frmTiedostot::AsetaKansio(const QString& kansio)
{
    kansio_ = Tiedostovalinta::SiistiKansio(kansio);
    lblPolku->setText(kansio_);

    common::ui::TaytaKansiolista(*Polku, kansio_);

    TiedLista->clear();
    // The extension carries its own point, so ".s10" gives the pattern "*.s10".
    TiedLista->addItems(Tiedostovalinta::Tiedostot(kansio_, "*" + tarkennin_));
    // Saving as keeps the name the user is about to give in another folder.
    if (tarkoitus_ != Tarkoitus::TallennaNimella)
        txtTiedosto->clear();
    common::ui::NaytaKansionAsema(*Asema, kansio_);
}

void frmTiedostot::Asema_Change()
{
    // When the move fails, kansio_ is unchanged, and the drive box is turned back to the drive of
    // the folder still shown.
    if (!siirry(Asema->currentData().toString()))
        common::ui::NaytaKansionAsema(*Asema, kansio_);
}

void frmTiedostot::Polku_Change(QTreeWidgetItem* rivi)
{
    // The path is taken out as a string of its own before the move, because filling the folder
    // list again may remove the row it came from.
    if (rivi)
        siirry(rivi->data(0, Qt::UserRole).toString());
}

bool frmTiedostot::siirry(const QString& kansio)
{
    // Each round tests the folder anew, so a drive made ready in the meantime passes on the next
    // try. Any answer other than Uudelleen ends the loop with the old folder still in place.
    for (;;) {
        const qint32 virhe = common::kansionVirheenNumero(kansio);
        if (virhe == 0) {
            AsetaKansio(kansio);
            return true;
        }
        if (basTIEDOSTOT::KysyLevyvirheesta(virhe) != basTIEDOSTOT::Uudelleen)
            return false;
    }
}

void frmTiedostot::TiedLista_Click()
{
    // An emptied selection leaves the name box as it is, so a typed name is not lost when the list
    // merely loses its selection.
    const QList<QListWidgetItem*> valitut = TiedLista->selectedItems();
    if (!valitut.isEmpty())
        txtTiedosto->setText(valitut.first()->text());
}

void frmTiedostot::OK_Click()
{
    // An empty answer means the name was not accepted: the dialog stays open and the typed text
    // remains for correcting.
    pubUusiDBNimi = Tiedostovalinta::HyvaksyNimi(tarkoitus_, txtTiedosto->text(), kansio_, tarkennin_);
    if (pubUusiDBNimi.isEmpty()) {
        txtTiedosto->setFocus();
        return;
    }
    accept();
}

void frmTiedostot::reject()
{
    // Cleared here too, so code reading the public member after a cancel finds no path.
    pubUusiDBNimi.clear();
    QDialog::reject();
}
