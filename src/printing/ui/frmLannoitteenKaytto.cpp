/*
 * Shows the fertiliser list of the open plan in its own window and ties its lines to the parcel
 * list of the plan window. The model builds the lines, naytaRivit copies them into the list
 * widget, and a click asks the model which parcel keys belong to the line before they are selected
 * in the plan window. Change notices go through a zero-interval timer, so the rebuild waits until
 * the event loop has control again. mbOnRuudulla gates both the notices and the timer: NaytaKaytto
 * sets it last and closeEvent clears it.
 */
#include "printing/ui/frmLannoitteenKaytto.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "common/ui/NakyvissaPidettavat.h"
#include "common/ui/Ohje.h"
#include "state/GLOBAL.h"
#include "state/Muutokset.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace {

// The list's first column holds a parcel label of this size; the second a total.
const QString Nimisarake = QStringLiteral("XXXXXXXXXXXXXXXXXXXX, AA");
const QString Maarasarake = QStringLiteral("XXXXXXXXXXXXXXXXXXX");
// Room added to the two column widths when Load sizes the window.
constexpr int Reunat = 200; // twips
constexpr int KorkeusTwipseina = 5400;

} // namespace

frmLannoitteenKaytto::frmLannoitteenKaytto(QWidget* paaikkuna, Suunnitelmaikkuna suunnitelma)
    : QWidget(paaikkuna, Qt::Window), lstLista(new QListWidget(this)), picAlakehys(new QWidget(this)),
      picSisakehys(new QWidget(picAlakehys)),
      cmdPaivita(new QPushButton(common::ui::kuvake("ico16Paivita"), "Päivitä", picSisakehys)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", picSisakehys)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", picSisakehys)),
      chkPaalimmaisena(new QCheckBox("Pidä ohjelmaikkunan päällä", picSisakehys)), paaikkuna_(paaikkuna),
      suunnitelma_(std::move(suunnitelma)), paivitys_(new QTimer(this))
{
    setWindowTitle("Lannoitteiden käyttö ");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);

    // The buttons side by side, the box under them: as narrow as the list's two columns.
    auto* painikkeet = new QGridLayout(picSisakehys);
    painikkeet->addWidget(cmdPaivita, 0, 0);
    painikkeet->addWidget(cmdSulje, 0, 1);
    painikkeet->addWidget(cmdOhje, 0, 2);
    painikkeet->addWidget(chkPaalimmaisena, 1, 0, 1, 3);
    picAlakehys->setAutoFillBackground(true);

    connect(cmdPaivita, &QPushButton::clicked, this, &frmLannoitteenKaytto::PaivitaKaytto);
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::close);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(chkPaalimmaisena, &QCheckBox::toggled, this, [this] { asetaOmistaja(); });
    PERUS::KunRiviValitaan(*lstLista, this, [this](int rivi) { lstLista_Click(rivi); });

    // Storing a planning model stores one plan after another: one build after them all.
    paivitys_->setSingleShot(true);
    paivitys_->setInterval(0);
    connect(paivitys_, &QTimer::timeout, this, [this] {
        if (mbOnRuudulla)
            PaivitaKaytto();
    });
    // Without a notifier the window still works: the list is then built when it is opened and by
    // "Päivitä".
    if (GLOBAL::Muutokset* m = suunnitelma_.muutokset) {
        // The signals stand in one braced list, so they must all have the same signature. muuttui
        // takes no arguments and drops whatever they carry.
        for (auto signaali :
             {&GLOBAL::Muutokset::suunnitelmaTallennettu, &GLOBAL::Muutokset::suunnitelmaPoistettu,
              &GLOBAL::Muutokset::lohkoLisatty, &GLOBAL::Muutokset::lohkoMuutettu, &GLOBAL::Muutokset::lohkoPoistettu})
            connect(m, signaali, this, &frmLannoitteenKaytto::muuttui);
    }
    // Runs last because it ticks the box, and that signal must already be connected.
    Load();
}

frmLannoitteenKaytto::~frmLannoitteenKaytto() = default;

void frmLannoitteenKaytto::Load()
{
    try {
        const QFontMetrics mitat(lstLista->font());
        const int nimi = common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance(Nimisarake));
        const int maara = common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance(Maarasarake));
        // The column stops are given in twips, so the measured pixels are converted first, and the
        // sum is turned back into pixels for resize.
        PERUS::AsetaListanSarkaimet(*lstLista, {nimi, maara});
        resize(common::ui::twipseistaPikseleiksi(nimi + maara + Reunat),
               common::ui::twipseistaPikseleiksi(KorkeusTwipseina));
        QPalette vari = picSisakehys->palette();
        vari.setColor(QPalette::Window, picAlakehys->palette().color(QPalette::Window));
        // The cast gives both entries one type, which the braced list needs.
        for (QWidget* w : {picSisakehys, static_cast<QWidget*>(chkPaalimmaisena)}) {
            w->setPalette(vari);
            w->setAutoFillBackground(true);
        }
        // Emits toggled, so asetaOmistaja already runs here, before the window has been shown.
        chkPaalimmaisena->setChecked(true);
    } catch (const std::exception& virhe) {
        PERUS::NaytaVirheilmoitus("Lannotteiden käyttölista", QString::fromUtf8(virhe.what()), 0);
    }
    // Kept over the plan window, it opens clear of the plan window's buttons.
    common::ui::KeskitaPidettavienOhi(*this);
}

void frmLannoitteenKaytto::NaytaKaytto()
{
    PaivitaKaytto();
    // Owned before it is shown: the desktop reads the owner as it maps the window.
    asetaOmistaja();
    show();
    raise();
    activateWindow();
    // On a first opening muuttui ignores notices until this is set; the list has just been built
    // above.
    mbOnRuudulla = true;
}

void frmLannoitteenKaytto::PaivitaKaytto()
{
    // The path is asked anew at each build, so the list follows the plan now open. Without the
    // callback the model gets an empty path.
    const QString polku = suunnitelma_.pubDBPolku ? suunnitelma_.pubDBPolku() : QString();
    // A failed read keeps the lines shown; a failed build has emptied them.
    if (malli_.MuodostaLista(polku, GLOBAL::state().LannoiteTaulukko) || malli_.rivit().isEmpty())
        naytaRivit();
}

void frmLannoitteenKaytto::naytaRivit()
{
    // The rows must stay in the order of malli_.rivit(), since a click hands its row number to
    // Klikkaus unchanged.
    lstLista->clear();
    for (const printing::Kayttorivi& r : malli_.rivit()) {
        auto* rivi = new QListWidgetItem(r.teksti, lstLista);
        rivi->setData(Qt::UserRole, r.numero);
    }
}

// Starting a timer that is already running restarts it, so notices coming in one burst end in a
// single timeout.
void frmLannoitteenKaytto::muuttui()
{
    if (mbOnRuudulla)
        paivitys_->start();
}

void frmLannoitteenKaytto::lstLista_Click(int rivi)
{
    // The QPointer turns null when the plan window's list is destroyed; a click then does nothing.
    QListWidget* vapaat = suunnitelma_.lstVapaat;
    if (!vapaat)
        return;
    using Tapa = printing::LannoitteenKayttoMalli::Valinta::Tapa;
    const auto valinta = malli_.Klikkaus(rivi);
    switch (valinta.tapa) {
    case Tapa::Lannoitteen: {
        // Selecting the fertiliser's parcels chooses none of them: the current
        // parcel is not read again.
        bool vapaa = false;
        // Bound to the plan window's flag or, when none was given, to the local, so the writes
        // below need no null test.
        bool& eiPaiviteta = suunnitelma_.pubTabOhjaintaEiPaiviteta ? *suunnitelma_.pubTabOhjaintaEiPaiviteta : vapaa;
        eiPaiviteta = true;
        PERUS::PoistaValinnat(*vapaat);
        for (qint32 avain : valinta.avaimet)
            PERUS::ValitseRiviAvaimella(*vapaat, avain);
        // Must be lowered again, or the user's own later selections would read no parcel either.
        eiPaiviteta = false;
        break;
    }
    case Tapa::Lohkon: {
        // A line already current (as the last of a fertiliser's parcels is) changes
        // nothing in the list: its parcel is still to be read.
        const QListWidgetItem* ennen = vapaat->currentItem();
        // Relies on the model giving at least one key with this choice, as first() needs a list
        // that is not empty.
        PERUS::ValitseVainAvaimella(*vapaat, valinta.avaimet.first());
        if (vapaat->currentItem() == ennen && suunnitelma_.klikkaaLista)
            suunnitelma_.klikkaaLista();
        break;
    }
    case Tapa::Ei:
        break;
    }
}

void frmLannoitteenKaytto::asetaOmistaja()
{
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, chkPaalimmaisena->isChecked());
}

// Stops a pending rebuild so that it does not run for a hidden window. The ownership is undone
// whatever the box says; NaytaKaytto applies it again at the next opening.
void frmLannoitteenKaytto::closeEvent(QCloseEvent* tapahtuma)
{
    mbOnRuudulla = false;
    paivitys_->stop();
    if (paaikkuna_)
        PERUS::AsetaOmistajaIkkuna(*this, *paaikkuna_, false);
    tapahtuma->accept();
}

// Places the parts by hand: the button strip takes its own height at the bottom and the list the
// rest. A height of 300 with a strip of 60 leaves 240 for the list; a window lower than the strip
// leaves 0, not a negative height.
void frmLannoitteenKaytto::resizeEvent(QResizeEvent* tapahtuma)
{
    QWidget::resizeEvent(tapahtuma);
    // No layout holds this frame, so it is given its hinted size before its height is used below.
    picSisakehys->resize(picSisakehys->sizeHint());
    const int alakehys = picSisakehys->height();
    const int korkeus = std::max(0, height() - alakehys);
    lstLista->setGeometry(0, 0, width(), korkeus);
    picAlakehys->setGeometry(0, korkeus, width(), alakehys);
    // Centred: a frame 300 wide in a window of 400 starts at 50. In a narrower window it starts at
    // 0, which keeps its left end in sight.
    picSisakehys->move(std::max(0, (width() - picSisakehys->width()) / 2), 0);
}
