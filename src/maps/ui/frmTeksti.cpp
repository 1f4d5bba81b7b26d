/*
 * Prompts with one text box and hands the answer back through a reference. The static entry point
 * builds the dialog on the stack, gives it the length limit, old text and prompt, and runs it
 * until it ends. Accepting goes through a text check that can keep the dialog open, and the
 * outcome comes back as the dialog's result code.
 */
#include "maps/ui/frmTeksti.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "maps/Karttatekstit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

std::function<void(frmTeksti&)> frmTeksti::Ajo;

frmTeksti::frmTeksti(QWidget* parent)
    : QDialog(parent), lblOpaste(new QLabel), txtTeksti(new QLineEdit),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta"))
{
    PERUS::OhjeIkkunanAlta(*this);
    setObjectName("frmTeksti");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    lblOpaste->setObjectName("lblOpaste");
    txtTeksti->setObjectName("txtTeksti");
    cmdHyvaksy->setObjectName("cmdHyvaksy");
    cmdPeruuta->setObjectName("cmdPeruuta");
    lblOpaste->setWordWrap(true);
    cmdHyvaksy->setDefault(true);
    common::ui::ValitseKentanTeksti(txtTeksti);
    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmTeksti::hyvaksy);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblOpaste);
    asettelu->addWidget(txtTeksti);
    asettelu->addLayout(painikkeet);
}

// The trimmed text goes back into the box first, since both the check and PyydaTeksti read it from
// there. When the check returns false the dialog stays open; otherwise hyvaksytty_ picks the
// result code.
void frmTeksti::hyvaksy()
{
    txtTeksti->setText(txtTeksti->text().trimmed());
    if (basKartta::HyvaksyTeksti(txtTeksti->text(), hyvaksytty_))
        done(hyvaksytty_ ? QDialog::Accepted : QDialog::Rejected);
}

bool frmTeksti::PyydaTeksti(QString& rsUusiTeksti, int viMaxLen, const std::optional<QString>& rvntOpaste,
                            const std::optional<QString>& rvntVanhaTeksti, const std::optional<QString>& rvntOtsikko,
                            QWidget* parent)
{
    frmTeksti lomake(parent);
    lomake.setWindowTitle(rvntOtsikko ? *rvntOtsikko : common::ohjelmanNimi());
    // The limit comes before the old text, so that setText cuts a longer one: with a limit of 5,
    // "Pohjoinen" shows as "Pohjo".
    lomake.txtTeksti->setMaxLength(viMaxLen);
    common::ui::rajoitaKirjoitus(lomake.txtTeksti, viMaxLen);
    lomake.txtTeksti->setText(rvntVanhaTeksti.value_or(QString()));
    if (rvntOpaste)
        lomake.lblOpaste->setText(*rvntOpaste);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    bool hyvaksytty = false;
    // done() stores the result code, so it can still be read after hiding; with neither button
    // pressed it stays Rejected.
    if (Ajo) {
        lomake.show();
        Ajo(lomake);
        lomake.hide();
        hyvaksytty = lomake.result() == QDialog::Accepted;
    } else {
        hyvaksytty = lomake.exec() == QDialog::Accepted;
    }
    // A cancelled prompt leaves the caller's text as it was.
    if (hyvaksytty)
        rsUusiTeksti = lomake.txtTeksti->text().left(viMaxLen);
    return hyvaksytty;
}
