/*
 * Edits the name, two ids and area of a parcel in a modal dialog, with the rules for tidying,
 * checking and comparing kept in frmMuutaLohkoSaannot. PerustietojenMuutos() fills the boxes with
 * Tayta(), runs the dialog and reads them back with Tiedot(). Tayta() must come before Tiedot(),
 * because it also stores the original area that Tiedot() hands on when it interprets the area box.
 */
#include "maps/ui/frmMuutaLohko.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmMuutaLohko::frmMuutaLohko(QWidget* parent)
    : QDialog(parent), txtLohkonNimi(new QLineEdit), txtPAla(new QLineEdit), txtPerLohkonTunnus(new QLineEdit),
      txtKasLohkonTunnus(new QLineEdit), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Muuta tietoja");
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // The parcel table keeps 20 characters of the name.
    txtLohkonNimi->setMaxLength(20);
    common::ui::asennaSuodatin(txtLohkonNimi, common::nimi(20));
    // The ids keep to the parcel table's columns.
    common::ui::rajoitaKirjoitus(txtPerLohkonTunnus, 20);
    common::ui::rajoitaKirjoitus(txtKasLohkonTunnus, 10);
    common::ui::asennaSuodatin(txtPAla, common::desimaali(7, 99999), &frmMuutaLohkoSaannot::AlanNappain);

    auto* kentat = new QFormLayout;
    kentat->addRow("Lohkon nimi", txtLohkonNimi);
    kentat->addRow("Lohkon pinta-ala", txtPAla);
    kentat->addRow("Peruslohkon tunnus", txtPerLohkonTunnus);
    kentat->addRow("Kasvulohkon tunnus", txtKasLohkonTunnus);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(Peruuta);
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kentat);
    asettelu->addLayout(painikkeet);

    cmdOK->setDefault(true);
    // Connected to the check rather than to accept(), so that incomplete values cannot close the
    // dialog.
    connect(cmdOK, &QPushButton::clicked, this, &frmMuutaLohko::cmdOK_Click);
    connect(Peruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

// tiedot is written on the last step alone: a cancelled dialog, or one accepted without a change,
// leaves it as it was and gives false.
bool frmMuutaLohko::PerustietojenMuutos(LohkonPerustiedot& tiedot, QWidget* parent)
{
    frmMuutaLohko lomake(parent);
    lomake.Tayta(tiedot);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted)
        return false;
    const LohkonPerustiedot uudet = lomake.Tiedot();
    // Compares with the values the caller passed in, so typing something and then restoring it
    // does not count as a change.
    if (!frmMuutaLohkoSaannot::Muuttunut(tiedot, uudet))
        return false;
    tiedot = uudet;
    return true;
}

void frmMuutaLohko::Tayta(const LohkonPerustiedot& tiedot)
{
    txtLohkonNimi->setText(tiedot.nimi.trimmed());
    txtPerLohkonTunnus->setText(tiedot.peruslohko.trimmed());
    txtKasLohkonTunnus->setText(tiedot.kasvulohko.trimmed());
    txtPAla->setText(frmMuutaLohkoSaannot::AlaTekstina(tiedot.ala));
    // Must be set together with the text: a float turned into text may lose digits, and the stored
    // number allows an untouched box to give back the exact area.
    annettuAla_ = tiedot.ala;
}

LohkonPerustiedot frmMuutaLohko::Tiedot() const
{
    // The braces fill the struct by position: name, base parcel id, growing parcel id, area.
    // Swapping the two ids would still compile.
    return frmMuutaLohkoSaannot::Siistitty({txtLohkonNimi->text(), txtPerLohkonTunnus->text(),
                                            txtKasLohkonTunnus->text(),
                                            frmMuutaLohkoSaannot::AlaTekstista(txtPAla->text(), annettuAla_)});
}

void frmMuutaLohko::cmdOK_Click()
{
    // Checks the same tidied values that PerustietojenMuutos() later stores, not the raw text of
    // the boxes.
    const QString puute = frmMuutaLohkoSaannot::Puute(Tiedot());
    // An empty text means that nothing is lacking; otherwise it is the message itself, and the
    // dialog stays open.
    if (!puute.isEmpty()) {
        common::show(puute, common::Icon::Warning);
        return;
    }
    accept();
}
