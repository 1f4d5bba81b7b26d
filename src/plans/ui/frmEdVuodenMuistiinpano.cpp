#include "plans/ui/frmEdVuodenMuistiinpano.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/NakyvissaPidettavat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmEdVuodenMuistiinpano::frmEdVuodenMuistiinpano(QWidget& paaikkuna)
    : QWidget(nullptr, Qt::Window), txtSyyslanta(new QPlainTextEdit(this)), txtMuistiinpano(new QPlainTextEdit(this)),
      cmdSulje(new QPushButton("Sulje", this)), chkPaalimmaisena(new QCheckBox("Pidä ohjelmaikkunan päällä", this)),
      paaikkuna_(&paaikkuna)
{
    setProperty("ohjeTunnus", 3020); // the plan window's page
    // Closing unloads the window; the plan window makes a new one when asked.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Edellisvuoden muistiinpano");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    txtSyyslanta->setMaximumHeight(txtSyyslanta->fontMetrics().lineSpacing() * 3);

    auto* alakehys = new QHBoxLayout;
    alakehys->addWidget(chkPaalimmaisena);
    alakehys->addStretch(1);
    alakehys->addWidget(cmdSulje);
    // The note at the top, the memo taking the rest of the height.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(txtSyyslanta);
    asettelu->addWidget(txtMuistiinpano, 1);
    asettelu->addLayout(alakehys);
    resize(420, 300);
    common::ui::KeskitaPidettavienOhi(*this);

    chkPaalimmaisena->setChecked(true);
    connect(chkPaalimmaisena, &QCheckBox::toggled, this, [this] { asetaOmistaja(); });
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::close);
}

frmEdVuodenMuistiinpano::~frmEdVuodenMuistiinpano() = default;

void frmEdVuodenMuistiinpano::AsetaIkkuna(const QString& vsLanta, const QString& vsMuistiinpano, bool vbAsetaFocus)
{
    txtSyyslanta->setPlainText(vsLanta);
    txtMuistiinpano->setPlainText(vsMuistiinpano);
    if (!vbAsetaFocus)
        return;
    // Owned before it is shown: the desktop reads the owner as it maps the window.
    asetaOmistaja();
    show();
    raise();
}

void frmEdVuodenMuistiinpano::PaivitaMuistiinpano(const QString& vsMikaTeksti)
{
    txtMuistiinpano->setPlainText(vsMikaTeksti);
}

void frmEdVuodenMuistiinpano::asetaOmistaja()
{
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, chkPaalimmaisena->isChecked());
}

void frmEdVuodenMuistiinpano::closeEvent(QCloseEvent* tapahtuma)
{
    // Closing gives the window back to the desktop.
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, false);
    tapahtuma->accept();
}
