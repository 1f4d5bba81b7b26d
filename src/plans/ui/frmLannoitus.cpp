/*
 * Runs the plan window: builds the parcel list, the header, the ledger pages and the menus, and
 * keeps them in step with the model malli_ and the current parcel in GLOBAL::state(). The centre
 * is lstVapaat_Click(), which collects the pages, lets the model move to the parcel and draws
 * everything again. Routines that move the selection themselves raise pubTabOhjaintaEiPaiviteta,
 * put its old value back and then click once. Closing runs through purkaSuunnitelma(), which saves
 * the pages before it takes their data away and does its work once.
 */
#include "plans/ui/frmLannoitus.h"

#include "calculators/ui/Calculator.h"
#include "calculators/ui/frmLaskin.h"
#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Ohjelmatiedot.h"
#include "common/Presenter.h"
#include "common/Tiedostot.h"
#include "common/Vapaatlista.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/ListanLeveys.h"
#include "common/ui/Listat.h"
#include "common/ui/Muistionpituus.h"
#include "common/ui/NakyvissaPidettavat.h"
#include "common/ui/Ohje.h"
#include "crops/ui/Kasvilomake.h"
#include "crops/ui/Lajikkeet.h"
#include "crops/ui/frmHivenet.h"
#include "crops/ui/frmKasvinsuojelu.h"
#include "crops/ui/frmKasvinsuojelutapahtuma.h"
#include "crops/ui/frmNTarkennukset.h"
#include "fertilisers/LANNOITA.h"
#include "fertilisers/basVirheellinenLannoite.h"
#include "fertilisers/ui/LannoitteenValinta.h"
#include "fertilisers/ui/frmYhteinenLannoite.h"
#include "manure/ui/frmLanta.h"
#include "manure/ui/frmMuutaLanta.h"
#include "maps/ui/frmMuutaLohko.h"
#include "plandb/KartanAvaimet.h"
#include "plandb/Kasvinsuojelu.h"
#include "plandb/Kirjanpito.h"
#include "plandb/Lohkot.h"
#include "plandb/Naytteet.h"
#include "plandb/Tila.h"
#include "plandb/WritablePlan.h"
#include "plandb/Yhteenveto.h"
#include "plans/Kasvipeitteisyys.h"
#include "plans/Lohkonotsikko.h"
#include "plans/Suunnitelmalaskelmat.h"
#include "plans/Suunnitelmanavaus.h"
#include "plans/Suunnittelu.h"
#include "plans/TilaJaVyohyke.h"
#include "plans/ValittujenTase.h"
#include "plans/ui/Karttapainike.h"
#include "plans/ui/Kayttoikkuna.h"
#include "plans/ui/Kirjanpitoruutu.h"
#include "plans/ui/Lannoitevalikko.h"
#include "plans/ui/Lohkolistanrivit.h"
#include "plans/ui/Lohkolistaruutu.h"
#include "plans/ui/Lohkonotsikkoruutu.h"
#include "plans/ui/Osoituspainike.h"
#include "plans/ui/Satotyokalut.h"
#include "plans/ui/Varastovalikot.h"
#include "plans/ui/frmEdVuodenMuistiinpano.h"
#include "plans/ui/frmListanJarjestys.h"
#include "plans/ui/frmMistaLannoiteLuetaan.h"
#include "plans/ui/frmPeruslohkolista.h"
#include "plans/ui/frmValitseLohkot.h"
#include "plans/ui/frmViallisetLohkot.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DataControl.h"
#include "records/ui/Hoitosivu.h"
#include "records/ui/Kylvosivu.h"
#include "records/ui/Lannoitussivu.h"
#include "records/ui/Satosivu.h"
#include "records/ui/frmKierto.h"
#include "records/ui/frmPTase.h"
#include "soil/ui/Viljavuuskortti.h"
#include "soil/ui/Viljavuuskuvat.h"
#include "soil/ui/frmKalkinValinta.h"
#include "soil/ui/frmLaboratorio.h"
#include "soil/ui/frmNayte.h"
#include "state/GLOBAL.h"
#include "state/basLANLOMAKE.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Odotusosoitin = platform::ui::BusyCursor;

// Lays the window out now for what has changed in it, level by level up to the
// work area, rather than a level at each turn of the event loop with a paint
// between: the window is painted once, in its new layout.
void asetteleHeti()
{
    // The fixed count bounds the work; a pass that finds no layout request waiting does nothing.
    for (int taso = 0; taso < 8; ++taso)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

// Replaceable like the other window hooks; cmdTase_Click() calls it with the main window as
// parent.
std::function<int(QWidget*)> frmLannoitus::MinkaVuodenTase = frmMistaLannoiteLuetaan::MinkaVuodenTase;

// The public plan fields are references into malli_, so writing to one changes the model itself.
// The list's buttons and labels are copies of pointers held by lohkolista_, which therefore has to
// be initialised before them; members are initialised in the order the class declares them, not in
// the order written here.
frmLannoitus::frmLannoitus(QMdiArea& tyoalue)
    : pubDBPolku(malli_.pubDBPolku), pubTilanNimi(malli_.pubTilanNimi), pubTiltu(malli_.pubTiltu),
      pubViljelyvyohyke(malli_.pubViljelyvyohyke), pubLaidunVyohyke(malli_.pubLaidunVyohyke),
      pubSuunnitteluvuosi(malli_.pubSuunnitteluvuosi), msSuunnittelutapa(malli_.msSuunnittelutapa),
      mbKotElTilan15KgP(malli_.mbKotElTilan15KgP), miTilanVahennettyLannoitus(malli_.miTilanVahennettyLannoitus),
      miTilallaLaajaperainenNurmituotanto(malli_.miTilallaLaajaperainenNurmituotanto),
      msSuunnitelmanVersio(malli_.msSuunnitelmanVersio), mbIlmoitaLevykevirheista_1(malli_.mbIlmoitaLevykevirheista_1),
      mbIlmoitaLevykevirheista_2(malli_.mbIlmoitaLevykevirheista_2), mbEstaVirheilmoitus(malli_.mbEstaVirheilmoitus),
      mcolKarttojenLiitokset(malli_.mcolKarttojenLiitokset), colVapaatListanPAlat(malli_.colVapaatListanPAlat),
      colKalSuPAlat(malli_.colKalSuPAlat), lohkolista_(new Lohkolistaruutu(this)), lstVapaat(lohkolista_->lstVapaat),
      lblvalmiitAla(lohkolista_->lblvalmiitAla), lblKalSuYht(lohkolista_->lblKalSuYht),
      lblVapaatAla(lohkolista_->lblVapaatAla), cmdTase(lohkolista_->cmdTase), cmdNaytaLohko(lohkolista_->cmdNaytaLohko),
      cmdValitse(lohkolista_->cmdValitse), cmdPoista(lohkolista_->cmdPoista), cmdMuutaVapaa(lohkolista_->cmdMuutaVapaa),
      cmdJaa(lohkolista_->cmdJaa), cmdAlatLaskimeen(lohkolista_->cmdAlatLaskimeen), cmdKierto(lohkolista_->cmdKierto),
      cmdJarjestaLista(lohkolista_->cmdJarjestaLista), cmdYhdista(lohkolista_->cmdYhdista),
      cmdPeruslohkolista(lohkolista_->cmdPeruslohkolista), cmdUusi(lohkolista_->cmdUusi),
      txtTilanTamanVuodenMemo(new QPlainTextEdit(this)), txtTilanEdVuodenMemo(new QPlainTextEdit(this)),
      cmdSulje(new QPushButton("Sulje ", this)),
      cmdLopeta(new QPushButton(common::ui::kuvake("ico16Lopeta"), "Lopeta", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)),
      cmdLaskin(new QPushButton(common::ui::kuvake("ico16Laskin"), "Laskin", this)),
      cmdMuistilappu(new QPushButton(common::ui::kuvake("ico16Muistilappu"), "Muistil..", this)),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta", this)),
      cmdKartta(new QPushButton(common::ui::kuvake("ico16Kartta"), "Kartta", this)), cmdOsoita(lohkolista_->cmdOsoita)
{
    setWindowTitle("Lannoitussuunnitelma");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    for (QPlainTextEdit* muistio : {txtTilanTamanVuodenMemo, txtTilanEdVuodenMemo})
        common::ui::rajoitaMuistio(*muistio, plans::LannoitusMalli::TilanMuistiinpanonPituus());
    // The controls come before the menus, because luoValikot() connects a button on the ledger's
    // fertilisation page and hands lstVapaat on.
    luoOhjaimet();
    luoValikot();
    karttapainike_ = new Karttapainike(*this);
    // Before "Kartta" is wired: the map pane closes before the map window opens.
    osoituspainike_ = new Osoituspainike(*this, *lohkolista_, *picTabLehtienKehys);
    valikot_ << osoituspainike_->valikko();
    // These hooks are shared by the whole program and capture this window, so the window made last
    // sets them for everyone. They are emptied in purkaSuunnitelma() and again in the destructor.
    frmLanta::Syyslannat = [this] { return &malli_.syyslannat(); };
    // The crop-protection dialogs offer what the plan has used before.
    frmKasvinsuojelu::Edelliset = [this] { return malli_.kasvinsuojelutekstit(); };
    frmKasvinsuojelutapahtuma::Entiset = [this](const QString& taulu) {
        Kasvinsuojelurivit aineet;
        basTIEDOSTOT::LueKasvinsuojeluaineet(pubDBPolku, taulu, aineet);
        return aineet;
    };
    // Never smaller than its controls need, whatever they show: the work area scrolls instead.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    // Ends the program by closing the main window, so its own close handling runs. Without a main
    // window nothing happens.
    LopetaOhjelma = [this] {
        if (QWidget* paa = paaikkuna())
            paa->close();
    };
    // This hook and the next one also capture the window, but they are emptied in the destructor
    // only, not when the plan is taken down.
    basVirheellinenLannoite::NaytaKorjattavatLohkot = [this](const QStringList& rivit, const QString& polku) {
        frmViallisetLohkot::NaytaKorjattavatLohkot(rivit, polku, this);
    };
    LannoitteenValinta::NaytaPTase = [this](QWidget* parent) {
        frmPTase::NaytaTasetiedot(pubDBPolku, GLOBAL::state().LohkoTietue.perLohTunnus, parent);
    };
    connect(cmdSulje, &QPushButton::clicked, this, &frmLannoitus::cmdSulje_Click);
    connect(cmdLopeta, &QPushButton::clicked, this, &frmLannoitus::cmdLopeta_Click);
    connect(cmdTulosta, &QPushButton::clicked, this, &frmLannoitus::cmdTulosta_Click);
    connect(cmdMuistilappu, &QPushButton::clicked, this, [this] { kirjanpitoruutu_->naytaMuistiinpano(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    connect(cmdPeruslohkolista, &QPushButton::clicked, this, [this] { Peruslohkolista().NaytaLista(); });
    connect(cmdPoista, &QPushButton::clicked, this, &frmLannoitus::cmdPoista_Click);
    connect(cmdAlatLaskimeen, &QPushButton::clicked, this, &frmLannoitus::VieListastaLaskimeen);
    connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(paaikkuna()); });
    connect(cmdMuutaVapaa, &QPushButton::clicked, this, &frmLannoitus::cmdMuutaVapaa_Click);
    connect(cmdUusi, &QPushButton::clicked, this, &frmLannoitus::cmdUusi_Click);
    connect(cmdJaa, &QPushButton::clicked, this, &frmLannoitus::cmdJaa_Click);
    connect(cmdYhdista, &QPushButton::clicked, this, &frmLannoitus::cmdYhdista_Click);
    connect(cmdNaytaLohko, &QPushButton::clicked, this, &frmLannoitus::cmdNaytaLohko_Click);
    connect(cmdValitse, &QPushButton::clicked, this, [this] { frmValitseLohkot::ValitseListanLohkot(*this, true); });
    connect(cmdJarjestaLista, &QPushButton::clicked, this, [this] {
        // Only a result equal to true brings the confirmation; other outcomes pass without a
        // message.
        if (frmListanJarjestys::AsetaJarjestys(pubDBPolku, GLOBAL::state().LohkoTietue, paaikkuna()) == true)
            common::show(plans::ListanJarjestysMalli::JarjestysAsetettu, common::Icon::Information);
    });
    connect(cmdTase, &QPushButton::clicked, this, &frmLannoitus::cmdTase_Click);
    connect(cmdKartta, &QPushButton::clicked, karttapainike_, &Karttapainike::cmdKartta_Click);
    connect(cmdKierto, &QPushButton::clicked, this, [this] {
        const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
        // The list check comes first, as it also moves the focus back to the list when the
        // selection does not do.
        if (TarkistaYksiValittu(*lstVapaat) && lohko.keyLohko != 0)
            frmKierto::AvaaKiertoikkuna(paaikkuna(), pubDBPolku, lohko.perLohTunnus);
    });
    // The save goes along as a callback, so the receiver decides when the ledger is written.
    connect(cmdKasvipeite, &QPushButton::clicked, this, [this] {
        plans::Kasvipeitteisyys::Nayta(pubDBPolku, colVapaatListanPAlat, [this] { tallennaKirjanpito(false); });
    });
    connect(cmdKalkitus, &QPushButton::clicked, this, &frmLannoitus::cmdKalkitus_Click);
    connect(cmdKalkkiPoista, &QPushButton::clicked, this, &frmLannoitus::cmdKalkkiPoista_Click);
    connect(cmdKalkkiArvio, &QPushButton::clicked, this, &frmLannoitus::cmdKalkkiArvio_Click);
    connect(cmdNaytaKalkki, &QPushButton::clicked, this, &frmLannoitus::cmdNaytaKalkki_Click);
    connect(cmdLannoitusSuunnittele, &QPushButton::clicked, this, &frmLannoitus::cmdLannoitusSuunnittele_Click);
    connect(cmdLannoitusMuuta, &QPushButton::clicked, this, &frmLannoitus::cmdLannoitusMuuta_Click);
    connect(cmdLannoitusNayta, &QPushButton::clicked, this, &frmLannoitus::cmdLannoitusNayta_click);
    connect(cmdLannoitusPoista, &QPushButton::clicked, this, &frmLannoitus::cmdLannoitusPoista_Click);
    // Both signals lead to the same slot, since it draws the line from the model whichever way the
    // plan changed.
    connect(&malli_.muutokset(), &GLOBAL::Muutokset::suunnitelmaTallennettu, this,
            &frmLannoitus::naytaSuunnitelmanMuutos);
    connect(&malli_.muutokset(), &GLOBAL::Muutokset::suunnitelmaPoistettu, this,
            &frmLannoitus::naytaSuunnitelmanMuutos);
    osoituspainike_->kuunteleMuutoksia(malli_.muutokset());
    // A new current line, by the user or by the program, is a click on the list;
    // the routines that move it themselves hold the click back.
    connect(lstVapaat, &QListWidget::currentItemChanged, this, &frmLannoitus::lstVapaat_Click);

    // addSubWindow() wraps this widget in a subwindow that owns it from then on. With
    // WA_DeleteOnClose a close deletes both, so the window must be created with new and not
    // deleted by its maker after a close.
    aliIkkuna_ = tyoalue.addSubWindow(this);
    aliIkkuna_->setAttribute(Qt::WA_DeleteOnClose);
    aliIkkuna_->hide();
    // The window fills the work area and follows its size.
    tyoalue.viewport()->installEventFilter(this);
    // Queued, so the size is worked out after the list has finished moving its buttons and not in
    // the middle of it.
    connect(lohkolista_, &Lohkolistaruutu::painikkeetSiirtyivat, this, &frmLannoitus::KorjaaKoko, Qt::QueuedConnection);
    Load();
}

// Also covers a window that goes without a close: what purkaSuunnitelma() has already deleted or
// emptied is harmless to do again here.
frmLannoitus::~frmLannoitus()
{
    // The memo window is a window of its own, not a child of this one.
    delete edVuodenMuistiinpano_;
    basVirheellinenLannoite::NaytaKorjattavatLohkot = nullptr;
    LannoitteenValinta::NaytaPTase = nullptr;
    // What the dialogs read of the plan goes with the plan window: a dialog opened
    // later reads nothing rather than a window that is gone.
    frmLanta::Syyslannat = nullptr;
    frmKasvinsuojelu::Edelliset = nullptr;
    frmKasvinsuojelutapahtuma::Entiset = nullptr;
}

// Builds the controls in the order they depend on one another: luoKirjanpito() sets tabKirjanpito,
// which luoOikeaRuutu() measures, and the scroll area that luoOikeaRuutu() makes is placed in the
// layout last.
void frmLannoitus::luoOhjaimet()
{
    // Lets eventFilter() see the Delete key before the list does.
    lstVapaat->installEventFilter(this);
    connect(lstVapaat, &QListWidget::itemDoubleClicked, this, &frmLannoitus::lstVapaat_DblClick);

    auto* alarivi = new QHBoxLayout;
    alarivi->addWidget(cmdOhje);
    alarivi->addWidget(cmdLaskin);
    alarivi->addWidget(cmdMuistilappu);
    alarivi->addWidget(cmdTulosta);
    alarivi->addWidget(cmdKartta);
    alarivi->addStretch(1);
    alarivi->addWidget(cmdSulje);
    alarivi->addWidget(cmdLopeta);
    // The windows kept over the plan window open clear of its bottom row.
    for (QPushButton* p : {cmdOhje, cmdLaskin, cmdMuistilappu, cmdTulosta, cmdKartta, cmdSulje, cmdLopeta})
        common::ui::pidaNakyvissa(*p);

    // Made without a parent; the scroll area takes it over in luoOikeaRuutu().
    oikeaRuutu_ = new QWidget;
    auto* oikea = new QVBoxLayout(oikeaRuutu_);
    oikea->setContentsMargins(0, 0, 0, 0);
    oikea->addWidget(luoLohkonOtsikko());
    oikea->addWidget(luoKirjanpito(), 1);
    luoOikeaRuutu();
    auto* sisalto = new QHBoxLayout;
    sisalto->addWidget(lohkolista_, 1);
    sisalto->addWidget(picTabLehtienKehys);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(sisalto, 1);
    asettelu->addLayout(alarivi);
}

void frmLannoitus::luoOikeaRuutu()
{
    // The header and the ledger pages keep their width (the tabs' and a little)
    // and their height; a lower window scrolls them with the bar at their right.
    oikeaRuutu_->setFixedWidth(tabKirjanpito->sizeHint().width() + common::ui::twipseistaPikseleiksi(30));
    // With this minimum the scroll area scrolls a low window instead of squeezing the pages. A
    // higher window stretches them, because the widget is set resizable.
    oikeaRuutu_->setMinimumHeight(oikeaRuutu_->sizeHint().height());
    picTabLehtienKehys = new QScrollArea(this);
    picTabLehtienKehys->setWidget(oikeaRuutu_);
    picTabLehtienKehys->setWidgetResizable(true);
    picTabLehtienKehys->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picTabLehtienKehys->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    picTabLehtienKehys->setMinimumHeight(200);
    QScrollBar* palkki = picTabLehtienKehys->verticalScrollBar();
    // The bar stays in its place, off while there is nothing to scroll; a step is a line of text.
    palkki->setSingleStep(fontMetrics().lineSpacing());
    palkki->setEnabled(false);
    // The maximum is the part that does not fit: pages 900 high in a view of 700 give 200 and turn
    // the bar on, pages that fit give 0 and turn it off.
    connect(palkki, &QScrollBar::rangeChanged, palkki,
            [palkki](int, int enintaan) { palkki->setEnabled(enintaan > 0); });
    const int reunat = 2 * picTabLehtienKehys->frameWidth();
    // Room for the pages, the bar and both frame edges, so nothing is cut off at the side. With
    // pages 600 wide, a bar of 17 and a frame of 1 the area is 600 + 17 + 2 = 619.
    picTabLehtienKehys->setFixedWidth(oikeaRuutu_->width() + palkki->sizeHint().width() + reunat);
}

// Fits the subwindow to the work area but not below its smallest size. Called when the work area
// changes its size or the list's buttons move; without a subwindow in a work area it does nothing.
void frmLannoitus::KorjaaKoko()
{
    // Once, after the map pane and the list have changed places.
    if (osoituspainike_ && osoituspainike_->vaihdetaan())
        return;
    QMdiArea* alue = aliIkkuna_ ? aliIkkuna_->mdiArea() : nullptr;
    if (!alue)
        return;
    // The lowest size as the present rows of list buttons make it.
    layout()->activate();
    // The larger of what the layout asks and what has been set as the minimum, width and height
    // each on its own.
    const QSize pienin = aliIkkuna_->minimumSizeHint().expandedTo(aliIkkuna_->minimumSize());
    // The size of the work area without its scroll bars where the window fits in
    // that, so that bars left from a smaller size go; scrolled back to the start there.
    const QSize kokonaan = alue->maximumViewportSize();
    const QSize tila = alue->viewport()->size();
    QScrollBar* vaaka = alue->horizontalScrollBar();
    QScrollBar* pysty = alue->verticalScrollBar();
    const bool leveysMahtuu = kokonaan.width() >= pienin.width();
    const bool korkeusMahtuu = kokonaan.height() >= pienin.height();
    if (leveysMahtuu)
        vaaka->setValue(0);
    if (korkeusMahtuu)
        pysty->setValue(0);
    // When both directions fit, the size is that of the area without bars; otherwise each
    // direction takes the larger of the visible area and the minimum. Example: the full area is
    // 1000 x 700, the minimum 900 x 800 and a vertical bar leaves 983 x 700 visible. The height
    // does not fit, so the window becomes 983 x 800.
    const QSize koko(leveysMahtuu && korkeusMahtuu ? kokonaan.width() : qMax(tila.width(), pienin.width()),
                     leveysMahtuu && korkeusMahtuu ? kokonaan.height() : qMax(tila.height(), pienin.height()));
    // Positions in the area count from its visible corner, so a scrolled window starts at a
    // negative point. With the vertical bar at 50 the top is at -50, and the view does not jump.
    aliIkkuna_->setGeometry(QRect(QPoint(-vaaka->value(), -pysty->value()), koko));
}

// Gathers the keys of the selected lines in list order and gives them to plans::ValittujenTase. An
// empty selection is passed on as an empty list, so the answer to that is left to the class.
void frmLannoitus::cmdTase_Click()
{
    QList<qint32> valitut;
    for (int i = 0; i < lstVapaat->count(); ++i) {
        if (lstVapaat->item(i)->isSelected())
            valitut << lstVapaat->item(i)->data(Qt::UserRole).toInt();
    }
    plans::ValittujenTase::Ikkunat ikkunat;
    ikkunat.minkaVuodenTase = [this] { return MinkaVuodenTase(paaikkuna()); };
    ikkunat.odotus = [](bool paalla) {
        if (paalla)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // Lets the balance put the current parcel back in the state by a click on the list, should its
    // work have read other parcels there.
    ikkunat.klikkaaListaa = [this] { KlikkaaVapaatListaa(); };
    plans::ValittujenTase(std::move(ikkunat)).Nayta(pubDBPolku, valitut);
}

// Builds the window's menus and gathers their actions in valikot_ in the order they are made. The
// constructor adds the map pane's menu after this, so that one comes last.
void frmLannoitus::luoValikot()
{
    const auto valikko = [this](const QString& otsikko) {
        auto* m = new QMenu(otsikko, this);
        valikot_ << m->menuAction();
        return m;
    };

    QMenu* tiedosto = valikko("&Tiedosto");
    connect(tiedosto->addAction("&Sulje"), &QAction::triggered, this, &frmLannoitus::cmdSulje_Click);
    connect(tiedosto->addAction("T&ulosta..."), &QAction::triggered, this, &frmLannoitus::cmdTulosta_Click);
    tiedosto->addSeparator();
    connect(tiedosto->addAction(common::ui::kuvake("ico16Lopeta"), "&Lopeta"), &QAction::triggered, this,
            &frmLannoitus::cmdLopeta_Click);

    // The main window is given as a function, not as a pointer: the menus are made before this
    // window is placed in the work area, when paaikkuna() would still answer null. The same holds
    // for the other objects made here.
    auto* lannoitteet = new Lannoitevalikko(
        malli_, [this] { return paaikkuna(); }, this);
    valikot_ << lannoitteet->valikko()->menuAction();
    auto* karjanlanta = new QAction("&Karjanlanta", this);
    connect(karjanlanta, &QAction::triggered, this, &frmLannoitus::mnuKarjanlanta_Click);
    karjanlanta->setProperty("ohjeTunnus", 9350); // F1 on the item: the editor's page
    valikot_ << karjanlanta;
    varastovalikot_ = new Varastovalikot(
        malli_, [this] { return paaikkuna(); }, this);
    valikot_ << varastovalikot_->varastot()->menuAction() << varastovalikot_->kaytetyt()->menuAction();
    // Gets the address of the hold flag itself, so it works on the same flag as this window's
    // routines and can keep the list's clicks back.
    kayttoikkuna_ = new Kayttoikkuna(
        {[this] { return pubDBPolku; }, lstVapaat, &pubTabOhjaintaEiPaiviteta, &malli_.muutokset(),
         [this] { KlikkaaVapaatListaa(); }},
        [this] { return paaikkuna(); }, this);
    connect(varastovalikot_->naytaKaytto(), &QAction::triggered, kayttoikkuna_, &Kayttoikkuna::NaytaKaytto);
    connect(kirjanpitoruutu_->lannoitussivu->cmdLannoitteidenKaytto, &QPushButton::clicked, kayttoikkuna_,
            &Kayttoikkuna::NaytaKaytto);
    auto* lajikkeet = new QAction("L&ajikkeet", this);
    connect(lajikkeet, &QAction::triggered, this, [this] { Lajikkeet::Nayta(paaikkuna()); });
    valikot_ << lajikkeet;

    QMenu* perustiedot = valikko("&Perustiedot");
    connect(perustiedot->addAction("&Tilatiedot..."), &QAction::triggered, this, &frmLannoitus::mnuTilatiedot_Click);
    connect(perustiedot->addAction("&Suunnitteluvuosi..."), &QAction::triggered, this,
            &frmLannoitus::mnuSuunnitteluvuosi_Click);

    QMenu* laskin = valikko("La&skin");
    connect(laskin->addAction(common::ui::kuvake("ico16Laskin"), "&Nelilaskin"), &QAction::triggered, this,
            [this] { Calculator::Nayta(paaikkuna()); });
    connect(laskin->addAction("&Rivilaskin"), &QAction::triggered, this,
            [this] { frmLaskin::lomake(paaikkuna()).NaytaLaskin(); });

    QMenu* ohje = valikko("&Ohje");
    connect(ohje->addAction(common::ui::kuvake("ico16Ohje"), "&Ohje"), &QAction::triggered, this,
            [this] { PERUS::NaytaOhje(this); });
    // The hook may be unset, in which case the menu item does nothing.
    connect(ohje->addAction(common::ui::kuvake("ico16Info"), "&Tietoja"), &QAction::triggered, this, [this] {
        if (NaytaTietoja)
            NaytaTietoja();
    });
}

// Opens the quick plan for the listed parcels. The dialog does not know this window; what it needs
// of the list and the parcels goes in through the functions below.
void frmLannoitus::cmdYhteinenLannoite_Click()
{
    if (lstVapaat->count() == 0) {
        common::show("Ei voida suorittaa, sillä listassa ei ole yhtään lohkoa.", common::Icon::Information);
        return;
    }
    YhteinenLannoiteMalli::Ymparisto ymparisto;
    ymparisto.polku = pubDBPolku;
    ymparisto.lohkorivit = [this] { return lohkolistanRivit(*lstVapaat); };
    // Copies the path as it is at the opening, so the question does not reach back to this window
    // for it.
    ymparisto.onkoSuunnitelmia = [polku = pubDBPolku](qint32 avain) {
        return basSUUNNITELMA::OnkoLohkollaSuunnitelmia(polku, avain, basSUUNNITELMA::Molemmat, false);
    };
    ymparisto.kohdistaLohkoon = [this](qint32 avain) { KohdistaLohkoon(avain); };
    // Answers 0, the key that stands for no parcel, when there is no current line or the current
    // line is not selected. In an extended selection the two can differ.
    ymparisto.valittuLohko = [this] {
        const QListWidgetItem* rivi = lstVapaat->currentItem();
        return rivi && rivi->isSelected() ? rivi->data(Qt::UserRole).toInt() : 0;
    };
    ymparisto.avaaKierto = [this] {
        const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
        if (lohko.keyLohko != 0)
            frmKierto::AvaaKiertoikkuna(paaikkuna(), pubDBPolku, lohko.perLohTunnus);
    };
    // The dialog is a local object, so it and its functions are gone when NaytaSuunnittelu() has
    // returned.
    frmYhteinenLannoite pikasuunnitelma(std::move(ymparisto), paaikkuna());
    pikasuunnitelma.NaytaSuunnittelu();
}

// The order matters: the types are edited first, then the manure window made from the old ones is
// dropped, and last the model reads the types again. The busy cursor starts only after the dialog,
// so it does not cover the user's editing.
void frmLannoitus::mnuKarjanlanta_Click()
{
    frmMuutaLanta::AvaaLantanimet(pubDBPolku, true, paaikkuna());
    // The manure window lists the types as they were; it is made again at its next use.
    frmLanta::Pura();
    platform::ui::BusyCursor odota;
    malli_.lueLantalajit();
}

// Keeps pointers to the header's controls, which NaytaLohkonOtsikko() and lstVapaat_Click() fill.
// The header widget itself goes to the caller, whose layout places it.
QWidget* frmLannoitus::luoLohkonOtsikko()
{
    auto* otsikko = new Lohkonotsikkoruutu(this);
    lblLohkonOtsikko = otsikko->lblLohkonOtsikko;
    imgPH = otsikko->imgPH;
    imgCa = otsikko->imgCa;
    imgMg = otsikko->imgMg;
    lblpH = otsikko->lblpH;
    txtMuistilappuOn = otsikko->txtMuistilappuOn;
    return otsikko;
}

// Makes the ledger pages, gives them functions back into this window and copies the pointers to
// the controls the window works itself. Has to run before luoOikeaRuutu() and luoValikot(), which
// use tabKirjanpito and kirjanpitoruutu_.
QWidget* frmLannoitus::luoKirjanpito()
{
    auto* kirjanpito = new Kirjanpitoruutu(txtTilanTamanVuodenMemo, txtTilanEdVuodenMemo, this);
    kirjanpitoruutu_ = kirjanpito;
    tabKirjanpito = kirjanpito;
    // A function rather than the path, because the pages are made before a plan is open.
    kirjanpito->polku = [this] { return pubDBPolku; };
    kirjanpito->AvaaMuistiinpanoikkuna = [this](bool naytaIkkuna) { AvaaMuistiinpanoikkuna(naytaIkkuna); };
    kirjanpito->LueValitunLohkonSuunnitelma = [this] { return LueValitunLohkonSuunnitelma(); };
    // Passes typed text on to the memo window only while that is open. A hidden one needs nothing,
    // as AvaaMuistiinpanoikkuna() reads the text again when it is shown.
    kirjanpito->PaivitaMuistiinpano = [this](const QString& teksti) {
        if (edVuodenMuistiinpano_ && edVuodenMuistiinpano_->isVisible())
            edVuodenMuistiinpano_->PaivitaMuistiinpano(teksti);
    };
    lblKylvoSelite = kirjanpito->lblKylvoSelite;
    lblLanSuSelite = kirjanpito->lblLanSuSelite;
    cmdLannoitusSuunnittele = kirjanpito->cmdLannoitusSuunnittele;
    cmdLannoitusMuuta = kirjanpito->cmdLannoitusMuuta;
    cmdLannoitusNayta = kirjanpito->cmdLannoitusNayta;
    cmdLannoitusPoista = kirjanpito->cmdLannoitusPoista;
    // The quick plan's button stands in the row of the plan commands.
    cmdYhteinenLannoite = new QPushButton("Pikasuun..", cmdLannoitusPoista->parentWidget());
    // The button's row is one layout among several in the parent, so it is looked for by its
    // content: indexOf() answers -1 in a layout that does not hold the button directly.
    for (QLayout* rivi : cmdLannoitusPoista->parentWidget()->findChildren<QLayout*>()) {
        if (rivi->indexOf(cmdLannoitusPoista) >= 0)
            rivi->addWidget(cmdYhteinenLannoite);
    }
    connect(cmdYhteinenLannoite, &QPushButton::clicked, this, &frmLannoitus::cmdYhteinenLannoite_Click);
    // The same method serves two pages: true opens it for fertilisation, false for sowing.
    // MerkitseUseille() is shared likewise, with true for harvest and false for care.
    connect(kirjanpito->lannoitussivu->cmdLannoitteetUseita, &QPushButton::clicked, this,
            [this] { UseitaKerralla(true); });
    connect(kirjanpito->kylvosivu->cmdKylvoUseita, &QPushButton::clicked, this, [this] { UseitaKerralla(false); });
    connect(kirjanpito->satosivu->cmdUseita, &QPushButton::clicked, this, [this] { MerkitseUseille(true); });
    connect(kirjanpito->hoitosivu->cmdHoitoUseita, &QPushButton::clicked, this, [this] { MerkitseUseille(false); });
    optLannoitustaso = kirjanpito->optLannoitustaso;
    lblLannoitustaso = kirjanpito->lblLannoitustaso;
    cmdKasvipeite = kirjanpito->cmdKasvipeite;
    lblKalSuTehty = kirjanpito->lblKalSuTehty;
    cmdKalkitus = kirjanpito->cmdKalkitus;
    cmdKalkkiPoista = kirjanpito->cmdKalkkiPoista;
    cmdKalkkiArvio = kirjanpito->cmdKalkkiArvio;
    cmdNaytaKalkki = kirjanpito->cmdNaytaKalkki;
    new Satotyokalut(*this, *kirjanpito->satosivu);
    connect(kirjanpito->cmdNaytaNTarkennukset, &QPushButton::clicked, this,
            [this] { frmNTarkennukset::NaytaNTarkennukset(pubDBPolku, *lstVapaat, paaikkuna()); });
    return kirjanpito;
}

// Goes from the subwindow to its work area and from there to the top window. The answer is null
// before the window has been placed in a work area, so callers that need a parent have to allow
// for that.
QWidget* frmLannoitus::paaikkuna() const
{
    QMdiArea* alue = aliIkkuna_ ? aliIkkuna_->mdiArea() : nullptr;
    return alue ? alue->window() : nullptr;
}

// Puts the shared state and the controls in the condition of a window without a plan. The farm
// name and the year become a single space and not an empty text, so a test for an empty string
// does not tell that no plan is open.
void frmLannoitus::Load()
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue tilanTiedot;
    tilanTiedot.Lohko = QString(20, ' ');
    tila.TilanPerustiedot = {tilanTiedot};
    pubTilanNimi = " ";
    pubSuunnitteluvuosi = " ";
    pubTiltu.clear();
    plans::TyhjennaYhteenvedot(tila);
    lstVapaat->clear();
    msSuunnittelutapa.clear();
    mbKotElTilan15KgP = false;
}

// Counts the three area totals again and then the buttons that depend on the list. The planned and
// limed areas get their unit here; the third text is shown as basLANLOMAKE makes it.
void frmLannoitus::asetaSummat()
{
    lblvalmiitAla->setText(basLANLOMAKE::LaskeSuunniteltujenLohkojenAla(GLOBAL::state()) + " ha");
    lblKalSuYht->setText(basLANLOMAKE::LaskeKalkitussuunnitelmienAla(colKalSuPAlat) + " ha");
    lblVapaatAla->setText(basLANLOMAKE::LaskeVapaatListanAla(colVapaatListanPAlat));
    paivitaListanPainikkeet();
}

// Decides by the number of lines alone, without looking at the selection, so the commands still
// have to check that one line is chosen. The buttons for a new parcel and for the base parcel list
// are not touched here and stay usable on an empty list.
void frmLannoitus::paivitaListanPainikkeet()
{
    const auto p = basLANLOMAKE::PaivitaSuunnitelmapainikkeet(lstVapaat->count());
    const auto aseta = [](QPushButton* painike, bool paalla) { painike->setEnabled(paalla); };
    aseta(cmdTase, p.cmdTase);
    aseta(cmdNaytaLohko, p.cmdNaytaLohko);
    aseta(cmdValitse, p.cmdValitse);
    aseta(cmdPoista, p.cmdPoista);
    aseta(cmdMuutaVapaa, p.cmdMuutaVapaa);
    aseta(cmdJaa, p.cmdJaa);
    aseta(cmdAlatLaskimeen, p.cmdAlatLaskimeen);
    aseta(cmdKierto, p.cmdKierto);
    aseta(cmdJarjestaLista, p.cmdJarjestaLista);
    aseta(cmdYhdista, p.cmdYhdista);
}

// Appends the model's lines without clearing first, so the list must be empty when this is called.
// Otherwise a row number would no longer mean the same parcel in the list and in the model, which
// the other routines count on.
void frmLannoitus::taytaLista()
{
    // The model's lines all at once: the list lays them out once, not line by line.
    lstVapaat->setUpdatesEnabled(false);
    for (const LohkolistanRivi& r : malli_.lohkorivit()) {
        auto* rivi = new QListWidgetItem;
        asetaRivi(*rivi, r);
        lstVapaat->addItem(rivi);
    }
    common::ui::vieritaPisimpaanRiviin(*lstVapaat);
    lstVapaat->setUpdatesEnabled(true);
}

// Adds one line to the model and the list. With paivitaPainikkeet the line also becomes the only
// selected one and the area and buttons are updated; a caller adding two lines leaves that for the
// second. The click is held back throughout, so the caller has to use KohdistaLohkoon() to bring
// the pages to the parcel.
void frmLannoitus::LisaaVapaatListaan(const QString& vsNumerotunnus, const QString& nimi, const QString& sKasLohTunnus,
                                      float pala, qint32 avain, bool paivitaPainikkeet, bool pKalSuOn)
{
    // The old value is kept and put back instead of false, because a caller may already be holding
    // the clicks back.
    const bool estetty = pubTabOhjaintaEiPaiviteta;
    pubTabOhjaintaEiPaiviteta = true;
    // The model places the line; the list shows it there.
    const int paikka = malli_.lisaaLohkorivi(vsNumerotunnus, nimi, sKasLohTunnus, pala, avain, pKalSuOn);
    auto* rivi = new QListWidgetItem;
    asetaRivi(*rivi, malli_.lohkorivit()[paikka]);
    lstVapaat->insertItem(paikka, rivi);
    common::ui::vieritaRiviin(*lstVapaat, paikka);
    if (paivitaPainikkeet) {
        // Selecting a line makes it current, which would start a click; the flag above stops it.
        PERUS::ValitseAinoaRivi(*lstVapaat, lstVapaat->row(rivi));
        lblVapaatAla->setText(basLANLOMAKE::LaskeVapaatListanAla(colVapaatListanPAlat));
        paivitaListanPainikkeet();
    }
    pubTabOhjaintaEiPaiviteta = estetty;
}

// Rewrites a line where it stands. It is not sorted again after a change of name or number;
// muutaVapaaKortilla() removes and adds the line when it has to move. Returns false for a key the
// model does not list.
bool frmLannoitus::PaivitaLohkonRivi(qint32 avain, const QString& vsNumerotunnus, const QString& nimi,
                                     const QString& sKasLohTunnus, float pala)
{
    const int paikka = malli_.paivitaLohkorivi(avain, vsNumerotunnus, nimi, sKasLohTunnus, pala);
    if (paikka < 0)
        return false;
    asetaRivi(*lstVapaat->item(paikka), malli_.lohkorivit()[paikka]);
    common::ui::vieritaRiviin(*lstVapaat, paikka);
    return true;
}

// Takes the line out of the model and the list and selects a neighbour, but does not load the
// neighbour's data. The caller has to click or move to a parcel afterwards, or the pages go on
// showing the removed one.
void frmLannoitus::PoistaLohkonRivi(qint32 avain)
{
    // The model's line may be gone already (a deleted parcel); the list's goes here.
    malli_.poistaLohkorivi(avain);
    const int paikka = rivinPaikka(avain);
    if (paikka < 0)
        return;
    const bool estetty = pubTabOhjaintaEiPaiviteta;
    pubTabOhjaintaEiPaiviteta = true;
    // takeItem() hands the item over to the caller, so it is deleted here. Removing the current
    // line also moves the current one, which is why the flag is up.
    delete lstVapaat->takeItem(paikka);
    ValitseRiviPoistettaessa(paikka);
    lblVapaatAla->setText(basLANLOMAKE::LaskeVapaatListanAla(colVapaatListanPAlat));
    paivitaListanPainikkeet();
    if (lstVapaat->count() == 0 && dtaKirjanpito) {
        // The ledger pages stood on the removed parcel's rows; a failed refresh
        // leaves them there until the next parcel is chosen.
        if (malli_.lueKirjanpitoUudelleen(false))
            kirjanpitoruutu_->naytaRivit();
    }
    pubTabOhjaintaEiPaiviteta = estetty;
}

// The line that moved up into the gap is selected, or the new last one if the last was removed. Of
// five lines, removing index 1 selects index 1; removing index 4 leaves four lines and selects
// min(4, 3) = 3.
void frmLannoitus::ValitseRiviPoistettaessa(int paikka)
{
    if (lstVapaat->count() == 0)
        return;
    PERUS::ValitseAinoaRivi(*lstVapaat, qMin(paikka, lstVapaat->count() - 1));
}

// Gives the name, area and crop of a line as texts. The crop is set only when the line has one, so
// the caller should pass in an empty string, as the calculator command does with fresh ones for
// each line. A row that does not exist is reported to the user.
bool frmLannoitus::ErotteleVapaatlistanRivi(int viRivinIndeksi, QString& rsNimi, QString& rsPAla, QString& rsKasvi)
{
    QListWidgetItem* kohta = lstVapaat->item(viRivinIndeksi);
    if (!kohta)
        return PERUS::NaytaVirheilmoitus("", "Lohkolistassa ei ole riviä " + QString::number(viRivinIndeksi), 381);
    // The parts the line was made of, whatever its name holds.
    const LohkolistanRivi rivi = lohkolistanRivi(*kohta);
    rsNimi = rivi.nimi;
    rsPAla = lohkolista::AlaRivilla(rivi.ala);
    if (rivi.kasvinimike)
        rsKasvi = rivi.kasvinimike->toLower();
    return true;
}

// Selects one line by its row and loads its parcel. The selection is made with clicks held back
// and the click then made here, so the parcel is loaded once if the current line changes and also
// when it was current already, in which case the list sends no signal.
bool frmLannoitus::ValitseLohkoListasta(qint16 indeksi)
{
    QListWidgetItem* rivi = lstVapaat->item(indeksi);
    if (!rivi)
        return PERUS::NaytaVirheilmoitus("Lohkot", "Lohkolistassa ei ole riviä " + QString::number(indeksi), 381);
    const bool estetty = pubTabOhjaintaEiPaiviteta;
    pubTabOhjaintaEiPaiviteta = true;
    PERUS::ValitseAinoaRivi(*lstVapaat, indeksi);
    pubTabOhjaintaEiPaiviteta = estetty;
    lstVapaat_Click();
    return true;
}

// Selects the parcel's line and loads it. A key that is not listed gives -1 from rivinPaikka(),
// which becomes row 0, so callers can pass 0 to fall back on the first line. On an empty list
// nothing happens, and the state keeps the parcel it had.
void frmLannoitus::KohdistaLohkoon(qint32 avain)
{
    if (lstVapaat->count() == 0)
        return;
    const bool estetty = pubTabOhjaintaEiPaiviteta;
    pubTabOhjaintaEiPaiviteta = true;
    PERUS::ValitseAinoaRivi(*lstVapaat, qMax(rivinPaikka(avain), 0));
    pubTabOhjaintaEiPaiviteta = estetty;
    lstVapaat_Click();
}

// Loads the current line again although it has not changed. Callers use it to put the current
// parcel back in the state after work that may have altered it there.
void frmLannoitus::KlikkaaVapaatListaa()
{
    lstVapaat_Click();
}

// Makes the current line's parcel the current one everywhere. It does nothing while the hold flag
// is up, which is what lets the other routines move lines freely. The data controls are used
// without a check, so a list with lines requires that a plan has been opened.
void frmLannoitus::lstVapaat_Click()
{
    if (lstVapaat->count() == 0 || pubTabOhjaintaEiPaiviteta)
        return;
    QListWidgetItem* rivi = lstVapaat->currentItem();
    if (!rivi)
        return;
    const qint32 avain = rivi->data(Qt::UserRole).toInt();
    {
        Odotusosoitin odota;
        // What the ledger pages show goes into their rows; the model writes it back
        // before it moves them to the parcel.
        dtaKirjanpito->collect();
        dtaKirjanpito_2->collect();
        // The pages and the header are drawn whether or not the move succeeded, so they show what
        // the model holds after the attempt. Only the steps after the block, which read the new
        // rows, are left out on failure.
        const bool valittu = malli_.valitseLohko(avain);
        kirjanpitoruutu_->naytaRivit();
        NaytaLohkonOtsikko();
        if (!valittu)
            return;
    }
    const platform::db::RowCursor& rivit = *malli_.kirjanpito();
    txtMuistilappuOn->setVisible(!rivit.value("txtMuistilappu").toString().isEmpty());
    // False updates the memo window for the new parcel without asking for it to be shown. A hidden
    // window is not kept up to date.
    if (edVuodenMuistiinpano_ && edVuodenMuistiinpano_->isVisible())
        AvaaMuistiinpanoikkuna(false);
    if (peruslohkolista_ && peruslohkolista_->isVisible())
        peruslohkolista_->ValitseLohko(avain);
    asetteleHeti();
}

// Watches two objects: the work area's viewport for changes of size, and the parcel list for the
// Delete key. Resize events are passed on after the call is queued, so the area's own handling is
// not disturbed.
bool frmLannoitus::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::Resize && aliIkkuna_ && aliIkkuna_->mdiArea() &&
        kohde == aliIkkuna_->mdiArea()->viewport())
        // Once the work area has finished its own resize, which places its scroll bars.
        QMetaObject::invokeMethod(this, &frmLannoitus::KorjaaKoko, Qt::QueuedConnection);
    if (kohde == lstVapaat && tapahtuma->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(tapahtuma)->key() == Qt::Key_Delete) {
        // Delete in the list removes the parcel, as its button does.
        if (cmdPoista->isEnabled())
            cmdPoista->click();
        // The key is used up even when the button is off, so the list does not act on it either.
        return true;
    }
    return QWidget::eventFilter(kohde, tapahtuma);
}

// The page index counts from 0, so 0 and 4 are the first and the fifth page. Going through click()
// keeps the buttons' rules, as a disabled button ignores it; on the other pages a double click
// does nothing.
void frmLannoitus::lstVapaat_DblClick()
{
    // A double click plans the parcel on the page the ledger shows: its crop plan
    // on the first page, its liming on the fifth.
    if (tabKirjanpito->currentIndex() == 0)
        cmdLannoitusSuunnittele->click();
    else if (tabKirjanpito->currentIndex() == 4)
        cmdKalkitus->click();
}

qint16 frmLannoitus::FRMMontakoValittuna(const QListWidget& lista)
{
    return qint16(lista.selectedItems().size());
}

int frmLannoitus::SuunnitelmienLkm() const
{
    return int(plans::SuunnitelmienLkm(GLOBAL::state().SuunnitelmaHakemisto));
}

// Shows last year's memo of the current parcel, or with false only updates a window that has been
// made already. The window is created at its first showing and kept for later ones.
void frmLannoitus::AvaaMuistiinpanoikkuna(bool naytaIkkuna)
{
    const GLOBAL::State& tila = GLOBAL::state();
    QString muistiinpano;
    if (dtaKirjanpito && tila.LohkoTietue.keyLohko != 0) {
        const platform::db::RowCursor& rivit = dtaKirjanpito->cursor();
        // The text is taken only from a ledger row of the current parcel. If the rows stand on
        // another parcel or there are none, the memo stays empty instead of showing someone else's
        // text.
        if (rivit.hasRow() && rivit.value("fKeyLohko").toInt() == tila.LohkoTietue.keyLohko)
            muistiinpano = rivit.value("sMPanoEdVuosi").toString();
    }
    if (!edVuodenMuistiinpano_) {
        if (!naytaIkkuna)
            return;
        // The main window is the parent when there is one; otherwise the top window of this widget
        // serves.
        edVuodenMuistiinpano_ = new frmEdVuodenMuistiinpano(paaikkuna() ? *paaikkuna() : *window());
    }
    // Above the memo, the base parcel's autumn manure of the year before.
    edVuodenMuistiinpano_->AsetaIkkuna(malli_.edVuodenSyyslanta(), muistiinpano, naytaIkkuna);
}

// Tells whether exactly one parcel is chosen, for the commands that work on one. An empty list is
// refused as it is; with no current line or several selected ones the list also gets the focus, so
// the user can correct the choice at once.
bool frmLannoitus::TarkistaYksiValittu(QListWidget& lista)
{
    switch (plans::TarkistaYksiValittu(lista.count(), lista.currentRow() >= 0, FRMMontakoValittuna(lista))) {
    case plans::Listanvalinta::Kelpaa:
        return true;
    case plans::Listanvalinta::Tyhja:
        return false;
    case plans::Listanvalinta::EiNykyista:
    case plans::Listanvalinta::Useita:
        break;
    }
    if (lista.isVisible())
        lista.setFocus();
    return false;
}

// Stores the parcel now in GLOBAL::state() through the model and adds its line, selected and
// without a lime mark. The soil card calls it while open, and cmdUusi_Click() once more after an
// accepted card. A failed store adds no line.
bool frmLannoitus::LisaaUusiLohko()
{
    qint32 avain = 0;
    if (!malli_.lisaaLohko(avain))
        return false;
    const LohkoTietue& lohko = GLOBAL::state().LohkoTietue;
    LisaaVapaatListaan(lohko.sNumeroListassa, lohko.Lohko, lohko.kasvuLohTunnus, lohko.Pala, avain, true, false);
    return true;
}

// Removes the current parcel after three hurdles: it must have no plans, it must be the only one
// chosen, and the user must confirm, with No as the default. The line goes only after the model
// has removed the parcel, so a failure leaves the list as it was.
void frmLannoitus::cmdPoista_Click()
{
    GLOBAL::State& tila = GLOBAL::state();
    const qint32 avain = tila.LohkoTietue.keyLohko;
    if (avain == 0)
        return;
    if (basSUUNNITELMA::OnkoLohkollaSuunnitelmia(pubDBPolku, avain, basSUUNNITELMA::Molemmat, true))
        return;
    if (!TarkistaYksiValittu(*lstVapaat))
        return;
    if (common::ask("Haluatko poistaa lohkon listasta ?", common::Icon::Question, common::Buttons::YesNoDefaultNo,
                    common::Answer::No) != common::Answer::Yes)
        return;
    Odotusosoitin odota;
    // The parcel of the current line is the one the user sees chosen. Its ledger
    // page, the parcel with its rows and the map links go in one commit.
    const qint32 poistettava = lstVapaat->currentItem()->data(Qt::UserRole).toInt();
    if (dtaKirjanpito) {
        dtaKirjanpito->collect();
        dtaKirjanpito_2->collect();
    }
    if (!malli_.poistaLohko(poistettava))
        return;
    PoistaLohkonRivi(poistettava);
    if (lstVapaat->count() == 0)
        return;
    // PoistaLohkonRivi() has selected a neighbour with clicks held back, so it is loaded here.
    // When there is no current line, setting one sends the signal that leads to the same click.
    if (lstVapaat->currentRow() < 0)
        lstVapaat->setCurrentRow(0);
    else
        lstVapaat_Click();
}

// Changes the chosen parcel in one of two ways. Without a plan it goes to the soil card, where the
// soil values can be changed too; with one only the basic details are asked, and soil values stay
// as the plan was made from them.
void frmLannoitus::cmdMuutaVapaa_Click()
{
    if (!TarkistaYksiValittu(*lstVapaat))
        return;
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    if (!basSUUNNITELMA::KerroSuunnitellunLohkonMuutoksesta(pubDBPolku, lohko.keyLohko))
        return muutaVapaaKortilla();
    // The explanation is given once in the life of the window; later changes go straight to the
    // dialog.
    if (!suunnitellunMuutosKerrottu_) {
        suunnitellunMuutosKerrottu_ = true;
        common::show("Lohkolla on jo suunnitelma (lannoitus ja/tai kalkitus). Sen viljavuusarvoja ei voida muuttaa. "
                     "Pura tarvittaessa suunnitelma.",
                     common::Icon::Information);
    }
    // Kept for the comparison at the end. Going from 2.5 to 3.0 ha on a limed parcel brings the
    // warning; if the store fails, the record is put back to 2.5, the areas agree and no warning
    // is given.
    const float vanhaAla = lohko.Pala;
    LohkonPerustiedot tiedot{lohko.Lohko, lohko.perLohTunnus, lohko.kasvuLohTunnus, lohko.Pala};
    if (frmMuutaLohko::PerustietojenMuutos(tiedot, this)) {
        // The model stores what is in the shared record, so the new values have to be put there
        // first. This copy is the way back if the store fails.
        const LohkoTietue ennen = lohko;
        lohko.Lohko = tiedot.nimi;
        lohko.perLohTunnus = tiedot.peruslohko;
        lohko.kasvuLohTunnus = tiedot.kasvulohko;
        lohko.Pala = tiedot.ala;
        if (malli_.muutaLohko()) {
            PaivitaLohkonRivi(lohko.keyLohko, lohko.sNumeroListassa, lohko.Lohko, lohko.kasvuLohTunnus, lohko.Pala);
            NaytaLohkonOtsikko();
            asetaSummat();
        } else {
            // Nothing was stored (told): the parcel stays as the file holds it.
            lohko = ennen;
        }
    }
    // The totals, the printouts and the stocks have followed the new area; a
    // liming plan's stored lime amounts have not.
    if (lohko.Pala != vanhaAla && lohko.fKeyKalSu != 0)
        common::show("Kalkitussuunnitelmissa kalkin kokonaismäärät eivät muutu uutta pinta-alaa vastaaviksi. Ne on "
                     "tarvittaessa tehtävä uudelleen.",
                     common::Icon::Information);
}

// Null until the memo window has been shown for the first time, and again after the plan is
// closed.
frmEdVuodenMuistiinpano* frmLannoitus::EdVuodenMuistiinpano() const
{
    return edVuodenMuistiinpano_;
}

// Makes the base parcel list at its first use and returns the same one after that. The path is
// given as a function, so the kept window follows the plan that is open.
frmPeruslohkolista& frmLannoitus::Peruslohkolista()
{
    if (!peruslohkolista_) {
        peruslohkolista_ =
            new frmPeruslohkolista(paaikkuna() ? *paaikkuna() : *window(), *lstVapaat, [this] { return pubDBPolku; });
        // The list follows parcels added and changed, once each change has landed.
        connect(&malli_.muutokset(), &GLOBAL::Muutokset::lohkoLisatty, peruslohkolista_.data(),
                &frmPeruslohkolista::PaivitaLista);
        // The list itself is the receiver, so Qt ends both connections when the window is deleted.
        connect(&malli_.muutokset(), &GLOBAL::Muutokset::lohkoMuutettu, peruslohkolista_.data(),
                &frmPeruslohkolista::PaivitaLista);
    }
    return *peruslohkolista_;
}

// Fills the header and the plan controls from the shared state, not from the list. The model must
// therefore have moved to the parcel before this is called, as in lstVapaat_Click().
void frmLannoitus::NaytaLohkonOtsikko()
{
    const GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    lblLohkonOtsikko->setText(plans::LohkonOtsikko(lohko));

    // The light grey background takes the icons from the large set.
    const QColor vaaleanHarmaa(0xC0, 0xC0, 0xC0);
    clsColLohkonNaytteet::Nayte paanayte;
    // The samples are numbered from 1. The search ends at the first one marked as the main sample,
    // so a later mark has no effect.
    for (int i = 1; i <= tila.colLohkonNaytteet.naytteidenLkm() && !paanayte; ++i)
        if (auto nayte = tila.colLohkonNaytteet.LueNayteIndeksilla(i); nayte && nayte->naytOnPaanayte)
            paanayte = nayte;
    // Without a main sample an empty one is shown, which replaces the pictures and the pH text
    // left by the previous parcel.
    const clsViljavuusnayte tyhja;
    const clsViljavuusnayte& nayte = paanayte ? *paanayte : tyhja;
    PERUS::AsetaViljavuusluokanKuva(*imgPH, nayte.naytpH, vaaleanHarmaa);
    PERUS::AsetaViljavuusluokanKuva(*imgCa, nayte.naytCa, vaaleanHarmaa);
    PERUS::AsetaViljavuusluokanKuva(*imgMg, nayte.naytMg, vaaleanHarmaa);
    lblpH->setText(nayte.naytpHarvo);

    NaytaSuunnitelmanSelite(lohko.keyLohko);
    lblKalSuTehty->setText(lohko.fKeyKalSu != 0 ? "Suunniteltu" : "Ei suunniteltu");
    paivitaSuunnitelmapainikkeet();
}

// The questions the model and the planner may need to ask, with this window as the parent. The
// hooks are read when a question is asked and not now, and the functions capture this, so they
// must not be kept longer than the window.
plans::LannoitusMalli::Tilakysymykset frmLannoitus::tilakysymykset()
{
    return {[this](const std::optional<TilaJaVyohyke>& tallennetut) { return KysyTilaJaVyohyke(tallennetut, this); },
            [this](const std::optional<QString>& vuosi) { return KysyVuosi(vuosi, this); },
            // The opening's questions answered as the program ends count for nothing.
            [this] { return avautuu_ && suljettava(); }};
}

// Lets the model fetch the farm's details and passes its answer on; the questions are asked
// through the hooks only if the model needs them.
bool frmLannoitus::HaeTilatiedot()
{
    return malli_.haeTilatiedot(tilakysymykset());
}

void frmLannoitus::mnuTilatiedot_Click()
{
    malli_.muutaTilatietoja(tilakysymykset());
}

void frmLannoitus::mnuSuunnitteluvuosi_Click()
{
    malli_.muutaSuunnitteluvuotta(tilakysymykset());
}

// The hook is copied before Unload(), because the close there starts the deletion of this window.
// Unload() also marks the plan as taken down, so closeEvent() leaves the start window to this
// method and it is not shown twice.
void frmLannoitus::cmdSulje_Click()
{
    const auto naytaAloitus = NaytaAloitusikkunaJosRuudulla;
    Unload();
    if (naytaAloitus)
        naytaAloitus();
}

void frmLannoitus::cmdLopeta_Click()
{
    // Quitting closes the plan as the end of the session does; unanswered, the program goes on ending.
    if (common::ask("Lopetatko koko ohjelman?", common::Icon::Information, common::Buttons::YesNo,
                    common::Answer::Yes) != common::Answer::Yes)
        return;
    if (!pubDBPolku.isEmpty())
        GLOBAL::state().ViimeisetTiedostot.LisaaViimeisiin(pubDBPolku);
    if (LopetaOhjelma)
        LopetaOhjelma();
}

// Reached from the close box, from the main window and from the close() in Unload(). Ignoring the
// event keeps the window, both while a plan is opening and when the map window cannot be closed.
void frmLannoitus::closeEvent(QCloseEvent* tapahtuma)
{
    if (avautuu_) {
        // The opening stops at its next step and the window goes then.
        suljePyydetty_ = true;
        tapahtuma->ignore();
        return;
    }
    // The plan's map window goes first; while its tool runs the plan stays.
    if (!karttapainike_->suljeKartta()) {
        tapahtuma->ignore();
        return;
    }
    // Closed with its close box as with "Sulje": the start window comes back.
    // A close that Unload began (another plan opening) leaves that to its caller.
    const bool suljettiinTasta = !purettu_;
    // Returns at once if Unload() has done the work already.
    purkaSuunnitelma();
    tapahtuma->accept();
    if (suljettiinTasta && NaytaAloitusikkunaJosRuudulla)
        NaytaAloitusikkunaJosRuudulla();
}

// Closes the plan from the program. During an opening only the wish is noted, since the opening is
// still using the model and the controls; otherwise the plan is taken down before the subwindow
// closes.
void frmLannoitus::Unload()
{
    if (avautuu_) {
        suljePyydetty_ = true;
        return;
    }
    karttapainike_->suljeKartta();
    purkaSuunnitelma();
    // The subwindow deletes itself, and this window with it.
    if (aliIkkuna_)
        aliIkkuna_->close();
}

// Takes the plan down in an order that must hold: helper windows and hooks first, then the save
// while the pages still have their rows, then the pages' release, the data controls and last the
// model.
void frmLannoitus::purkaSuunnitelma()
{
    // Unload() comes here and then closes the window, which comes here again through closeEvent().
    // The mark turns the second visit away and also tells closeEvent() who began the close.
    if (purettu_)
        return;
    purettu_ = true;
    // However the plan is closed (its buttons, its close box, the main window's,
    // the end of the session), a plan that was on screen goes first among the
    // recent plans before the settings are written.
    if (naytetty_ && !pubDBPolku.isEmpty())
        GLOBAL::state().ViimeisetTiedostot.LisaaViimeisiin(pubDBPolku);
    osoituspainike_->Pura();
    delete edVuodenMuistiinpano_;
    delete peruslohkolista_;
    frmLanta::Pura();
    frmLanta::Syyslannat = nullptr;
    frmKasvinsuojelu::Edelliset = nullptr;
    frmKasvinsuojelutapahtuma::Entiset = nullptr;
    // Its lime types are read again for the next plan.
    frmKalkinValinta::Unload();
    frmHivenet::Pura();
    // The crop forms belong to the main window and live on, so each one's model is told that the
    // plan is closed. Otherwise they could carry its data into the next plan.
    for (const plandb::Kasviryhmanpiirteet& ryhma : plandb::Kasviryhmat) {
        if (Kasvilomake* lomake = Kasvilomakkeet ? Kasvilomakkeet(ryhma.ryhma, paaikkuna()) : nullptr)
            lomake->malli().SuunnitelmaSuljettu();
    }

    Odotusosoitin odota;
    // A failed write has been reported; the close goes on. A close that comes
    // before the plan is on screen (the end of the session while it opens) has
    // nothing typed to keep: the pages and memos are not written over the plan's.
    // Nor is anything written under the name of a plan another program replaced
    // or removed meanwhile, which is told once.
    const bool kirjoitetaan = naytetty_ && malli_.onSuunnitelmaPaikallaan();
    // Has to come before the data controls are reset below, because without them
    // tallennaKirjanpito() has nothing to write and simply answers true.
    if (kirjoitetaan)
        tallennaKirjanpito(false);
    // The pages let go of the data controls before these are destroyed, so no page is left
    // pointing at one that is gone.
    kirjanpitoruutu_->irrota();
    dtaKirjanpito.reset();
    dtaKirjanpito_2.reset();
    // The memos are read from the controls at this last moment and handed over with the decision
    // whether to write, so the model closes the plan in either case.
    malli_.sulje(txtTilanTamanVuodenMemo->toPlainText(), txtTilanEdVuodenMemo->toPlainText(), kirjoitetaan);
    if (QWidget* paa = paaikkuna())
        paa->setWindowTitle(common::ohjelmanNimi() + "-lannoitussuunnittelu");
}

// Writes the ledger pages, or with true reads them again through the model. Only the writing way
// collects what the pages show. Without an open plan there is nothing to lose, so it answers true
// and the caller can go on; false means the caller should stop.
bool frmLannoitus::tallennaKirjanpito(bool lueUudelleen)
{
    if (!dtaKirjanpito)
        return true;
    if (lueUudelleen) {
        if (!malli_.lueKirjanpitoUudelleen(true))
            return false;
        kirjanpitoruutu_->naytaRivit();
        return true;
    }
    dtaKirjanpito->collect();
    dtaKirjanpito_2->collect();
    if (!malli_.tallennaKirjanpito())
        return false;
    // When the model reports this, the rows can differ from what was typed, so the pages are drawn
    // again from the rows.
    if (malli_.kirjanpitoaKiellettiin())
        kirjanpitoruutu_->naytaRivit();
    return true;
}

// Does not collect the pages first, so text typed but not saved can be lost; the callers save
// before they let another routine write.
void frmLannoitus::RefreshDataohjain()
{
    // Rows written by another routine straight into the file; a failed read leaves the pages as they were.
    if (dtaKirjanpito && malli_.lueKirjanpitoUudelleen(false))
        kirjanpitoruutu_->naytaRivit();
    update();
}

void frmLannoitus::MuodostaLannoitelista()
{
    kirjanpitoruutu_->MuodostaLannoitelista();
}

bool frmLannoitus::TyhjennaLannoitteenKirjanpitomerkinnanSarake(int rivi)
{
    return kirjanpitoruutu_->TyhjennaLannoitteenKirjanpitomerkinnanSarake(rivi);
}

bool frmLannoitus::TyhjennaLannanKirjanpitomerkinnanSarake(int rivi)
{
    return kirjanpitoruutu_->TyhjennaLannanKirjanpitomerkinnanSarake(rivi);
}

// Has the pages work out one harvest figure and saves the ledger at once, but only when they
// report that it was done.
void frmLannoitus::KlikkaaLaskeSato(int sato)
{
    if (kirjanpitoruutu_->LaskeSato(sato))
        tallennaKirjanpito(false);
}

// Adds parcels through the soil card. The ledger is saved first, then the card and the shared
// samples are emptied, the dialog runs, and the result decides which line ends up current.
void frmLannoitus::cmdUusi_Click()
{
    GLOBAL::State& tila = GLOBAL::state();
    // An empty list has no ledger page to keep; the pages are read afresh.
    if (!tallennaKirjanpito(lstVapaat->count() == 0))
        return;
    // A new parcel starts without the list of an earlier laboratory file.
    delete laboratorio_;
    Viljavuuskortti kortti(this);
    // laboratorio() makes a new window here because the old one was deleted just above. It is
    // deleted again after the dialog, so an earlier file's list does not follow into another new
    // parcel.
    kortti.AsetaLaboratorio(laboratorio());
    {
        Odotusosoitin odota;
        kortti.FRMNollaaViljKortinArvot();
        tila.colLohkonNaytteet.PoistaKaikkiNaytteet();
        kortti.Lisaystila(1);
        // The card gets the addresses of the three flags and writes straight to them. They are
        // references to the model's fields, so they outlast the card.
        kortti.AsetaLevyliput({&mbIlmoitaLevykevirheista_1, &mbIlmoitaLevykevirheista_2, &mbEstaVirheilmoitus});
        // Lets the card store a parcel and stay open, so several can be entered in one go.
        kortti.AsetaLisaaUusiLohko([this] { return LisaaUusiLohko(); });
        mbIlmoitaLevykevirheista_1 = false;
        mbIlmoitaLevykevirheista_2 = false;
        mbEstaVirheilmoitus = false;
        // Has to be cleared before the dialog, since the value is shared: -1 afterwards means
        // accepted, and a -1 left from an earlier form would look like an answer to this one.
        tila.LomakeHyvaksytty = 0;
    }
    kortti.exec();
    delete laboratorio_;
    Odotusosoitin odota;
    if (tila.LomakeHyvaksytty != -1) {
        // The card has used the shared parcel record for its own values. Moving to the first line
        // loads a stored parcel there again.
        KohdistaLohkoon(0);
        return;
    }
    // The last parcel is stored here, after the card has closed. If that fails, the key 0 leads to
    // the first line.
    KohdistaLohkoon(LisaaUusiLohko() ? tila.LohkoTietue.keyLohko : 0);
}

// Edits a parcel without plans on the soil card. The card works on the shared record itself, so an
// accepted card is stored from there and a cancelled one is undone by loading the parcel again.
void frmLannoitus::muutaVapaaKortilla()
{
    GLOBAL::State& tila = GLOBAL::state();
    LohkoTietue& lohko = tila.LohkoTietue;
    // Copied, because the record is shared and the key is needed after the dialog to find the old
    // line.
    const qint32 avain = lohko.keyLohko;
    if (avain == 0 || !tallennaKirjanpito(false))
        return;
    Viljavuuskortti kortti(this);
    {
        Odotusosoitin odota;
        // If the card cannot take the parcel, the command ends before the flags or the record are
        // touched here.
        if (!kortti.AsetaLohkoViljKortille())
            return;
    }
    mbIlmoitaLevykevirheista_1 = false;
    mbIlmoitaLevykevirheista_2 = false;
    // The third flag starts from what the first one was when the previous card closed, so that
    // state carries over from card to card within this window.
    mbEstaVirheilmoitus = edellinenLevykevirheista1_;
    // Counted up to four: the hint comes while the count is 0 to 3 and stays away from 4 on.
    if (viljavuusvinkit_ < 4) {
        ++viljavuusvinkit_;
        common::show("Jos näppäilet uusia viljavuusarvoja, niin voit asettaa päälle valintaruudun, jolla "
                     "viljavuusluokka haetaan automaattisesti.",
                     common::Icon::Information);
    }
    kortti.Lisaystila(0);
    kortti.AsetaLevyliput({&mbIlmoitaLevykevirheista_1, &mbIlmoitaLevykevirheista_2, &mbEstaVirheilmoitus});
    kortti.AsetaLaboratorio(laboratorio());
    tila.LomakeHyvaksytty = 0;
    kortti.exec();
    // Taken before the accept test, so a cancelled card also leaves its state for the next one.
    edellinenLevykevirheista1_ = mbIlmoitaLevykevirheista_1;
    // Not accepted: the parcel is read again, which drops the card's changes.
    if (tila.LomakeHyvaksytty != -1)
        return KlikkaaVapaatListaa();
    Odotusosoitin odota;
    // When the store fails, the old line stays in the list where it was.
    if (!malli_.muutaLohko())
        return;
    // The changed line takes its place in the list's order anew.
    PoistaLohkonRivi(avain);
    LisaaVapaatListaan(lohko.sNumeroListassa, lohko.Lohko, lohko.kasvuLohTunnus, lohko.Pala, avain, true,
                       lohko.fKeyKalSu != 0);
    // Both calls above held the clicks back, so the parcel is loaded and drawn only by this one.
    KohdistaLohkoon(avain);
}

// ---------------------------------------------------------------------------
// Soil samples

frmLaboratorio* frmLannoitus::laboratorio()
{
    // One window serves successive cards, which keeps its content between edits of existing
    // parcels. cmdUusi_Click() deletes it, and a new one is made here once the pointer reads null.
    if (!laboratorio_)
        laboratorio_ = new frmLaboratorio(this);
    return laboratorio_;
}

// Shows the current parcel's soil values as a chart. The single choice is checked along with the
// key, because the chart is about one parcel, and a key of 0 means that none is loaded.
void frmLannoitus::cmdNaytaLohko_Click()
{
    GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    if (!TarkistaYksiValittu(*lstVapaat) || lohko.keyLohko == 0)
        return;
    const auto arvo = [](const QString& teksti) { return common::CSng(common::Val(teksti)); };
    // The record keeps the values as texts, so they are turned into numbers here. The braces fill
    // the struct by position: the order of the values must stay that of the fields in
    // frmNayte::Arvot, or a value would be drawn under another nutrient.
    const frmNayte::Arvot arvot{arvo(lohko.pHarvo), arvo(lohko.CaPit), arvo(lohko.PPit), arvo(lohko.KPit),
                                arvo(lohko.MgPit),  arvo(lohko.CuPit), arvo(lohko.BPit), arvo(lohko.MnPit),
                                arvo(lohko.ZnPit),  arvo(lohko.SPit)};
    frmNayte kaavio(this);
    // The samples are given by address and not copied, which holds because they live in the shared
    // state.
    kaavio.NaytaNaytteenTiedot(&tila.colLohkonNaytteet, lohko.Lohko.trimmed(), "-", lohko.Maalaji, lohko.Multavuus,
                               arvot, lohko.txtNaytteenPvm, true);
}
