/*
 * Shows the print dialog and runs the reports chosen in it. A click on an option goes to the
 * model, and paivita() then writes the model's state back to the controls, so the choices live in
 * the model and not in the widgets. The model reaches back through callbacks when it needs a
 * report run, the screen size or a pick of rotations. aja() runs a report and remembers the
 * preview it opened, and done() hands the previews still on screen to the plan window before the
 * dialog ends.
 */
#include "printing/ui/frmTulostus.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Ohje.h"
#include "common/ui/PdfTallennus.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportRunner.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/NewOwner.h"
#include "printing/Raporttiajo.h"
#include "printing/Valmistajansivu.h"
#include "printing/ui/frm102b.h"
#include "records/ui/frmTulostettavatKierrot.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using printing::TulostusMalli;
using Ruutu = TulostusMalli::Ruutu;

namespace {

// Options driven by the model: a click never unchooses another by itself.
QRadioButton* vaihtoehto(const QString& teksti, QWidget* vanhempi)
{
    auto* o = new QRadioButton(teksti, vanhempi);
    // Without auto-exclusion a click on a chosen option would also clear it; the paivita() after
    // each click puts the model's value back.
    o->setAutoExclusive(false);
    return o;
}

} // namespace

frmTulostus::frmTulostus(const QString& polku, printing::Lohkolista lista, QWidget* omistaja)
    : QDialog(omistaja), tabTulosteet(new QTabWidget(this)),
      chkLannoitusmuistiinpano(new QCheckBox(" Lannoitusmuistiinpano", this)),
      chkLyhytRpt(new QCheckBox(" Lyhyt tuloste", this)),
      chkVainKerralta(new QCheckBox(" Lannoiteet vain kerralta:", this)), cmbMiltaKerralta(new QComboBox(this)),
      cmdTyhjiaRiveja(new QComboBox(this)), chkTyhjaKirjanpito(new QCheckBox(" Tulosta tyhjänä", this)),
      optTasePlus(vaihtoehto("+", this)), optTaseNolla(vaihtoehto("-/0", this)),
      cmdTayta102b(new QPushButton("Täytä lomake", this)), cmdAvaaSelain(new QPushButton("Avaa selain", this)),
      lblOsoite(new QLabel(this)), chkMyosPTase(new QCheckBox("P-tase kirjanpidon yhteydessä", this)),
      chkVainKaytetyt(new QCheckBox("Vain käytetyt nimikkeet", this)),
      chkVainValitut(new QCheckBox("Vain valitut lohkot", this)), cmdValitse(new QPushButton("Valitse", this)),
      chkMuistilappu(new QCheckBox("Muistilappua ei tulosteta", this)),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), omistaja_(omistaja)
{
    // The callbacks capture this, which holds as long as the dialog owns the model through malli_.
    TulostusMalli::Ikkunat ikkunat;
    ikkunat.aja = [this](const printing::Raporttipyynto& pyynto) { return aja(pyynto); };
    ikkunat.naytonKoko = [this] {
        // A dialog without a screen of its own falls back to the primary one; with no screen at
        // all the model gets an invalid QSize.
        const QScreen* naytto = screen() ? screen() : QGuiApplication::primaryScreen();
        return naytto ? naytto->size() : QSize();
    };
    ikkunat.valitseKierrot = [this](const QString& suunnitelma, const QString& tyyppi, QStringList& avaimet,
                                    QStringList& vuodet) {
        frmTulostettavatKierrot valitsin(this);
        return valitsin.ValitseTulostettavatKierrot(suunnitelma, tyyppi, avaimet, vuodet);
    };
    // The order matters from here on: paivita() reads the model's state and writes it to controls,
    // some of which are null pointers until luoOhjaimet() has made them.
    malli_ = std::make_unique<TulostusMalli>(polku, std::move(lista), GLOBAL::state(), std::move(ikkunat));

    setWindowTitle("Tulostus");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoOhjaimet();
    paivita();
    common::ui::KeskitaLomake(*this);
}

frmTulostus::~frmTulostus() = default;

void frmTulostus::luoOhjaimet()
{
    // The option buttons come first because both page builders below place them. Each number must
    // lie between 0 and Tulosteita - 1, as it is the array index, and each index needs its button,
    // since paivita() goes through the whole array.
    for (const printing::Tuloste& t : printing::Tulosteet()) {
        QRadioButton* o = vaihtoehto(QString::fromUtf8(t.otsikko), this);
        o->setToolTip(TulostusMalli::vihje(t.numero));
        optTulostettavatLohkot[t.numero] = o;
        connect(o, &QRadioButton::clicked, this, [this, n = t.numero] {
            malli_->valitseTuloste(n);
            paivita();
        });
    }
    tabTulosteet->addTab(luoSuunnitelmasivu(), "Suunnitelmien tulosteet");
    tabTulosteet->addTab(luoMuutSivu(), "Muut tulosteet");

    cmdTulosta[0] = new QPushButton(common::ui::kuvake("ico16Esikatsele"), "Esikatsele", this);
    cmdTulosta[1] = new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta", this);
    // The index is also the destination given to the model: 0 for the preview button, 1 for the
    // print button.
    for (int kohde : {0, 1})
        connect(cmdTulosta[kohde], &QPushButton::clicked, this, [this, kohde] {
            malli_->Tulosta(kohde);
            paivita();
        });
    // reject() ends in done(), so closing with this button also hands the open previews over.
    connect(Peruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta[0]);
    painikkeet->addWidget(cmdTulosta[1]);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOhje);
    painikkeet->addWidget(Peruuta);

    // The printouts and their choices scroll on a screen smaller than the
    // window; the buttons stay in sight below them.
    auto* ylaosa = new QWidget;
    auto* ylaosanAsettelu = new QHBoxLayout(ylaosa);
    ylaosanAsettelu->setContentsMargins(0, 0, 0, 0);
    ylaosanAsettelu->addWidget(tabTulosteet, 1);
    ylaosanAsettelu->addWidget(luoYhteisetOhjaimet());
    common::ui::vieritettavaAsettelu(*this, ylaosa)->addLayout(painikkeet);
}

QWidget* frmTulostus::luoSuunnitelmasivu()
{
    auto* sivu = new QWidget(this);
    auto* asettelu = new QVBoxLayout(sivu);
    // Takes the printouts marked for this page, in the order of the table; luoMuutSivu() does the
    // same for the other page.
    for (const printing::Tuloste& t : printing::Tulosteet()) {
        if (t.valilehti == printing::Valilehti::Suunnitelmat)
            asettelu->addWidget(optTulostettavatLohkot[t.numero]);
    }
    asettelu->addWidget(chkLannoitusmuistiinpano);
    asettelu->addWidget(chkLyhytRpt);
    auto* kerta = new QHBoxLayout;
    kerta->addWidget(chkVainKerralta);
    // Filled before its signal is connected below: the first item added becomes current and emits
    // currentTextChanged, which would otherwise overwrite the model's value while the page is
    // being built.
    cmbMiltaKerralta->addItems({"1", "2", "3"});
    kerta->addWidget(cmbMiltaKerralta);
    kerta->addStretch();
    asettelu->addLayout(kerta);
    auto* rivit = new QHBoxLayout;
    rivit->addWidget(new QLabel("Tulosteessa on tyhjiä rivejä:", sivu));
    // The texts run from "1 " to "10 " with a blank at the end. paivita() selects an item by its
    // exact text, so the model's tyhjiaRiveja must carry the blank too.
    for (int i = 1; i <= 10; ++i)
        cmdTyhjiaRiveja->addItem(QString::number(i) + ' ');
    rivit->addWidget(cmdTyhjiaRiveja);
    rivit->addStretch();
    asettelu->addLayout(rivit);
    asettelu->addStretch();

    kytke(chkLannoitusmuistiinpano, Ruutu::Lannoitusmuistiinpano);
    kytke(chkLyhytRpt, Ruutu::LyhytTuloste);
    kytke(chkVainKerralta, Ruutu::VainKerralta);
    // Unlike clicked, this signal also comes from the setCurrentText in paivita(), and then brings
    // the model its own value back. No redraw is asked for here, so the two do not call each other
    // in turn.
    connect(cmbMiltaKerralta, &QComboBox::currentTextChanged, this,
            [this](const QString& kerta) { malli_->valitseKerta(kerta); });
    connect(cmdTyhjiaRiveja, &QComboBox::currentTextChanged, this,
            [this](const QString& riveja) { malli_->valitseTyhjiaRiveja(riveja); });
    return sivu;
}

QWidget* frmTulostus::luoMuutSivu()
{
    auto* sivu = new QWidget(this);
    auto* asettelu = new QVBoxLayout(sivu);
    for (const printing::Tuloste& t : printing::Tulosteet()) {
        if (t.valilehti == printing::Valilehti::Muut)
            asettelu->addWidget(optTulostettavatLohkot[t.numero]);
    }
    asettelu->addWidget(chkTyhjaKirjanpito);
    kytke(chkTyhjaKirjanpito, Ruutu::TulostaTyhjana);

    auto* ptase = new QGroupBox(sivu);
    auto* ptaseAsettelu = new QHBoxLayout(ptase);
    ptaseAsettelu->addWidget(optTasePlus);
    ptaseAsettelu->addWidget(optTaseNolla);
    asettelu->addWidget(ptase);
    // The two options stand for one value in the model, true for this one and false for the other;
    // the redraw shows which of them holds.
    connect(optTasePlus, &QRadioButton::clicked, this, [this] {
        malli_->valitsePTase(true);
        paivita();
    });
    connect(optTaseNolla, &QRadioButton::clicked, this, [this] {
        malli_->valitsePTase(false);
        paivita();
    });

    // The form's rows are edited first, then the form is the printout.
    connect(cmdTayta102b, &QPushButton::clicked, this, [this] {
        frm102b::Tayta102b(malli_->polku(), this);
        // Printout 9 is chosen after the call however the form was left.
        malli_->valitseTuloste(9);
        paivita();
    });
    asettelu->addWidget(cmdTayta102b);

    // Read once while the page is built, and the click handler keeps its own copy, so a changed
    // address shows in the next dialog. With an empty address the button is disabled and its
    // tooltip tells the reason.
    const QUrl sivunOsoite = printing::Valmistajansivu(GLOBAL::state().Asetukset.Asetuskansio);
    lblOsoite->setText(sivunOsoite.toString());
    cmdAvaaSelain->setEnabled(!sivunOsoite.isEmpty());
    if (sivunOsoite.isEmpty())
        cmdAvaaSelain->setToolTip(printing::EiValmistajansivua);
    connect(cmdAvaaSelain, &QPushButton::clicked, this, [sivunOsoite] { QDesktopServices::openUrl(sivunOsoite); });
    auto* selain = new QHBoxLayout;
    selain->addWidget(new QLabel("Päivitys netistä:", sivu));
    selain->addWidget(lblOsoite, 1);
    selain->addWidget(cmdAvaaSelain);
    asettelu->addLayout(selain);
    asettelu->addStretch();
    return sivu;
}

QWidget* frmTulostus::luoYhteisetOhjaimet()
{
    auto* alue = new QWidget(this);
    auto* asettelu = new QVBoxLayout(alue);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(chkMyosPTase);
    kytke(chkMyosPTase, Ruutu::MyosPTase);

    auto* tase = new QGroupBox("Taseen laskentaperuste", alue);
    auto* taseAsettelu = new QVBoxLayout(tase);
    // The position of a text is the number given to valitseTase, and paivita() reads
    // tila.mistaTase by the same index. "Valmis suunnitelma" is thus basis 1; reordering the texts
    // alone would change what each option means.
    const QStringList perusteet{"Ed. vuosi (siirtyneet)", "Valmis suunnitelma", "Ed. vuosi (suunnitelmassa)",
                                "Tämä vuosi, siirtyvät", "Tämä vuosi, kirjanpito"};
    for (int i = 0; i < 5; ++i) {
        optMistaTase[i] = vaihtoehto(perusteet[i], tase);
        taseAsettelu->addWidget(optMistaTase[i]);
        connect(optMistaTase[i], &QRadioButton::clicked, this, [this, i] {
            malli_->valitseTase(i);
            paivita();
        });
    }
    asettelu->addWidget(tase);

    asettelu->addWidget(chkVainKaytetyt);
    kytke(chkVainKaytetyt, Ruutu::VainKaytetyt);
    auto* valitut = new QHBoxLayout;
    valitut->addWidget(chkVainValitut);
    valitut->addWidget(cmdValitse);
    asettelu->addLayout(valitut);
    kytke(chkVainValitut, Ruutu::VainValitut);
    connect(cmdValitse, &QPushButton::clicked, this, [this] { malli_->Valitse(); });
    asettelu->addWidget(chkMuistilappu);
    kytke(chkMuistilappu, Ruutu::Muistilappu);

    auto* pyoristys = new QGroupBox("Tilattavat lannoittemäärät", alue);
    auto* pyoristysAsettelu = new QVBoxLayout(pyoristys);
    // The position is again the model's number: the option for 40 kg calls valitsePyoristys(1) and
    // is drawn from tila.pyoristys[1].
    const QStringList tavat{"Ei pyöristetä", "Pyöristetään 40 kg:aan", "Pyöristetään 650 kg:aan"};
    for (int i = 0; i < 3; ++i) {
        optPyoristys[i] = vaihtoehto(tavat[i], pyoristys);
        pyoristysAsettelu->addWidget(optPyoristys[i]);
        connect(optPyoristys[i], &QRadioButton::clicked, this, [this, i] {
            malli_->valitsePyoristys(i);
            paivita();
        });
    }
    asettelu->addWidget(pyoristys);
    asettelu->addStretch();
    return alue;
}

// Ties a check box to its flag in both directions: the click handler carries the box to the model,
// and the pair kept in ruudut_ lets paivita() carry the model to the box. A box left out of here
// would take part in neither.
void frmTulostus::kytke(QCheckBox* ruutu, Ruutu mika)
{
    ruudut_ << std::make_pair(ruutu, mika);
    // It has to be clicked and not toggled: the setChecked calls in paivita() emit toggled, and
    // each redraw would then be fed back to the model as a choice.
    connect(ruutu, &QCheckBox::clicked, this, [this, mika](bool valittu) {
        malli_->asetaRuutu(mika, valittu);
        paivita();
    });
}

// Redraws the whole state after each choice, because one choice may change what the model allows
// or has chosen elsewhere.
void frmTulostus::paivita()
{
    const TulostusMalli::Tila& tila = malli_->tila();
    const auto nayta = [](QAbstractButton* ohjain, const TulostusMalli::Ohjain& arvo) {
        ohjain->setEnabled(arvo.kaytossa);
        ohjain->setChecked(arvo.valittu);
    };
    for (int i = 0; i < printing::Tulosteita; ++i)
        nayta(optTulostettavatLohkot[i], tila.tulosteet[i]);
    // The enum value doubles as the index into tila.ruudut, so the two must keep the same order.
    for (const auto& [ruutu, mika] : ruudut_)
        nayta(ruutu, tila.ruudut[static_cast<int>(mika)]);
    for (int i = 0; i < 3; ++i)
        nayta(optPyoristys[i], tila.pyoristys[i]);
    for (int i = 0; i < 5; ++i)
        nayta(optMistaTase[i], tila.mistaTase[i]);
    nayta(optTasePlus, tila.tasePlus);
    nayta(optTaseNolla, tila.taseNolla);
    cmdValitse->setEnabled(tila.valitseKaytossa);
    // Follows the check box that the loop above has just updated, so it must stay after that loop.
    cmbMiltaKerralta->setEnabled(chkVainKerralta->isEnabled());
    cmbMiltaKerralta->setCurrentText(tila.miltaKerralta);
    cmdTyhjiaRiveja->setCurrentText(tila.tyhjiaRiveja);
}

// Runs one report for the model and tells it the outcome: true when the run went through,
// otherwise what the error message returns. A null from run() means there is no preview to look
// after.
bool frmTulostus::aja(const printing::Raporttipyynto& pyynto)
{
    const platform::report::Report raportti = printing::Raporttiajo(pyynto);
    // The same value decides the fitting further down: a maximised window fills the work area
    // already, so just the one placed by its own size is fitted to it.
    const auto ikkuna = pyynto.esikatselu.suurennettu ? platform::report::ui::PreviewWindow::Maximised
                                                      : platform::report::ui::PreviewWindow::AsPlaced;
    try {
        // Beside this modal dialog the preview is its child; it goes to the plan
        // window when the dialog closes.
        if (QWidget* esikatselu =
                platform::report::ui::run(raportti, this, ikkuna, common::ui::raportinPdfTallennus())) {
            // Its place and size are the frame's: the title bar stays on the screen, and
            // a window taller than the work area is made to fit it.
            if (ikkuna == platform::report::ui::PreviewWindow::AsPlaced)
                common::ui::PidaTyoalueella(*esikatselu);
            esikatselu->setProperty("ohjeTunnus", Ohjeaihe); // the printing page tells of the preview
            // Kept as a QPointer, which turns null by itself if the preview is destroyed before
            // the dialog closes.
            esikatselut_ << esikatselu;
        }
    } catch (const platform::report::Error& virhe) {
        return PERUS::NaytaVirheilmoitus("Tulosta raportti", virhe.description(), virhe.number());
    }
    return true;
}

// The previews are children of the dialog and would be destroyed with it, so those still on screen
// get the plan window as their owner. Previews already gone or closed are passed over, and without
// a plan window nothing is handed over.
void frmTulostus::annaEsikatseluOmistajalle()
{
    for (const QPointer<QWidget>& esikatselu : std::as_const(esikatselut_)) {
        if (!esikatselu || !esikatselu->isVisible() || !omistaja_)
            continue;
        platform::ui::giveToOwner(*esikatselu, omistaja_);
    }
    // Emptied so that another call of done() does not hand the same windows over again.
    esikatselut_.clear();
}

// Accepting, rejecting and closing from the title bar all end here, so this one override covers
// them. The previews change owner first, before the base class hides the dialog.
void frmTulostus::done(int tulos)
{
    annaEsikatseluOmistajalle();
    QDialog::done(tulos);
}

void frmTulostus::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Show events can come again, for example when a minimised window is restored. The flag limits
    // the focus change to the first one, so later the focus stays where the user left it.
    if (!aktivoitu_) {
        aktivoitu_ = true;
        Peruuta->setFocus();
    }
}

void frmTulostus::TulostaLannoitussuunnitelma(const QString& polku, printing::Lohkolista lista, QWidget* omistaja)
{
    // Declared outside the block so that the dialog outlives the busy cursor. The cursor covers
    // the building alone; were it still alive during exec(), it would stay over the dialog while
    // the user works in it.
    std::unique_ptr<frmTulostus> ikkuna;
    {
        const platform::ui::BusyCursor odota;
        ikkuna = std::make_unique<frmTulostus>(polku, std::move(lista), omistaja);
    }
    ikkuna->exec();
}
