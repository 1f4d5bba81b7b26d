/*
 * Builds the frame the read-only plan views share: an icon row, a middle left empty for the view,
 * and a bottom row with the memo button and OK. A view fills the middle through asettele(), which
 * ends in asetteleRuudukot(), and later supplies texts, icons and memo through naytaSuunnitelma().
 */
#include "crops/ui/Suunnitelmanakyma.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/frmMuistio.h"
#include "soil/ui/Viljavuuskuvat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Suunnitelmanakyma::Suunnitelmanakyma(QWidget* parent)
    : QDialog(parent), cmdMuistilappu(new QPushButton(common::ui::kuvake("ico16Muistilappu"), "Muistilappu")),
      txtMuistilappuOn(new QLabel("Suunnitelmassa on muistilappu")), cmdOk(new QPushButton("OK")),
      sisalto_(new QVBoxLayout)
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

    // A plain line of text: framed and captioned like the button beside it, the
    // marker read as a second memo button.
    txtMuistilappuOn->hide();
    cmdOk->setDefault(true);
    auto* alarivi = new QHBoxLayout;
    alarivi->addWidget(cmdMuistilappu);
    alarivi->addWidget(txtMuistilappuOn);
    alarivi->addStretch();
    alarivi->addWidget(cmdOk);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kuvat);
    // Added while still empty: this fixes its place between the icons and the bottom row, and what
    // a view puts in later appears there.
    asettelu->addLayout(sisalto_);
    asettelu->addSpacing(12);
    asettelu->addLayout(alarivi);

    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    // The memo is read at the click, so one set after construction is the one shown.
    connect(cmdMuistilappu, &QPushButton::clicked, this, [this] { frmMuistio::NaytaMuistilappu(muistilappu_, this); });
}

QGridLayout* Suunnitelmanakyma::tekstirivit(const QList<std::pair<QLabel*, QLabel*>>& rivit)
{
    auto* ruudukko = new QGridLayout;
    for (int r = 0; r < rivit.size(); ++r) {
        ruudukko->addWidget(rivit[r].first, r, 0, Qt::AlignTop);
        ruudukko->addWidget(rivit[r].second, r, 1);
        rivit[r].second->setTextFormat(Qt::PlainText);
    }
    ruudukko->setColumnStretch(1, 1);
    ruudukko->setColumnMinimumWidth(1, 360);
    return ruudukko;
}

void Suunnitelmanakyma::asetteleRuudukot(QGridLayout* tekstit, QGridLayout* luvut)
{
    sisalto_->addLayout(tekstit);
    sisalto_->addSpacing(12);
    sisalto_->addLayout(luvut);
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
    // The size has to be settled before centring, since the centred position depends on it.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    QDialog::showEvent(tapahtuma);
}
