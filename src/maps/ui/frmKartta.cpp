/*
 * Builds the map window around its canvas and ties controls, menus and canvas clicks to the map
 * model. Commands go one way, from a signal to a model method; answers come back through the
 * functions in ikkuna(), which lock controls, switch tabs, open dialogs and redraw ticks. Object
 * names are shared state: locking, releasing and the text tab's wiring all find their items by
 * name. Two properties on actions, "tulossa" and "lukittu", carry what a plain enabled flag
 * cannot. Closing passes through the model, which can refuse it.
 */
#include "maps/ui/frmKartta.h"

#include "calculators/ui/Calculator.h"
#include "calculators/ui/frmLaskin.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/PdfTallennus.h"
#include "common/ui/Tiedostodialogi.h"
#include "maps/KartanSuunnitelma.h"
#include "maps/Karttakansiot.h"
#include "maps/Kuviokomento.h"
#include "maps/ui/KartanOhje.h"
#include "maps/ui/KartanTulostusilmoitus.h"
#include "maps/ui/Kartanohjaimet.h"
#include "maps/ui/Kuviokasittely.h"
#include "maps/ui/Kuviokomennot.h"
#include "maps/ui/Liitospainike.h"
#include "maps/ui/Mittausvalilehti.h"
#include "maps/ui/Tekstimalli.h"
#include "maps/ui/Tekstivalilehti.h"
#include "maps/ui/frmKarttaPrint.h"
#include "maps/ui/frmMuutos.h"
#include "maps/ui/frmUusiKartta.h"
#include "platform/mapcad/ui/MapCanvas.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using platform::mapcad::ui::MapCanvas;

// These captions serve both as tab titles to search for and as the index of ponnahdusvalikot_, so
// their order and spelling must agree with the tabs.
const std::array<const char*, 4> Valilehdet{"Kartta", "Lohkot", "Tekstit", "Mittaus"};

QAction* nimetty(QAction* toiminto, const QString& nimi)
{
    toiminto->setObjectName(nimi);
    return toiminto;
}

// The property outlives the disabled state: VapautaOhjaimet enables what it finds, and without
// this mark it would switch these items on as well.
void tulossa(QAction* toiminto)
{
    toiminto->setEnabled(false);
    toiminto->setToolTip("Tulossa myöhemmin");
    toiminto->setProperty("tulossa", true);
}

// Goes down into submenus, listing a submenu's own action before its items. An unnamed action is
// skipped together with all that lies under it, so a submenu must have a name for its items to be
// locked.
void kaikkiToiminnot(const QMenu& valikko, QList<QObject*>& toiminnot)
{
    for (QAction* toiminto : valikko.actions()) {
        if (toiminto->isSeparator() || toiminto->objectName().isEmpty())
            continue;
        toiminnot << toiminto;
        if (toiminto->menu())
            kaikkiToiminnot(*toiminto->menu(), toiminnot);
    }
}

} // namespace

// The order of building matters. The sample box must exist before the model, which gets a pointer
// to it from ikkuna(); the model before luoValikot(), which reads the file names from it; and the
// menus before the text tab, which wires the third pop-up menu.
frmKartta::frmKartta(QMdiArea& tyoalue, KartanSuunnitelma& suunnitelma)
    : tyoalue_(&tyoalue), suunnitelma_(suunnitelma), ohjaimet_(new Kartanohjaimet(this)),
      ocxKartta_(new MapCanvas(this)), picOpastekehys_(new QFrame(this)), cmdPiirrosSeis_(new QToolButton),
      lblOpaste_(new QLabel)
{
    setObjectName("frmKartta");
    setWindowTitle("Kartta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    ocxKartta_->setObjectName("ocxKartta");
    picOpastekehys_->setObjectName("picOpastekehys");
    cmdPiirrosSeis_->setObjectName("cmdPiirrosSeis");
    lblOpaste_->setObjectName("lblOpaste");
    cmdPiirrosSeis_->setIcon(common::ui::kuvake("ico16Stop"));
    cmdPiirrosSeis_->hide();
    auto* opaste = new QHBoxLayout(picOpastekehys_);
    opaste->setContentsMargins(0, 0, 0, 0);
    opaste->addWidget(cmdPiirrosSeis_);
    opaste->addWidget(lblOpaste_, 1);
    // The stop button is as high and wide as the strip.
    const int korkeus = lblOpaste_->sizeHint().height() + 8;
    picOpastekehys_->setFixedHeight(korkeus);
    cmdPiirrosSeis_->setFixedSize(korkeus, korkeus);

    auto* sisalto = new QHBoxLayout;
    sisalto->addWidget(ohjaimet_);
    sisalto->addWidget(ocxKartta_, 1);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->setContentsMargins(2, 2, 2, 2);
    asettelu->addWidget(picOpastekehys_);
    asettelu->addLayout(sisalto, 1);

    tekstimalli_ = std::make_unique<Tekstimalli>(*ohjaimet_->picMalli);
    malli_ = std::make_unique<maps::KarttaMalli>(*ocxKartta_, ikkuna(), &suunnitelma_);
    luoValikot();
    kytke();
    kuviot_ = std::make_unique<Kuviokasittely>(*this, suunnitelma_);
    // ikkuna() is called again just for its change-form function. Its functions capture nothing
    // but this window, so a second set works like the first.
    tekstit_ = std::make_unique<Tekstivalilehti>(*ohjaimet_, *ocxKartta_, *lblOpaste_, *malli_, *ponnahdusvalikot_[2],
                                                 ikkuna().NaytaMuutoslomake, tekstimalli_.get(), this);
    ocxKartta_->setDisplayOption(5);
    // F1 and "Ohje" open the map help at the selected tab's topic.
    setProperty("ohjeKokoelma", maps::KartanOhjeKokoelma);
    setProperty("ohjeTunnus", malli_->ohjeaihe());

    // The subwindow becomes this widget's parent, so deleting it on close deletes the map window
    // too. A pointer to the window must not be kept past that.
    aliIkkuna_ = tyoalue.addSubWindow(this);
    aliIkkuna_->setAttribute(Qt::WA_DeleteOnClose);
    // The viewport is watched, not the area itself, because its size is the room the subwindow can
    // fill.
    tyoalue.viewport()->installEventFilter(this);
    new Kuviokomennot(*this, suunnitelma_);
    new Liitospainike(*this, suunnitelma_);
    new Mittausvalilehti(*this);
}

// Defined here, where the types held by unique_ptr are complete; in the header they are only
// declared and could not be deleted.
frmKartta::~frmKartta() = default;

maps::KarttaMalli::Ikkuna frmKartta::ikkuna()
{
    maps::KarttaMalli::Ikkuna i;
    i.LukitseOhjaimet = [this](const QStringList& pidettavat) { LukitseOhjaimet(pidettavat); };
    i.VapautaOhjaimet = [this](const QStringList& lukitut) { VapautaOhjaimet(lukitut); };
    i.VaihdaPysaytysnappi = [this] { VaihdaPysaytysnappi(); };
    // Unlike ValitseValilehti, this does not ask whether the tab control is enabled, so the model
    // can change the tab while the controls are locked.
    i.valitseValilehti = [this](const QString& otsikko) {
        for (int t = 0; t < ohjaimet_->tabToiminnot->count(); ++t) {
            if (ohjaimet_->tabToiminnot->tabText(t) == otsikko)
                ohjaimet_->tabToiminnot->setCurrentIndex(t);
        }
    };
    i.naytaValinnat = [this] { naytaValinnat(); };
    i.naytaTiedostovalikko = [this] { naytaTiedostovalikko(); };
    i.NaytaHaeKartta = [this](const QString& nykyinen) { return frmUusiKartta::NaytaHaeKartta(nykyinen, this); };
    i.NaytaTeeUusiKartta = [this](const QString& nykyinen) {
        return frmUusiKartta::NaytaTeeUusiKartta(nykyinen, suunnitelma_, this);
    };
    i.valitseTaustakuva = [this] {
        return PERUS::NaytaTiedostodialogi(
            this, PERUS::Avaus, basKartta::KarttojenKansio(), {}, "BMP- kuvat |*.BMP", {},
            PERUS::FileMustExist | PERUS::PathMustExist | PERUS::HideReadOnly | PERUS::NoChangeDir);
    };
    i.NaytaMuutoslomake = [this](maps::Muutoslomake& jasenet, int tila) {
        maps::MuutosMalli::Kartta kartta;
        kartta.ohjain = ocxKartta_;
        kartta.opaste = [this](const QString& teksti) { lblOpaste_->setText(teksti); };
        kartta.malli = tekstimalli_.get();
        return frmMuutos::NaytaMuutoslomake(jasenet, tila, kartta, window());
    };
    // tekstimalli_ is declared before malli_ and so destroyed after it, which keeps this pointer
    // valid for the model's whole life.
    i.picMalli = tekstimalli_.get();
    return i;
}

// File commands that have a button are passed on as a click of that button. A disabled button
// ignores click(), so the menu cannot start a command whose button is locked.
void frmKartta::luoValikot()
{
    const auto valikko = [this](const QString& nimi, const QString& otsikko) {
        auto* m = new QMenu(otsikko, this);
        // The name is put on the menu's action, not on the menu, because actions are what the
        // locking goes through.
        m->menuAction()->setObjectName(nimi);
        valikot_ << m->menuAction();
        return m;
    };
    Kartanohjaimet& o = *ohjaimet_;

    QMenu* tiedosto = valikko("mnuTiedosto", "&Tiedosto");
    connect(nimetty(tiedosto->addAction("&Avaa..."), "mnuAvaa"), &QAction::triggered, o.cmdVaihdaKartta,
            &QPushButton::click);
    mnuUusiKartta_ = nimetty(tiedosto->addAction("&Uusi..."), "mnuUusiKartta");
    connect(mnuUusiKartta_, &QAction::triggered, o.cmdUusiKartta[1], &QPushButton::click);
    tiedosto->addSeparator();
    connect(nimetty(tiedosto->addAction(common::ui::kuvake("ico16Tulosta"), "T&ulosta..."), "mnuTulosta"),
            &QAction::triggered, o.cmdTulosta, &QPushButton::click);
    tiedosto->addSeparator();
    connect(nimetty(tiedosto->addAction("&Sulje"), "mnuLopeta"), &QAction::triggered, this,
            &frmKartta::cmdLopeta_Click);
    // The separator takes place 0, so file i stands at index i, the same number that
    // mnuTiedostonimet_Click gets. naytaTiedostovalikko depends on this.
    mnuTiedostonimet_ << tiedosto->addSeparator();
    for (int i = 1; i <= maps::KarttaMalli::NaytettaviaKarttoja; ++i) {
        QAction* kartta = nimetty(tiedosto->addAction(QString()), QString("mnuTiedostonimet(%1)").arg(i));
        connect(kartta, &QAction::triggered, this, [this, i] { malli_->mnuTiedostonimet_Click(i); });
        mnuTiedostonimet_ << kartta;
    }
    naytaTiedostovalikko();
    // "&Uusi..." goes with its button.
    connect(tiedosto, &QMenu::aboutToShow, this,
            [this] { mnuUusiKartta_->setEnabled(ohjaimet_->cmdUusiKartta[1]->isEnabled()); });

    QMenu* nakyma = valikko("mnuNakyma", "&Näkymä");
    connect(nimetty(nakyma->addAction("&Yleisnäkymä"), "mnuNakyma0(0)"), &QAction::triggered, ocxKartta_,
            &MapCanvas::showOverview);
    kokonayttoon_ = nimetty(nakyma->addAction("&Kokonäyttö"), "mnuNakyma0(2)");
    osanayttoon_ = nimetty(nakyma->addAction("&Osanäyttö"), "mnuNakyma0(3)");
    // Both items toggle, with no size given. They act as two separate commands because just the
    // one that would change something is enabled when the menu opens.
    for (QAction* koko : {kokonayttoon_, osanayttoon_})
        connect(koko, &QAction::triggered, this, [this] { MuutaNaytonKoko(); });
    // Without the "lukittu" test, opening the menu during a lock would enable one of the two items
    // again.
    connect(nakyma, &QMenu::aboutToShow, this, [this] {
        if (!kokonayttoon_->property("lukittu").toBool()) {
            kokonayttoon_->setEnabled(!kokonaytto());
            osanayttoon_->setEnabled(kokonaytto());
        }
    });

    QMenu* laskin = valikko("mnuLaskin", "&Laskin");
    connect(nimetty(laskin->addAction("&Nelilaskin"), "mnuLaskin_neli"), &QAction::triggered, this,
            [this] { Calculator::Nayta(window()); });
    connect(nimetty(laskin->addAction("&Rivilaskin"), "mnuLaskin_rivi"), &QAction::triggered, this,
            [this] { frmLaskin::lomake(window()).NaytaLaskin(); });

    QMenu* ohje = valikko("mnuOhje", "&Ohje");
    connect(nimetty(ohje->addAction("&Ohjeen aiheet"), "mnuOhjeenAiheet(1)"), &QAction::triggered, this,
            [this] { maps::NaytaKartanOhje(this, 800); });
    // The function is set after construction and may be empty; calling an empty std::function
    // throws.
    connect(nimetty(ohje->addAction("&Tietoja"), "mnuOhjeenAiheet(3)"), &QAction::triggered, this, [this] {
        if (NaytaTietoja)
            NaytaTietoja();
    });

    for (int i = 0; i < 4; ++i)
        ponnahdusvalikot_[size_t(i)] = luoPonnahdusvalikko(i);
}

// The three name tables run in the order of Valilehdet, so one index gives a tab's caption, its
// menu's name and the prefixes of its items. The commands differ by tab; the screen items and the
// jumps to other tabs are common to all four.
QMenu* frmKartta::luoPonnahdusvalikko(int valilehti)
{
    static const std::array<const char*, 4> nimet{"mnuKartta_Otsikko", "mnuPiirra_Otsikko", "mnuTekstit_otsikko",
                                                  "mnuMittaa_Otsikko"};
    static const std::array<const char*, 4> naytot{"mnuKartta_Naytto", "mnuPiirra_Naytto", "mnuTekstit_naytto",
                                                   "mnuMittaa_naytto"};
    static const std::array<const char*, 4> valilehdet{"mnuKartta_Tab", "mnuPiirra_Tab", "mnuTekstit_Tab",
                                                       "mnuMittaa_Tab"};
    auto* m = new QMenu(Valilehdet[size_t(valilehti)], this);
    m->menuAction()->setObjectName(nimet[size_t(valilehti)]);
    // Items made with this start disabled and marked, and their names are the handle by which they
    // can be found later.
    const auto komento = [m](const QString& nimi, const QString& otsikko) {
        QAction* toiminto = nimetty(m->addAction(otsikko), nimi);
        tulossa(toiminto);
        return toiminto;
    };
    switch (valilehti) {
    case 0:
        connect(nimetty(m->addAction("Avaa..."), "mnuKartta_Tehtava(0)"), &QAction::triggered,
                ohjaimet_->cmdVaihdaKartta, &QPushButton::click);
        break;
    case 1: {
        QMenu* piirra = m->addMenu("Piirrä");
        piirra->menuAction()->setObjectName("mnuPiirra(0)");
        for (const char* kuvio : {"Lohkot", "Viljelyesteet", "Viivat"})
            tulossa(nimetty(piirra->addAction(kuvio), QString("mnuPiirra_0(%1)").arg(kuvio)));
        QMenu* korjaa = m->addMenu("Korjaa");
        korjaa->menuAction()->setObjectName("mnuPiirra(1)");
        for (const char* kuvio : {"Lohkot", "Viljelyesteet"})
            tulossa(nimetty(korjaa->addAction(kuvio), QString("mnuPiirra_1(%1)").arg(kuvio)));
        // Numbering goes on from 2, since the submenus took 0 and 1: "Jaa" is mnuPiirra(2) and
        // "Tiedot" mnuPiirra(6).
        int i = 2;
        for (const char* otsikko : {"Jaa", "Yhdistä", "Muotoile", "Poista", "Tiedot"})
            komento(QString("mnuPiirra(%1)").arg(i++), otsikko);
        break;
    }
    case 2: {
        // These items get names but no connection here; Tekstivalilehti finds them by name and
        // connects them. "Lohkon nimi" is mnuTekstiLisaa(0) and "Vapaa" mnuTekstiLisaa(5), while
        // the editing items below begin from 1.
        QMenu* lisaa = m->addMenu("Lisää teksti");
        lisaa->menuAction()->setObjectName("mnuTekstitLisaa");
        int i = 0;
        for (const char* aihe : {"Lohkon nimi", "Kylvö,lannoitus", "Lannan käyttö", "Hoito", "Korjuu", "Vapaa"})
            nimetty(lisaa->addAction(aihe), QString("mnuTekstiLisaa(%1)").arg(i++));
        i = 1;
        for (const char* otsikko : {"Muuta teksti", "Muotoile", "Siirrä", "Kierrä", "Poista"})
            nimetty(m->addAction(otsikko), QString("mnuTekstit(%1)").arg(i++));
        break;
    }
    default: {
        int i = 0;
        for (const char* otsikko : {"Pinta-ala ja kehä", "Matka", "Pisteiden etäisyys", "Tiedot"})
            komento(QString("mnuMittaa(%1)").arg(i++), otsikko);
        break;
    }
    }
    m->addSeparator();
    // The captions as each menu has always had them.
    const bool ilmanPisteita = valilehti == 0 || valilehti == 2;
    QAction* koko = nimetty(m->addAction(ilmanPisteita ? "Kokonaytto" : "Kokonäyttö"),
                            QString("%1(0)").arg(naytot[size_t(valilehti)]));
    QAction* osa = nimetty(m->addAction(valilehti == 0 ? "Osanaytto" : "Osanäyttö"),
                           QString("%1(1)").arg(naytot[size_t(valilehti)]));
    for (QAction* a : {koko, osa})
        connect(a, &QAction::triggered, this, [this] { MuutaNaytonKoko(); });
    m->addSeparator();
    // The number in the name is the target tab's, not a running count. The menu of "Tekstit",
    // index 2, thus gets mnuTekstit_Tab(0), (1) and (3).
    for (int t = 0; t < 4; ++t) {
        if (t == valilehti)
            continue;
        QAction* a =
            nimetty(m->addAction(Valilehdet[size_t(t)]), QString("%1(%2)").arg(valilehdet[size_t(valilehti)]).arg(t));
        connect(a, &QAction::triggered, this, [this, t] { ValitseValilehti(Valilehdet[size_t(t)]); });
    }
    // The screen size can be changed from other menus too, so the state is read afresh at each
    // opening.
    connect(m, &QMenu::aboutToShow, this, [this, koko, osa] {
        koko->setEnabled(!kokonaytto());
        osa->setEnabled(kokonaytto());
    });
    return m;
}

void frmKartta::kytke()
{
    Kartanohjaimet& o = *ohjaimet_;
    // The model gets the new caption and the one before it. It can switch tabs during the call
    // through valitseValilehti, which runs this handler again inside itself; the previous tab is
    // therefore stored from what the control shows afterwards, not from indeksi.
    connect(o.tabToiminnot, &QTabWidget::currentChanged, this, [this](int indeksi) {
        malli_->tabToiminnot_Click(ohjaimet_->tabToiminnot->tabText(indeksi), edellinenValilehti_);
        edellinenValilehti_ = ohjaimet_->tabToiminnot->tabText(ohjaimet_->tabToiminnot->currentIndex());
        setProperty("ohjeTunnus", malli_->ohjeaihe());
    });
    connect(cmdPiirrosSeis_, &QToolButton::clicked, this, [this] { malli_->cmdPiirrosSeis_Click(); });
    connect(o.cmdVaihdaKartta, &QPushButton::clicked, this, [this] { malli_->cmdVaihdaKartta_Click(); });
    connect(o.cmdUusiKartta[1], &QPushButton::clicked, this, [this] { malli_->cmdUusiKartta_Kasittele(); });
    connect(o.cmdUusiKartta[0], &QPushButton::clicked, this, [this] { malli_->cmdUusiKartta_HaeTausta(); });
    connect(o.cmdNykyinenKartta, &QPushButton::clicked, this, [this] { malli_->cmdNykyinenKartta_Click(); });
    connect(o.cmdAsetaMitat, &QPushButton::clicked, this, [this] { malli_->cmdAsetaMitat_Click(); });
    connect(o.cmdAsetaMuotoilut, &QPushButton::clicked, this, [this] { malli_->cmdAsetaMuotoilut_Click(); });
    connect(o.cmdPoistaKerrokset, &QPushButton::clicked, this, &frmKartta::cmdPoistaKerrokset_Click);
    // The tick boxes use toggled, not clicked, so a tick set by code reaches the model as well.
    // The signal comes only when the state changes, so setting a box to the value it has does
    // nothing.
    connect(o.chkPiilotaTausta, &QCheckBox::toggled, this, [this](bool v) { malli_->chkPiilotaTausta_Click(v); });
    for (int i = 0; i < 3; ++i) {
        connect(o.chkNaytaKerrokset[size_t(i)], &QToolButton::toggled, this,
                [this, i](bool v) { malli_->chkNaytaKerrokset_Click(i, v); });
    }
    for (int i = 0; i < 6; ++i) {
        connect(o.chkNaytaTeksti[size_t(i)], &QCheckBox::toggled, this,
                [this, i](bool v) { malli_->chkNaytaTeksti_Click(i, v); });
    }
    connect(o.chkVainYksiAihe, &QCheckBox::toggled, this, [this](bool v) { malli_->chkVainYksiAihe_Click(v); });
    connect(o.cmdPiilotaTekstit, &QToolButton::clicked, this, [this] { malli_->cmdPiilotaTekstit_Click(); });
    connect(o.cmdLopeta, &QPushButton::clicked, this, &frmKartta::cmdLopeta_Click);
    connect(o.cmdOhje, &QPushButton::clicked, this, [this] { maps::NaytaKartanOhje(this, malli_->ohjeaihe()); });
    // The model decides from the button whether a menu is due and answers with a tab's caption, or
    // with nothing. The map coordinates are not used; the menu opens at the mouse pointer.
    connect(ocxKartta_, &MapCanvas::mouseButton, this, [this](int nappi, double, double) {
        const std::optional<QString> valilehti = malli_->MouseButton(nappi);
        for (size_t t = 0; valilehti && t < Valilehdet.size(); ++t) {
            if (*valilehti == Valilehdet[t])
                ponnahdusvalikot_[t]->popup(QCursor::pos());
        }
    });
    kytkePiirto();
    connect(o.cmdTulosta, &QPushButton::clicked, this, [this] {
        maps::cmdTulosta_Click(
            *malli_, *ocxKartta_, [this] { return frmKarttaPrint::NaytaPrint(window()); },
            maps::KartanTulostusilmoitus(this),
            [this](const QString& nimi) { return common::ui::valitsePdfTiedosto(window(), nimi); });
    });
}

// The ticks are cleared only after the model reports success. When it returns false, the user's
// choices stay for another try.
void frmKartta::cmdPoistaKerrokset_Click()
{
    std::array<bool, 7> valitut{};
    for (size_t i = 0; i < valitut.size(); ++i)
        valitut[i] = ohjaimet_->chkPoista[i]->isChecked();
    if (!malli_->cmdPoistaKerrokset_Click(valitut))
        return;
    for (QCheckBox* ruutu : ohjaimet_->chkPoista)
        ruutu->setChecked(false);
}

void frmKartta::MuodostaTiedostovalikko(const QStringList& polut)
{
    malli_->MuodostaTiedostovalikko(polut);
}

// The wait cursor covers just the opening of the map. The window is shown first and then fitted,
// so it takes the work area's size of that moment even if the area changed before.
void frmKartta::AvaaMaarattyKartta(const QString& polku)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    malli_->AvaaMaarattyKartta(polku);
    QApplication::restoreOverrideCursor();
    aliIkkuna_->show();
    sovitaTyoalueeseen();
    aliIkkuna_->raise();
    aliIkkuna_->activateWindow();
}

// With two names, items 1 and 2 get their text and are shown, and the rest are emptied and hidden.
// With none, the separator goes too, so the menu does not end in a bare line.
void frmKartta::naytaTiedostovalikko()
{
    const QStringList nimet = malli_->tiedostovalikonNimet();
    mnuTiedostonimet_.at(0)->setVisible(!nimet.isEmpty());
    for (int i = 1; i < mnuTiedostonimet_.size(); ++i) {
        QAction* kohta = mnuTiedostonimet_.at(i);
        kohta->setText(i <= nimet.size() ? nimet.at(i - 1) : QString());
        kohta->setVisible(i <= nimet.size());
    }
}

// A box whose state changes here sends toggled and so calls the model back; one that already
// agrees is silent, which ends the exchange.
void frmKartta::naytaValinnat()
{
    const maps::Nakyvyys& n = malli_->nakyvyys();
    for (size_t i = 0; i < n.kerrokset.size(); ++i)
        ohjaimet_->chkNaytaKerrokset[i]->setChecked(n.kerrokset[i]);
    for (size_t i = 0; i < n.tekstit.size(); ++i)
        ohjaimet_->chkNaytaTeksti[i]->setChecked(n.tekstit[i]);
}

// Gathers what LukitseOhjaimet and VapautaOhjaimet work on, so both treat the same set. Unnamed
// widgets are left out because callers choose by name, and so are labels and frames on the control
// side. The canvas is not in the list and stays enabled through a lock.
QList<QObject*> frmKartta::lukittavat() const
{
    QList<QObject*> ohjaimet;
    for (QWidget* w : ohjaimet_->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QAbstractSlider*>(w) || qobject_cast<QTabWidget*>(w))
            ohjaimet << w;
    }
    // The hint strip and its stop button lie outside ohjaimet_, so the search above does not find
    // them.
    ohjaimet << picOpastekehys_ << cmdPiirrosSeis_;
    // A menu-bar menu is locked itself along with its items; of a pop-up menu, just the items are.
    for (QAction* valikko : valikot_) {
        ohjaimet << valikko;
        kaikkiToiminnot(*valikko->menu(), ohjaimet);
    }
    for (QMenu* ponnahdus : ponnahdusvalikot_)
        kaikkiToiminnot(*ponnahdus, ohjaimet);
    return ohjaimet;
}

// Qt disables children with their parent, so a control to be kept needs its listed parent kept
// too. Keeping "cmdPiirrosSeis" without "picOpastekehys" would leave the stop button dead.
void frmKartta::LukitseOhjaimet(const QStringList& pidettavat)
{
    for (QObject* ohjain : lukittavat()) {
        if (pidettavat.contains(ohjain->objectName()))
            continue;
        if (auto* w = qobject_cast<QWidget*>(ohjain))
            w->setEnabled(false);
        else if (auto* a = qobject_cast<QAction*>(ohjain))
            a->setEnabled(false);
    }
    // Tells the opening of the "Näkymä" menu to leave its two screen items alone. The name of
    // "Kokonäyttö" decides for both.
    kokonayttoon_->setProperty("lukittu", !pidettavat.contains(kokonayttoon_->objectName()));
}

// Enables everything outside lukitut, whatever its state was before the lock; no earlier state is
// remembered. A control that must stay disabled has to be named in lukitut or carry "tulossa".
void frmKartta::VapautaOhjaimet(const QStringList& lukitut)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    for (QObject* ohjain : lukittavat()) {
        if (lukitut.contains(ohjain->objectName()) || ohjain->property("tulossa").toBool())
            continue;
        if (auto* w = qobject_cast<QWidget*>(ohjain))
            w->setEnabled(true);
        else if (auto* a = qobject_cast<QAction*>(ohjain))
            a->setEnabled(true);
    }
    kokonayttoon_->setProperty("lukittu", false);
    // The loop may have enabled the menu item while its button stayed locked, so the item is set
    // from the button once more.
    mnuUusiKartta_->setEnabled(ohjaimet_->cmdUusiKartta[1]->isEnabled());
    QApplication::restoreOverrideCursor();
}

// Each call flips the button, starting from hidden, so calls must come in pairs. isHidden() looks
// at the button's own state; isVisible() would be false also while the whole window is not shown.
// The strip is enabled as well, since a lock may have disabled it and the button with it.
void frmKartta::VaihdaPysaytysnappi()
{
    if (cmdPiirrosSeis_->isHidden()) {
        cmdPiirrosSeis_->show();
        picOpastekehys_->setEnabled(true);
        cmdPiirrosSeis_->setEnabled(true);
    } else {
        cmdPiirrosSeis_->hide();
    }
}

// Full screen means just that the controls are hidden: the window keeps its size and the canvas,
// which has the stretch, takes their room. No separate flag is kept that could disagree.
bool frmKartta::kokonaytto() const
{
    return ohjaimet_->isHidden();
}

void frmKartta::MuutaNaytonKoko(const std::optional<QString>& koko)
{
    const bool suuri = koko ? *koko == "suuri" : !kokonaytto();
    ohjaimet_->setVisible(!suuri);
}

// A choice from a pop-up menu comes this way and is dropped while the tabs are locked; an unknown
// caption changes nothing.
void frmKartta::ValitseValilehti(const QString& otsikko)
{
    if (!ohjaimet_->tabToiminnot->isEnabled())
        return;
    for (int t = 0; t < ohjaimet_->tabToiminnot->count(); ++t) {
        if (ohjaimet_->tabToiminnot->tabText(t) == otsikko)
            ohjaimet_->tabToiminnot->setCurrentIndex(t);
    }
}

// The close goes through the subwindow, which asks this widget in turn, so closeEvent decides here
// as it does for the frame's own close button.
void frmKartta::cmdLopeta_Click()
{
    aliIkkuna_->close();
}

// The model is asked first, and a refusal leaves both map and window as they were. After consent
// the map is released, refitting is switched off for the rest of the window's life, and suljettu
// goes out last. Deletion follows later from the event loop, so receivers still meet a living
// window.
void frmKartta::closeEvent(QCloseEvent* tapahtuma)
{
    if (!malli_->SaakoSulkea()) {
        tapahtuma->ignore();
        return;
    }
    malli_->Sulje();
    mbOhitaKoonMuutos_ = true;
    tapahtuma->accept();
    emit suljettu();
}

// The result of the base class is returned, so the viewport still handles its own resize. tyoalue_
// turns null if the work area is destroyed first.
bool frmKartta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tyoalue_ && kohde == tyoalue_->viewport() && tapahtuma->type() == QEvent::Resize)
        sovitaTyoalueeseen();
    return QWidget::eventFilter(kohde, tapahtuma);
}

void frmKartta::sovitaTyoalueeseen()
{
    if (mbOhitaKoonMuutos_ || !tyoalue_ || !aliIkkuna_)
        return;
    // A main window of less than 6000 twips either way keeps that measure of the window.
    const int raja = common::ui::twipseistaPikseleiksi(6000);
    // The limit is tested on the main window, but the size given is the work area's, which is
    // smaller by the menus and frames around it.
    const QWidget* paa = tyoalue_->window();
    const QSize tila = tyoalue_->viewport()->size();
    // The corner goes to the top left and each direction is settled by itself. At 96 dots per inch
    // 6000 twips are 400 pixels: a main window 1000 wide and 380 high gives the map the work
    // area's full width and leaves its height as it was.
    QRect paikka(QPoint(0, 0), aliIkkuna_->size());
    if (paa->width() > raja)
        paikka.setWidth(tila.width());
    if (paa->height() > raja)
        paikka.setHeight(tila.height());
    aliIkkuna_->setGeometry(paikka);
}
