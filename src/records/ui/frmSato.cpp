/*
 * Calculates a yield from a number of units and their weight and moves the result to two fields of
 * the ledger page. LaskeSato opens the dialog with the reporting way and unit weight of the last
 * accepted use. cmdLaske_Click fills the result fields, and cmdSiirra_Click copies them to the
 * page and accepts. The calculation and the transfer rules are in Satolaskin.
 */
#include "records/ui/frmSato.h"

#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "records/Satolaskin.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using records::Satolaskin::Ilmoitustapa;

QLineEdit* lukukentta(QWidget* vanhempi)
{
    auto* k = new QLineEdit(vanhempi);
    common::ui::asennaSuodatin(k, common::desimaali(10, 9999999),
                               [](const Tekstikentta&, int nappain) { return PERUS::SalliDesimaalinappain(nappain); });
    common::ui::ValitseKentanTeksti(k);
    return k;
}

} // namespace

// The two page fields are only borrowed: the dialog reads and writes them on transfer, so they
// must outlive it.
frmSato::frmSato(double ala, int korjuu, QLineEdit* sivunHehtaarilta, QLineEdit* sivunLohkolta, QWidget* parent)
    : QDialog(parent), txtLkm(lukukentta(this)), txtYksikkopaino(lukukentta(this)),
      cmbIlmoitustapa(new QComboBox(this)), txtLohkolta(lukukentta(this)), txtHehtaarilta(lukukentta(this)),
      cmdLaske(new QPushButton("Laske", this)), cmdSiirra(new QPushButton("Siirrä", this)),
      cmdPeruuta(new QPushButton("Hylkää", this)), ala_(ala), korjuu_(korjuu), sivunHehtaarilta_(sivunHehtaarilta),
      sivunLohkolta_(sivunLohkolta)
{
    setProperty("ohjeTunnus", 3020); // the ledger pages are told of on the plan window's page
    setWindowTitle("Laske sato");
    // The order must match the values of Ilmoitustapa, as the list position is cast to it and
    // back.
    cmbIlmoitustapa->addItems({"lohkolta", "hehtaarilta"});
    // Undoes the automatic choice of the first item, so that a way not yet chosen is seen as such.
    cmbIlmoitustapa->setCurrentIndex(-1);

    auto* syotteet = new QFormLayout;
    syotteet->addRow("Yksiköiden lkm (es. kuormaa, paalia)", txtLkm);
    syotteet->addRow("Yksikköpaino, es. kg/kuorma, paali", txtYksikkopaino);
    syotteet->addRow("Edellinen ilmoitettiin:", cmbIlmoitustapa);
    auto* sato = new QGroupBox("Sato ", this);
    auto* tulokset = new QFormLayout(sato);
    tulokset->addRow("lohkolta", txtLohkolta);
    tulokset->addRow("hehtaarilta", txtHehtaarilta);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdLaske);
    painikkeet->addWidget(cmdSiirra);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(syotteet);
    asettelu->addWidget(sato);
    asettelu->addLayout(painikkeet);

    cmdLaske->setDefault(true);
    connect(cmdLaske, &QPushButton::clicked, this, &frmSato::cmdLaske_Click);
    connect(cmdSiirra, &QPushButton::clicked, this, &frmSato::cmdSiirra_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmSato::reject);
}

// The memory is a shared object held by reference. It is written only after acceptance, so
// cancelling keeps the earlier values. The number of units is not remembered.
bool frmSato::LaskeSato(double ala, int korjuu, QLineEdit* sivunHehtaarilta, QLineEdit* sivunLohkolta, QWidget* parent)
{
    records::Satolaskin::Muisti& muisti = records::Satolaskin::muisti();
    frmSato lomake(ala, korjuu, sivunHehtaarilta, sivunLohkolta, parent);
    if (muisti.tapa)
        lomake.cmbIlmoitustapa->setCurrentIndex(int(*muisti.tapa));
    lomake.txtYksikkopaino->setText(muisti.yksikkopaino);
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted)
        return false;
    const int tapa = lomake.cmbIlmoitustapa->currentIndex();
    // Position -1 means nothing was chosen and is stored as no value, so the next use also opens
    // without a choice.
    muisti.tapa = tapa < 0 ? std::nullopt : std::optional<Ilmoitustapa>(Ilmoitustapa(tapa));
    muisti.yksikkopaino = lomake.txtYksikkopaino->text();
    return true;
}

void frmSato::cmdLaske_Click()
{
    const int valinta = cmbIlmoitustapa->currentIndex();
    const records::Satolaskin::Tulos tulos = records::Satolaskin::Laske(
        txtLkm->text(), txtYksikkopaino->text(),
        valinta < 0 ? std::nullopt : std::optional<Ilmoitustapa>(Ilmoitustapa(valinta)), ala_);
    // A result that was not obtained leaves its field as it is, including anything the user typed
    // there.
    if (tulos.lohkolta)
        txtLohkolta->setText(*tulos.lohkolta);
    if (tulos.hehtaarilta)
        txtHehtaarilta->setText(*tulos.hehtaarilta);
}

void frmSato::cmdSiirra_Click()
{
    // Works from the texts in the result fields, so typed yields can be moved without calculating
    // first. The page's present texts are passed along for the decision.
    const std::optional<records::Satolaskin::Siirto> siirto = records::Satolaskin::Siirrettavat(
        korjuu_, txtHehtaarilta->text(), txtLohkolta->text(), sivunHehtaarilta_->text(), sivunLohkolta_->text());
    // Without a transfer the page stays unchanged and the dialog remains open.
    if (!siirto)
        return;
    sivunHehtaarilta_->setText(siirto->hehtaarilta);
    sivunLohkolta_->setText(siirto->lohkolta);
    accept();
}
