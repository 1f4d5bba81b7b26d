/*
 * Lists the stored plans beside a frame of picture buttons and turns each press into a call of a
 * function handed in through asetaKohteet. Button clicks, Enter or a double click in the list, and
 * the closing of the window all meet in imgPainike_Click, which checks the button and lets
 * kasittelePainike choose the plan and act. The layout is kept in twips in asettelu_ and becomes
 * pixels only when the controls are placed. Being hidden and having been closed by the user are
 * separate states: Piilota changes the first alone, while mbOnRuudulla holds the second.
 */
#include "shell/ui/frmAloitus.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "plandb/Frame.h"
#include "state/GLOBAL.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolButton>

using namespace shell::Aloitusikkuna;

namespace {

// Converts the corner and the size, not the right and bottom edges, since QRect is built here from
// a position, a width and a height.
QRect pikseleina(const QRect& twips)
{
    using common::ui::twipseistaPikseleiksi;
    return {twipseistaPikseleiksi(twips.x()), twipseistaPikseleiksi(twips.y()), twipseistaPikseleiksi(twips.width()),
            twipseistaPikseleiksi(twips.height())};
}

QSize pikseleina(const QSize& twips)
{
    return {common::ui::twipseistaPikseleiksi(twips.width()), common::ui::twipseistaPikseleiksi(twips.height())};
}

} // namespace

frmAloitus::frmAloitus(QWidget& paaikkuna, QMdiArea& tyoalue)
    : lblOtsikko(new QLabel("Aravo-viljelysuunnittelu", this)),
      lblLaaditutSuunnitelmat(new QLabel("Laaditut suunnitelmat", this)), lstSuunnitelmat(new QListWidget(this)),
      picPainikekehys(new QFrame(this)), paaikkuna_(&paaikkuna), asettelu_(alkuasettelu())
{
    setWindowTitle("Aravo " + GLOBAL::state().Asetukset.Versioteksti);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));

    QFont otsikko = lblOtsikko->font();
    otsikko.setPointSizeF(otsikko.pointSizeF() * 1.5);
    otsikko.setBold(true);
    lblOtsikko->setFont(otsikko);
    lblOtsikko->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    lstSuunnitelmat->setSelectionMode(QAbstractItemView::SingleSelection);
    // Key presses arrive at the list itself but mouse events at its viewport, so eventFilter has
    // to watch both.
    lstSuunnitelmat->installEventFilter(this);
    lstSuunnitelmat->viewport()->installEventFilter(this);
    // The buttons must exist before asetaKohteet and sijoitaOhjaimet, which index imgPainike
    // without checking for null.
    luoPainikkeet();
    // An empty set disables the six buttons that need a function; Sulje, Lopeta and Ohje stay
    // usable.
    asetaKohteet({});

    resize(sizeHint());
    // Qt holds back the resize event of a window not yet shown, so the controls are placed here by
    // hand.
    sijoitaOhjaimet();

    // The window belongs to the main window's work area for the whole run: closing
    // its subwindow only hides it.
    aliIkkuna_ = tyoalue.addSubWindow(this);
    aliIkkuna_->setAttribute(Qt::WA_DeleteOnClose, false);
    aliIkkuna_->adjustSize();
    aliIkkuna_->hide();

    // The signal tells only of later changes, hence the direct call that fills the list the first
    // time.
    connect(&GLOBAL::state().Suunnitelmalista, &Suunnitelmalista::muuttui, this, &frmAloitus::TaytaLista);
    TaytaLista();
}

void frmAloitus::luoPainikkeet()
{
    // Sized in advance so that each button can be stored at its own index, whatever order the
    // descriptions come in.
    imgPainike.resize(PainikkeidenMaara);
    for (const Kuvapainike& kuvaus : kuvapainikkeet()) {
        auto* painike = new QToolButton(picPainikekehys);
        painike->setObjectName(QString("imgPainike%1").arg(kuvaus.indeksi));
        painike->setText(kuvaus.teksti);
        painike->setToolTip(kuvaus.vihje);
        painike->setIcon(common::ui::kuvake(kuvaus.kuva));
        painike->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Flat until pressed: a press draws the button's edge.
        painike->setAutoRaise(true);
        // A click leaves the keyboard focus where it was, so Enter in the list still opens the
        // selected plan afterwards.
        painike->setFocusPolicy(Qt::NoFocus);
        // The index is copied into the lambda, because the loop's reference is gone by the time of
        // the click.
        connect(painike, &QToolButton::clicked, this, [this, i = kuvaus.indeksi] { imgPainike_Click(i); });
        imgPainike[kuvaus.indeksi] = painike;
    }
}

// Enabling a button only when its function is set is what lets kasittelePainike call the functions
// unchecked; calling an empty std::function would throw.
void frmAloitus::asetaKohteet(const Kohteet& kohteet)
{
    kohteet_ = kohteet;
    imgPainike[Avaa]->setEnabled(bool(kohteet_.VanhaLannoituslomake));
    imgPainike[Kopioi]->setEnabled(bool(kohteet_.TallennaNimella));
    imgPainike[Versio]->setEnabled(bool(kohteet_.TeeVersio));
    imgPainike[Uusi]->setEnabled(bool(kohteet_.TeeUusiSuunnitelma));
    imgPainike[Tase]->setEnabled(bool(kohteet_.NaytaTaselaskenta));
    imgPainike[Korjaa]->setEnabled(bool(kohteet_.NaytaSuunMuutos));
}

// Rebuilds the whole list, so an earlier selection is lost and the first row becomes current. Each
// item carries its plan's key in UserRole, from where listantila reads it back; the path is looked
// up only when a button is pressed.
void frmAloitus::TaytaLista()
{
    lstSuunnitelmat->clear();
    for (const SuunnitelmalistanRivi& rivi : GLOBAL::state().Suunnitelmalista.rivit()) {
        auto* kohta = new QListWidgetItem(rivi.SuunTunnus, lstSuunnitelmat);
        kohta->setData(Qt::UserRole, rivi.keySuunnitelmat);
    }
    if (lstSuunnitelmat->count() > 0)
        lstSuunnitelmat->setCurrentRow(0);
}

// Comes from the initial layout, not from asettelu_, so resizing the window does not change its
// preferred size.
QSize frmAloitus::sizeHint() const
{
    return pikseleina(alkuasettelu().sisakoko);
}

// The new layout is worked out from the previous one and the new size in twips, so asettelu_ has
// to be carried over from one resize to the next.
void frmAloitus::resizeEvent(QResizeEvent* tapahtuma)
{
    QWidget::resizeEvent(tapahtuma);
    asettelu_ = muutaKokoa(
        asettelu_, QSize(common::ui::pikseleistaTwipseiksi(width()), common::ui::pikseleistaTwipseiksi(height())));
    sijoitaOhjaimet();
}

void frmAloitus::sijoitaOhjaimet()
{
    lblOtsikko->setGeometry(pikseleina(asettelu_.lblOtsikko));
    lblLaaditutSuunnitelmat->setGeometry(pikseleina(asettelu_.lblLaaditutSuunnitelmat));
    lstSuunnitelmat->setGeometry(pikseleina(asettelu_.lstSuunnitelmat));
    picPainikekehys->setGeometry(pikseleina(asettelu_.picPainikekehys));
    // The buttons share their left edge and size and differ only in their top. The coordinates are
    // relative to picPainikekehys, their parent, so they do not depend on where the frame is.
    for (const Kuvapainike& kuvaus : kuvapainikkeet()) {
        imgPainike[kuvaus.indeksi]->setGeometry(
            pikseleina(QRect(PainikkeenVasen, kuvaus.yla, PainikkeenLeveys, PainikkeenKorkeus)));
    }
}

QMdiSubWindow* frmAloitus::aliIkkuna() const
{
    return aliIkkuna_;
}

// Asks isHidden because isVisible would also be false whenever a parent window is hidden.
bool frmAloitus::Visible() const
{
    return !aliIkkuna_->isHidden();
}

void frmAloitus::Piilota()
{
    aliIkkuna_->hide();
}

// Neither centres the window nor touches mbOnRuudulla, so it can bring back a window hidden only
// for the length of a command.
void frmAloitus::nayta()
{
    aliIkkuna_->show();
    aliIkkuna_->raise();
}

void frmAloitus::NaytaFrmAloitus()
{
    nayta();
    mbOnRuudulla = true;
    KeskitaJaKohdista();
}

void frmAloitus::KeskitaJaKohdista()
{
    // Centred over the part of the main window it lives in.
    if (QMdiArea* alue = aliIkkuna_->mdiArea()) {
        PERUS::KeskitaLomakkeenPaalle(*alue, *this);
        alue->setActiveSubWindow(aliIkkuna_);
    }
    lstSuunnitelmat->setFocus();
}

// With no row selected, valittu is left as constructed while riveja still gives the count, so an
// empty list can be told from a missing selection.
Listantila frmAloitus::listantila() const
{
    Listantila tila;
    tila.riveja = lstSuunnitelmat->count();
    const int rivi = PERUS::EnsimmainenValittuRivi(*lstSuunnitelmat);
    if (rivi >= 0) {
        const QListWidgetItem* kohta = lstSuunnitelmat->item(rivi);
        tila.valittu = SuunnitelmalistanRivi{kohta->text(), kohta->data(Qt::UserRole).toInt()};
    }
    return tila;
}

// The range is tested before the index is used. The enabled state is tested here too, because
// eventFilter and closeEvent call this directly, past the tool button's own handling: Enter does
// nothing while Avaa is disabled.
void frmAloitus::imgPainike_Click(int indeksi)
{
    if (indeksi < 0 || indeksi >= PainikkeidenMaara || !imgPainike[indeksi]->isEnabled())
        return;
    plandb::ohjelmavirheella("Avaa", [&] {
        kasittelePainike(indeksi);
        return true;
    });
}

// The target is chosen before the switch for all the buttons, so even Sulje and Ohje go on only
// when valitseKohde returns one.
void frmAloitus::kasittelePainike(int indeksi)
{
    const auto kohde = valitseKohde(indeksi, listantila(), GLOBAL::state().colSuunnitelmienPolut);
    if (!kohde)
        return;
    switch (indeksi) {
    case Avaa:
        Piilota();
        // The window is already hidden when the plan is opened; a false result means that it did
        // not open, and the list comes back.
        if (!kohteet_.VanhaLannoituslomake(kohde->polku))
            nayta();
        break;
    case Kopioi:
        // The copy is not registered: the user registers it from the upkeep when wanted.
        if (!kohteet_.TallennaNimella(kohde->polku).isEmpty()) {
            common::show("Suunnitelmaan mahdollisesti kuuluvien karttojen varmuuskopiointi on suoritettava erikseen "
                         "kartta-ikkunasta käsin.",
                         common::Icon::Information);
        }
        break;
    case Versio:
        kohteet_.TeeVersio(kohde->polku, kohde->teksti);
        break;
    case Tase:
        kohteet_.NaytaTaselaskenta(kohde->polku);
        break;
    case Uusi:
        // TeeUusiSuunnitelma returns nothing, so unlike in Avaa the window is not brought back
        // here.
        Piilota();
        kohteet_.TeeUusiSuunnitelma();
        break;
    case Korjaa:
        kohteet_.NaytaSuunMuutos(kohde->teksti, kohde->polku, kohde->avain);
        break;
    case Sulje:
        Piilota();
        // Piilota alone leaves this flag as it was; clearing it marks the hiding as the user's own
        // choice.
        mbOnRuudulla = false;
        break;
    case Lopeta:
        Piilota();
        if (paaikkuna_)
            paaikkuna_->close();
        break;
    case Ohje:
        PERUS::NaytaOhje(this, 8000);
        break;
    }
}

void frmAloitus::closeEvent(QCloseEvent* tapahtuma)
{
    // The subwindow's own close button does what "Sulje" does; the window stays loaded.
    tapahtuma->ignore();
    imgPainike_Click(Sulje);
}

// Enter is consumed even when the list is empty, so it goes no further. A double click does not
// look up the row under the pointer: it opens the selected plan, which the first press of the pair
// has normally just chosen. Other events go on to the base class.
bool frmAloitus::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == lstSuunnitelmat && tapahtuma->type() == QEvent::KeyPress) {
        const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
        if (nappain == Qt::Key_Return || nappain == Qt::Key_Enter) {
            if (lstSuunnitelmat->count() > 0)
                imgPainike_Click(Avaa);
            return true;
        }
    }
    if (kohde == lstSuunnitelmat->viewport() && tapahtuma->type() == QEvent::MouseButtonDblClick &&
        static_cast<QMouseEvent*>(tapahtuma)->button() == Qt::LeftButton) {
        imgPainike_Click(Avaa);
        return true;
    }
    return QWidget::eventFilter(kohde, tapahtuma);
}
