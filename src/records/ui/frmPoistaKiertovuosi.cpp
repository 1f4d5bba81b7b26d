/*
 * Asks which year to delete and returns its text, leaving the deletion to the caller. PoistaVuosi
 * refills the list and runs the dialog, which poista accepts once a year is selected and
 * KiertoMalli has confirmed it.
 */
#include "records/ui/frmPoistaKiertovuosi.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "records/KiertoMalli.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmPoistaKiertovuosi::frmPoistaKiertovuosi(QWidget* parent)
    : QDialog(parent), lstVuodet(new QListWidget(this)), cmdPoista(new QPushButton("Poista", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta", this))
{
    setProperty("ohjeTunnus", 11040); // the rotation window's page
    setWindowTitle("Poista vuosi");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdPoista);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lstVuodet);
    asettelu->addLayout(painikkeet);
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdPoista, &QPushButton::clicked, this, &frmPoistaKiertovuosi::poista);
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmPoistaKiertovuosi::reject);
}

QString frmPoistaKiertovuosi::PoistaVuosi(const QStringList& rcolVuodet)
{
    lstVuodet->clear();
    lstVuodet->addItems(rcolVuodet);
    if (lstVuodet->count() > 0)
        lstVuodet->setCurrentRow(0);
    common::ui::KeskitaLomake(*this);
    if (exec() != QDialog::Accepted)
        return QString();
    // There is a current item here, since the dialog is accepted only through poista, which
    // requires one. An empty list can therefore only be cancelled.
    return lstVuodet->currentItem()->text();
}

void frmPoistaKiertovuosi::poista()
{
    const QListWidgetItem* vuosi = lstVuodet->currentItem();
    // A current item can remain after its selection has been removed, so both are checked.
    if (vuosi == nullptr || !vuosi->isSelected())
        return;
    // If the confirmation is refused, the dialog stays open for another choice.
    if (KiertoMalli::VahvistaVuodenPoisto(vuosi->text()))
        accept();
}
