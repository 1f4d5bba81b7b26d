/*
 * Asks the user for a crop group and hands the choice to a MikaKasviMalli, whose pubKasviryhma is
 * the answer. A click on a group and the OK button both end in accept(), which passes the checked
 * index to the model and closes the window only if the model takes it. Cancelling tells the model
 * first and then closes. Kysy runs the window modally and reads the answer from the model, not
 * from the result of exec().
 */
#include "plans/ui/frmMikaKasvi.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "records/ui/frmKierto.h"
#include "state/GLOBAL.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmMikaKasvi::frmMikaKasvi(QWidget* parent)
    : QDialog(parent), fraRyhma(new QGroupBox("Valitse kasvin suunnitteluryhmä", this)),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)),
      cmdKierto(new QPushButton("Kierto tai edellinen vuosi", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this))
{
    setProperty("ohjeTunnus", 3020); // planning a parcel is told of on the plan window's page
    setWindowTitle("Viljelykasvi");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    auto* ryhmat = new QVBoxLayout(fraRyhma);
    for (int i = 0; i < int(optRyhma.size()); ++i) {
        QRadioButton* optio = optRyhma[i] = new QRadioButton(plans::MikaKasviMalli::Vaihtoehdot[i], fraRyhma);
        ryhmat->addWidget(optio);
        // The button is already checked when clicked is emitted, so valinta() finds it: a click on
        // the third group gives 2.
        connect(optio, &QRadioButton::clicked, this, &frmMikaKasvi::accept);
    }
    cmdKierto->setEnabled(false);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdKierto);
    painikkeet->addStretch();
    painikkeet->addWidget(OK);
    painikkeet->addWidget(Peruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(fraRyhma);
    asettelu->addLayout(painikkeet);

    connect(OK, &QPushButton::clicked, this, &frmMikaKasvi::accept);
    connect(Peruuta, &QPushButton::clicked, this, &frmMikaKasvi::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

QString frmMikaKasvi::Kysy(QWidget* parent, const QString& polku)
{
    frmMikaKasvi kysymys(parent);
    if (!polku.isEmpty()) {
        kysymys.cmdKierto->setEnabled(true);
        // The parcel is read at the click, not when the window opens. Key 0 means there is no
        // current parcel, and the click then does nothing.
        connect(kysymys.cmdKierto, &QPushButton::clicked, &kysymys, [&kysymys, polku] {
            const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
            if (lohko.keyLohko != 0)
                frmKierto::AvaaKiertoikkuna(&kysymys, polku, lohko.perLohTunnus);
        });
    }
    kysymys.exec();
    // The return type makes a copy, which is needed because the reference points into the local
    // window.
    return kysymys.pubKasviryhma();
}

int frmMikaKasvi::valinta() const
{
    for (int i = 0; i < int(optRyhma.size()); ++i) {
        if (optRyhma[i]->isChecked())
            return i;
    }
    return -1;
}

void frmMikaKasvi::accept()
{
    if (malli_.Hyvaksy(valinta()))
        QDialog::accept();
}

void frmMikaKasvi::reject()
{
    malli_.Peruuta();
    QDialog::reject();
}
