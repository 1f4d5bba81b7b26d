/*
 * Asks for a spring fertiliser and, for an autumn-sown crop, an autumn one, each with a rate in
 * kg/ha, and shows the N, P and K they supply. Valmistele opens the model and sets up the controls
 * before the window is shown. Edits go to the model first and the line is then redrawn from it,
 * with naytetaan_ keeping the redraw from coming back as a new choice. Leaving a rate box and
 * pressing OK are also put to the model, whose answer, to accept or to move the focus, is carried
 * out by toteuta.
 */
#include "fertilisers/ui/frmMaaraaLannoite.h"

#include "calculators/ui/Calculator.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Rivi = MaaraaLannoiteMalli::Rivi;
using MaaranOhjain = MaaraaLannoiteMalli::Ohjain;

// Turns the flag that the window's methods take into the model's line: true is autumn, false is
// spring.
Rivi rivi(bool syys)
{
    return syys ? MaaraaLannoiteMalli::Syys : MaaraaLannoiteMalli::Kevat;
}

// One line's column: its heading, the list, and the rate with the supplies
// under their headings.
QWidget* sarake(const QString& otsikko, QComboBox* lista, QLineEdit* maara, const std::array<QLabel*, 3>& saanti)
{
    // The column is one widget of its own, so that Valmistele can hide the heading, list, rate and
    // supplies together. It gets its parent when the window's layout takes it in.
    auto* kehys = new QWidget;
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->setContentsMargins(0, 0, 0, 0);
    ruudukko->addWidget(new QLabel(otsikko), 0, 0, 1, 4);
    ruudukko->addWidget(lista, 1, 0, 1, 4);
    const QStringList otsikot{"kg/ha", "N", "P", "K"};
    for (int i = 0; i < otsikot.size(); ++i)
        ruudukko->addWidget(new QLabel(otsikot[i]), 2, i, Qt::AlignHCenter);
    ruudukko->addWidget(maara, 3, 0);
    // The rate holds column 0, so supply i goes to column i + 1: saanti[0] lands in column 1 under
    // "N" and saanti[2] in column 3 under "K".
    for (int i = 0; i < 3; ++i) {
        saanti[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        saanti[i]->setMinimumWidth(maara->fontMetrics().horizontalAdvance("00000"));
        ruudukko->addWidget(saanti[i], 3, i + 1);
    }
    lista->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    maara->setMaximumWidth(maara->fontMetrics().horizontalAdvance("000000") + 12);
    return kehys;
}

} // namespace

frmMaaraaLannoite::frmMaaraaLannoite(QWidget* parent)
    : QDialog(parent), lstKevatlannoite(new QComboBox), lstSyyslannoite(new QComboBox), txtKevatmaara(new QLineEdit),
      txtSyysmaara(new QLineEdit), lblKevatsaanti{new QLabel, new QLabel, new QLabel}, lblSyyssaanti{new QLabel,
                                                                                                     new QLabel,
                                                                                                     new QLabel},
      fraSyys(nullptr), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")),
      cmdLaskin(new QPushButton(common::ui::kuvake("ico24Laskin"), QString()))
{
    setWindowTitle("Määrää lannoite");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoOhjaimet();
    // Makes this window the one the calculator knows. If several exist, the one constructed last
    // is registered.
    Calculator::pubMaaraaLannoite = this;
}

// Clears the calculator's pointer only while it still means this window, so a window registered
// later is not dropped and no pointer to a destroyed one remains.
frmMaaraaLannoite::~frmMaaraaLannoite()
{
    if (Calculator::pubMaaraaLannoite == this)
        Calculator::pubMaaraaLannoite = nullptr;
}

void frmMaaraaLannoite::luoOhjaimet()
{
    QWidget* fraKevat = sarake("Kevätlannoite", lstKevatlannoite, txtKevatmaara, lblKevatsaanti);
    fraSyys = sarake("Syyslannoite", lstSyyslannoite, txtSyysmaara, lblSyyssaanti);
    cmdLaskin->setToolTip("Laskin");

    // The buttons take the focus from the keyboard only: a click on them leaves
    // the focus where it was, so a rate box is not left by the click.
    for (QPushButton* painike : {cmdOK, cmdPeruuta, cmdOhje, cmdLaskin}) {
        painike->setFocusPolicy(Qt::TabFocus);
        painike->setAutoDefault(false);
    }
    cmdOK->setDefault(true);

    auto* sarakkeet = new QHBoxLayout;
    sarakkeet->addWidget(fraKevat);
    sarakkeet->addSpacing(24);
    sarakkeet->addWidget(fraSyys);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdLaskin);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    painikkeet->addStretch();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(sarakkeet);
    asettelu->addSpacing(12);
    asettelu->addLayout(painikkeet);
    // The layout keeps the window at its size hint and the user cannot resize it. The window can
    // therefore shrink when the autumn column is hidden.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);
    const QList<QWidget*> jarjestys{lstKevatlannoite, txtKevatmaara, lstSyyslannoite, txtSyysmaara, cmdOK,
                                    cmdPeruuta,       cmdOhje,       cmdLaskin};
    for (qsizetype i = 1; i < jarjestys.size(); ++i)
        setTabOrder(jarjestys[i - 1], jarjestys[i]);

    for (QLineEdit* kentta : {txtKevatmaara, txtSyysmaara}) {
        common::ui::asennaSuodatin(kentta, MaaraaLannoiteMalli::MaaranSaanto(), &MaaraaLannoiteMalli::MaaranNappain);
        common::ui::ValitseKentanTeksti(kentta);
        // This filter watches for FocusOut, which eventFilter passes on as leaving the box.
        kentta->installEventFilter(this);
    }
    for (bool syys : {false, true}) {
        QComboBox* lista = syys ? lstSyyslannoite : lstKevatlannoite;
        // currentIndexChanged also fires when the code sets the index, hence the test of
        // naytetaan_. The rate boxes below need no such test, because textEdited comes from the
        // user's editing and not from setText.
        connect(lista, &QComboBox::currentIndexChanged, this, [this, syys](int indeksi) {
            if (!naytetaan_)
                valitseLannoite(syys, indeksi);
        });
        QLineEdit* kentta = syys ? txtSyysmaara : txtKevatmaara;
        connect(kentta, &QLineEdit::textEdited, this,
                [this, syys](const QString& teksti) { asetaMaara(syys, teksti); });
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmMaaraaLannoite::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(cmdLaskin, &QPushButton::clicked, this, [this] { cmdLaskin_Click(); });
}

// Returns -1 when the model was accepted and 0 otherwise; the result of exec is not used.
qint16 frmMaaraaLannoite::NaytaMaaraaLannoite(bool pOnkoSyysvilja,
                                              const std::optional<MaaraaLannoiteMalli::Esivalinta>& esivalinta)
{
    Valmistele(pOnkoSyysvilja, esivalinta);
    exec();
    return malli_.hyvaksytty() ? -1 : 0;
}

void frmMaaraaLannoite::Valmistele(bool pOnkoSyysvilja,
                                   const std::optional<MaaraaLannoiteMalli::Esivalinta>& esivalinta)
{
    // The old length is read before Avaa, as the comparison is with the list of the previous
    // opening. At the first opening the combo boxes are empty, which forces the fill whatever the
    // lengths are.
    const qsizetype ennen = malli_.lista().size();
    malli_.Avaa(GLOBAL::state().LannoiteTaulukko, pOnkoSyysvilja, esivalinta);
    if (lstKevatlannoite->count() == 0 || malli_.lista().size() != ennen)
        taytaListat();
    // One fertiliser: the autumn column is hidden and the window fits the rest.
    lstSyyslannoite->setEnabled(pOnkoSyysvilja);
    txtSyysmaara->setEnabled(pOnkoSyysvilja);
    fraSyys->setVisible(pOnkoSyysvilja);
    nayta();
    // The fitting comes after the autumn column is shown or hidden and the texts are set, and the
    // centring last, since both depend on what was settled before them.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

void frmMaaraaLannoite::taytaListat()
{
    // Clearing a combo box and adding to an empty one both change its current index. Unguarded,
    // those changes would reach the model as the user's choices. The index left by the fill is
    // provisional until nayta sets the model's own.
    naytetaan_ = true;
    for (QComboBox* lista : {lstKevatlannoite, lstSyyslannoite}) {
        const QSignalBlocker hiljaa(lista);
        lista->clear();
        lista->addItems(malli_.lista());
    }
    naytetaan_ = false;
}

void frmMaaraaLannoite::nayta()
{
    naytaRivi(MaaraaLannoiteMalli::Kevat);
    naytaRivi(MaaraaLannoiteMalli::Syys);
}

// Brings one line's controls into step with the model. It may run while the user is in the middle
// of an edit, so the list and the rate are written only where they differ.
void frmMaaraaLannoite::naytaRivi(Rivi r)
{
    const bool syys = r == MaaraaLannoiteMalli::Syys;
    QComboBox* lista = syys ? lstSyyslannoite : lstKevatlannoite;
    QLineEdit* kentta = syys ? txtSyysmaara : txtKevatmaara;
    const std::array<QLabel*, 3>& saanti = syys ? lblSyyssaanti : lblKevatsaanti;
    naytetaan_ = true;
    if (lista->currentIndex() != malli_.valittu(r))
        lista->setCurrentIndex(malli_.valittu(r));
    naytetaan_ = false;
    // setText moves the cursor to the end, and this runs at every keystroke through asetaMaara. If
    // the user inserts a 5 into "10" to make "150" and the model holds "150" too, the box is left
    // alone and the cursor stays after the 5.
    if (kentta->text() != malli_.maara(r))
        kentta->setText(malli_.maara(r));
    for (int i = 0; i < 3; ++i)
        saanti[i]->setText(malli_.saanti(r)[i]);
}

// The model names controls by identifier and knows no widgets; this and tunnus translate between
// the two. Muu has no widget and gives null.
QWidget* frmMaaraaLannoite::ohjain(MaaranOhjain tunniste) const
{
    switch (tunniste) {
    case MaaranOhjain::lstKevatlannoite:
        return lstKevatlannoite;
    case MaaranOhjain::lstSyyslannoite:
        return lstSyyslannoite;
    case MaaranOhjain::txtKevatmaara:
        return txtKevatmaara;
    case MaaranOhjain::txtSyysmaara:
        return txtSyysmaara;
    case MaaranOhjain::cmdOK:
        return cmdOK;
    case MaaranOhjain::cmdPeruuta:
        return cmdPeruuta;
    case MaaranOhjain::Muu:
        break;
    }
    return nullptr;
}

// The inverse of ohjain. A null widget, or one the model has no name for, such as the help or
// calculator button, becomes Muu.
MaaranOhjain frmMaaraaLannoite::tunnus(const QWidget* kohde) const
{
    for (MaaranOhjain tunniste :
         {MaaranOhjain::lstKevatlannoite, MaaranOhjain::lstSyyslannoite, MaaranOhjain::txtKevatmaara,
          MaaranOhjain::txtSyysmaara, MaaranOhjain::cmdOK, MaaranOhjain::cmdPeruuta}) {
        if (kohde && ohjain(tunniste) == kohde)
            return tunniste;
    }
    return MaaranOhjain::Muu;
}

// Acceptance goes first: the window closes and any focus request in the same answer is ignored.
void frmMaaraaLannoite::toteuta(const MaaraaLannoiteMalli::Jatko& jatko)
{
    if (jatko.hyvaksytty) {
        QDialog::accept();
        return;
    }
    common::ui::kohdista(jatko.kohdistus ? ohjain(*jatko.kohdistus) : nullptr);
}

// Index 0 does not count as a chosen fertiliser here, nor does -1 for no selection; in both cases
// the focus stays where it is.
void frmMaaraaLannoite::kohdistaKevatmaaraan()
{
    if (malli_.valittu(MaaraaLannoiteMalli::Kevat) > 0)
        txtKevatmaara->setFocus();
}

// Asks the model what leaving the rate box leads to, telling it which control now has the focus
// and whether this window is still the active one. Acceptance is carried out at once. A focus move
// waits for the event loop, with the answer copied into the call because the local is gone by
// then; having the window as context cancels the call if the window is destroyed first.
void frmMaaraaLannoite::txtMaara_LostFocus(Rivi r)
{
    const MaaraaLannoiteMalli::Jatko jatko =
        malli_.PoistuMaarasta(r, tunnus(QApplication::focusWidget()), isActiveWindow());
    // The focus is still on its way to the new control; it is moved once there.
    if (jatko.hyvaksytty)
        toteuta(jatko);
    else if (jatko.kohdistus)
        QTimer::singleShot(0, this, [this, jatko] { toteuta(jatko); });
}

void frmMaaraaLannoite::cmdOK_Click()
{
    // A click leaves the focus in a rate box; pressing "Hyväksy" counts as leaving it.
    std::optional<Rivi> kentasta;
    // This is the dialog's own focus widget. If the user reached the button with Tab, the box was
    // already left through txtMaara_LostFocus, so neither test matches and the model gets no line.
    if (focusWidget() == txtKevatmaara)
        kentasta = MaaraaLannoiteMalli::Kevat;
    else if (focusWidget() == txtSyysmaara)
        kentasta = MaaraaLannoiteMalli::Syys;
    toteuta(malli_.Hyvaksy(kentasta));
}

void frmMaaraaLannoite::cmdLaskin_Click()
{
    Calculator::Nayta(this);
    kohdistaKevatmaaraan();
}

// "Hylkää", Escape and the close box all end here. The model is told before the window closes,
// because NaytaMaaraaLannoite reads its state as soon as exec returns.
void frmMaaraaLannoite::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}

void frmMaaraaLannoite::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    kohdistaKevatmaaraan();
}

bool frmMaaraaLannoite::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::FocusOut && (kohde == txtKevatmaara || kohde == txtSyysmaara)) {
        // Another window coming up is no leaving of the box.
        const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
        // Switching to another program, or opening the box's context menu, takes the focus only
        // for a while and must not trigger the leaving rules. Tab or a click on another field
        // does.
        if (syy != Qt::ActiveWindowFocusReason && syy != Qt::PopupFocusReason)
            txtMaara_LostFocus(kohde == txtSyysmaara ? MaaraaLannoiteMalli::Syys : MaaraaLannoiteMalli::Kevat);
    }
    // The event is passed on, so the box still does its own handling of losing the focus.
    return QDialog::eventFilter(kohde, tapahtuma);
}

bool frmMaaraaLannoite::nakyvissa() const
{
    return isVisible();
}

bool frmMaaraaLannoite::syysvilja() const
{
    return malli_.syysvilja();
}

int frmMaaraaLannoite::valittuLannoite(bool syys) const
{
    return malli_.valittu(rivi(syys));
}

// Counts the rows of the combo box, the one at index 0 included. It is 0 until Valmistele has
// filled the lists.
int frmMaaraaLannoite::lannoitteita(bool syys) const
{
    return int((syys ? lstSyyslannoite : lstKevatlannoite)->count());
}

// Reached from the combo box and callable from code. Redrawing the whole line updates the rate and
// supplies after the choice, and sets the combo box itself when the call did not come from it.
void frmMaaraaLannoite::valitseLannoite(bool syys, int indeksi)
{
    malli_.ValitseLannoite(rivi(syys), indeksi);
    naytaRivi(rivi(syys));
}

// The model takes the text first, so the supplies drawn next are those it gives for the new rate.
// A call from code also puts the text into the box, which typing has already done.
void frmMaaraaLannoite::asetaMaara(bool syys, const QString& maara)
{
    malli_.MuutaMaaraa(rivi(syys), maara);
    naytaRivi(rivi(syys));
}
