/*
 * Asks for a total amount and an area and offers the amount per hectare, for fertiliser or manure.
 * The static callers go through laske, which builds the dialog, runs it modally and hands the
 * figure back. "Laske" only fills the rate box, while "Hyväksy" reads only that box, so a rate
 * typed straight into it is accepted without any calculation. The outcome travels in tulos_ and
 * hyvaksytty_.
 */
#include "calculators/ui/frmLaskeLannoiteKgHa.h"

#include "calculators/Lannoitemaara.h"
#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

// The labels' soft hyphens split a word only where a label has to wrap.
frmLaskeLannoiteKgHa::frmLaskeLannoiteKgHa(QWidget* parent)
    : QDialog(parent), lblSelite1(new QLabel("Lannoitteen koko\u00ADnaismäärä lohkolla")),
      txtKokonaismaara(new QLineEdit), Label2(new QLabel("Lohkon pinta-ala")), txtPintaAla(new QLineEdit),
      lblSelite2(new QLabel("Lannoitemäärä kg/ha")), txtKgHa(new QLineEdit), cmdLaske(new QPushButton("Laske")),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    PERUS::OhjeIkkunanAlta(*this); // a box of the window that asks the rate
    setWindowTitle("Laske lannoitemäärä kg/ha");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    lblSelite1->setWordWrap(true);
    auto* kentat = new QGridLayout;
    kentat->addWidget(lblSelite1, 0, 0);
    // The kilograms, hectares and kilograms per hectare: figures with a decimal mark.
    common::ui::asennaSuodatin(txtKokonaismaara, common::desimaali(9, 9999999));
    common::ui::asennaSuodatin(txtPintaAla, common::desimaali(7, 99999));
    common::ui::asennaSuodatin(txtKgHa, common::desimaali(7, 99999));
    kentat->addWidget(txtKokonaismaara, 0, 1);
    kentat->addWidget(Label2, 1, 0);
    kentat->addWidget(txtPintaAla, 1, 1);
    kentat->addWidget(cmdLaske, 2, 1);
    kentat->addWidget(lblSelite2, 3, 0);
    kentat->addWidget(txtKgHa, 3, 1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kentat);
    asettelu->addLayout(painikkeet);
    common::ui::ValitseKentanTeksti(txtKokonaismaara);
    common::ui::ValitseKentanTeksti(txtPintaAla);

    // Enter calculates wherever the focus is, on "Hyväksy" too: with auto-default off, the other
    // buttons never take over as the default. Accepting therefore needs a click or the space bar.
    cmdLaske->setDefault(true);
    cmdHyvaksy->setAutoDefault(false);
    cmdPeruuta->setAutoDefault(false);
    cmdOhje->setAutoDefault(false);
    connect(cmdLaske, &QPushButton::clicked, this, &frmLaskeLannoiteKgHa::cmdLaske_Click);
    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmLaskeLannoiteKgHa::cmdHyvaksy_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
}

void frmLaskeLannoiteKgHa::cmdLaske_Click()
{
    // When no result comes back, the rate box keeps what it held.
    if (const auto tulos = calculators::Lannoitemaara::laske(txtKokonaismaara->text(), txtPintaAla->text()))
        txtKgHa->setText(*tulos);
}

void frmLaskeLannoiteKgHa::cmdHyvaksy_Click()
{
    // A rate that is turned down leaves the dialog open and hyvaksytty_ unset, so closing it
    // afterwards still counts as a cancel.
    if (const auto tulos = calculators::Lannoitemaara::hyvaksy(txtKgHa->text())) {
        tulos_ = *tulos;
        hyvaksytty_ = true;
        accept();
    }
}

bool frmLaskeLannoiteKgHa::laske(double pala, double& tulos, bool lanta, QWidget* parent)
{
    try {
        frmLaskeLannoiteKgHa lomake(parent);
        // The manure variant changes only texts; the calculation and the field limits are the
        // same. The texts are set before the window is fitted, as the longer labels affect its
        // size.
        if (lanta) {
            lomake.setWindowTitle("Laske lannan määrä m3/ha");
            lomake.lblSelite1->setText("Lannan kokonaismäärä lohkolla m3");
            lomake.lblSelite2->setText("Lantamäärä m3/ha");
        }
        // The caller's area is only a starting value, and the user may overwrite it before
        // calculating.
        lomake.txtPintaAla->setText(calculators::Lannoitemaara::pintaAlaTekstina(pala));
        common::ui::sovitaTarpeeseen(lomake);
        common::ui::KeskitaLomake(lomake);
        lomake.exec();
        // On a cancel the caller's `tulos` keeps its old value, so it may be read as a new rate
        // only after a true return.
        if (!lomake.hyvaksytty_)
            return false;
        tulos = lomake.tulos_;
        // Only exceptions derived from std::exception are caught; the message box's own return
        // value then becomes the result and `tulos` is left as it was.
        return true;
    } catch (const std::exception& virhe) {
        return PERUS::NaytaVirheilmoitus(lanta ? "Laske lantamäärä m3/ha" : "Laske lannoitemäärä kg/ha",
                                         QString::fromLocal8Bit(virhe.what()), 0);
    }
}

bool frmLaskeLannoiteKgHa::LaskeKgHa(double pala, double& kgHa, QWidget* parent)
{
    return laske(pala, kgHa, false, parent);
}

// The figure is cubic metres per hectare here, and the flag selects the manure texts and the error
// title.
bool frmLaskeLannoiteKgHa::LaskeLantaM3Ha(double pala, double& m3Ha, QWidget* parent)
{
    return laske(pala, m3Ha, true, parent);
}
