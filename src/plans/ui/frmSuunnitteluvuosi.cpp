/*
 * Asks for the planning year in a small modal dialog and gives it back as text. KysyVuosi fills
 * the year box, runs the dialog and reads the box again once exec() has answered Accepted. Keys
 * pass a number filter while the user types, but the decision is made in cmdOK_Click, which closes
 * the dialog only when plans::HyvaksyVuosi takes the text.
 */
#include "plans/ui/frmSuunnitteluvuosi.h"

#include "common/Clock.h"
#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Otsikkorivi.h"
#include "plans/Suunnitteluvuosi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmSuunnitteluvuosi::frmSuunnitteluvuosi(QWidget* parent)
    : QDialog(parent), txtVuosi(new QLineEdit), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy"))
{
    setProperty("ohjeTunnus", 9500); // asked after the farm's data, told of on their page
    setWindowTitle("Suunnitteluvuosi");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // The dialog is small; its caption must not be cut in the title bar.
    setMinimumWidth(common::ui::otsikkorivinLeveys(*this));
    // A soft hyphen: the word is split only where the label has to wrap.
    auto* kysymys = new QLabel("Mille vuodelle suun\u00ADnitelma laaditaan?");
    kysymys->setWordWrap(true);
    cmdOK->setDefault(true);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(kysymys);
    asettelu->addWidget(txtVuosi);
    asettelu->addWidget(cmdOK);

    // The filter and the key check get the same two limits; change them together, or they would
    // judge the same input differently.
    common::ui::asennaSuodatin(txtVuosi, common::kokonaisluku(4, plans::ViimeinenSuunnitteluvuosi),
                               [](const Tekstikentta& kentta, int nappain) {
                                   return PERUS::TarkistaKokonaislukuNappain(kentta, 4, nappain,
                                                                             plans::ViimeinenSuunnitteluvuosi);
                               });
    connect(cmdOK, &QPushButton::clicked, this, &frmSuunnitteluvuosi::cmdOK_Click);
}

void frmSuunnitteluvuosi::cmdOK_Click()
{
    // After a refusal the dialog stays open with the whole text selected, so the next key typed
    // replaces the refused year.
    if (!plans::HyvaksyVuosi(txtVuosi->text(), common::today())) {
        txtVuosi->setFocus();
        txtVuosi->selectAll();
        return;
    }
    accept();
}

std::optional<QString> frmSuunnitteluvuosi::KysyVuosi(const std::optional<QString>& vvntVuosi, QWidget* parent)
{
    frmSuunnitteluvuosi lomake(parent);
    // Only a missing value brings the proposed year; a given but empty text is shown as it is.
    lomake.txtVuosi->setText(vvntVuosi ? *vvntVuosi : plans::OletusSuunnitteluvuosi(common::today()));
    lomake.txtVuosi->selectAll();
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted)
        return std::nullopt;
    return lomake.txtVuosi->text();
}
