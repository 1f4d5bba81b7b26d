/*
 * Lets the user link parcels to a map, with the work done by a maps::LiitosMalli and the dialog
 * showing its state. Clicks call the model, the model calls muuttui, and nayta() then redraws the
 * lists and sets which buttons may be used; selections travel the other way through lueValinnat().
 * piirretaan_ keeps a redraw from being taken for a selection by the user. While a run is on,
 * siirraValmis() swaps the starting button for "Valmis". NaytaLiitoslomake() waits until the
 * dialog is no longer visible, and closeEvent() lets the model refuse the closing.
 */
#include "maps/ui/frmLiita.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Odota.h"
#include "maps/ui/KartanOhje.h"
#include "platform/session/EndSignals.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qint32 LiitoksenOhjeaihe = 880;

// Auto-default is turned off so that Enter does not press whichever button has the focus or comes
// first in the dialog.
QPushButton* painike(const QString& nimi, const QString& otsikko, const char* kuva)
{
    auto* p = new QPushButton(common::ui::kuvake(kuva), otsikko);
    p->setObjectName(nimi);
    p->setAutoDefault(false);
    return p;
}

// Several rows can be selected with Ctrl and Shift; the constructor sets the list of all maps back
// to a single row.
QListWidget* liitoksenLista(const QString& nimi)
{
    auto* l = new QListWidget;
    l->setObjectName(nimi);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return l;
}

// Builds a group box with the list part as layout item 0 and the button column as item 1.
// siirraValmis() looks the column up by that position, so the order of the two addLayout calls
// must stay.
QGroupBox* kehys(const QString& otsikko, QListWidget* lista, const QList<QPushButton*>& napit, QLabel* otsake = nullptr)
{
    auto* k = new QGroupBox(otsikko);
    auto* napisto = new QVBoxLayout;
    for (QPushButton* nappi : napit)
        napisto->addWidget(nappi);
    napisto->addStretch(1);
    auto* listaosa = new QVBoxLayout;
    if (otsake)
        listaosa->addWidget(otsake);
    listaosa->addWidget(lista, 1);
    auto* asettelu = new QHBoxLayout(k);
    asettelu->addLayout(listaosa, 1);
    asettelu->addLayout(napisto);
    return k;
}

} // namespace

std::function<void(frmLiita&)> frmLiita::Ajo;

// The dialog lives on this function's stack and its model works on suunnitelma and ohjain, so both
// must stay alive until the call returns.
void frmLiita::NaytaLiitoslomake(KartanSuunnitelma& suunnitelma, platform::mapcad::MapControl& ohjain,
                                 const QString& msDBFTiedosto, basKartta::KohteenValinta valitse, QWidget* paaikkuna)
{
    frmLiita lomake(suunnitelma, ohjain, msDBFTiedosto, std::move(valitse), paaikkuna);
    lomake.setWindowModality(Qt::NonModal);
    // The dialog sits at the left of the main window, over the map window's
    // controls, which are locked while it is open: at most half as wide as the
    // main window, so that the map beside it stays in reach for pointing the
    // parcels.
    const QSize tarve = common::ui::tarvittavaKoko(lomake);
    const int puolet = (paaikkuna ? paaikkuna->width() : common::ui::tyoalueenSisus(lomake).width()) / 2;
    // The minimum width wins over the half: with a need of 700, a main window of 1000 and a
    // minimum of 560, min(700, 500) is 500 and the result 560. The height is not limited.
    lomake.resize(std::max(std::min(tarve.width(), puolet), lomake.minimumSizeHint().width()), tarve.height());
    // Both coordinates must be above 0; a window placed exactly at the screen's edge also gets the
    // centred dialog.
    if (paaikkuna && paaikkuna->frameGeometry().top() > 0 && paaikkuna->frameGeometry().left() > 0)
        lomake.move(paaikkuna->geometry().topLeft());
    else
        common::ui::KeskitaLomake(lomake);
    lomake.show();
    if (paaikkuna)
        PERUS::AsetaOmistajaIkkuna(lomake, *paaikkuna, true);
    // Runs before the wait, so a function that closes the dialog makes the loop below end at once.
    if (Ajo)
        Ajo(lomake);
    // The dialog is modeless, so there is no exec() to wait in. Visibility ends the loop; a close
    // that closeEvent() refuses leaves the dialog visible and the wait going on.
    while (lomake.isVisible())
        PERUS::Odota(0.1);
    // Undoes the ownership set above while the dialog still exists.
    if (paaikkuna)
        PERUS::AsetaOmistajaIkkuna(lomake, *paaikkuna, false);
}

frmLiita::frmLiita(KartanSuunnitelma& suunnitelma, platform::mapcad::MapControl& ohjain, const QString& msDBFTiedosto,
                   basKartta::KohteenValinta valitse, QWidget* parent)
    : QDialog(parent), lstVapaat(liitoksenLista("lstVapaat")), lstLiitetyt(liitoksenLista("lstLiitetyt")),
      lstKaikkiKartat(liitoksenLista("lstKaikkiKartat"))
{
    setObjectName("frmLiita");
    setWindowTitle("Liitä lohko Aravoun");
    setProperty("ohjeKokoelma", maps::KartanOhjeKokoelma);
    setProperty("ohjeTunnus", LiitoksenOhjeaihe);
    lstKaikkiKartat->setSelectionMode(QAbstractItemView::SingleSelection);

    cmdLiita = painike("cmdLiita", "Liitä", "ico16Lukko");
    cmdTiedot[0] = painike("cmdTiedot(0)", "Tiedot", "ico16Info");
    cmdKeskeytaLiittaminen = painike("cmdKeskeytaLiittaminen", "Valmis", "ico16Stop");
    cmdPura = painike("cmdPura", "Pura liitos", "ico16LukkoAuki");
    cmdPuraKaikki = painike("cmdPuraKaikki", "Pura kaikki", "ico16Delete");
    cmdNaytaNimi = painike("cmdNaytaNimi", "Tiedot", "ico16Info");
    cmdVilkutaLohkoa = painike("cmdVilkutaLohkoa", "Mikä lohko", "ico16Kysymerkki");
    cmdPuraLiitosKaikista = painike("cmdPuraLiitosKaikista", "Pura kaikki liitokset", "ico16Delete");
    cmdOhje = painike("cmdOhje", "Ohje", "ico16Ohje");
    cmdSulje = painike("cmdSulje", "Sulje", "ico16Hylkaa");
    // This button is in no layout yet. The parent keeps it from being a window of its own and
    // deletes it with the dialog; siirraValmis() places it later.
    cmdKeskeytaLiittaminen->setParent(this);
    cmdKeskeytaLiittaminen->hide();

    auto* otsake = new QLabel("tila / kartta");
    auto* ylla = new QHBoxLayout;
    ylla->addWidget(kehys("Vapaat lohkot (voidaan liittää)", lstVapaat, {cmdLiita, cmdTiedot[0]}));
    ylla->addWidget(
        kehys("Tähän karttaan liitetyt lohkot", lstLiitetyt, {cmdPura, cmdPuraKaikki, cmdNaytaNimi, cmdVilkutaLohkoa}));
    auto* napit = new QHBoxLayout;
    napit->addStretch(1);
    napit->addWidget(cmdOhje);
    napit->addWidget(cmdSulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylla, 1);
    asettelu->addWidget(kehys("Suunnitelmaan liitetyt kartat ", lstKaikkiKartat, {cmdPuraLiitosKaikista}, otsake));
    asettelu->addLayout(napit);

    maps::LiitosMalli::Ikkuna ikkuna;
    ikkuna.odota = [] { PERUS::Odota(0.1); };
    // Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
    // remains.
    ikkuna.tiimalasi = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // nayta() reads malli_, which is still empty while the model is being constructed. The first
    // filling is therefore a separate call, made after the pointer is set and the signals are
    // connected.
    ikkuna.muuttui = [this] { nayta(); };
    malli_ = std::make_unique<maps::LiitosMalli>(suunnitelma, ohjain, msDBFTiedosto, std::move(valitse), ikkuna);
    kytke();
    malli_->Tayta();
}

frmLiita::~frmLiita() = default;

void frmLiita::kytke()
{
    // The flag tells the model which of its two lists the rows belong to.
    connect(lstVapaat, &QListWidget::itemSelectionChanged, this, [this] { lueValinnat(*lstVapaat, false); });
    connect(lstLiitetyt, &QListWidget::itemSelectionChanged, this, [this] { lueValinnat(*lstLiitetyt, true); });
    connect(cmdLiita, &QPushButton::clicked, this, [this] { malli_->cmdLiita_Click(); });
    connect(cmdKeskeytaLiittaminen, &QPushButton::clicked, this, [this] { malli_->cmdKeskeytaLiittaminen_Click(); });
    // A run waits for the user's clicks: a program that ends stops it as "Valmis" does.
    platform::session::EndSignals::whenEnding(this, [this] {
        if (malli_->ajo() != maps::LiitosMalli::Ajo::Ei)
            malli_->cmdKeskeytaLiittaminen_Click();
    });
    connect(cmdPura, &QPushButton::clicked, this, [this] { malli_->cmdPura_Click(); });
    connect(cmdPuraKaikki, &QPushButton::clicked, this, [this] { malli_->cmdPuraKaikki_Click(); });
    connect(cmdPuraLiitosKaikista, &QPushButton::clicked, this, [this] { malli_->cmdPuraLiitosKaikista_Click(); });
    connect(cmdTiedot[0], &QPushButton::clicked, this, [this] { malli_->cmdTiedot_Click(); });
    connect(cmdNaytaNimi, &QPushButton::clicked, this, [this] { malli_->cmdNaytaNimi_Click(); });
    connect(cmdVilkutaLohkoa, &QPushButton::clicked, this, [this] { malli_->cmdVilkutaLohkoa_Click(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { maps::NaytaKartanOhje(this, LiitoksenOhjeaihe); });
    // Goes through close() and so through closeEvent(), where the links are stored; a direct hide
    // would skip that.
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::close);
}

// Sends the state of each row, selected or not, so that the model also learns of rows that were
// deselected. Row numbers are the link between the two, so the widget must show the rows in the
// model's order.
void frmLiita::lueValinnat(QListWidget& lista, bool liitetyt)
{
    // clear() and setSelected() during a redraw emit the same signal; without this a half-filled
    // list would overwrite the model's selection.
    if (piirretaan_)
        return;
    for (int i = 0; i < lista.count(); ++i)
        malli_->valitse(liitetyt, i, lista.item(i)->isSelected());
}

void frmLiita::naytaLista(QListWidget& lista, const QList<maps::LiitosMalli::Rivi>& rivit)
{
    lista.clear();
    for (const maps::LiitosMalli::Rivi& rivi : rivit) {
        // Giving the list to the constructor appends the item at once, which setSelected() below
        // needs: an item outside a list cannot be selected.
        auto* kohta = new QListWidgetItem(rivi.nimi, &lista);
        kohta->setData(Qt::UserRole, rivi.avain);
        kohta->setSelected(rivi.valittu);
    }
    // Looks from the end for the last selected row: with rows 1 and 4 of six selected it starts at
    // 5 and scrolls to 4. With none selected there is no scrolling.
    for (int i = int(rivit.size()) - 1; i >= 0; --i) {
        if (rivit.at(i).valittu) {
            lista.scrollToItem(lista.item(i));
            break;
        }
    }
}

void frmLiita::nayta()
{
    piirretaan_ = true;
    naytaLista(*lstVapaat, malli_->lstVapaat());
    naytaLista(*lstLiitetyt, malli_->lstLiitetyt());
    // This list is rebuilt when its length or a text differs, so otherwise its selection and
    // scroll position survive a redraw. The lambda is reached with equal lengths, which keeps
    // at(i) in range.
    if (lstKaikkiKartat->count() != malli_->lstKaikkiKartat().size() || [&] {
            for (int i = 0; i < lstKaikkiKartat->count(); ++i) {
                if (lstKaikkiKartat->item(i)->text() != malli_->lstKaikkiKartat().at(i))
                    return true;
            }
            return false;
        }()) {
        lstKaikkiKartat->clear();
        lstKaikkiKartat->addItems(malli_->lstKaikkiKartat());
    }
    piirretaan_ = false;

    using Ajo = maps::LiitosMalli::Ajo;
    const Ajo ajo = malli_->ajo();
    // These buttons are locked during a run, "Sulje" among them; "Valmis" and "Ohje" are left out
    // of the list and stay usable.
    for (QPushButton* nappi : {cmdLiita, cmdTiedot[0], cmdPura, cmdPuraKaikki, cmdNaytaNimi, cmdVilkutaLohkoa,
                               cmdPuraLiitosKaikista, cmdSulje})
        nappi->setEnabled(ajo == Ajo::Ei);
    lstKaikkiKartat->setEnabled(ajo == Ajo::Ei);
    // The free list stays usable during a Liita run and is locked during a Tiedot run.
    lstVapaat->setEnabled(ajo != Ajo::Tiedot);
    // A Tiedot run puts "Valmis" in the place of cmdNaytaNimi, not of the other "Tiedot" button.
    siirraValmis(ajo == Ajo::Liita ? cmdLiita : ajo == Ajo::Tiedot ? cmdNaytaNimi : nullptr);
}

// Takes the button to be replaced, or null when no run is on. valmiinPaikalla_ remembers the
// hidden button between calls so that it can be shown again.
void frmLiita::siirraValmis(QPushButton* aloittaja)
{
    // nayta() calls this on each redraw; with the same state there is nothing to move.
    if (aloittaja == valmiinPaikalla_)
        return;
    QPushButton* valmis = cmdKeskeytaLiittaminen;
    if (valmiinPaikalla_) {
        valmis->hide();
        valmiinPaikalla_->show();
    }
    valmiinPaikalla_ = aloittaja;
    if (!aloittaja)
        return;
    // The button's parent is the group box from kehys(), and item 1 of its layout is the button
    // column.
    auto* paikka = qobject_cast<QBoxLayout*>(aloittaja->parentWidget()->layout()->itemAt(1)->layout());
    const int kohta = paikka ? paikka->indexOf(aloittaja) : -1;
    if (kohta >= 0) {
        // Inserted at the starter's own index: when cmdNaytaNimi is first replaced, "Valmis" goes
        // to 2 and the starter moves to 3. The starter is then hidden and takes no room, so the
        // column looks unchanged.
        paikka->insertWidget(kohta, valmis);
        aloittaja->hide();
    }
    valmis->setEnabled(true);
    valmis->show();
}

void frmLiita::closeEvent(QCloseEvent* tapahtuma)
{
    // The close box stores the links as "Sulje" does: links left in memory would
    // be lost when the plan closes.
    if (!malli_->cmdSulje_Click()) {
        tapahtuma->ignore();
        return;
    }
    tapahtuma->accept();
}

// QDialog would answer Esc with reject(), which does not pass through closeEvent(), and the links
// would not be stored.
void frmLiita::keyPressEvent(QKeyEvent* tapahtuma)
{
    // Esc ends a run as "Valmis" does; otherwise it closes the dialog as its close box does.
    if (tapahtuma->key() == Qt::Key_Escape) {
        if (malli_->ajo() != maps::LiitosMalli::Ajo::Ei)
            cmdKeskeytaLiittaminen->click();
        else
            close();
        return;
    }
    QDialog::keyPressEvent(tapahtuma);
}
