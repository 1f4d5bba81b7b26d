#include "crops/ui/Suunnitelmanakyma.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/frmMuistio.h"
#include "soil/ui/Viljavuuskuvat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Suunnitelmanakyma::Suunnitelmanakyma(QWidget* parent)
    : QDialog(parent), cmdMuistilappu(new QPushButton(common::ui::kuvake("ico16Muistilappu"), "Muistilappu")),
      txtMuistilappuOn(new QLabel("Muistilappu")), cmdOk(new QPushButton("OK")), sisalto_(new QVBoxLayout)
{
    setWindowTitle("Lannoitussuunnitelma");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);

    auto* kuvat = new QHBoxLayout;
    for (QLabel*& kuva : imgKuvake) {
        kuva = new QLabel;
        kuvat->addWidget(kuva);
    }
    kuvat->addStretch();

    txtMuistilappuOn->setFrameShape(QFrame::Box);
    txtMuistilappuOn->hide();
    cmdOk->setDefault(true);
    auto* alarivi = new QHBoxLayout;
    alarivi->addWidget(cmdMuistilappu);
    alarivi->addWidget(txtMuistilappuOn);
    alarivi->addStretch();
    alarivi->addWidget(cmdOk);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kuvat);
    asettelu->addLayout(sisalto_);
    asettelu->addSpacing(12);
    asettelu->addLayout(alarivi);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdMuistilappu, &QPushButton::clicked, this, [this] { frmMuistio::NaytaMuistilappu(muistilappu_, this); });
}

void Suunnitelmanakyma::naytaViljavuuskuvat(const LohkoTietue& lohko)
{
    PERUS::NaytaLohkonViljavuuskuvat({imgKuvake.begin(), imgKuvake.end()}, lohko);
}

void Suunnitelmanakyma::asetaMuistilappu(const QString& teksti)
{
    muistilappu_ = teksti;
    txtMuistilappuOn->setVisible(!teksti.isEmpty());
}

void Suunnitelmanakyma::showEvent(QShowEvent* tapahtuma)
{
    adjustSize();
    common::ui::KeskitaLomake(*this);
    QDialog::showEvent(tapahtuma);
}
