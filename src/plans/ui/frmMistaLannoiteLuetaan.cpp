/*
 * Asks one of two questions in the same window and returns the answer as a number. The constructor
 * builds a frame with two options for each question and shows only the one asked. valinta() turns
 * the selected button into a position, 0 for the upper and 1 for the lower, and accept() has the
 * model translate that into the answer. kysy() runs the window and reads vastaus(), so the result
 * of exec() is not needed.
 */
#include "plans/ui/frmMistaLannoiteLuetaan.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using plans::MistaLannoiteLuetaan;

// vastaus_ is initialised from kysymys_, so kysymys_ must stay declared before it in the class.
frmMistaLannoiteLuetaan::frmMistaLannoiteLuetaan(MistaLannoiteLuetaan::Kysymys kysymys, QWidget* parent)
    : QDialog(parent), cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), kysymys_(kysymys),
      vastaus_(kysymys_.hylkaa())
{
    setProperty("ohjeTunnus", kysymys_.ohjetunnus());
    setWindowTitle(kysymys_.otsikko());
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    const MistaLannoiteLuetaan liitokset(MistaLannoiteLuetaan::Kysymys::KartanLiitokset);
    const MistaLannoiteLuetaan tase(MistaLannoiteLuetaan::Kysymys::TaseenVuosi);
    optLiitosSiirretaan = new QRadioButton(liitokset.vaihtoehdot()[0]);
    optLiitostaEiSiirreta = new QRadioButton(liitokset.vaihtoehdot()[1]);
    // The indexes of optTase run against the model's order: option 0, the upper one, is
    // optTase[1]. A user who picks the lower option checks optTase[0], and valinta() returns 1.
    optTase[1] = new QRadioButton(tase.vaihtoehdot()[0]);
    optTase[0] = new QRadioButton(tase.vaihtoehdot()[1]);
    fraKartanLiitokset = kehys(optLiitosSiirretaan, optLiitostaEiSiirreta);
    fraKartanLiitokset->setTitle(liitokset.kehys());
    fraTase = kehys(optTase[1], optTase[0]);
    fraTase->setTitle(tase.kehys());
    const bool liitoksista = kysymys == MistaLannoiteLuetaan::Kysymys::KartanLiitokset;
    // A hidden frame takes no room in the layout, so the window has space for the asked question
    // only.
    fraKartanLiitokset->setVisible(liitoksista);
    fraTase->setVisible(!liitoksista);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(fraKartanLiitokset);
    asettelu->addWidget(fraTase);
    asettelu->addLayout(painikkeet);
    cmdHyvaksy->setDefault(true);

    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmMistaLannoiteLuetaan::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmMistaLannoiteLuetaan::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, kysymys_.ohjetunnus()); });
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

QGroupBox* frmMistaLannoiteLuetaan::kehys(QRadioButton* ylempi, QRadioButton* alempi)
{
    auto* kehys = new QGroupBox(this);
    auto* asettelu = new QVBoxLayout(kehys);
    // Radio buttons exclude each other within one parent. With a frame of their own, each pair
    // keeps its own selection, and checking the upper option in one frame leaves the other frame
    // alone.
    ylempi->setParent(kehys);
    alempi->setParent(kehys);
    asettelu->addWidget(ylempi);
    asettelu->addWidget(alempi);
    ylempi->setChecked(true);
    return kehys;
}

int frmMistaLannoiteLuetaan::valinta() const
{
    // Both frames have a checked button, so the hidden one must be left out here or it could
    // answer for the shown one.
    const bool liitoksista = kysymys_.kysymys() == MistaLannoiteLuetaan::Kysymys::KartanLiitokset;
    const QRadioButton* ylempi = liitoksista ? optLiitosSiirretaan : optTase[1];
    const QRadioButton* alempi = liitoksista ? optLiitostaEiSiirreta : optTase[0];
    if (ylempi->isChecked())
        return 0;
    return alempi->isChecked() ? 1 : -1;
}

void frmMistaLannoiteLuetaan::accept()
{
    // The answer has to be stored before the dialog closes, as kysy() reads it once exec() has
    // returned.
    vastaus_ = kysymys_.hyvaksy(valinta());
    QDialog::accept();
}

void frmMistaLannoiteLuetaan::reject()
{
    vastaus_ = kysymys_.hylkaa();
    QDialog::reject();
}

int frmMistaLannoiteLuetaan::kysy(MistaLannoiteLuetaan::Kysymys kysymys, QWidget* parent)
{
    frmMistaLannoiteLuetaan ikkuna(kysymys, parent);
    ikkuna.exec();
    return ikkuna.vastaus();
}

int frmMistaLannoiteLuetaan::SiirretaankoKartanLiitokset(QWidget* parent)
{
    // The two questions number their answers differently: 0 is a rejection here but a real choice
    // in MinkaVuodenTase, so a caller cannot test both in the same way.
    return kysy(MistaLannoiteLuetaan::Kysymys::KartanLiitokset, parent);
}

int frmMistaLannoiteLuetaan::MinkaVuodenTase(QWidget* parent)
{
    return kysy(MistaLannoiteLuetaan::Kysymys::TaseenVuosi, parent);
}
