/*
 * Shows a second map canvas with a row of buttons and a map list under it, and keeps these
 * controls in step with a model that holds the state. User actions go to the model; the model
 * answers through callbacks that start the canvas, pop up the menu, set the wait cursor, refresh
 * the controls or ask for closing. The constructor builds the widgets and menus first, then the
 * model, then the connections. The canvas starts only when the model asks for it, and pysayta
 * stops it again.
 */
#include "maps/ui/Osoituskarttaruutu.h"

#include "common/ui/Ikkunat.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

using maps::Osoituskartta;

Osoituskarttaruutu::Osoituskarttaruutu(KartanSuunnitelma& suunnitelma, Osoituskartta::Ikkuna suunnitelmanIkkunat,
                                       QWidget* parent, const QString& tyokansio)
    : QWidget(parent), ocxOsoituskartta(new platform::mapcad::ui::MapCanvas(this)),
      picKartanPainikekehys(new QWidget(this)), cmdNaytaKartalta(new QPushButton("Näytä", picKartanPainikekehys)),
      cmdToista(new QPushButton("Toista", picKartanPainikekehys)),
      cmdPiilotaKartta(new QPushButton("Sulje", picKartanPainikekehys)),
      cmbOsoituskartat(new QComboBox(picKartanPainikekehys)), mnuNayttokartta(new QMenu("Näyttökartta", this)),
      mnuMitaToistetaan(new QMenu("Toista", mnuNayttokartta)), mnuNaytaKartalta(new QMenu("Näyttä", mnuNayttokartta)),
      mnuNaytaTausta(nullptr), toistot_(new QActionGroup(this))
{
    setObjectName("picKarttakehys");
    ocxOsoituskartta->setObjectName("ocxOsoituskartta");
    picKartanPainikekehys->setObjectName("picKartanPainikekehys");
    // Long enough for a map's name.
    cmbOsoituskartat->setMinimumContentsLength(12);
    cmbOsoituskartat->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    auto* rivi = new QHBoxLayout(picKartanPainikekehys);
    rivi->setContentsMargins(0, 0, 0, 0);
    rivi->addWidget(cmdNaytaKartalta);
    rivi->addWidget(cmdToista);
    rivi->addWidget(cmdPiilotaKartta);
    rivi->addWidget(cmbOsoituskartat);
    // The layout has not run yet, so the row is given its natural size here; the minimum size
    // below is calculated from it.
    picKartanPainikekehys->resize(picKartanPainikekehys->sizeHint());
    luoValikot();
    // The canvas above the row, with room for the row and its gaps.
    setMinimumSize(picKartanPainikekehys->width(),
                   picKartanPainikekehys->height() + common::ui::twipseistaPikseleiksi(160) + 50);

    // The caller's callbacks are kept except for the five set below, which belong to this widget.
    Osoituskartta::Ikkuna ikkunat = std::move(suunnitelmanIkkunat);
    ikkunat.kaynnista = [this] {
        // The canvas is started once, however often the model asks, until pysayta clears the flag;
        // the display option is set on each call.
        if (!avattu_) {
            ocxOsoituskartta->start();
            avattu_ = true;
        }
        ocxOsoituskartta->setDisplayOption(5);
        return true;
    };
    ikkunat.naytaValikko = [this] { mnuNayttokartta->popup(QCursor::pos()); };
    ikkunat.tiimalasi = [](bool paalla) {
        // Qt stacks override cursors, so each call with true needs its own call with false before
        // the normal cursor returns.
        if (paalla)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    ikkunat.muuttui = [this] { paivita(); };
    ikkunat.suljeRuutu = [this] { emit suljetaan(); };
    malli_ = std::make_unique<Osoituskartta>(*ocxOsoituskartta, suunnitelma, std::move(ikkunat), tyokansio);

    connect(cmdNaytaKartalta, &QPushButton::clicked, this, [this] { avaaAlle(*mnuNaytaKartalta, *cmdNaytaKartalta); });
    connect(cmdToista, &QPushButton::clicked, this, [this] { avaaAlle(*mnuMitaToistetaan, *cmdToista); });
    connect(cmdPiilotaKartta, &QPushButton::clicked, this, &Osoituskarttaruutu::suljetaan);
    // The activated signal comes only from a choice by the user, so the refresh in paivita can set
    // the index without loading a map again.
    connect(cmbOsoituskartat, &QComboBox::activated, this, [this](int rivi) { malli_->cmbOsoituskartat_Click(rivi); });
    // The middle button pans the canvas; the others go to the model (the right one pops the menu up).
    connect(ocxOsoituskartta, &platform::mapcad::ui::MapCanvas::mouseButton, this,
            [this](int nappi, double x, double y) {
                if (nappi != 4)
                    malli_->MouseButton(nappi, x, y);
            });
}

Osoituskarttaruutu::~Osoituskarttaruutu() = default;

// Runs before the model exists. That works because the handlers use the model only when an item is
// triggered, and setChecked does not emit triggered.
void Osoituskarttaruutu::luoValikot()
{
    mnuNayttokartta->setObjectName("mnuNayttokartta");
    mnuMitaToistetaan->setObjectName("mnuMitaToistetaan");
    mnuNaytaKartalta->setObjectName("mnuNaytaKartalta");
    mnuNayttokartta->addMenu(mnuMitaToistetaan);
    mnuNayttokartta->addMenu(mnuNaytaKartalta);

    toistot_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    const QStringList& kohdat = Osoituskartta::ToistonKohdat();
    for (int i = 0; i < Osoituskartta::Toistoja; ++i) {
        const bool erotin = kohdat.value(i) == "-";
        QAction* kohta = erotin ? mnuMitaToistetaan->addSeparator() : mnuMitaToistetaan->addAction(kohdat.value(i));
        // Separators are stored too, so that an item's index here stays the number the model knows
        // it by. They are neither checkable nor part of the exclusive group.
        mnuToista[size_t(i)] = kohta;
        if (erotin)
            continue;
        kohta->setCheckable(true);
        toistot_->addAction(kohta);
        connect(kohta, &QAction::triggered, this, [this, i] {
            malli_->mnuToista_Click(i);
            paivita();
        });
    }
    mnuToista[0]->setChecked(true);

    mnuNaytaTausta = mnuNaytaKartalta->addAction("Näytä taustakartta");
    mnuNaytaTausta->setCheckable(true);
    mnuNaytaTausta->setChecked(true);
    // A checkable item flips its own tick before this signal; the refresh afterwards puts the tick
    // to what the model says.
    connect(mnuNaytaTausta, &QAction::triggered, this, [this] {
        malli_->mnuNaytaTausta_Click();
        paivita();
    });
    mnuNaytaKartalta->addSeparator();
    const std::array<QString, 3> nakymat{"Näytä muotoilematon kartta", "Näytä suunnitellut", "Valitse näyttötapa..."};
    for (int i = 0; i < 3; ++i) {
        mnuNaytaMita[size_t(i)] = mnuNaytaKartalta->addAction(nakymat[size_t(i)]);
        connect(mnuNaytaMita[size_t(i)], &QAction::triggered, this, [this, i] { malli_->mnuNaytaMita_Click(i); });
    }
}

// Copies the model's state to the ticks and the map list. The flag makes a call that arrives
// during the update return at once.
void Osoituskarttaruutu::paivita()
{
    if (paivitetaan_)
        return;
    paivitetaan_ = true;
    // The index is clamped to the array, so -1 from the model would give item 0. A separator is
    // not checkable and leaves the ticks alone.
    if (QAction* kohta = mnuToista[size_t(qBound(0, malli_->toisto(), Osoituskartta::Toistoja - 1))];
        kohta->isCheckable())
        kohta->setChecked(true);
    mnuNaytaTausta->setChecked(malli_->taustaNakyvissa());
    const QStringList& rivit = malli_->cmbOsoituskartat();
    QStringList nyt;
    for (int i = 0; i < cmbOsoituskartat->count(); ++i)
        nyt << cmbOsoituskartat->itemText(i);
    // The list is refilled only when its texts differ from the model's; the selection is set
    // either way, as it can change while the list stays the same.
    if (nyt != rivit) {
        cmbOsoituskartat->clear();
        cmbOsoituskartat->addItems(rivit);
    }
    cmbOsoituskartat->setCurrentIndex(malli_->valittuKartta());
    paivitetaan_ = false;
}

// Does nothing when the canvas is not running, so it can be called repeatedly. The model's next
// start request opens the canvas again.
void Osoituskarttaruutu::pysayta()
{
    if (!avattu_)
        return;
    ocxOsoituskartta->stop();
    avattu_ = false;
}

void Osoituskarttaruutu::avaaAlle(QMenu& valikko, QPushButton& painike)
{
    // The point (0, height) is the button's lower left corner, so the menu opens right under it.
    // The call returns without waiting for a choice.
    valikko.popup(painike.mapToGlobal(QPoint(0, painike.height())));
}

void Osoituskarttaruutu::resizeEvent(QResizeEvent* tapahtuma)
{
    QWidget::resizeEvent(tapahtuma);
    asettele();
}

// Gives the canvas the full width and the height left over by the row and its gaps, and centres
// the row below. If 160 twips make 10 pixels and 80 make 5, a height of 400 with a row of 30 gives
// a canvas of 360 and puts the row at 365, leaving 5 below it.
void Osoituskarttaruutu::asettele()
{
    const QSize rivi = picKartanPainikekehys->sizeHint();
    const int kartanKorkeus = qMax(0, height() - rivi.height() - common::ui::twipseistaPikseleiksi(160));
    ocxOsoituskartta->setGeometry(0, 0, width(), kartanKorkeus);
    // With a width of 300 and a row of 200 the row starts at 50; when the row is wider than the
    // widget it starts at 0, so its first button stays in view.
    const int vasen = qMax(0, (width() - rivi.width()) / 2);
    picKartanPainikekehys->setGeometry(vasen, kartanKorkeus + common::ui::twipseistaPikseleiksi(80), rivi.width(),
                                       rivi.height());
}
