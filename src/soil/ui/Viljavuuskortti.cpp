/*
 * Runs the fertility card dialog on top of ViljavuuskorttiMalli, which holds the card's values in
 * malli_.k and decides what a command does. Control goes round in one circle: lueOhjaimet() copies
 * the widgets into the model, a model method works on it, and naytaMalli() writes the model back;
 * komento() wraps the three steps. Focus changes come in through eventFilter() and take the same
 * way in saapui() and poistui(), which may send the focus back to a box. While palautettava()
 * names a refused box, the sample buttons, the accept button and the new parcel button do nothing.
 */
#include "soil/ui/Viljavuuskortti.h"

#include "calculators/ui/Calculator.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Ohje.h"
#include "plandb/Nayteluettelot.h"
#include "platform/ui/BusyCursor.h"
#include "soil/ui/Viljavuuskuvat.h"
#include "soil/ui/frmLaboratorio.h"
#include "soil/ui/frmNayte.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using Kortinkentat::Kentta;

namespace {

using Odotusosoitin = platform::ui::BusyCursor;

// The model stores a choice as a row number, so the rows must keep the order of the list given
// here. The widget has no parent until a layout takes it in.
QComboBox* lista(const QStringList& tekstit)
{
    auto* l = new QComboBox;
    l->addItems(tekstit);
    return l;
}

using common::ui::asetaTeksti;

} // namespace

// Binds the card to the global state. The other constructor takes the same three objects as
// arguments, so a card can also work on data of its own.
Viljavuuskortti::Viljavuuskortti(QWidget* parent)
    : Viljavuuskortti(GLOBAL::state().colLohkonNaytteet, GLOBAL::state().LohkoTietue, GLOBAL::state().LomakeHyvaksytty,
                      parent)
{
}

// Members are initialised in the order of their declaration, not of this list. The value boxes
// therefore have to be declared before arvokentat, which copies their pointers. The order in
// arvokentat is the quantity index used throughout: pH, Ca, P, K, Mg, Cu, B, Mn, Zn, S.
Viljavuuskortti::Viljavuuskortti(clsColLohkonNaytteet& naytteet, LohkoTietue& lohko, qint16& lomakeHyvaksytty,
                                 QWidget* parent)
    : QDialog(parent), Lohko(new QLineEdit), Pala{new QLineEdit}, txtLohTunnus{new QLineEdit, new QLineEdit},
      lblKokoLohko(new QLabel("KOKO LOHKO : ")), cmdUusiLohko(new QPushButton(common::ui::kuvake("ico16Uusi"), "Uusi")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), imgLaskin(new QToolButton),
      txtNaytteenNro(new QLineEdit), txtNaytteenTunniste(new QLineEdit), txtNaytteenPvm(new QLineEdit),
      cmdEdellinenPvm(new QPushButton("Edellinen")), MKerPaks(new QLineEdit),
      Multavuus(lista(Nayteluettelot::Multavuudet())), Maalaji(lista(Nayteluettelot::Maalajit())),
      MaalEtuliite(lista(Nayteluettelot::Etuliitteet())), JankonMaalaji(lista(Nayteluettelot::Maalajit())),
      JankonpH(new QLineEdit), chkOnPaanayte(new QCheckBox("LOHKON  PÄÄNÄYTE")), imgPaanaytteenOhje(new QToolButton),
      txtPH(new QLineEdit), txtCaPitoisuus(new QLineEdit), txtPPitoisuus(new QLineEdit), txtKPitoisuus(new QLineEdit),
      txtMgPitoisuus(new QLineEdit), txtCuPitoisuus(new QLineEdit), txtBPitoisuus(new QLineEdit),
      txtMnPitoisuus(new QLineEdit), txtZnPitoisuus(new QLineEdit),
      txtSPitoisuus(new QLineEdit), arvokentat{txtPH,          txtCaPitoisuus, txtPPitoisuus, txtKPitoisuus,
                                               txtMgPitoisuus, txtCuPitoisuus, txtBPitoisuus, txtMnPitoisuus,
                                               txtZnPitoisuus, txtSPitoisuus},
      chkPaatteleViljavuusluokka(new QCheckBox("Hae viljavuusluokka kentästä siirryttäessä")),
      lblNaytNroLohkolla(new QLabel), cmdUusiNayte(new QPushButton(common::ui::kuvake("ico16Uusi"), "Uusi")),
      cmdPoistaNayte(new QPushButton(common::ui::kuvake("ico16Delete"), "Poista")),
      cmdSelaa(new QPushButton("Selaa >")), cmdNayta(new QPushButton("Näytä ruudukossa")),
      cmdHae(new QPushButton("Tiedot levyltä")), cmdTeeNayte(new QPushButton("Luo näyte")),
      malli_(naytteet, lohko, lomakeHyvaksytty)
{
    // Entry i of both arrays belongs to arvokentat[i]. The loop has to run before luoOhjaimet()
    // and kytke(), which place and connect these widgets.
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        Viljavuusarvo[i] = lista(Nayteluettelot::Viljavuusluokat());
        kentanLeima[i] = new QLabel;
    }
    setWindowTitle("Viljavuuskortti");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoOhjaimet();
    kytke();
    // Lets the model refresh the card in the middle of a command. The widgets are not read first,
    // so whatever the model holds at that moment replaces what they show.
    malli_.NaytaKortti = [this] { naytaMalli(); };
    // Kept as a replaceable function; this default blocks until the chart is closed.
    NaytaKaavio = [](frmNayte& kaavio) { kaavio.exec(); };
    // State 0 hides the new parcel button, which is shown only in state 1.
    Lisaystila(0);
    naytaMalli();
    common::ui::KeskitaLomake(*this);
}

// Defined here because deleting the laboratory window needs frmLaboratorio as a complete type, and
// this is where its header is included.
Viljavuuskortti::~Viljavuuskortti() = default;

void Viljavuuskortti::luoOhjaimet()
{
    cmdPeruuta->setToolTip("Hylkää viljavuuskortti ?");
    cmdUusiLohko->setToolTip("Uusi lohko");
    imgLaskin->setIcon(common::ui::kuvake("imgLaskin"));
    imgLaskin->setAutoRaise(true);
    imgPaanaytteenOhje->setIcon(common::ui::kuvake("imgHelp"));
    imgPaanaytteenOhje->setAutoRaise(true);
    // The cast is unchecked, so only fields whose control is a QLineEdit may stand in this list;
    // Maalaji and Multavuus are combo boxes.
    for (Kentta k : {Kentta::Lohko, Kentta::Pala, Kentta::Peruslohko, Kentta::Kasvulohko, Kentta::NaytteenNro,
                     Kentta::NaytteenTunniste, Kentta::NaytteenPvm, Kentta::MKerPaks})
        static_cast<QLineEdit*>(ohjain(k))->setMaxLength(Kortinkentat::MaksimiPituus(k));

    auto* lohko = new QGridLayout;
    lohko->addWidget(new QLabel("Lohkon nimi"), 0, 0);
    lohko->addWidget(Lohko, 1, 0);
    lohko->addWidget(new QLabel("Lohkon pinta-ala"), 0, 1);
    lohko->addWidget(Pala[0], 1, 1);
    lohko->addWidget(new QLabel("Peruslohkon tunnus"), 0, 2);
    lohko->addWidget(txtLohTunnus[0], 1, 2);
    lohko->addWidget(new QLabel("Kasvulohkon tunnus"), 0, 3);
    lohko->addWidget(txtLohTunnus[1], 1, 3);
    lohko->addWidget(imgLaskin, 1, 4);

    auto* nayte = new QGroupBox("VILJAVUUSNÄYTTEEN TIEDOT");
    auto* n = new QGridLayout(nayte);
    n->addWidget(new QLabel("NÄYTE:"), 0, 0);
    n->addWidget(lblNaytNroLohkolla, 0, 1, 1, 3);
    n->addWidget(chkOnPaanayte, 0, 4, 1, 2);
    n->addWidget(imgPaanaytteenOhje, 0, 6);
    n->addWidget(new QLabel("Numero kartalla"), 1, 0);
    n->addWidget(txtNaytteenNro, 1, 1);
    n->addWidget(new QLabel("Tunniste kartalla"), 1, 2);
    n->addWidget(txtNaytteenTunniste, 1, 3);
    n->addWidget(new QLabel("Päivämäärä"), 1, 4);
    n->addWidget(txtNaytteenPvm, 1, 5);
    n->addWidget(cmdEdellinenPvm, 1, 6);
    n->addWidget(new QLabel("Maalaji"), 2, 0);
    n->addWidget(Maalaji, 2, 1);
    n->addWidget(new QLabel("Maalajin etuliite"), 2, 2);
    n->addWidget(MaalEtuliite, 2, 3);
    n->addWidget(new QLabel("Multavuus"), 2, 4);
    n->addWidget(Multavuus, 2, 5);
    n->addWidget(new QLabel("Jankon maalaji"), 3, 0);
    n->addWidget(JankonMaalaji, 3, 1);
    n->addWidget(new QLabel(Kortinkentat::Otsikko(Kentta::JankonpH)), 3, 2);
    n->addWidget(JankonpH, 3, 3);
    // A soft hyphen: the word is split only where the label has to wrap.
    n->addWidget(new QLabel("Muokauskerrok\u00ADsen paksuus"), 3, 4);
    n->addWidget(MKerPaks, 3, 5);
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        // Quantities 0 to 4 fill rows 4 to 8 on the left and 5 to 9 the same rows on the right.
        // Index 7, manganese, gets row 4 + 2 = 6 and starts at column 4. The check box and the
        // buttons below rely on rows 9 and 10 staying free.
        const int rivi = 4 + i % 5;
        const int sarake = i < 5 ? 0 : 4;
        n->addWidget(new QLabel(Kortinkentat::Otsikko(Kortinkentat::arvo(i))), rivi, sarake);
        n->addWidget(arvokentat[i], rivi, sarake + 1);
        n->addWidget(Viljavuusarvo[i], rivi, sarake + 2);
        n->addWidget(kentanLeima[i], rivi, sarake + 3);
    }
    n->addWidget(chkPaatteleViljavuusluokka, 9, 0, 1, 4);
    auto* naytekomennot = new QHBoxLayout;
    for (QPushButton* p : {cmdUusiNayte, cmdPoistaNayte, cmdSelaa, cmdNayta, cmdHae, cmdTeeNayte})
        naytekomennot->addWidget(p);
    n->addLayout(naytekomennot, 10, 0, 1, 7);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(lblKokoLohko);
    for (QPushButton* p : {cmdUusiLohko, cmdOK, cmdPeruuta, cmdOhje})
        painikkeet->addWidget(p);

    // The card's fields scroll on a screen smaller than the card; its buttons stay in sight below them.
    auto* kentat = new QWidget;
    auto* kenttienAsettelu = new QVBoxLayout(kentat);
    kenttienAsettelu->setContentsMargins(0, 0, 0, 0);
    kenttienAsettelu->addLayout(lohko);
    kenttienAsettelu->addWidget(nayte);
    common::ui::vieritettavaAsettelu(*this, kentat)->addLayout(painikkeet);
}

void Viljavuuskortti::kytke()
{
    // Focus is followed only for fields that are watched here and also known to kentta(). A field
    // added to just one of the two lists would never reach saapui() or poistui().
    for (Kentta k : {Kentta::Lohko, Kentta::Pala, Kentta::Peruslohko, Kentta::Kasvulohko, Kentta::NaytteenNro,
                     Kentta::NaytteenTunniste, Kentta::NaytteenPvm, Kentta::MKerPaks, Kentta::JankonpH, Kentta::Maalaji,
                     Kentta::Multavuus})
        ohjain(k)->installEventFilter(this);
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        arvokentat[i]->installEventFilter(this);
        // Redraws the class picture when the user picks another class. naytaMalli() blocks this
        // signal and draws the picture itself.
        connect(Viljavuusarvo[i], &QComboBox::currentIndexChanged, this, [this, i] { naytaLeima(i); });
    }
    // A figure from a laboratory's file is judged by these same rules before
    // it reaches a box; a stored sample's figure is shown whole.
    const auto saannot = [](QLineEdit* kentta, Kentta k) {
        // The field code is captured by value, since the rule is asked at each key press, long
        // after the loop variable is gone.
        common::ui::asennaSuodatin(kentta, Kortinkentat::Saanto(k), [k](const Tekstikentta& t, int nappain) {
            return Kortinkentat::Nappain(k, t, nappain);
        });
    };
    for (Kentta k : {Kentta::Lohko, Kentta::Pala, Kentta::Peruslohko, Kentta::Kasvulohko, Kentta::NaytteenNro,
                     Kentta::NaytteenTunniste, Kentta::NaytteenPvm, Kentta::MKerPaks, Kentta::JankonpH})
        saannot(static_cast<QLineEdit*>(ohjain(k)), k);
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i)
        saannot(arvokentat[i], Kortinkentat::arvo(i));
    connect(cmdOK, &QPushButton::clicked, this, &Viljavuuskortti::cmdOK_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, &Viljavuuskortti::cmdPeruuta_Click);
    connect(cmdUusiLohko, &QPushButton::clicked, this, &Viljavuuskortti::cmdUusiLohko_Click);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(imgLaskin, &QToolButton::clicked, this, &Viljavuuskortti::imgLaskin_Click);
    connect(imgPaanaytteenOhje, &QToolButton::clicked, this, [this] { malli_.imgPaanaytteenOhje_Click(); });
    // A box just refused keeps the sample where it is; its message has been seen.
    auto naytekomento = [this](void (ViljavuuskorttiMalli::*tee)()) {
        // Builds the click handler for a model method. The method pointer is copied into the
        // handler because the parameter no longer exists when the click comes.
        return [this, tee] {
            if (malli_.palautettava() == Kentta::Ei)
                komento([this, tee] { (malli_.*tee)(); });
        };
    };
    connect(cmdSelaa, &QPushButton::clicked, this, naytekomento(&ViljavuuskorttiMalli::cmdSelaa_Click));
    connect(cmdUusiNayte, &QPushButton::clicked, this, naytekomento(&ViljavuuskorttiMalli::cmdUusiNayte_Click));
    connect(cmdPoistaNayte, &QPushButton::clicked, this, naytekomento(&ViljavuuskorttiMalli::cmdPoistaNayte_Click));
    connect(cmdTeeNayte, &QPushButton::clicked, this, naytekomento(&ViljavuuskorttiMalli::cmdTeeNayte_Click));
    connect(cmdHae, &QPushButton::clicked, this, [this] {
        // The import window gets the model and not the widgets. Running it inside komento() gives
        // it what has been typed so far and shows what it has changed once it returns.
        if (malli_.palautettava() == Kentta::Ei)
            komento([this] { laboratorio().NaytaKortille(malli_); });
    });
    connect(cmdNayta, &QPushButton::clicked, this, [this] {
        if (malli_.palautettava() == Kentta::Ei)
            cmdNayta_Click();
    });
    connect(cmdEdellinenPvm, &QPushButton::clicked, this,
            [this] { komento([this] { malli_.cmdEdellinenPvm_Click(); }); });
}

// ---------------------------------------------------------------------------
// Controls and model

void Viljavuuskortti::lueOhjaimet()
{
    // Has to run before a model method that uses the card. Otherwise the method would work on old
    // values, and the naytaMalli() after it would write them over what the user has typed. Texts
    // go over as typed, unchecked; lists go over as row numbers, -1 when no row is chosen.
    ViljavuuskorttiMalli::Kortti& k = malli_.k;
    k.Lohko = Lohko->text();
    k.Pala = Pala[0]->text();
    k.perLohTunnus = txtLohTunnus[0]->text();
    k.kasvuLohTunnus = txtLohTunnus[1]->text();
    k.txtNaytteenNro = txtNaytteenNro->text();
    k.txtNaytteenTunniste = txtNaytteenTunniste->text();
    k.txtNaytteenPvm = txtNaytteenPvm->text();
    k.MKerPaks = MKerPaks->text();
    k.JankonpH = JankonpH->text();
    k.Multavuus = Multavuus->currentIndex();
    k.Maalaji = Maalaji->currentIndex();
    k.MaalEtuliite = MaalEtuliite->currentIndex();
    k.JankonMaalaji = JankonMaalaji->currentIndex();
    k.chkOnPaanayte = chkOnPaanayte->isChecked();
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        k.arvot[i] = arvokentat[i]->text();
        k.luokat[i] = Viljavuusarvo[i]->currentIndex();
    }
    k.chkPaatteleViljavuusluokka = chkPaatteleViljavuusluokka->isChecked();
}

void Viljavuuskortti::naytaMalli()
{
    const ViljavuuskorttiMalli::Kortti& k = malli_.k;
    naytetaan_ = true;
    asetaTeksti(Lohko, k.Lohko);
    asetaTeksti(Pala[0], k.Pala);
    asetaTeksti(txtLohTunnus[0], k.perLohTunnus);
    asetaTeksti(txtLohTunnus[1], k.kasvuLohTunnus);
    asetaTeksti(txtNaytteenNro, k.txtNaytteenNro);
    asetaTeksti(txtNaytteenTunniste, k.txtNaytteenTunniste);
    asetaTeksti(txtNaytteenPvm, k.txtNaytteenPvm);
    asetaTeksti(MKerPaks, k.MKerPaks);
    asetaTeksti(JankonpH, k.JankonpH);
    Multavuus->setCurrentIndex(k.Multavuus);
    Maalaji->setCurrentIndex(k.Maalaji);
    MaalEtuliite->setCurrentIndex(k.MaalEtuliite);
    JankonMaalaji->setCurrentIndex(k.JankonMaalaji);
    chkOnPaanayte->setChecked(k.chkOnPaanayte);
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        asetaTeksti(arvokentat[i], k.arvot[i]);
        {
            // Without the blocker a changed row would draw the picture through the signal and then
            // again below. The explicit call is needed in any case, as an unchanged row sends no
            // signal.
            const QSignalBlocker hiljaa(Viljavuusarvo[i]);
            Viljavuusarvo[i]->setCurrentIndex(k.luokat[i]);
        }
        naytaLeima(i);
    }
    chkPaatteleViljavuusluokka->setChecked(k.chkPaatteleViljavuusluokka);
    lblNaytNroLohkolla->setText(malli_.lblNaytNroLohkolla());
    // The button carries the earlier date as its caption, so it is hidden when there is no valid
    // date to offer.
    const bool pvm = ViljavuuskorttiMalli::OnkoPaivamaara(malli_.edellinenPvm);
    cmdEdellinenPvm->setText(pvm ? malli_.edellinenPvm : QString("Edellinen"));
    cmdEdellinenPvm->setVisible(pvm);
    naytetaan_ = false;
}

// The model is in step with the widgets while tee() runs. A change tee() makes straight to a
// widget is lost, because naytaMalli() writes the model over it; changes belong in malli_.k.
void Viljavuuskortti::komento(const std::function<void()>& tee)
{
    lueOhjaimet();
    tee();
    naytaMalli();
}

// Reads the class from the list and not from the model, so a choice just made is drawn before
// lueOhjaimet() has passed it on.
void Viljavuuskortti::naytaLeima(int suure)
{
    PERUS::AsetaViljavuusluokanKuva(*kentanLeima[suure], Viljavuusarvo[suure]->currentText(), QColor());
}

// ---------------------------------------------------------------------------
// Public members

bool Viljavuuskortti::AsetaLohkoViljKortille()
{
    // komento() takes a function without a result, so the answer comes out through the captured
    // variable. It runs the function before returning, which keeps the reference valid.
    bool naytetty = false;
    komento([&] { naytetty = malli_.AsetaLohkoViljKortille(); });
    return naytetty;
}

// Only state 1 offers the new parcel button. The card goes back to 0 when it is accepted,
// cancelled or closed, so the state has to be set again for each adding.
void Viljavuuskortti::Lisaystila(qint16 tila)
{
    malli_.AsetaLisaystila(tila);
    cmdUusiLohko->setVisible(tila == 1);
}

void Viljavuuskortti::FRMNollaaViljKortinArvot()
{
    komento([this] { malli_.FRMNollaaViljKortinArvot(); });
}

void Viljavuuskortti::FRMViljKorttiToGlobRec()
{
    // There is no naytaMalli() afterwards: the values leave the card, and the boxes keep what they
    // show.
    lueOhjaimet();
    malli_.FRMViljKorttiToGlobRec();
}

// ---------------------------------------------------------------------------
// Focus

Kentta Viljavuuskortti::kentta(const QObject* o) const
{
    // The inverse of ohjain() for the watched fields. Any other object gives Kentta::Ei, which
    // eventFilter() takes as a sign to leave the event alone.
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i) {
        if (o == arvokentat[i])
            return Kortinkentat::arvo(i);
    }
    for (Kentta k : {Kentta::Lohko, Kentta::Pala, Kentta::Peruslohko, Kentta::Kasvulohko, Kentta::NaytteenNro,
                     Kentta::NaytteenTunniste, Kentta::NaytteenPvm, Kentta::MKerPaks, Kentta::JankonpH, Kentta::Maalaji,
                     Kentta::Multavuus}) {
        if (o == ohjain(k))
            return k;
    }
    return Kentta::Ei;
}

QWidget* Viljavuuskortti::ohjain(Kentta k) const
{
    switch (k) {
    case Kentta::Lohko:
        return Lohko;
    case Kentta::Pala:
        return Pala[0];
    case Kentta::Peruslohko:
        return txtLohTunnus[0];
    case Kentta::Kasvulohko:
        return txtLohTunnus[1];
    case Kentta::NaytteenNro:
        return txtNaytteenNro;
    case Kentta::NaytteenTunniste:
        return txtNaytteenTunniste;
    case Kentta::NaytteenPvm:
        return txtNaytteenPvm;
    case Kentta::MKerPaks:
        return MKerPaks;
    case Kentta::JankonpH:
        return JankonpH;
    case Kentta::Maalaji:
        return Maalaji;
    case Kentta::Multavuus:
        return Multavuus;
    default:
        break;
    }
    // Value fields are found by their quantity index. A field that has none gives a null pointer,
    // so a caller must pass a field with a control, such as one that kentta() returned.
    const int i = Kortinkentat::suure(k);
    return i >= 0 ? arvokentat[i] : nullptr;
}

bool Viljavuuskortti::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The cast below is valid only for the focus events, so the type is tested first.
    const QEvent::Type tyyppi = tapahtuma->type();
    if (tyyppi == QEvent::FocusIn || tyyppi == QEvent::FocusOut) {
        // A message box or a list's popup coming up is no leaving of the box;
        // the window coming back enters the box again.
        const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
        const Kentta k = kentta(kohde);
        // Opening the soil type list, for example, takes the focus away with the popup reason and
        // gives it back with the same one, so the box is neither left nor entered.
        if (k != Kentta::Ei && syy != Qt::PopupFocusReason) {
            if (tyyppi == QEvent::FocusIn)
                saapui(k);
            else if (syy != Qt::ActiveWindowFocusReason)
                poistui(k);
        }
    }
    // The event is passed on in every case, so the box still does its own focus handling. That
    // happens after saapui() or poistui(), as a filter sees the event before its target does.
    return QDialog::eventFilter(kohde, tapahtuma);
}

void Viljavuuskortti::saapui(Kentta k)
{
    lueOhjaimet();
    // The model's answer is acted on only after naytaMalli(), which would otherwise put the old
    // text back into a box just cleared.
    const Kortinkentat::Sisaantulo mita = malli_.Saapui(k);
    naytaMalli();
    auto* teksti = qobject_cast<QLineEdit*>(ohjain(k));
    if (!teksti)
        return;
    switch (mita) {
    case Kortinkentat::Sisaantulo::Tyhjenna:
        // Only the widget is emptied. The model keeps its text until the next lueOhjaimet().
        teksti->clear();
        break;
    case Kortinkentat::Sisaantulo::ValitseKaikki:
        // After the click that brought the focus has placed the caret.
        QTimer::singleShot(0, teksti, [teksti] { teksti->selectAll(); });
        break;
    case Kortinkentat::Sisaantulo::KursoriLoppuun:
        // Moves the caret without selecting. It waits for the event loop for the same reason as
        // the selection above; with the box as context, the call is dropped if the box is
        // destroyed first.
        QTimer::singleShot(0, teksti, [teksti] { teksti->end(false); });
        break;
    case Kortinkentat::Sisaantulo::EiMitaan:
        break;
    }
}

// Checks a box when the focus leaves it. By the time of the FocusOut event focusWidget() already
// names the widget that takes over, which is how a move to the cancel button is recognised. A card
// that is no longer visible loses its focus without a check.
void Viljavuuskortti::poistui(Kentta k)
{
    // Going to "Peruuta" throws the card away; nothing typed needs checking.
    if (QApplication::focusWidget() == cmdPeruuta || !isVisible())
        return;
    lueOhjaimet();
    const ViljavuuskorttiMalli::Siirto siirto = malli_.Poistu(k);
    // Shows what the model made of the entry before the focus is settled. Takaisin sends the user
    // back to the same box and Peruslohkoon to the base parcel code; with any other answer the
    // focus stays where it went.
    naytaMalli();
    if (siirto == ViljavuuskorttiMalli::Siirto::Takaisin)
        palautaKohdistus(ohjain(k));
    else if (siirto == ViljavuuskorttiMalli::Siirto::Peruslohkoon)
        palautaKohdistus(txtLohTunnus[0]);
}

void Viljavuuskortti::palautaKohdistus(QWidget* kohde)
{
    // Called while the focus is still on its way to another widget, so the return waits until that
    // change is finished. The reason given is neither popup nor window activation, so
    // eventFilter() treats it as a normal entry and saapui() runs for the box again.
    QTimer::singleShot(0, kohde, [kohde] {
        kohde->setFocus(Qt::OtherFocusReason);
        if (auto* teksti = qobject_cast<QLineEdit*>(kohde))
            teksti->selectAll();
    });
}

// ---------------------------------------------------------------------------
// Buttons

void Viljavuuskortti::cmdOK_Click()
{
    // A box just refused keeps the card open; its message has been seen.
    if (malli_.palautettava() != Kentta::Ei)
        return;
    bool hyvaksytty = false;
    {
        // The braces end the life of the busy cursor object before done() closes the dialog.
        Odotusosoitin odota;
        komento([&] { hyvaksytty = malli_.cmdOK_Click(); });
    }
    // A refused card stays open, with the model's values already written back by komento(). The
    // insert state is reset before done(), which ends the dialog's run.
    if (hyvaksytty) {
        Lisaystila(0);
        done(QDialog::Accepted);
    }
}

void Viljavuuskortti::cmdPeruuta_Click()
{
    // The widgets are not read first: what was typed is to be dropped, and the model cancels from
    // its own state.
    malli_.cmdPeruuta_Click();
    Lisaystila(0);
    Lohko->setFocus();
    done(QDialog::Rejected);
}

void Viljavuuskortti::reject()
{
    // QDialog calls this for the Esc key, so Esc and the button share one path. The base method
    // isn't needed, since done() in cmdPeruuta_Click() closes the dialog and sets the result.
    cmdPeruuta_Click();
}

void Viljavuuskortti::closeEvent(QCloseEvent* tapahtuma)
{
    // For a visible dialog QDialog::closeEvent() calls reject() in turn, which cancels the model
    // once more. The model's cancel therefore has to bear being run twice in a row.
    malli_.cmdPeruuta_Click();
    Lisaystila(0);
    QDialog::closeEvent(tapahtuma);
}

void Viljavuuskortti::cmdUusiLohko_Click()
{
    if (malli_.palautettava() != Kentta::Ei)
        return;
    bool aloitettu = false;
    {
        Odotusosoitin odota;
        komento([&] { aloitettu = malli_.cmdUusiLohko_Click(); });
    }
    // The focus moves only after komento() has shown the new parcel, so saapui() reads the new
    // contents. When the model refuses, the focus stays where it was.
    if (aloitettu)
        Lohko->setFocus();
}

void Viljavuuskortti::imgLaskin_Click()
{
    Calculator::Nayta(this);
}

// ---------------------------------------------------------------------------
// Laboratory import and sample chart

frmLaboratorio& Viljavuuskortti::laboratorio()
{
    // A window set in laboratorio_ goes before the card's own. The own one is created on first
    // need and then kept, so later imports use the same window.
    if (laboratorio_)
        return *laboratorio_;
    if (!omaLaboratorio_)
        omaLaboratorio_ = std::make_unique<frmLaboratorio>(this);
    return *omaLaboratorio_;
}

void Viljavuuskortti::cmdNayta_Click()
{
    lueOhjaimet();
    // The sample is stored before it is drawn, because the chart gets the model's sample set and
    // should find the shown values there. When storing fails, the card is refreshed and no chart
    // opens.
    if (!malli_.TallennaNayte())
        return naytaMalli();
    naytaMalli();
    frmNayte::Arvot arvot{};
    // The figures are read after naytaMalli(), so they are the ones the card now shows, in the
    // quantity order of arvokentat.
    for (int i = 0; i < Kortinkentat::ArvojenLkm; ++i)
        arvot[i] = common::CSng(common::Val(arvokentat[i]->text()));
    frmNayte kaavio(this);
    // The chart is a local object captured by reference, so this function must not be called after
    // the method has returned.
    kaavio.NaytaModaalisti = [this, &kaavio] { NaytaKaavio(kaavio); };
    // The card draws the sample it shows, with that sample's own main-sample flag.
    if (!kaavio.NaytaNaytteenTiedot(&malli_.naytteet(), Lohko->text(), txtNaytteenNro->text(), Maalaji->currentText(),
                                    Multavuus->currentText(), arvot, txtNaytteenPvm->text(),
                                    chkOnPaanayte->isChecked())) {
        common::show("Viljavuusnäytettä ei voida piirtää. Tarkista ovatko kaikki tarvittavat kentät täytetty.",
                     common::Icon::Warning);
    }
}
