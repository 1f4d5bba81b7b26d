/*
 * Asks for one line of text in a modal dialog. The constructor builds the whole form, and Vastaus
 * fills in the prompt and title, runs it and reads the field while the dialog still exists.
 */
#include "common/ui/frmInputBox.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInputBox::frmInputBox(QWidget* parent)
    : QDialog(parent), lblKehote(new QLabel), txtVastaus(new QLineEdit),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää"))
{
    PERUS::OhjeIkkunanAlta(*this);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    lblKehote->setWordWrap(true);
    txtVastaus->setMaxLength(200);
    // The same bound of 200 is given here and to setMaxLength; change both together.
    common::ui::rajoitaKirjoitus(txtVastaus, 200);
    // As the default button it also answers Enter pressed in the text field.
    cmdHyvaksy->setDefault(true);
    connect(cmdHyvaksy, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblKehote);
    asettelu->addWidget(txtVastaus);
    asettelu->addLayout(painikkeet);
}

QString frmInputBox::Vastaus(const QString& kehote, const QString& otsikko, QWidget* parent)
{
    frmInputBox lomake(parent);
    lomake.lblKehote->setText(kehote);
    lomake.setWindowTitle(otsikko.isEmpty() ? common::ohjelmanNimi() : otsikko);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    // Accepting an empty field and cancelling both give an empty text, so a caller cannot tell
    // them apart by content.
    return lomake.exec() == QDialog::Accepted ? lomake.txtVastaus->text() : QString();
}
