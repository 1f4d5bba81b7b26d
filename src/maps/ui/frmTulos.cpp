/*
 * Shows area or length results in one reused tool window and blocks the caller in a nested event
 * loop until the window is hidden. Each entry point first gives its figures to malli_, then fills
 * the labels from the model's texts, picks the frames and button row to show, and calls odota.
 * Buttons act on the model, hide the window or pass a row to the calculator. Hiding is what ends
 * the wait, through hideEvent, so a new way of closing the window must also hide it.
 */
#include "maps/ui/frmTulos.h"

#include "calculators/ui/frmLaskin.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "maps/KartanOhjekokoelma.h"
#include "platform/session/EndSignals.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The QPointer turns null when the main window deletes this window as its child, so lomake() then
// builds a new one instead of returning a dangling reference.
QPointer<frmTulos>& tulos()
{
    static QPointer<frmTulos> lomake;
    return lomake;
}

// Returns the same pointer, so that a control can be created, named and stored in one expression.
template <typename Ohjain> Ohjain* tulosnimetty(Ohjain* ohjain, const QString& nimi)
{
    ohjain->setObjectName(nimi);
    return ohjain;
}

QPushButton* tulospainike(const QString& nimi, const QString& teksti, const QString& kuva)
{
    return tulosnimetty(new QPushButton(common::ui::kuvake(kuva), teksti), nimi);
}

} // namespace

frmTulos& frmTulos::lomake()
{
    if (!tulos())
        tulos() = new frmTulos(common::ui::ohjelmanPaaikkuna());
    return *tulos();
}

// Null until lomake() has built the window; unlike lomake(), this never creates it.
frmTulos* frmTulos::ladattu()
{
    return tulos();
}

// The lambdas look the window up when they are called, so filling this structure does not create
// it. The accepting one turns the -1 or 0 of HyvaksyPintaAla into true or false.
maps::Tulosikkuna frmTulos::tulosikkuna()
{
    maps::Tulosikkuna t;
    t.HyvaksyPintaAla = [](double ala, double keha, std::optional<double> esteet, const QString& otsikko, bool laskin) {
        return lomake().HyvaksyPintaAla(ala, keha, esteet, otsikko, laskin) != 0;
    };
    t.NaytaPintaAla = [](double ala, double keha, std::optional<double> esteet, const QString& otsikko, bool laskin) {
        lomake().NaytaPintaAla(ala, keha, esteet, otsikko, laskin);
    };
    t.NaytaPituus = [](double pituus, const QString& otsikko) { lomake().NaytaPituus(pituus, otsikko); };
    return t;
}

frmTulos::frmTulos(QWidget* omistaja) : QWidget(omistaja, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName("frmTulos");
    // The measuring tab's page of the map help.
    setProperty("ohjeKokoelma", maps::KartanOhjeKokoelma);
    setProperty("ohjeTunnus", 930);
    setWindowTitle(malli_.otsikko());
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    luoOhjaimet();
}

// Controls are made without a parent; the window takes ownership of them when their layouts are
// joined to its own. The signals are connected last, when every control they use exists.
void frmTulos::luoOhjaimet()
{
    fraPala = tulosnimetty(new QGroupBox("Pinta-ala"), "fraPala");
    lblKokonaisala = tulosnimetty(new QLabel, "lblKokonaisala");
    lblEsteidenALa = tulosnimetty(new QLabel, "lblEsteidenALa");
    lblAla = tulosnimetty(new QLabel, "lblAla");
    lblKeha = tulosnimetty(new QLabel, "lblKeha");
    auto* p = new QGridLayout(fraPala);
    p->addWidget(new QLabel("Kokonaisala:"), 0, 0);
    p->addWidget(lblKokonaisala, 0, 1);
    p->addWidget(new QLabel("Esteet ja  sisäl-\ntyvät lohkot:"), 1, 0);
    p->addWidget(lblEsteidenALa, 1, 1);
    p->addWidget(new QLabel("Pinta-ala:"), 2, 0);
    p->addWidget(lblAla, 2, 1);
    p->addWidget(new QLabel("Kehä:"), 3, 0);
    p->addWidget(lblKeha, 3, 1);
    for (QLabel* l : {lblKokonaisala, lblEsteidenALa, lblAla, lblKeha})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    fraPituus = tulosnimetty(new QGroupBox("Pituus"), "fraPituus");
    optLaatuluku[0] = tulosnimetty(new QRadioButton(" m"), "optLaatuluku(0)");
    optLaatuluku[1] = tulosnimetty(new QRadioButton(" km"), "optLaatuluku(1)");
    // setChecked emits no clicked signal, so the model is not told of this choice; its own
    // starting unit has to agree with it.
    optLaatuluku[0]->setChecked(true);
    txtTarkkuus = tulosnimetty(new QLineEdit(malli_.txtTarkkuus()), "txtTarkkuus");
    txtTarkkuus->setMaxLength(1);
    // One digit; the window's own handler of typed keys comes first and puts it in the digit's place.
    common::ui::asennaSuodatin(txtTarkkuus, common::kokonaisluku(1, 9));
    // Qt runs the filter installed last first, so this line has to stay after the field's other
    // filter.
    txtTarkkuus->installEventFilter(this);
    lblPituus = tulosnimetty(new QLabel, "lblPituus");
    auto* l = new QGridLayout(fraPituus);
    l->addWidget(new QLabel("Yksikkö:"), 0, 0);
    l->addWidget(optLaatuluku[0], 0, 1);
    l->addWidget(optLaatuluku[1], 0, 2);
    l->addWidget(new QLabel("Tarkkuus, desimaalia:"), 1, 0);
    l->addWidget(txtTarkkuus, 1, 1);
    l->addWidget(new QLabel("Pituus:"), 2, 0);
    l->addWidget(lblPituus, 2, 1, 1, 2);

    fraLaskimeen = tulosnimetty(new QGroupBox("Rivilaskin"), "fraLaskimeen");
    cmdLaskuri[0] = tulospainike("cmdLaskuri(0)", "Lisää", "ico16Plus");
    cmdLaskuri[1] = tulospainike("cmdLaskuri(1)", "Vähennä", "ico16Miinus");
    chkLisaaMyosLaatu = tulosnimetty(new QCheckBox("Myös laatu"), "chkLisaaMyosLaatu");
    auto* r = new QVBoxLayout(fraLaskimeen);
    r->addWidget(cmdLaskuri[0]);
    r->addWidget(cmdLaskuri[1]);
    r->addWidget(chkLisaaMyosLaatu);

    picSuljeKehys = tulosnimetty(new QWidget, "picSuljeKehys");
    chkSuljeLaskintaKaytettaessa =
        tulosnimetty(new QCheckBox("Sulje laskinta käytettäessä "), "chkSuljeLaskintaKaytettaessa");
    cmdSulje = tulospainike("cmdSulje", "Sulje", "ico16OK");
    auto* s = new QHBoxLayout(picSuljeKehys);
    s->addWidget(chkSuljeLaskintaKaytettaessa);
    s->addStretch(1);
    s->addWidget(cmdSulje);
    s->addStretch(1);

    picHyvaksyKehys = tulosnimetty(new QWidget, "picHyvaksyKehys");
    cmdHyvaksy = tulospainike("cmdHyvaksy", "Hyväksy", "ico16OK");
    cmdHylkaa = tulospainike("cmdHylkaa", "Hylkää", "ico16Hylkaa");
    auto* h = new QHBoxLayout(picHyvaksyKehys);
    h->addStretch(1);
    h->addWidget(cmdHyvaksy);
    h->addWidget(cmdHylkaa);
    h->addStretch(1);

    auto* ylla = new QHBoxLayout;
    ylla->addWidget(fraPala);
    ylla->addWidget(fraPituus);
    ylla->addWidget(fraLaskimeen);
    auto* asettelu = new QVBoxLayout(this);
    // Ties the window's size to the layout's size hint, so it shrinks and grows as frames are
    // hidden and shown, and the user cannot resize it.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    asettelu->addLayout(ylla);
    asettelu->addWidget(picSuljeKehys);
    asettelu->addWidget(picHyvaksyKehys);

    for (int i = 0; i < 2; ++i) {
        connect(optLaatuluku[size_t(i)], &QRadioButton::clicked, this, [this, i] {
            malli_.optLaatuluku_Click(i);
            PaivitaPituus();
        });
        connect(cmdLaskuri[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdLaskuri_Click(i); });
    }
    // Runs for typed digits too, because eventFilter writes the model's text back with setText;
    // the length is redrawn whenever the text really changes.
    connect(txtTarkkuus, &QLineEdit::textChanged, this, [this](const QString& teksti) {
        malli_.asetaTarkkuus(teksti);
        PaivitaPituus();
    });
    connect(cmdSulje, &QPushButton::clicked, this, &QWidget::hide);
    // The answer is left in the model, where HyvaksyPintaAla reads it once the wait is over.
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] {
        malli_.hyvaksytty = true;
        hide();
    });
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] {
        malli_.hyvaksytty = false;
        hide();
    });
}

// Typed characters go to the model as codes, and the box then shows what the model holds: "3" is
// passed as 51, Backspace as 8. Returning true keeps the line edit from handling the key a second
// time. Tab, Backtab and keys without text, such as the arrows, go on to Qt so that moving about
// still works.
bool frmTulos::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == txtTarkkuus && tapahtuma->type() == QEvent::KeyPress) {
        const auto* nappain = static_cast<QKeyEvent*>(tapahtuma);
        if (nappain->key() == Qt::Key_Tab || nappain->key() == Qt::Key_Backtab || nappain->text().isEmpty())
            return QWidget::eventFilter(kohde, tapahtuma);
        const int koodi = nappain->key() == Qt::Key_Backspace ? 8 : nappain->text().at(0).unicode();
        malli_.txtTarkkuus_KeyPress(koodi);
        txtTarkkuus->setText(malli_.txtTarkkuus());
        txtTarkkuus->setCursorPosition(int(txtTarkkuus->text().size()));
        return true;
    }
    return QWidget::eventFilter(kohde, tapahtuma);
}

// Shared by both area entry points; hyvaksyttava swaps the single "Sulje" row for the "Hyväksy"
// and "Hylkää" row. It returns only after the window is hidden.
void frmTulos::naytaPala(bool hyvaksyttava)
{
    fraPala->show();
    fraPituus->hide();
    lblKokonaisala->setText(malli_.lblKokonaisala());
    lblEsteidenALa->setText(malli_.lblEsteidenALa());
    lblAla->setText(malli_.lblAla());
    lblKeha->setText(malli_.lblKeha());
    setWindowTitle(malli_.otsikko());
    // Without the calculator the window ends after the area frame.
    fraLaskimeen->setVisible(malli_.laskin());
    chkSuljeLaskintaKaytettaessa->setVisible(malli_.laskin());
    picSuljeKehys->setVisible(!hyvaksyttava);
    picHyvaksyKehys->setVisible(hyvaksyttava);
    if (hyvaksyttava) {
        // Cleared before each question, so that an earlier acceptance does not linger and closing
        // the window without a button counts as a rejection.
        malli_.hyvaksytty = false;
        cmdHyvaksy->setDefault(true);
        cmdHyvaksy->setFocus();
    }
    odota();
}

int frmTulos::NaytaPintaAla(double ala, double keha, std::optional<double> esteet, const QString& otsikko, bool laskin)
{
    malli_.NaytaPintaAla(ala, keha, esteet, otsikko, laskin);
    naytaPala(false);
    return 0;
}

int frmTulos::HyvaksyPintaAla(double ala, double keha, std::optional<double> esteet, const QString& otsikko,
                              bool laskin)
{
    malli_.NaytaPintaAla(ala, keha, esteet, otsikko, laskin);
    naytaPala(true);
    // Read after naytaPala has waited, so this is the user's final answer.
    return malli_.hyvaksytty ? -1 : 0;
}

void frmTulos::NaytaPituus(double pituus, const QString& otsikko)
{
    malli_.NaytaPituus(pituus, otsikko);
    fraPituus->show();
    fraPala->hide();
    chkSuljeLaskintaKaytettaessa->show();
    picSuljeKehys->show();
    picHyvaksyKehys->hide();
    setWindowTitle(malli_.otsikko());
    // The unit and decimals still stand from the previous showing, so the label is drawn with them
    // straight away.
    PaivitaPituus();
    odota();
}

void frmTulos::PaivitaPituus()
{
    lblPituus->setText(malli_.lblPituus());
}

// Index 1 is the "Vähennä" button and reaches the model as true, index 0 "Lisää" as false. The
// row's number and text come ready from the model.
void frmTulos::cmdLaskuri_Click(int indeksi)
{
    const std::optional<maps::TulosMalli::Laskinrivi> rivi =
        malli_.laskinrivi(indeksi == 1, chkLisaaMyosLaatu->isChecked());
    // An empty decimals box has no number to hand over.
    if (!rivi)
        return;
    QWidget* paa = common::ui::ohjelmanPaaikkuna();
    frmLaskin& laskin = frmLaskin::lomake(paa);
    // A calculator already on the screen keeps its place. A hidden one is opened at the main
    // window's corner, given as top before left and in twips, and this window is then brought back
    // to the front.
    if (!laskin.isVisible()) {
        if (paa) {
            laskin.NaytaLaskin(common::ui::pikseleistaTwipseiksi(paa->y()),
                               common::ui::pikseleistaTwipseiksi(paa->x()));
        } else {
            laskin.NaytaLaskin();
        }
        activateWindow();
        raise();
    }
    laskin.LisaaLukuLaskimeen(rivi->luku, true, rivi->teksti);
    // Hiding here also ends the wait in odota, so the map tool goes on once the row has been
    // handed over.
    if (chkSuljeLaskintaKaytettaessa->isChecked())
        hide();
}

// The loop lives on this call's stack and odotus_ lends it to hideEvent, which is why the pointer
// is set before anything below can hide the window and cleared before the loop goes away.
void frmTulos::odota()
{
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    show();
    raise();
    activateWindow();
    QEventLoop odotus;
    odotus_ = &odotus;
    // Waits for the hiding while the program's other events run; a program that
    // ends hides the window.
    platform::session::EndSignals::whenEnding(&odotus, [this] { hide(); });
    // If the window is already hidden by now, quit() came before the loop was running and had no
    // effect; exec() would then wait for a hiding that has already happened.
    if (isVisible())
        odotus.exec();
    odotus_ = nullptr;
}

// Every button that closes the window arrives here through hide(). Outside a wait odotus_ is null
// and there is nothing to end.
void frmTulos::hideEvent(QHideEvent* tapahtuma)
{
    QWidget::hideEvent(tapahtuma);
    if (odotus_)
        odotus_->quit();
}
