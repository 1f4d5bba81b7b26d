#include "fertilisers/ui/frmVarastoikkuna.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The smallest client area the list keeps above the bottom panel.
constexpr int PieninLeveysTwipseina = 3168;
constexpr int ListanPieninKorkeusTwipseina = 500;

} // namespace

frmVarastoikkuna::frmVarastoikkuna(QWidget* paaikkuna)
    : QWidget(paaikkuna, Qt::Window), lstVarastot(new QListWidget), picAlakehys(new QWidget),
      chkPaalimmaisena(new QCheckBox("Pidä ohjelmaikkunan päällä")), cmdSulje(new QPushButton("Sulje")),
      paaikkuna_(paaikkuna)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Varastotilanne");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);

    auto* alakehys = new QHBoxLayout(picAlakehys);
    alakehys->addWidget(chkPaalimmaisena);
    alakehys->addStretch(1);
    alakehys->addWidget(cmdSulje);
    // The list fills the client area above the bottom panel.
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->setSpacing(0);
    asettelu->addWidget(lstVarastot, 1);
    asettelu->addWidget(picAlakehys);

    const int paneeli = picAlakehys->sizeHint().height();
    setMinimumSize(
        std::max(common::ui::twipseistaPikseleiksi(PieninLeveysTwipseina), picAlakehys->minimumSizeHint().width()),
        common::ui::twipseistaPikseleiksi(ListanPieninKorkeusTwipseina) + paneeli);
    resize(minimumSize());

    chkPaalimmaisena->setChecked(true);
    connect(chkPaalimmaisena, &QCheckBox::toggled, this, [this] { asetaOmistaja(); });
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::close);
}

frmVarastoikkuna::~frmVarastoikkuna() = default;

void frmVarastoikkuna::AsetaIkkuna()
{
    common::ui::KeskitaLomake(*this);
    show();
    asetaOmistaja();
    raise();
}

void frmVarastoikkuna::TaytaLista(const QStringList& rivit)
{
    lstVarastot->clear();
    lstVarastot->addItems(rivit);
}

void frmVarastoikkuna::asetaOmistaja()
{
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, chkPaalimmaisena->isChecked());
}

void frmVarastoikkuna::closeEvent(QCloseEvent* tapahtuma)
{
    // Closing gives the window back to the desktop.
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, false);
    tapahtuma->accept();
}
