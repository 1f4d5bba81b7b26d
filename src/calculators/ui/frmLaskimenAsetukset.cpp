/*
 * Edits the transfer settings in GLOBAL::state().LaskimenSiirto through three check boxes. The
 * constructor fills the boxes from that shared state and OK_Click alone writes them back, so
 * closing the dialog in another way leaves the settings as they were. KysySiirtotapa runs the
 * dialog and tells its caller which of the two happened.
 */
#include "calculators/ui/frmLaskimenAsetukset.h"

#include "common/Ohjelmatiedot.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmLaskimenAsetukset::frmLaskimenAsetukset(QWidget* parent)
    : QDialog(parent), chkSiirraNimi(new QCheckBox("  Siirrä selitteeksi lohkon nimi")),
      chkSiirraKasvilaji(new QCheckBox("  Siirrä selitteeksi kasvilaji")),
      chkAlaKysySeuraavallaKerralla(new QCheckBox("  Älä kysy seuraavalla kerralla")),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää"))
{
    setProperty("ohjeTunnus", 6055); // the row calculator's page
    setWindowTitle("Pinta-ala laskimeen");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    auto* kehys = new QGroupBox(" Seliteteksit laskimeen?");
    auto* valinnat = new QVBoxLayout(kehys);
    valinnat->addWidget(chkSiirraNimi);
    valinnat->addWidget(chkSiirraKasvilaji);
    valinnat->addWidget(chkAlaKysySeuraavallaKerralla);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(OK);
    painikkeet->addWidget(Peruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(kehys);
    asettelu->addLayout(painikkeet);

    chkSiirraNimi->setChecked(GLOBAL::state().LaskimenSiirto.mbSiirraNimi);
    chkSiirraKasvilaji->setChecked(GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji);
    // The box states the opposite of the stored flag: when mbKysySiirtotapa is true the box is
    // unchecked. OK_Click negates it once more, so the two negations must change together.
    chkAlaKysySeuraavallaKerralla->setChecked(!GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa);
    OK->setDefault(true);
    connect(OK, &QPushButton::clicked, this, &frmLaskimenAsetukset::OK_Click);
    connect(Peruuta, &QPushButton::clicked, this, &QDialog::reject);
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

void frmLaskimenAsetukset::OK_Click()
{
    GLOBAL::state().LaskimenSiirto.mbSiirraNimi = chkSiirraNimi->isChecked();
    GLOBAL::state().LaskimenSiirto.mbSiirraKasvilaji = chkSiirraKasvilaji->isChecked();
    GLOBAL::state().LaskimenSiirto.mbKysySiirtotapa = !chkAlaKysySeuraavallaKerralla->isChecked();
    // Set nowhere else, so Peruuta and the window's own close button both leave it false.
    hyvaksytty_ = true;
    accept();
}

bool frmLaskimenAsetukset::KysySiirtotapa(QWidget* parent)
{
    // The dialog is a local object and exec() blocks until it is closed, so its answer can still
    // be read before it is destroyed.
    frmLaskimenAsetukset lomake(parent);
    lomake.exec();
    return lomake.hyvaksytty_;
}
