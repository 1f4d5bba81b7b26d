/*
 * Builds a dialog with two frames, one for each calculator, and shows one of them at a time. The
 * arithmetic and the texts live in the members neli and lannoite: a click or an edit changes one
 * of these, and paivitaNeli or paivitaLannoite then copies its texts to the widgets. Both frames
 * must exist before the first redraw or view switch, since those use the widgets' pointers
 * unchecked. The chosen view is written to the global state, where the next instance reads it.
 */
#include "calculators/ui/Calculator.h"

#include "common/KeyFilters.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

QLabel* luku()
{
    auto* kentta = new QLabel("0");
    kentta->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    kentta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kentta->setMinimumWidth(60);
    return kentta;
}

QLineEdit* syotto()
{
    auto* kentta = new QLineEdit("0");
    kentta->setAlignment(Qt::AlignRight);
    kentta->setMaximumWidth(90);
    return kentta;
}

// A box the user may be typing in gets its text only when it differs, so that
// the caret stays where it is.
using common::ui::asetaTeksti;

// The same length and limit go to both the content filter and the key check, so the two must be
// changed together. The lambda copies them because it is called long after this function has
// returned.
void kokonaisluvut(QLineEdit* kentta, qint16 pituus, double raja)
{
    common::ui::asennaSuodatin(kentta, common::kokonaisluku(pituus, raja),
                               [pituus, raja](const Tekstikentta& k, int nappain) {
                                   return PERUS::TarkistaKokonaislukuNappain(k, pituus, nappain, raja);
                               });
    common::ui::TyhjennaViiva(kentta);
}

void desimaaliluvut(QLineEdit* kentta, qint16 pituus, double raja)
{
    common::ui::asennaSuodatin(kentta, common::desimaali(pituus, raja),
                               [pituus, raja](const Tekstikentta& k, int nappain) {
                                   return PERUS::TarkistaDesimaalinappain(k, pituus, nappain, raja);
                               });
    common::ui::TyhjennaViiva(kentta);
}

} // namespace

// The widget pointers have no value until luoNelilaskin and luoLannoitelaskin have run, so
// everything that fills or shows widgets comes after those two calls.
Calculator::Calculator(QWidget* parent) : QDialog(parent), lannoite(GLOBAL::state().LannoiteTaulukko)
{
    setWindowIcon(common::ui::kuvake("ico16Laskin"));
    setProperty("ohjeTunnus", Ohjeaihe);
    fraNeli = luoNelilaskin();
    fraLannoite = luoLannoitelaskin();
    auto* asettelu = new QVBoxLayout(this);
    // The dialog follows the size its contents ask for and cannot be resized by hand, so it can
    // shrink or grow when the view changes.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    asettelu->addWidget(fraNeli);
    asettelu->addWidget(fraLannoite);

    lstLannoite->addItems(lannoite.lannoitenimet());
    paivitaNeli();
    paivitaLannoite();
    // With no fertilisers to choose from, the button to the fertiliser view is disabled and the
    // four-function view is forced. naytaNakyma also stores that choice, so a remembered
    // fertiliser view is overwritten.
    if (lstLannoite->count() == 0) {
        cmdLannoitelaskin->setEnabled(false);
        naytaNakyma(false);
    } else {
        naytaNakyma(GLOBAL::state().LaskimenLannoitenakyma);
    }
}

Calculator::~Calculator() = default;

// The busy cursor covers only the building of the window. It has to be released before exec, which
// does not return until the dialog closes.
void Calculator::Nayta(QWidget* parent)
{
    auto odota = std::make_unique<platform::ui::BusyCursor>();
    Calculator laskin(parent);
    odota.reset();
    laskin.exec();
}

QWidget* Calculator::luoNelilaskin()
{
    auto* kehys = new QWidget;
    auto* ruudukko = new QGridLayout(kehys);
    Readout = new QLabel;
    Readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setMinimumHeight(28);
    ruudukko->addWidget(Readout, 0, 0, 1, 4);

    // Every button made here reports its key presses to eventFilter, so digits can be typed
    // whichever of them holds the focus.
    const auto painike = [this](const QString& teksti) {
        auto* p = new QPushButton(teksti);
        p->setMinimumSize(40, 32);
        p->installEventFilter(this);
        return p;
    };
    for (int d = 0; d < 10; ++d) {
        Number[d] = painike(QString::number(d));
        connect(Number[d], &QPushButton::clicked, this, [this, d] {
            neli.numero(d);
            paivitaNeli();
        });
    }
    // The position in this string is the index in Operator: 0 is "/", 1 "+", 2 "X", 3 "-" and 4
    // "=". The grid placement below and the focus calls on Operator[4] depend on this order.
    const QString operaattorit = "/+X-=";
    for (int i = 0; i < 5; ++i) {
        Operator[i] = painike(operaattorit.mid(i, 1));
        // The character is copied into the handler, as both the string and the loop index are gone
        // by the time of a click.
        connect(Operator[i], &QPushButton::clicked, this, [this, c = operaattorit[i]] {
            neli.operaattori(c);
            paivitaNeli();
        });
    }
    Decimal = painike(".");
    Percent = painike("%");
    Cancel = painike("C");
    CancelEntry = painike("CE");
    cmdLannoitelaskin = new QPushButton("Lannoitelaskin");
    cmdOKNeli = new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje");
    // These two are not made by painike, so they need the filter set separately; without it,
    // typing would stop working once one of them had the focus.
    cmdLannoitelaskin->installEventFilter(this);
    cmdOKNeli->installEventFilter(this);
    connect(Decimal, &QPushButton::clicked, this, [this] { neli.desimaali(), paivitaNeli(); });
    connect(Percent, &QPushButton::clicked, this, [this] { neli.prosentti(), paivitaNeli(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { neli.Cancel(), paivitaNeli(); });
    connect(CancelEntry, &QPushButton::clicked, this, [this] { neli.CancelEntry(), paivitaNeli(); });
    connect(cmdLannoitelaskin, &QPushButton::clicked, this, &Calculator::NaytaLannoitelaskin);
    connect(cmdOKNeli, &QPushButton::clicked, this, &QDialog::accept);

    ruudukko->addWidget(Cancel, 1, 0);
    ruudukko->addWidget(CancelEntry, 1, 1);
    ruudukko->addWidget(Percent, 1, 2);
    ruudukko->addWidget(Operator[0], 1, 3);
    // Digits by grid place: row r of the table lands on grid row r + 2, so 7, 8 and 9 come under
    // the Cancel row and 1, 2 and 3 on row 4.
    const int rivit[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int r = 0; r < 3; ++r) {
        for (int s = 0; s < 3; ++s)
            ruudukko->addWidget(Number[rivit[r][s]], r + 2, s);
    }
    ruudukko->addWidget(Operator[2], 2, 3);
    ruudukko->addWidget(Operator[3], 3, 3);
    ruudukko->addWidget(Operator[1], 4, 3);
    ruudukko->addWidget(Number[0], 5, 0, 1, 2);
    ruudukko->addWidget(Decimal, 5, 2);
    ruudukko->addWidget(Operator[4], 5, 3);
    ruudukko->addWidget(cmdLannoitelaskin, 6, 0, 1, 2);
    ruudukko->addWidget(cmdOKNeli, 6, 2, 1, 2);
    return kehys;
}

// Places the list in column 0, the figures in columns 1 to 4 and the memory in columns 3 and 4
// from row 4 down. The list spans rows 1 to 12, which leaves row 13 for the buttons; a new row of
// figures has to fit above that.
QWidget* Calculator::luoLannoitelaskin()
{
    auto* kehys = new QWidget;
    auto* ruudukko = new QGridLayout(kehys);
    lstLannoite = new QListWidget;
    lstLannoite->setMinimumWidth(200);
    ruudukko->addWidget(new QLabel("Lannoite"), 0, 0);
    ruudukko->addWidget(lstLannoite, 1, 0, 12, 1);

    const QStringList ravinteet = {"N", "P", "K"};
    ruudukko->addWidget(new QLabel("%"), 1, 1);
    ruudukko->addWidget(new QLabel("Tarve kg/ha"), 2, 1);
    ruudukko->addWidget(new QLabel("Saanti kg/ha"), 3, 1);
    for (int i = 0; i < 3; ++i) {
        ruudukko->addWidget(new QLabel(ravinteet[i]), 0, 2 + i, Qt::AlignHCenter);
        lblPros[i] = luku();
        txtTarve[i] = syotto();
        lblSaanti[i] = luku();
        ruudukko->addWidget(lblPros[i], 1, 2 + i);
        ruudukko->addWidget(txtTarve[i], 2, 2 + i);
        ruudukko->addWidget(lblSaanti[i], 3, 2 + i);
        kokonaisluvut(txtTarve[i], 3, 999);
        // textEdited fires for the user's typing but not for setText, so the redraw that writes
        // the model's texts back does not start another change. With textChanged each redraw could
        // call the model again. The inner lambda may capture by reference because lannoitteelle
        // runs it before returning.
        connect(txtTarve[i], &QLineEdit::textEdited, this,
                [this, i](const QString& t) { lannoitteelle([&] { lannoite.muutaTarve(i, t); }); });
    }

    txtPala = syotto();
    txtHinta = syotto();
    txtMaara = syotto();
    lblKustannus = luku();
    txtKgYht = syotto();
    lblYhtMk = luku();
    // Entry boxes and result labels share one list, in the order shown; entry r goes to grid row 4
    // + r, so these six fill rows 4 to 9.
    const QList<QPair<QString, QWidget*>> kentat = {{"P-ala, ha", txtPala},
                                                    {"Hinta E/kg", txtHinta},
                                                    {"Levitysmäärä kg/ha", txtMaara},
                                                    {"Kustannus E/ha", lblKustannus},
                                                    {"Käyttömäärä yhteensä kg", txtKgYht},
                                                    {"Kustannus yhteensä E", lblYhtMk}};
    for (int r = 0; r < kentat.size(); ++r) {
        ruudukko->addWidget(new QLabel(kentat[r].first), 4 + r, 1);
        ruudukko->addWidget(kentat[r].second, 4 + r, 2);
    }
    desimaaliluvut(txtPala, 7, 1000);
    desimaaliluvut(txtHinta, 7, 50);
    kokonaisluvut(txtMaara, 5, 2000);
    kokonaisluvut(txtKgYht, 5, 99999);
    connect(txtPala, &QLineEdit::textEdited, this,
            [this](const QString& t) { lannoitteelle([&] { lannoite.muutaPala(t); }); });
    connect(txtHinta, &QLineEdit::textEdited, this,
            [this](const QString& t) { lannoitteelle([&] { lannoite.muutaHinta(t); }); });
    connect(txtMaara, &QLineEdit::textEdited, this,
            [this](const QString& t) { lannoitteelle([&] { lannoite.muutaMaara(t); }); });
    connect(txtKgYht, &QLineEdit::textEdited, this,
            [this](const QString& t) { lannoitteelle([&] { lannoite.muutaKgYht(t); }); });
    // The row number serves as the fertiliser's index, so the list must keep the order of
    // lannoitenimet. Qt sends -1 when no row is current, and that value is passed on as well.
    connect(lstLannoite, &QListWidget::currentRowChanged, this,
            [this](int rivi) { lannoitteelle([&] { lannoite.valitseLannoite(rivi); }); });

    // The memory, right of the figures.
    ruudukko->addWidget(new QLabel("Lannoitemäärien muisti"), 4, 3, 1, 2);
    ruudukko->addWidget(new QLabel("Saanti yht./ha"), 5, 3, 1, 2);
    auto* muistiRavinteet = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        lblRavinnemuisti[i] = luku();
        muistiRavinteet->addWidget(new QLabel(ravinteet[i]));
        muistiRavinteet->addWidget(lblRavinnemuisti[i]);
    }
    ruudukko->addLayout(muistiRavinteet, 6, 3, 1, 2);
    lblMaaranMuisti = luku();
    lblMaaraYhtMuisti = luku();
    lblKustYhtMuisti = luku();
    lblKustMkHaMuisti = luku();
    const QList<QPair<QString, QLabel*>> muisti = {{"Määrä yht. kg/ha", lblMaaranMuisti},
                                                   {"Määrä yht. kg/lohko", lblMaaraYhtMuisti},
                                                   {"Kustannus yht. E/lohko", lblKustYhtMuisti},
                                                   {"Kustannus yht. E/ha", lblKustMkHaMuisti}};
    // The four totals take rows 7 to 10, between the nutrient sums on row 6 and the name box on
    // row 11.
    for (int r = 0; r < muisti.size(); ++r) {
        ruudukko->addWidget(new QLabel(muisti[r].first), 7 + r, 3);
        ruudukko->addWidget(muisti[r].second, 7 + r, 4);
    }
    cmbNimienMuisti = new QComboBox;
    ruudukko->addWidget(cmbNimienMuisti, 11, 3, 1, 2);

    cmdLisaaMuistiin = new QPushButton("M+");
    cmdNollaaMuisti = new QPushButton("MC");
    cmdSiirra = new QPushButton(common::ui::kuvake("ico16Siirra"), "Siirrä");
    cmdNelilaskin = new QPushButton(common::ui::kuvake("ico16Laskin"), "Nelilaskin");
    cmdOKLannoite = new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje");
    cmdOhje = new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje");
    // Push buttons in a dialog are auto-default in Qt; with that switched off, Enter pressed in a
    // figure box does not set off one of these.
    for (QPushButton* p : {cmdLisaaMuistiin, cmdNollaaMuisti, cmdSiirra, cmdNelilaskin, cmdOKLannoite, cmdOhje})
        p->setAutoDefault(false);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdLisaaMuistiin);
    painikkeet->addWidget(cmdNollaaMuisti);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSiirra);
    painikkeet->addWidget(cmdNelilaskin);
    painikkeet->addWidget(cmdOKLannoite);
    painikkeet->addWidget(cmdOhje);
    ruudukko->addLayout(painikkeet, 13, 0, 1, 5);

    connect(cmdLisaaMuistiin, &QPushButton::clicked, this,
            [this] { lannoitteelle([&] { lannoite.lisaaMuistiin(); }); });
    connect(cmdNollaaMuisti, &QPushButton::clicked, this, [this] { lannoitteelle([&] { lannoite.nollaaMuisti(); }); });
    // The window closes only when siirra reports success, otherwise it stays open. The target is
    // read from the static member at the moment of the click, not when the button is made.
    connect(cmdSiirra, &QPushButton::clicked, this, [this] {
        if (lannoite.siirra(pubMaaraaLannoite))
            accept();
    });
    connect(cmdNelilaskin, &QPushButton::clicked, this, &Calculator::NaytaNelilaskin);
    connect(cmdOKLannoite, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    return kehys;
}

void Calculator::NaytaLannoitelaskin()
{
    naytaNakyma(true);
}

void Calculator::NaytaNelilaskin()
{
    naytaNakyma(false);
}

// Every change of view comes through here, at construction too, so the stored choice matches what
// is shown. Neither calculator is touched, and the figures of the hidden view are still there on
// return.
void Calculator::naytaNakyma(bool lannoitenakyma)
{
    fraNeli->setVisible(!lannoitenakyma);
    fraLannoite->setVisible(lannoitenakyma);
    setWindowTitle(lannoitenakyma ? "Lannoitelaskin" : "Nelilaskin");
    GLOBAL::state().LaskimenLannoitenakyma = lannoitenakyma;
    // Qt would otherwise redo the layout on a later event, and the sizing below would still work
    // from the frame that was just hidden.
    layout()->activate();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    // The focus must rest on a button that has the event filter, or typed digits would not reach
    // the calculator; "=" also makes Enter give the result.
    if (!lannoitenakyma)
        Operator[4]->setFocus();
}

// Relies on ruudulla_, which the show and hide events maintain. Unlike Nayta, this shows the
// window without waiting for it to close.
void Calculator::TuoRuudulle()
{
    if (ruudulla_) {
        activateWindow();
        setFocus();
        return;
    }
    show();
}

void Calculator::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    ruudulla_ = true;
}

// Qt can also send this when the window system takes the window away, for instance on minimising,
// so ruudulla_ may be false while isVisible is still true.
void Calculator::hideEvent(QHideEvent* tapahtuma)
{
    QDialog::hideEvent(tapahtuma);
    ruudulla_ = false;
}

bool Calculator::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The four-function buttons hand typed keys to the calculator before they act on them.
    if (tapahtuma->type() != QEvent::KeyPress || !fraNeli->isVisible())
        return QDialog::eventFilter(kohde, tapahtuma);
    const auto* painallus = static_cast<QKeyEvent*>(tapahtuma);
    // Enter would press the focused button. On a digit that would add the digit once more, so it
    // is swallowed with a beep; on the other buttons it goes through and presses them.
    if (painallus->key() == Qt::Key_Return || painallus->key() == Qt::Key_Enter) {
        if (std::find(Number.begin(), Number.end(), kohde) != Number.end()) {
            common::beep();
            return true;
        }
        return QDialog::eventFilter(kohde, tapahtuma);
    }
    // Arrow and function keys carry no text, so the size test has to come before the first
    // character is read. Keys that nappain turns down go on to the button as usual.
    if (painallus->text().size() != 1 || !neli.nappain(painallus->text()[0]))
        return QDialog::eventFilter(kohde, tapahtuma);
    paivitaNeli();
    // Enter then presses "=".
    Operator[4]->setFocus();
    // The key is used up here, so the focused button does not act on it too. Typing 7 with the
    // focus on "C" enters the 7 and moves the focus to "=".
    return true;
}

void Calculator::paivitaNeli()
{
    Readout->setText(neli.Readout);
}

// The change runs first and the whole view is redrawn after it, since one edit may alter several
// figures. Handlers that change lannoite belong inside this call, or the widgets go on showing the
// old texts.
void Calculator::lannoitteelle(const std::function<void()>& muutos)
{
    muutos();
    paivitaLannoite();
}

void Calculator::paivitaLannoite()
{
    for (int i = 0; i < 3; ++i) {
        lblPros[i]->setText(lannoite.lblPros[i]);
        asetaTeksti(txtTarve[i], lannoite.txtTarve[i]);
        lblSaanti[i]->setText(lannoite.lblSaanti[i]);
        lblRavinnemuisti[i]->setText(lannoite.lblRavinnemuisti[i]);
    }
    asetaTeksti(txtPala, lannoite.txtPala);
    asetaTeksti(txtHinta, lannoite.txtHinta);
    asetaTeksti(txtMaara, lannoite.txtMaara);
    asetaTeksti(txtKgYht, lannoite.txtKgYht);
    lblKustannus->setText(lannoite.lblKustannus);
    lblYhtMk->setText(lannoite.lblYhtMk);
    lblMaaranMuisti->setText(lannoite.lblMaaranMuisti);
    lblMaaraYhtMuisti->setText(lannoite.lblMaaraYhtMuisti);
    lblKustYhtMuisti->setText(lannoite.lblKustYhtMuisti);
    lblKustMkHaMuisti->setText(lannoite.lblKustMkHaMuisti);
    // The names are compared first so that the box is emptied and refilled only when the memory
    // has changed.
    QStringList muistissa;
    for (int i = 0; i < cmbNimienMuisti->count(); ++i)
        muistissa << cmbNimienMuisti->itemText(i);
    if (muistissa != lannoite.cmbNimienMuisti) {
        cmbNimienMuisti->clear();
        cmbNimienMuisti->addItems(lannoite.cmbNimienMuisti);
    }
    // Has to follow the refill, because clearing and adding items moves the selection by itself.
    // An index outside the list leaves nothing selected.
    cmbNimienMuisti->setCurrentIndex(lannoite.cmbNimienMuistiValittu);
}
