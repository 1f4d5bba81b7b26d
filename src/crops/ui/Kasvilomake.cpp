/*
 * The dialog shared by the crop forms: it builds the common controls around a KasvilomakeMalli,
 * passes the user's actions to it and shows its state. An action calls the model, after which
 * paivita() copies the model's values to the controls; jalkeen() does the same and then carries
 * out the page change and focus the model has asked for. Where a model action needs a further
 * window, the form hands it a callback that opens one. Accepting, cancelling and closing go
 * through the model, whose answer decides whether the form closes, hides or stays open.
 */
#include "crops/ui/Kasvilomake.h"

#include "calculators/ui/Calculator.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Ohje.h"
#include "common/ui/frmMuistio.h"
#include "crops/Lomakeluvut.h"
#include "crops/ui/Lannoitusruutu.h"
#include "crops/ui/Siemen.h"
#include "crops/ui/frmHivenet.h"
#include "crops/ui/frmKasvinsuojelu.h"
#include "crops/ui/frmMallit.h"
#include "crops/ui/frmNTarkennus.h"
#include "fertilisers/ui/RajoitaLan.h"
#include "soil/ui/frmNayte.h"
#include "state/GLOBAL.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <functional>

namespace {

// A model that adds nothing to the base class but its title name, the table of its crop group and
// the garden crop flag, which is true for the berry group alone.
class Runkomalli : public KasvilomakeMalli {
public:
    Runkomalli(plandb::Kasviryhma ryhma, const QString& nimi) : ryhma_(ryhma), nimi_(nimi) {}

protected:
    QString otsikonNimi() const override { return nimi_; }
    QString taulu() const override { return plandb::piirteet(ryhma_).taulu; }
    bool puutarhakasveille() const override { return ryhma_ == plandb::Kasviryhma::Marja; }

private:
    plandb::Kasviryhma ryhma_;
    QString nimi_;
};

} // namespace

std::unique_ptr<KasvilomakeMalli> Kasvilomake::runkomalli(plandb::Kasviryhma ryhma, const QString& nimi)
{
    return std::make_unique<Runkomalli>(ryhma, nimi);
}

// The caller keeps the ownership of the model, which has to outlive the form, since the connected
// handlers go on using it.
Kasvilomake::Kasvilomake(KasvilomakeMalli& malli, qint32 ohjeaihe, QWidget* parent)
    : QDialog(parent), malli_(malli), ohjeaihe_(ohjeaihe)
{
    rakenna();
}

// Here the form owns the model. malli_ is bound to what oma_ points to, so oma_ must be declared
// before malli_ in the class: members are initialised in the order of their declaration.
Kasvilomake::Kasvilomake(std::unique_ptr<KasvilomakeMalli> malli, qint32 ohjeaihe, QWidget* parent)
    : QDialog(parent), oma_(std::move(malli)), malli_(*oma_), ohjeaihe_(ohjeaihe)
{
    rakenna();
}

Kasvilomake::~Kasvilomake() = default;

// The window is made at the first call and the same one is returned after that.
frmMallit& Kasvilomake::mallit()
{
    if (!mallit_)
        mallit_ = new frmMallit(this);
    return *mallit_;
}

// Builds the controls, their layouts and the connections, and ends with paivita() so that the
// controls hold the model's values before the form is first shown. It runs from the constructor,
// when a derived form does not exist yet: a virtual call made here would reach this class's
// version.
void Kasvilomake::rakenna()
{
    setProperty("ohjeTunnus", ohjeaihe_);
    const auto painike = [this](const QString& teksti) { return new QPushButton(teksti, this); };
    OK = painike("Hyväksy");
    Peruuta = painike("Hylkää");
    cmdOhje = painike("Ohje");
    cmdNaytteet = painike("Näytteet");
    cmdHistoria = painike("Historia");
    cmdPTasehistoria = painike("P- taseet");
    cmdMuistilappu = painike("Muistilappu");
    txtMuistilappuOn = new QLabel("Muistilappu", this);
    cmdKasvinsuojelu = painike("Kasvinsuojelu");
    lblKasvinsuojelu = new QLabel(this);
    chkSiemen = new QCheckBox("Siemen", this);
    lblSiemen = new QLabel(this);
    chkHivenet = new QCheckBox("Hivenet", this);
    lblHivenet = new QLabel(this);
    cmdTarkennaN = painike("Tarkenna");
    cmdMallit = painike("Mallit");
    cmdPeltotase = painike("Hae");
    cmdNollaaPeltotase = painike("Nollaa");
    for (QLabel*& l : lblPeltotase)
        l = new QLabel(this);
    OK->setDefault(true);
    // "Hyväksy" checks the box it was pressed from itself, and "Hylkää" throws
    // away whatever a box holds: leaving a box for either checks nothing.
    common::ui::eiTarkistustaPoistuttaessa(OK);
    common::ui::eiTarkistustaPoistuttaessa(Peruuta);
    lblKasvinsuojelu->setWordWrap(true);

    // Their windows are not in this version yet: the buttons stay in their
    // places but say so instead of doing nothing.
    for (QPushButton* myohemmin : {cmdHistoria, cmdPTasehistoria, cmdPeltotase}) {
        // kytke() enables the button again when its command is given.
        myohemmin->setEnabled(false);
        myohemmin->setToolTip(Tulossa);
    }

    // Made without a parent, since setWidget() below gives the frame to the scroll area, which
    // then owns it.
    picOhjaintenKehys = new QWidget;
    auto* kehys = new QVBoxLayout(picOhjaintenKehys);
    // Left empty here: it keeps the place above the fertiliser box for the controls of the
    // particular form.
    sisalto_ = new QVBoxLayout;
    kehys->addLayout(sisalto_);
    lannoitus = new Lannoitusruutu(malli_, picOhjaintenKehys);
    // A change inside the fertiliser box takes the same way as the form's other edits, so the
    // model's page and focus requests are carried out after it too.
    lannoitus->muuttui = [this] { jalkeen(); };
    kehys->addWidget(lannoitus);

    auto* yhteiset = new QGridLayout;
    yhteiset->addWidget(cmdNaytteet, 0, 0);
    yhteiset->addWidget(cmdHistoria, 0, 1);
    yhteiset->addWidget(cmdPTasehistoria, 0, 2);
    yhteiset->addWidget(cmdMallit, 0, 3);
    yhteiset->addWidget(cmdMuistilappu, 1, 0);
    yhteiset->addWidget(txtMuistilappuOn, 1, 1);
    yhteiset->addWidget(cmdTarkennaN, 1, 2);
    yhteiset->addWidget(cmdKasvinsuojelu, 2, 0);
    yhteiset->addWidget(lblKasvinsuojelu, 2, 1, 1, 3);
    yhteiset->addWidget(chkSiemen, 3, 0);
    yhteiset->addWidget(lblSiemen, 3, 1, 1, 3);
    yhteiset->addWidget(chkHivenet, 4, 0);
    yhteiset->addWidget(lblHivenet, 4, 1, 1, 3);
    lblPeltotaseOtsikko = new QLabel("Peltotase N, ymp. N, P, ymp. P", this);
    yhteiset->addWidget(lblPeltotaseOtsikko, 5, 0);
    auto* tase = new QHBoxLayout;
    for (QLabel* l : lblPeltotase)
        tase->addWidget(l);
    tase->addWidget(cmdPeltotase);
    tase->addWidget(cmdNollaaPeltotase);
    yhteiset->addLayout(tase, 5, 1, 1, 3);
    kehys->addLayout(yhteiset);
    kehys->addStretch();

    scrlPystyvieritys = new common::ui::Ohjainalue(this);
    scrlPystyvieritys->setWidgetResizable(true);
    scrlPystyvieritys->setWidget(picOhjaintenKehys);

    auto* alarivi = new QHBoxLayout;
    alarivi->addStretch();
    alarivi->addWidget(OK);
    alarivi->addWidget(Peruuta);
    alarivi->addWidget(cmdOhje);

    auto* asettelu = new QVBoxLayout(this);
    // Has to come before setMenuBar(), because it creates valikko.
    rakennaValikot();
    asettelu->setMenuBar(valikko);
    asettelu->addWidget(scrlPystyvieritys);
    asettelu->addLayout(alarivi);

    connect(OK, &QPushButton::clicked, this, &Kasvilomake::accept);
    connect(Peruuta, &QPushButton::clicked, this, &Kasvilomake::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, ohjeaihe_); });
    connect(cmdNaytteet, &QPushButton::clicked, this, &Kasvilomake::naytaNayte);
    // The command is empty until asetaHistoria() gives one, and calling an empty std::function
    // throws, hence the test. The history also needs an open parcel.
    connect(cmdHistoria, &QPushButton::clicked, this, [this] {
        if (historia_ && KasvilomakeMalli::onkoLohko())
            historia_();
    });
    connect(cmdPTasehistoria, &QPushButton::clicked, this, [this] {
        if (pTasehistoria_)
            pTasehistoria_();
    });
    // The model calls the callback with the text and its length limit, and the editor opens on top
    // of this form. The label that tells of a note is brought up to date afterwards.
    connect(cmdMuistilappu, &QPushButton::clicked, this, [this] {
        malli_.Muistilappu([this](const QString& teksti, int pituus) {
            return frmMuistio::MuokkaaMuistilappua(teksti, this, pituus);
        });
        paivita();
    });
    connect(cmdKasvinsuojelu, &QPushButton::clicked, this, [this] {
        malli_.Kasvinsuojelu([this](const QString& taulu, Kasvinsuojelurivit& rivit, QString& teksti) {
            return frmKasvinsuojelu::TeeKasvinsuojelumerkinta(taulu, rivit, teksti, this);
        });
        paivita();
    });
    connect(cmdTarkennaN, &QPushButton::clicked, this, [this] { tarkenna(0); });
    connect(cmdMallit, &QPushButton::clicked, this, [this] {
        mallit().NaytaMallit(malli_, isVisible(), GLOBAL::state().LohkoTietue.Pala);
        paivita();
    });
    // The window's answer -1 means accepted, and the choice is then read from the window; any
    // other answer gives the model an empty optional, which keeps a cancel apart from an accepted
    // choice. The callback captures nothing of the form, so it stays valid in a model that
    // outlives it.
    malli_.dialogit.hivenet = [](qint16 kasviryhma, const LANNOITA::Hivensummat& saanti,
                                 const std::array<QString, 5>& luokat,
                                 bool automaattinen) -> std::optional<LANNOITA::Hivenlannoitteet> {
        frmHivenet& hivenet = frmHivenet::lomake();
        if (hivenet.NaytaHivValinta(kasviryhma, saanti, luokat, automaattinen) != -1)
            return std::nullopt;
        return hivenet.tulos();
    };
    // clicked comes from the user only, not from setChecked(), so paivita() can set the box
    // without calling the model again. After the seed window the tick follows the model, whatever
    // the click left in the box.
    connect(chkSiemen, &QCheckBox::clicked, this, [this](bool valittu) {
        malli_.ValitseSiemen(valittu, [this](const QString& lohko, float ala, const QString& kasvi,
                                             SiemenTietue& siemen, const SiemenTietue* esiasetus) {
            return Siemen::NaytaSiemen(lohko, ala, kasvi, siemen, esiasetus, this, malli_.siemenenToinenRivi());
        });
        jalkeen();
    });
    connect(chkHivenet, &QCheckBox::clicked, this, [this](bool valittu) {
        malli_.AsetaHivenet(valittu);
        jalkeen();
    });
    connect(cmdPeltotase, &QPushButton::clicked, this, [this] {
        if (peltotase_)
            peltotase_();
        paivita();
    });
    connect(cmdNollaaPeltotase, &QPushButton::clicked, this, [this] {
        malli_.NollaaPeltotase();
        paivita();
    });

    paivita();
}

void Kasvilomake::rakennaValikot()
{
    valikko = new QMenuBar(this);
    QMenu* toiminnot = valikko->addMenu("&Toiminnot");
    mnuLaskin = toiminnot->addAction("La&skin");
    mnuNaytteet = toiminnot->addAction("&Viljavuusnäytteet");
    mnuNPK = toiminnot->addAction("&Lannoitteet");
    connect(mnuLaskin, &QAction::triggered, this, [this] { Calculator::Nayta(this); });
    connect(mnuNaytteet, &QAction::triggered, this, [this] {
        GLOBAL::State& tila = GLOBAL::state();
        frmNayte selain(this);
        selain.SelaaNaytteita(tila.colLohkonNaytteet, tila.LohkoTietue.Lohko.trimmed());
    });
    connect(mnuNPK, &QAction::triggered, this, [this] {
        RajoitaLan rajoita(this);
        rajoita.exec();
    });

    // Fills a menu with three options of which one at a time is ticked, and stores their actions
    // in kohdat for paivita(). The position of an option is the value given to the model:
    // "&P-Suomi" passes 2 to ValitseAlue().
    const auto valinnat = [this](QMenu* valikko, const std::array<QString, 3>& tekstit, std::array<QAction*, 3>& kohdat,
                                 const std::function<void(qint16)>& valitse) {
        auto* ryhma = new QActionGroup(this);
        for (int i = 0; i < 3; ++i) {
            kohdat[i] = valikko->addAction(tekstit[i]);
            kohdat[i]->setCheckable(true);
            ryhma->addAction(kohdat[i]);
            // i and valitse are captured by copy, because the handler runs long after this lambda
            // and its parameters are gone.
            connect(kohdat[i], &QAction::triggered, this, [this, i, valitse] {
                valitse(qint16(i));
                paivita();
            });
        }
    };
    valinnat(valikko->addMenu("&Alue"), {"&E-Suomi", "&K-Suomi", "&P-Suomi"}, mnuAlue,
             [this](qint16 i) { malli_.ValitseAlue(i); });
    valinnat(valikko->addMenu("&Maalaji"), {"&Savimaat", "&Karkeat kiv.maat", "&Eloperäiset"}, mnuMaalajiryhma,
             [this](qint16 i) { malli_.ValitseMaalajiryhma(i); });

    mnuOhje = valikko->addAction("&Ohje");
    mnuOhje->setShortcut(Qt::Key_F1);
    mnuOhje->setShortcutContext(Qt::WindowShortcut);
    connect(mnuOhje, &QAction::triggered, this, [this] { PERUS::NaytaOhje(this, ohjeaihe_); });
}

void Kasvilomake::sijoita()
{
    // The whole frame of controls; a work area too small for it gets as much of
    // the form as fits, with scroll bars.
    resize(sizeHint());
    // Centring needs the final size, so it follows the resize.
    common::ui::KeskitaLomake(*this);
    // A small screen shows the form from its corner.
    const QScreen* naytto = screen();
    // The test uses the whole screen but the position its available area, so the corner of the
    // form does not go under a task bar. A width of 799 moves the form to the corner; at 800 it
    // stays centred.
    if (naytto && naytto->geometry().width() < 800)
        move(naytto->availableGeometry().topLeft());
}

void Kasvilomake::showEvent(QShowEvent* tapahtuma)
{
    // The form is sized and placed once, when it first shows with the form's own
    // controls in the frame; later it opens where and as large as it was left.
    if (!sijoitettu_) {
        // The flag lasts as long as the form object, so hiding and showing the form again does not
        // undo the user's own size and place.
        sijoitettu_ = true;
        sijoita();
    }
    // A reset asks for the first page: the form opens on it.
    if (const auto sivu = malli_.otaValilehti())
        naytaSivu(*sivu);
    QDialog::showEvent(tapahtuma);
}

// Runs an edit and then shows its results. While paivitetaan_ is set both are skipped, so a
// control that changes during that time does not write back to the model.
void Kasvilomake::tee(const std::function<void()>& toiminto)
{
    if (paivitetaan_)
        return;
    toiminto();
    jalkeen();
}

// aseta is copied into the connection, as it is called long after this method has returned. The
// inner lambda can use references, because tee() runs it at once or not at all.
void Kasvilomake::liitaRuutu(QCheckBox* ruutu, const std::function<void(bool)>& aseta)
{
    connect(ruutu, &QCheckBox::clicked, this, [this, aseta](bool valittu) { tee([&] { aseta(valittu); }); });
}

// The order matters: the new values are shown first, then the page is changed, and the focus comes
// last so that its target is already on the page in front.
void Kasvilomake::jalkeen()
{
    paivita();
    if (const auto sivu = malli_.otaValilehti())
        naytaSivu(*sivu);
    QWidget* kohde = nullptr;
    switch (malli_.otaKohde()) {
    case KasvilomakeMalli::Kohde::Ei:
        break;
    case KasvilomakeMalli::Kohde::Kasvi:
        kohde = kasviOhjain();
        break;
    case KasvilomakeMalli::Kohde::Summa:
        kohde = summaOhjain();
        break;
    case KasvilomakeMalli::Kohde::Hyvaksy:
        kohde = OK;
        break;
    }
    // The model's request is taken even when the form is hidden, but only a visible form moves the
    // focus. With Kohde::Ei the target passed on is null.
    if (isVisible())
        common::ui::kohdista(kohde);
}

// Turns a field and index reported by the model into its control; accept() uses it to keep the
// user in a box whose figure was refused.
QWidget* Kasvilomake::tarkistettavaKentta(KasvilomakkeenLannoitus::Kentta kentta, int i) const
{
    return lannoitus->kentta(kentta, i);
}

// The first sum box is where Kohde::Summa puts the focus.
QWidget* Kasvilomake::summaOhjain() const
{
    return lannoitus->txtSumma[0];
}

// Copies values in one direction, from the model to the shared controls. Page and focus requests
// are left to jalkeen(), so handlers that call only paivita() do not act on them.
void Kasvilomake::paivita()
{
    lannoitus->paivita();
    lannoitus->shaKorostaLanta->setVisible(malli_.shaKorostaLanta());
    txtMuistilappuOn->setVisible(malli_.muistilappuOn());
    lblKasvinsuojelu->setText(malli_.lblKasvinsuojelu());
    chkSiemen->setChecked(malli_.chkSiemen());
    lblSiemen->setText(malli_.lblSiemen());
    chkHivenet->setChecked(malli_.chkHivenet());
    lblHivenet->setText(malli_.lblHivenet());
    for (int i = 0; i < 4; ++i)
        lblPeltotase[i]->setText(crops::lomake::desimaaliluku(malli_.peltotase()[i]));
    for (int i = 0; i < 3; ++i) {
        // The option positions are the model's own numbers, so a value of 1 ticks the middle
        // option of the menu.
        mnuAlue[i]->setChecked(i == malli_.miAlue());
        mnuMaalajiryhma[i]->setChecked(i == malli_.miMaalajiryhma());
    }
    // An empty title leaves the window with the one it had.
    const QString otsikko = malli_.otsikko();
    if (!otsikko.isEmpty())
        setWindowTitle(otsikko);
}

namespace {

// A command another part of the program gives the form: the button is usable
// only while the form has it.
void kytke(QPushButton* painike, std::function<void()>& komento, std::function<void()> avaa)
{
    komento = std::move(avaa);
    // The test is on komento, since avaa has been moved from. Giving an empty function turns the
    // button off again and brings back its Tulossa tip.
    painike->setEnabled(bool(komento));
    painike->setToolTip(komento ? QString() : Kasvilomake::Tulossa);
}

} // namespace

void Kasvilomake::asetaHistoria(std::function<void()> avaa)
{
    kytke(cmdHistoria, historia_, std::move(avaa));
}

void Kasvilomake::asetaPTasehistoria(std::function<void()> avaa)
{
    kytke(cmdPTasehistoria, pTasehistoria_, std::move(avaa));
}

// The button's handler calls paivita() after the command, so the command needs only to change the
// model.
void Kasvilomake::asetaPeltotase(std::function<void()> hae)
{
    kytke(cmdPeltotase, peltotase_, std::move(hae));
}

// Shows the sample values of the open parcel in the sample window; without a parcel nothing
// happens.
void Kasvilomake::naytaNayte()
{
    if (!KasvilomakeMalli::onkoLohko())
        return;
    GLOBAL::State& tila = GLOBAL::state();
    const LohkoTietue& lohko = tila.LohkoTietue;
    // The parcel keeps its analysis values as text, and the window takes numbers.
    const auto arvo = [](const QString& teksti) { return common::CSng(common::Val(teksti)); };
    // The values are matched to the members of Arvot by position alone, so a change of order on
    // either side would show them under the wrong nutrient without an error from the compiler.
    const frmNayte::Arvot arvot{arvo(lohko.pHarvo), arvo(lohko.CaPit), arvo(lohko.PPit), arvo(lohko.KPit),
                                arvo(lohko.MgPit),  arvo(lohko.CuPit), arvo(lohko.BPit), arvo(lohko.MnPit),
                                arvo(lohko.ZnPit),  arvo(lohko.SPit)};
    frmNayte kaavio(this);
    kaavio.NaytaNaytteenTiedot(&tila.colLohkonNaytteet, lohko.Lohko.trimmed(), "-", lohko.Maalaji, lohko.Multavuus,
                               arvot, lohko.txtNaytteenPvm, true);
}

// The model starts the correction and calls back with its data and a flag for garden crops, which
// chooses between the two windows. The form's own button passes 0 as kerta.
void Kasvilomake::tarkenna(int kerta)
{
    malli_.Tarkenna(kerta, [this](NTarkennusMalli::Tarkennus& t, bool puutarhakasveille) {
        return puutarhakasveille ? frmNTarkennus::HaeTarkennusPuutarhakasveille(t, this)
                                 : frmNTarkennus::HaeTarkennus(t, this);
    });
    paivita();
}

// Closes the form only when the model's OK() agrees. After a refusal at most one of the focus
// steps at the end runs, tried in this order: the box left for the button when the figures
// changed, a box with an invalid entry, a box whose figure was refused. They come after jalkeen(),
// which moves the focus itself and would otherwise undo them.
void Kasvilomake::accept()
{
    if (malli_.OK()) {
        QDialog::accept();
        return;
    }
    const bool piirrettava = malli_.otaUudelleenpiirto();
    jalkeen();
    // accept() can also be called on a hidden form, where there is no box to return the user to.
    if (!isVisible())
        return;
    // Leaving the box the button was pressed from changed the figures: the
    // user is back in that box, as after Enter, with the new figures shown.
    if (QWidget* kentta = common::ui::odottavaKentta(OK); piirrettava && kentta)
        common::ui::kohdista(kentta);
    // A typed box that holds no number or a value out of its range: its page
    // forward and the focus in it.
    else if (const auto virheellinen = malli_.otaVirheellinenKentta())
        common::ui::tuoEsiinJaKohdista(numerokentta(*virheellinen));
    // A figure the box refused at "Hyväksy": the refusal stands as after Tab,
    // nothing else of the form taking input (the wheel over the page tabs
    // included) until the box holds a figure it takes.
    else if (const auto hylatty = malli_.palautettava())
        common::ui::poistumisenTulos(tarkistettavaKentta(hylatty->first, hylatty->second), false);
}

// Esc comes here as well as "Hylkää", since QDialog turns that key into reject(). The model
// cancels first, while the form is still open.
void Kasvilomake::reject()
{
    malli_.Peruuta();
    QDialog::reject();
}

// The model gets to know who is closing and whether the form is visible, and its answer decides
// the fate of the event. QDialog::closeEvent() is not called, because on a visible dialog it would
// call reject() and so cancel the model whatever its answer was.
void Kasvilomake::closeEvent(QCloseEvent* tapahtuma)
{
    // The close box is the user's; a close that no user asked for comes from
    // the program or the desktop ending under the open form.
    const auto sulkija =
        tapahtuma->spontaneous() ? KasvilomakeMalli::Sulkija::Sulkuruutu : KasvilomakeMalli::Sulkija::Ulkoa;
    switch (malli_.Suljetaan(sulkija, isVisible())) {
    case KasvilomakeMalli::Sulkeminen::Sulje:
        tapahtuma->accept();
        return;
    case KasvilomakeMalli::Sulkeminen::Piilota:
        // The model has cancelled already; the form only hides and stays loaded.
        tapahtuma->ignore();
        // The base class's version is called on purpose: this class's reject() would run Peruuta()
        // a second time.
        QDialog::reject();
        return;
    case KasvilomakeMalli::Sulkeminen::Kiella:
        // An ignored close event leaves the form open as it was.
        tapahtuma->ignore();
        return;
    }
}
