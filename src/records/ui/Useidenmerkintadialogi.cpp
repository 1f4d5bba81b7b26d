/*
 * Builds the shared body of dialogs that write one entry for many parcels: a parcel choice beside
 * a frame with description, round and date. The base class handles the calendar, help and closing,
 * while the write button leads to a virtual method that the derived dialog supplies. For the
 * write, the derived dialog gets from here an object already joined to the plan window's
 * functions. When an entry is refused, kohdista takes the user to the field concerned.
 */
#include "records/ui/Useidenmerkintadialogi.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "records/ui/Kirjanpitokentat.h"
#include "records/ui/Rivilomakkeenosat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace records::ui {

Useidenmerkintadialogi::Useidenmerkintadialogi(const QString& otsikko, const QString& kuvaus, const QString& kerta,
                                               const QString& merkitse, qint32 ohjeaihe, Suunnitteluikkuna ikkuna,
                                               QWidget* parent)
    : QDialog(parent), ikkuna_(std::move(ikkuna))
{
    setProperty("ohjeTunnus", ohjeaihe);
    setWindowTitle(otsikko);
    valinta_ = new Lohkovalinta(this);
    // Reads the member, because the parameter has already been moved from. The functions are
    // passed as a copy, as merkinnat needs valitseLohko again later.
    valinta_->aseta(ikkuna_.valinta);
    // These are shortcuts to the choice widget's own controls, which it still owns, so a derived
    // dialog can reach them directly.
    lblOtsikko = valinta_->lblOtsikko;
    lstLohkot = valinta_->lstLohkot;
    cmdValitse = valinta_->cmdValitse;
    cmdValitseKaikki = valinta_->cmdValitseKaikki;
    cmdPoistaValinnat = valinta_->cmdPoistaValinnat;

    fraMerkinta = new QGroupBox("Listasta valituille lohkoille tehtävä yhteinen merkintä", this);
    cmbKuvaus = new QComboBox(fraMerkinta);
    cmbKuvaus->setEditable(true);
    // Without NoInsert, Enter in the box would add the typed text to the choices.
    cmbKuvaus->setInsertPolicy(QComboBox::NoInsert);
    cmbKorjuukerta = new QComboBox(fraMerkinta);
    cmbKorjuukerta->setEditable(true);
    cmbKorjuukerta->setInsertPolicy(QComboBox::NoInsert);
    txtPvm = new QLineEdit(fraMerkinta);
    // The ledger's date, and the round as a number.
    asetaSaannot(txtPvm, Kirjanpitokentta::Pvm);
    // The combo box must already be editable here, as lineEdit() is null otherwise.
    common::ui::asennaSuodatin(cmbKorjuukerta->lineEdit(), common::kokonaisluku(1, 9));
    cmdKalenteri = new QPushButton("...", fraMerkinta);
    cmdMerkitse = new QPushButton(merkitse, fraMerkinta);
    kentat_ = new QGridLayout(fraMerkinta);
    kentat_->addWidget(new QLabel(kuvaus, fraMerkinta), 0, 0);
    kentat_->addWidget(cmbKuvaus, 0, 1, 1, 2);
    kentat_->addWidget(new QLabel(kerta, fraMerkinta), 1, 0);
    kentat_->addWidget(cmbKorjuukerta, 1, 1);
    kentat_->addWidget(new QLabel("Pvm (pp.kk.vv)", fraMerkinta), 2, 0);
    auto* pvm = new QHBoxLayout;
    pvm->addWidget(txtPvm);
    pvm->addWidget(cmdKalenteri);
    kentat_->addLayout(pvm, 2, 1);
    // Row 3 is left free, so a derived dialog can put a field of its own between the date and the
    // button through kentat_.
    kentat_->addWidget(cmdMerkitse, 4, 1, 1, 2, Qt::AlignRight);

    cmdSulje = new QPushButton("Sulje", this);
    cmdOhje = new QPushButton("Ohje", this);
    sijoitaDialogi(*this, *valinta_, *fraMerkinta, *cmdOhje, *cmdSulje);

    // The virtual call is made at the click, when the derived object is complete, and so reaches
    // its version.
    connect(cmdMerkitse, &QPushButton::clicked, this, [this] { cmdMerkitse_Click(); });
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this, ohjeaihe] { PERUS::NaytaOhje(this, ohjeaihe); });
    connect(cmdKalenteri, &QPushButton::clicked, this, [this] {
        QString paiva;
        // The box keeps its text when the calendar is closed without a date.
        if (kysyRivinPaivays(paiva, this))
            txtPvm->setText(paiva);
    });
    common::ui::KeskitaLomake(*this);
}

void Useidenmerkintadialogi::taytaLista(const QListWidget& lista)
{
    valinta_->taytaLista(lista);
}

// Each call builds a new object from copies of the window's functions, so ikkuna_ stays whole and
// another entry can be made while the dialog is open. Only the counting function comes from the
// caller, and it is moved in.
Useidenmerkinnat Useidenmerkintadialogi::merkinnat(std::function<int()> valittujenLkm)
{
    Useidenmerkinnat::Ikkuna ikkuna;
    ikkuna.valittujenLkm = std::move(valittujenLkm);
    ikkuna.tallennaSivut = ikkuna_.tallennaSivut;
    ikkuna.lueSivut = ikkuna_.lueSivut;
    ikkuna.teeNykyiseksi = ikkuna_.valinta.valitseLohko;
    return Useidenmerkinnat(ikkuna_.polku, std::move(ikkuna));
}

void Useidenmerkintadialogi::kohdista(Useidenmerkinnat::Kentta kentta)
{
    using K = Useidenmerkinnat::Kentta;
    switch (kentta) {
    case K::Kuvaus:
        common::ui::kohdista(cmbKuvaus);
        break;
    case K::Kerta:
        common::ui::kohdista(cmbKorjuukerta);
        break;
    case K::Pvm:
        common::ui::kohdista(txtPvm);
        break;
    // This dialog has no yield box, so a refusal naming the yield moves nothing here; a derived
    // dialog that adds one can override the method. Ei likewise leaves the focus where it is.
    case K::Sato:
    case K::Ei:
        break;
    }
}

} // namespace records::ui
