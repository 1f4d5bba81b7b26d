/*
 * Swaps the parcel list and the map pane in one place of the plan window's layout. vaihdaRuutu
 * shows one and hides the other, has the window correct its size and then places the pane with
 * asetaRuutu, which runs again on scrolling and when the frame or the right pane's content is
 * resized. The pane opens only if the map model's cmdOsoita_Click answers true; its own closing
 * signal, "Kartta" and Pura all go through cmdPiilotaKartta_Click.
 */
#include "plans/ui/Osoituspainike.h"

#include "calculators/ui/frmLaskimenAsetukset.h"
#include "calculators/ui/frmLaskin.h"
#include "common/Ohjelmakopiot.h"
#include "common/ui/Ikkunat.h"
#include "maps/ui/Osoituskarttaruutu.h"
#include "plans/ui/Karttapainike.h"
#include "plans/ui/Lohkolistaruutu.h"
#include "plans/ui/frmLannoitus.h"
#include "plans/ui/frmValitseLohkot.h"
#include "state/Muutokset.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

QSize naytonKoko()
{
    const QScreen* naytto = QGuiApplication::primaryScreen();
    // With no primary screen 1024 x 768 is assumed, which counts as wide (1024 > 800) and as low
    // (768 <= 800).
    return naytto ? naytto->geometry().size() : QSize(1024, 768);
}

// The layout of the window's content that holds the widget.
QBoxLayout* sisaltavaAsettelu(QWidget& ikkuna, QWidget& ohjain)
{
    // Nested layouts are children of the top one, so the search reaches them at every depth;
    // indexOf sees direct items only, which picks the innermost holder.
    for (QBoxLayout* asettelu : ikkuna.layout()->findChildren<QBoxLayout*>()) {
        if (asettelu->indexOf(&ohjain) >= 0)
            return asettelu;
    }
    // The search leaves out the top layout itself, so it is the answer when no nested one holds
    // the widget; null if it is not a box layout.
    return qobject_cast<QBoxLayout*>(ikkuna.layout());
}

} // namespace

Osoituspainike::Osoituspainike(frmLannoitus& lomake, Lohkolistaruutu& lista, QScrollArea& oikeaRuutu)
    : QObject(&lomake), lomake_(lomake), lista_(lista), oikeaRuutu_(oikeaRuutu), kehys_(new QWidget(&lomake)),
      ruutu_(nullptr)
{
    maps::Osoituskartta::Ikkuna ikkunat;
    ikkunat.valitseKartanLohkot = [this](const QString& kartta, QList<qint32>& avaimet, QStringList& suodattimet) {
        return frmValitseLohkot::ValitseKartanLohkot(lomake_, kartta, avaimet, suodattimet);
    };
    ikkunat.kysySiirtotapa = [this] { return frmLaskimenAsetukset::KysySiirtotapa(&lomake_); };
    ikkunat.lisaaLaskimeen = [this](const QString& ala, const QString& teksti) { lisaaLaskimeen(ala, teksti); };
    // The pane's parent frame gets no layout, which leaves asetaRuutu free to make the pane taller
    // than the frame and move it.
    ruutu_ = new Osoituskarttaruutu(lomake_.karttapainike_->suunnitelma(), std::move(ikkunat), kehys_);
    kehys_->setObjectName("picKarttakehyksenPaikka");
    // The list pane's width at load: on a screen wider than 800 pixels the list
    // pane was widened by a fifth, and the map pane keeps that width at least.
    const QSize naytto = naytonKoko();
    const double leveammaksi = naytto.width() > 800 ? 1.2 : 1.0;
    // Adding 0.5 rounds to the nearest pixel: a least width of 204 gives 244.8 + 0.5 = 245.3, so
    // 245.
    pieninLeveys_ = qMax(int(lista_.minimumSizeHint().width() * leveammaksi + 0.5), ruutu_->minimumWidth());
    matalaNaytto_ = naytto.height() <= 800;
    kehys_->setMinimumSize(pieninLeveys_, ruutu_->minimumHeight());
    kehys_->hide();
    // Right after the list, so that the frame appears where the list was when that is hidden.
    if (QBoxLayout* asettelu = sisaltavaAsettelu(lomake_, lista_))
        asettelu->insertWidget(asettelu->indexOf(&lista_) + 1, kehys_, 1);
    kehys_->installEventFilter(this);
    if (oikeaRuutu_.widget())
        oikeaRuutu_.widget()->installEventFilter(this);
    connect(oikeaRuutu_.verticalScrollBar(), &QScrollBar::valueChanged, this, &Osoituspainike::asetaRuutu);

    connect(lista_.cmdOsoita, &QPushButton::clicked, this, &Osoituspainike::cmdOsoita_Click);
    connect(ruutu_, &Osoituskarttaruutu::suljetaan, this, &Osoituspainike::cmdPiilotaKartta_Click);
    connect(lomake_.cmdKartta, &QPushButton::clicked, this, [this] {
        // With another copy running "Kartta" only tells so, and the pane stays.
        if (common::onkoMuitaKopioita())
            return;
        // Does nothing if the pane is already hidden, whereas pysayta() runs in both cases.
        cmdPiilotaKartta_Click();
        ruutu_->pysayta();
    });
}

void Osoituspainike::kuunteleMuutoksia(GLOBAL::Muutokset& muutokset)
{
    // The lambdas keep a reference to this model, so the pane must not replace it while the
    // connections last.
    maps::Osoituskartta& malli = ruutu_->malli();
    connect(&muutokset, &GLOBAL::Muutokset::suunnitelmaTallennettu, this,
            [&malli](qint32 avain) { malli.suunnitelmaTallennettu(avain); });
    connect(&muutokset, &GLOBAL::Muutokset::suunnitelmaPoistettu, this,
            [&malli](qint32 avain) { malli.suunnitelmaPoistettu(avain); });
}

Osoituspainike::~Osoituspainike() = default;

QAction* Osoituspainike::valikko() const
{
    return ruutu_->mnuNayttokartta->menuAction();
}

void Osoituspainike::cmdOsoita_Click()
{
    if (ruutu_->malli().cmdOsoita_Click())
        vaihdaRuutu(true);
}

void Osoituspainike::cmdPiilotaKartta_Click()
{
    // A second closing, such as Pura after "Sulje", ends here and the model is not told again.
    if (!ruudulla_)
        return;
    ruutu_->malli().cmdPiilotaKartta_Click();
    ruutu_->paivita();
    vaihdaRuutu(false);
}

void Osoituspainike::Pura()
{
    cmdPiilotaKartta_Click();
    ruutu_->pysayta();
}

void Osoituspainike::lisaaLaskimeen(const QString& ala, const QString& teksti)
{
    frmLaskin& laskin = frmLaskin::lomake(common::ui::ohjelmanPaaikkuna());
    laskin.LisaaLukuLaskimeen(ala, true, teksti);
    if (laskin.isVisible())
        return;
    // At the top of the ledger pages' frame, over its middle.
    const QPoint kehys = oikeaRuutu_.mapToGlobal(QPoint(0, 0));
    // Centres the calculator: a frame at x 500 and 800 wide with a calculator 300 wide gives 500 +
    // 400 - 150 = 750.
    const int vasen = kehys.x() + oikeaRuutu_.width() / 2 - laskin.width() / 2;
    laskin.NaytaLaskin(common::ui::pikseleistaTwipseiksi(kehys.y()), common::ui::pikseleistaTwipseiksi(vasen));
}

void Osoituspainike::vaihdaRuutu(bool kartta)
{
    // The flag covers only the moment when the two visibilities disagree; it is down again before
    // KorjaaKoko, which then finds both settled.
    vaihdetaan_ = true;
    lista_.setVisible(!kartta);
    kehys_->setVisible(kartta);
    ruudulla_ = kartta;
    vaihdetaan_ = false;
    lomake_.KorjaaKoko();
    asetaRuutu();
}

void Osoituspainike::asetaRuutu()
{
    int korkeus = kehys_->height();
    int ylareuna = 0;
    if (matalaNaytto_ && oikeaRuutu_.widget()) {
        // As high as the right pane's pages, and moved as far as they are scrolled.
        korkeus = qMax(korkeus, oikeaRuutu_.widget()->height());
        // Scrolling down by 120 puts the pane's top at -120, so it moves up together with the
        // pages.
        ylareuna = -oikeaRuutu_.verticalScrollBar()->value();
    }
    ruutu_->setGeometry(0, ylareuna, kehys_->width(), korkeus);
}

bool Osoituspainike::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The resize is only watched: the base class answers false and the widget still gets its
    // event.
    if (tapahtuma->type() == QEvent::Resize && (kohde == kehys_ || kohde == oikeaRuutu_.widget()))
        asetaRuutu();
    return QObject::eventFilter(kohde, tapahtuma);
}
