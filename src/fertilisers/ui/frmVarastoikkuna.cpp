#include "fertilisers/ui/frmVarastoikkuna.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/NakyvissaPidettavat.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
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
    // Never lower than the list's own smallest height over the whole panel, or
    // the list would take its room from the panel's buttons.
    setMinimumSize(
        std::max(common::ui::twipseistaPikseleiksi(PieninLeveysTwipseina), picAlakehys->minimumSizeHint().width()),
        std::max(common::ui::twipseistaPikseleiksi(ListanPieninKorkeusTwipseina),
                 lstVarastot->minimumSizeHint().height()) +
            paneeli);
    resize(minimumSize());

    chkPaalimmaisena->setChecked(true);
    connect(chkPaalimmaisena, &QCheckBox::toggled, this, [this] { asetaOmistaja(); });
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::close);
}

frmVarastoikkuna::~frmVarastoikkuna() = default;

void frmVarastoikkuna::AsetaIkkuna()
{
    sovitaKoko_ = !isVisible();
    common::ui::KeskitaPidettavienOhi(*this);
    // Owned before it is shown: the desktop reads the owner as it maps the window.
    asetaOmistaja();
    show();
    raise();
}

void frmVarastoikkuna::TaytaLista(const QStringList& rivit)
{
    lstVarastot->clear();
    lstVarastot->addItems(rivit);
    if (sovitaKoko_) {
        sovitaKoko_ = false;
        sovitaRiveihin();
    }
}

void frmVarastoikkuna::sovitaRiveihin()
{
    const int kehys = 2 * lstVarastot->frameWidth();
    int listanKorkeus = kehys;
    for (int i = 0; i < lstVarastot->count(); ++i)
        listanKorkeus += lstVarastot->sizeHintForRow(i);
    QSize koko(lstVarastot->sizeHintForColumn(0) + kehys, listanKorkeus + picAlakehys->sizeHint().height());
    const QScreen* naytto = screen();
    if (naytto) {
        // The title bar and the frame are the desktop's; they need their room too.
        const QSize reunat = frameGeometry().size() - size();
        const QSize tila = naytto->availableGeometry().size() - reunat;
        if (koko.height() > tila.height())
            koko.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstVarastot);
        koko = koko.boundedTo(tila);
    }
    resize(koko.expandedTo(minimumSize()));
    common::ui::KeskitaPidettavienOhi(*this);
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
