/*
 * Shows a modal notice built from a list of texts, one label for each, above a check box and the
 * buttons. The constructor makes the fixed controls and their connections; Ilmoita adds the
 * labels, lays everything out and runs the dialog.
 */
#include "common/ui/frmIlmoita.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The check box and buttons get their parent, and with it their owner, only when Ilmoita installs
// the outer layout.
frmIlmoita::frmIlmoita(QWidget* parent)
    : QDialog(parent), chkAlaVaroita(new QCheckBox(" Älä ilmoita seuraavalla kerralla")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväsy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää"))
{
    PERUS::OhjeIkkunanAlta(*this);
    setWindowTitle("Aravo");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmIlmoita::Ilmoita(bool naytaPeruuta, bool& ilmoitaUudestaan, const QStringList& tekstit, QWidget* parent)
{
    frmIlmoita lomake(parent);
    auto* rivit = new QVBoxLayout;
    for (const QString& teksti : tekstit) {
        auto* rivi = new QLabel(teksti);
        rivit->addWidget(rivi);
        lomake.lblTeksti << rivi;
    }
    rivit->addSpacing(lomake.fontMetrics().height());
    rivit->addWidget(lomake.chkAlaVaroita);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(lomake.cmdOK);
    painikkeet->addWidget(lomake.cmdPeruuta);
    painikkeet->addStretch();
    lomake.cmdPeruuta->setVisible(naytaPeruuta);
    auto* asettelu = new QVBoxLayout(&lomake);
    asettelu->addLayout(rivit);
    asettelu->addLayout(painikkeet);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    // Escape or closing the window rejects too, so false can come back even when the cancel button
    // is hidden. The caller's flag is then left as it was.
    if (lomake.exec() != QDialog::Accepted)
        return false;
    ilmoitaUudestaan = lomake.chkAlaVaroita->isChecked();
    return true;
}
