/*
 * Shows the manure spreading of a parcel in a modal dialog and hands the user's choices, typing
 * and focus moves to the model malli_, which works out the figures. A change run through muuta is
 * followed by nayta, which copies the model's state back to the widgets. The flag naytetaan_ marks
 * such a redraw, so that the signals it causes are not taken for the user's choices. Steps that
 * may close the window or move the focus answer with a Jatko, which toteuta carries out. The
 * dialog is kept between openings, so Valmistele has to refill it before it is shown.
 */
#include "manure/ui/frmLanta.h"

#include "calculators/ui/Calculator.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "manure/ui/frmSyyslannat.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Ohjain = LantaMalli::Ohjain;

// A QPointer turns null by itself when the window is deleted, also when its parent deletes it, so
// lomake never returns a window that is gone.
QPointer<frmLanta>& ladattu()
{
    static QPointer<frmLanta> lomake;
    return lomake;
}

QLabel* lukuLabel()
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for five digits at least, so the columns do not shrink when the values are short or
    // empty.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("00000"));
    return label;
}

using common::ui::asetaTeksti;

} // namespace

// Builds the window at the first call and gives the same one afterwards, until Pura or the parent
// deletes it.
frmLanta& frmLanta::lomake()
{
    if (!ladattu())
        ladattu() = new frmLanta(common::ui::ohjelmanPaaikkuna());
    return *ladattu();
}

// Deleting null does nothing, so this may be called when no window was made. References got
// earlier from lomake are invalid afterwards; the next call of lomake builds a new window.
void frmLanta::Pura()
{
    delete ladattu().data();
}

// The widgets are made here without a parent. luoOhjaimet must place them all in the layouts,
// which makes the window their owner; one left out would neither show nor be deleted with it.
frmLanta::frmLanta(QWidget* parent)
    : QDialog(parent), lstLantalaji(new QListWidget), lstLevitystapa(new QListWidget),
      txtMaara(new QLineEdit), optMaaranIlmoitustapa{new QRadioButton("t/ha"), new QRadioButton("m3/ha")},
      lblMaara(new QLabel), lblRavinnepitoisuus(new QLabel),
      lblNaytteenPvm(new QLabel), Pitoisuus{new QLineEdit, new QLineEdit, new QLineEdit},
      lblHyvaksikaytto{lukuLabel(), lukuLabel(), lukuLabel()}, lblSaanti{lukuLabel(), lukuLabel(), lukuLabel()},
      lblTarve{lukuLabel(), lukuLabel(), lukuLabel()}, lblErotus{lukuLabel(), lukuLabel(), lukuLabel()},
      lblYlitys{lukuLabel(), lukuLabel(), lukuLabel()}, cmdMaara{new QPushButton("N"), new QPushButton("P"),
                                                                 new QPushButton("K")},
      txtSeurVuodenEuN(new QLineEdit), lblKokonaisN(lukuLabel()),
      chkHuomioiJalkivaikutus(new QCheckBox("Huomioi lannan jälkivaikutus")),
      chkKaytaOletuksena(new QCheckBox("Säilytä valinnat seuraavalle lohkolle")), lblAloitusvarasto(lukuLabel()),
      lblvarastoaJaljella(lukuLabel()), lblKgM3(new QLabel), lblLantalaji(new QLabel),
      cmdSyyslanta(new QPushButton("Syys ?")), cmdLaskin(new QPushButton(common::ui::kuvake("ico24Laskin"), QString())),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      malli_(GLOBAL::state().LantalajiTaulukko, GLOBAL::state().colLohkonLannat, GLOBAL::state().colKaytetytLannat,
             GLOBAL::state().LohkoTietue, GLOBAL::state().SuunnitelmaaKorjataan)
{
    setWindowTitle("Lannan käyttö");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoOhjaimet();
}

QWidget* frmLanta::luoRavinteet()
{
    auto* kehys = new QWidget;
    auto* ruudukko = new QGridLayout(kehys);
    ruudukko->setContentsMargins(0, 0, 0, 0);
    const QStringList sarakkeet{"N", "P", "K"};
    for (int r = 0; r < 3; ++r)
        ruudukko->addWidget(new QLabel(sarakkeet[r]), 0, r + 1, Qt::AlignHCenter);
    // The first caption is empty because lblRavinnepitoisuus, whose text comes from the model,
    // stands there. The others go one row below their index, under the header row: rivit[1] to row
    // 2, rivit[6] to row 7.
    const QStringList rivit{QString(),
                            "Hyväksikäyttö, %",
                            "Saanti lannasta, kg",
                            "Tarve ennen lantaa",
                            "Annettava väkilannoitteena",
                            "Ravinnetarpeen ylitys",
                            "Määrä tarpeesta"};
    ruudukko->addWidget(lblRavinnepitoisuus, 1, 0);
    for (int i = 1; i < rivit.size(); ++i)
        ruudukko->addWidget(new QLabel(rivit[i]), i + 1, 0);
    const int leveys = fontMetrics().horizontalAdvance("000000") + 12;
    for (int r = 0; r < 3; ++r) {
        Pitoisuus[r]->setMaximumWidth(leveys);
        Pitoisuus[r]->setAlignment(Qt::AlignRight);
        // The order must match the captions above: element i lands in row i + 1, so lblTarve at
        // index 3 stands in row 4 beside rivit[3], "Tarve ennen lantaa".
        const std::array<QWidget*, 7> sarake{Pitoisuus[r], lblHyvaksikaytto[r], lblSaanti[r], lblTarve[r],
                                             lblErotus[r], lblYlitys[r],        cmdMaara[r]};
        for (int i = 0; i < int(sarake.size()); ++i)
            ruudukko->addWidget(sarake[i], i + 1, r + 1);
    }
    return kehys;
}

// Runs once, from the constructor. The boxes and buttons are connected through textEdited and
// clicked, which Qt sends for the user's actions but not for setText or setChecked, so nayta can
// fill them freely. The lists' currentRowChanged also comes from code, which is why its handlers
// test naytetaan_.
void frmLanta::luoOhjaimet()
{
    lstLantalaji->setMinimumWidth(fontMetrics().horizontalAdvance("Xxxxxxxxxxxxxxxxxxxxxxxx"));
    lstLevitystapa->setMinimumWidth(fontMetrics().horizontalAdvance("Xxxxxxxxxxxxxxxxxxxxxxxx"));
    auto* listat = new QGridLayout;
    listat->addWidget(new QLabel("Lantalaji"), 0, 0);
    listat->addWidget(new QLabel("Levitystapa"), 0, 1);
    listat->addWidget(lstLantalaji, 1, 0);
    listat->addWidget(lstLevitystapa, 1, 1);
    listat->addWidget(lblNaytteenPvm, 2, 0, 1, 2);

    auto* yksikot = new QButtonGroup(this);
    auto* maara = new QHBoxLayout;
    maara->addWidget(lblMaara);
    maara->addWidget(txtMaara);
    txtMaara->setMaximumWidth(fontMetrics().horizontalAdvance("000000") + 12);
    for (int i = 0; i < 2; ++i) {
        yksikot->addButton(optMaaranIlmoitustapa[i], i);
        maara->addWidget(optMaaranIlmoitustapa[i]);
        // Button 0 is t/ha, so i == 0 tells the model that the amount is in tonnes.
        connect(optMaaranIlmoitustapa[i], &QRadioButton::clicked, this,
                [this, i] { muuta([this, i] { malli_.ValitseYksikko(i == 0); }); });
    }
    maara->addStretch();

    txtSeurVuodenEuN->setMaximumWidth(fontMetrics().horizontalAdvance("000000") + 12);
    auto* lisat = new QGridLayout;
    lisat->addWidget(new QLabel("Seuraavalle vuodelle siirtyvän typen määrä"), 0, 0);
    lisat->addWidget(txtSeurVuodenEuN, 0, 1);
    lisat->addWidget(new QLabel("Kokonais N, nitraatti- asetuksen maksimi on  170 kg/ha"), 1, 0);
    lisat->addWidget(lblKokonaisN, 1, 1);
    lisat->addWidget(new QLabel("Alkuperäinen varasto, m3"), 2, 0);
    lisat->addWidget(lblAloitusvarasto, 2, 1);
    lisat->addWidget(new QLabel("Varastoa jäljellä, m3"), 3, 0);
    lisat->addWidget(lblvarastoaJaljella, 3, 1);
    lisat->addWidget(new QLabel("Edellisen syksyn levitykset"), 4, 0);
    lisat->addWidget(cmdSyyslanta, 4, 1);
    lisat->addWidget(chkHuomioiJalkivaikutus, 5, 0, 1, 2);
    lisat->addWidget(chkKaytaOletuksena, 6, 0, 1, 2);
    // Hidden labels take no room in the layout, but nayta still writes their texts.
    lblKgM3->hide();
    lblLantalaji->hide();

    // The buttons take the focus from the keyboard only: a click on them leaves
    // the focus where it was, so the amount box is not left by the click.
    cmdLaskin->setToolTip("Laskin");
    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* painike : {cmdOK, Peruuta, cmdOhje, cmdLaskin}) {
        painike->setFocusPolicy(Qt::TabFocus);
        painike->setAutoDefault(false);
    }
    for (QPushButton* painike : cmdMaara)
        painike->setFocusPolicy(Qt::TabFocus);
    cmdSyyslanta->setFocusPolicy(Qt::TabFocus);
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(Peruuta);
    painikkeet->addWidget(cmdOhje);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdLaskin);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(listat);
    asettelu->addLayout(maara);
    asettelu->addWidget(luoRavinteet());
    asettelu->addLayout(lisat);
    asettelu->addWidget(lblKgM3);
    asettelu->addWidget(lblLantalaji);
    asettelu->addLayout(painikkeet);
    // The window follows the size its contents ask for and cannot be resized by the user.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    common::ui::asennaSuodatin(txtMaara, common::kokonaisluku(3, 300), &LantaMalli::MaaranNappain);
    common::ui::TyhjennaViiva(txtMaara);
    // The window itself watches this box, the content boxes and the list of spreading methods;
    // eventFilter acts when one of them loses the focus.
    txtMaara->installEventFilter(this);
    connect(txtMaara, &QLineEdit::textEdited, this,
            [this](const QString& teksti) { muuta([this, teksti] { malli_.AsetaMaara(teksti); }); });
    // Its limit is the nitrogen the spreading gives, which the filter knows.
    common::ui::asennaSuodatin(
        txtSeurVuodenEuN, common::kokonaisluku(3, 999),
        [this](const Tekstikentta& kentta, int nappain) { return malli_.SeurVuodenNNappain(kentta, nappain); });
    common::ui::TyhjennaViiva(txtSeurVuodenEuN);
    // Passed on without muuta, so typing here redraws nothing.
    connect(txtSeurVuodenEuN, &QLineEdit::textEdited, this,
            [this](const QString& teksti) { malli_.AsetaSeurVuodenN(teksti); });
    for (int r = 0; r < 3; ++r) {
        common::ui::asennaSuodatin(Pitoisuus[r], LantaMalli::PitoisuudenSaanto(), &LantaMalli::PitoisuudenNappain);
        common::ui::TyhjennaViiva(Pitoisuus[r]);
        Pitoisuus[r]->installEventFilter(this);
        connect(Pitoisuus[r], &QLineEdit::textEdited, this,
                [this, r](const QString& teksti) { muuta([this, r, teksti] { malli_.AsetaPitoisuus(r, teksti); }); });
        connect(cmdMaara[r], &QPushButton::clicked, this, [this, r] {
            LantaMalli::Jatko jatko;
            muuta([this, r, &jatko] { jatko = malli_.LaskeMaara(r); });
            // The answer counts when it names a control. Otherwise the focus goes to the amount
            // box, where the user can go on from the calculated amount, and the window stays open.
            toteuta(jatko.kohdistus ? jatko : LantaMalli::Jatko{false, Ohjain::Maara});
        });
    }
    connect(lstLantalaji, &QListWidget::currentRowChanged, this, [this](int i) {
        // Row -1 means no row is chosen, as after clearing the list, and must not reach the model
        // as an index.
        if (!naytetaan_ && i >= 0)
            muuta([this, i] { malli_.ValitseLantalaji(i); });
    });
    lstLevitystapa->installEventFilter(this);
    connect(lstLevitystapa, &QListWidget::currentRowChanged, this, [this](int i) {
        if (naytetaan_ || i < 0)
            return;
        LantaMalli::Jatko jatko;
        // The answer is carried out after muuta has redrawn the window, so the focus moves last.
        muuta([this, i, &jatko] { jatko = malli_.ValitseLevitystapa(i); });
        toteuta(jatko);
    });
    connect(chkHuomioiJalkivaikutus, &QCheckBox::clicked, this,
            [this](bool valittu) { muuta([this, valittu] { malli_.VaihdaJalkivaikutus(valittu); }); });
    connect(chkKaytaOletuksena, &QCheckBox::clicked, this,
            [this](bool valittu) { malli_.VaihdaKaytaOletuksena(valittu); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(Peruuta, &QPushButton::clicked, this, [this] { Peruuta_Click(); });
    connect(cmdSyyslanta, &QPushButton::clicked, this, [this] { cmdSyyslanta_Click(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });
}

void frmLanta::taytaListat()
{
    // Clearing and filling the lists changes their current row; the flag keeps those changes from
    // the model.
    naytetaan_ = true;
    lstLantalaji->clear();
    // Rows and table indexes must agree, since nayta and ValitseLantalaji pass plain row numbers.
    // Leaving out or sorting a type here would make the user's choice mean another one.
    for (const LantalajiTietue& laji : GLOBAL::state().LantalajiTaulukko)
        lstLantalaji->addItem(laji.nimi.trimmed());
    // With an equal count the items and the chosen row stay as they are.
    if (lstLevitystapa->count() != GLOBAL::state().Lannanlevitystavat.size()) {
        lstLevitystapa->clear();
        lstLevitystapa->addItems(GLOBAL::state().Lannanlevitystavat);
    }
    naytetaan_ = false;
}

void frmLanta::AvaaLantalomake(LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& tarpeet, qint16 pakotettuKerta)
{
    // The busy cursor object lives inside Valmistele, so it is gone before exec starts waiting for
    // the user.
    if (Valmistele(kutsuja, tarpeet, pakotettuKerta))
        exec();
}

// Gets the window ready without showing it. False when the model does not open; the fields are
// then not redrawn and AvaaLantalomake shows nothing.
bool frmLanta::Valmistele(LantaMalli::Kutsuja kutsuja, const LantaMalli::Tarpeet& tarpeet, qint16 pakotettuKerta)
{
    const platform::ui::BusyCursor odota;
    taytaListat();
    if (!malli_.Avaa(tarpeet, kutsuja, pakotettuKerta))
        return false;
    // The lists must be filled by now, as nayta selects rows in them. Fitting comes after the
    // texts are in place, and centring after the size is settled.
    nayta();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    txtMaara->setFocus();
    return true;
}

// Runs the change at once, before returning. Callers rely on this when they capture a local jatko
// by reference; a delayed call would write to a variable that no longer exists.
void frmLanta::muuta(const std::function<void()>& muutos)
{
    muutos();
    nayta();
}

void frmLanta::nayta()
{
    naytetaan_ = true;
    if (lstLantalaji->currentRow() != malli_.lantalaji())
        lstLantalaji->setCurrentRow(malli_.lantalaji());
    if (lstLevitystapa->currentRow() != malli_.levitystapa())
        lstLevitystapa->setCurrentRow(malli_.levitystapa());
    optMaaranIlmoitustapa[0]->setChecked(malli_.tonnia());
    // In an exclusive group Qt ignores unchecking the checked button. When the unit changes from
    // t/ha to m3/ha, the line above therefore has no effect, and checking this button is what
    // clears the other.
    optMaaranIlmoitustapa[1]->setChecked(!malli_.tonnia());
    asetaTeksti(txtMaara, malli_.maara());
    lblMaara->setText(malli_.lblMaara());
    lblRavinnepitoisuus->setText(malli_.lblRavinnepitoisuus());
    lblNaytteenPvm->setText(malli_.lblNaytteenPvm());
    lblLantalaji->setText(malli_.lblLantalaji());
    lblKgM3->setText(malli_.lblKgM3());
    for (int r = 0; r < 3; ++r) {
        asetaTeksti(Pitoisuus[r], malli_.pitoisuus()[r]);
        lblHyvaksikaytto[r]->setText(malli_.hyvaksikaytto()[r]);
        lblSaanti[r]->setText(malli_.saanti()[r]);
        lblTarve[r]->setText(malli_.tarve()[r]);
        lblErotus[r]->setText(malli_.erotus()[r]);
        lblYlitys[r]->setText(malli_.ylitys()[r]);
    }
    asetaTeksti(txtSeurVuodenEuN, malli_.txtSeurVuodenEuN());
    lblKokonaisN->setText(malli_.lblKokonaisN());
    chkHuomioiJalkivaikutus->setChecked(malli_.jalkivaikutus());
    chkKaytaOletuksena->setChecked(malli_.kaytaOletuksena());
    lblAloitusvarasto->setText(malli_.lblAloitusvarasto());
    lblvarastoaJaljella->setText(malli_.lblvarastoaJaljella());
    // A plain flag, not a counter: a nayta started from within this one would clear it too early,
    // and the rest of the outer redraw would pass for user input.
    naytetaan_ = false;
}

// Muu has no widget and gives nullptr, so callers must be ready for null.
QWidget* frmLanta::ohjain(Ohjain tunniste) const
{
    switch (tunniste) {
    case Ohjain::Lantalaji:
        return lstLantalaji;
    case Ohjain::Levitystapa:
        return lstLevitystapa;
    case Ohjain::Maara:
        return txtMaara;
    case Ohjain::Hyvaksy:
        return cmdOK;
    case Ohjain::Hylkaa:
        return Peruuta;
    case Ohjain::Muu:
        break;
    }
    return nullptr;
}

// The reverse of ohjain, found by trying its widgets in turn. A new Ohjain value has to be added
// to this list as well as to the switch, or it is reported as Muu. A null widget and controls the
// model does not tell apart, such as the content boxes, also give Muu.
Ohjain frmLanta::tunnus(const QWidget* kohde) const
{
    for (Ohjain tunniste : {Ohjain::Lantalaji, Ohjain::Levitystapa, Ohjain::Maara, Ohjain::Hyvaksy, Ohjain::Hylkaa}) {
        if (kohde && ohjain(tunniste) == kohde)
            return tunniste;
    }
    return Ohjain::Muu;
}

void frmLanta::toteuta(const LantaMalli::Jatko& jatko)
{
    // Closing goes first: a focus target in the same answer is then ignored.
    if (jatko.suljetaan) {
        QDialog::accept();
        return;
    }
    common::ui::kohdista(jatko.kohdistus ? ohjain(*jatko.kohdistus) : nullptr);
}

void frmLanta::cmdOK_Click()
{
    // A click leaves the focus where it was; pressing "Hyväksy" counts as leaving it.
    LantaMalli::Jatko jatko;
    // From the amount box the answer of PoistuMaarasta stands alone; Hyvaksy is not called here,
    // so closing depends on that answer. From the spreading method list, Hyvaksy follows if no
    // control asks for the focus back. When the button was reached with the keyboard, eventFilter
    // has already handled the leaving and the last branch applies.
    if (focusWidget() == txtMaara) {
        muuta([this, &jatko] { jatko = malli_.PoistuMaarasta(Ohjain::Hyvaksy); });
    } else if (focusWidget() == lstLevitystapa) {
        muuta([this, &jatko] { jatko = malli_.PoistuLevitystavasta(Ohjain::Hyvaksy); });
        if (!jatko.kohdistus)
            muuta([this, &jatko] { jatko = malli_.Hyvaksy(); });
    } else {
        muuta([this, &jatko] { jatko = malli_.Hyvaksy(); });
    }
    toteuta(jatko);
}

void frmLanta::Peruuta_Click()
{
    malli_.Hylkaa();
    // The base class is called by name because the window's own reject leads back here and would
    // recurse without end.
    QDialog::reject();
}

// QDialog calls this for the Esc key, so Esc does the same as "Hylkää" and the model is told as
// well.
void frmLanta::reject()
{
    Peruuta_Click();
}

void frmLanta::cmdSyyslanta_Click()
{
    // The source of the notes may be unset or give null, and the notes may still be unread; the
    // button then does nothing.
    const SyyslannatMalli* syyslannat = Syyslannat ? Syyslannat() : nullptr;
    if (syyslannat && syyslannat->OnkoSyyslantarivitLuettu())
        frmSyyslannat::NaytaPeruslohkonSyyslanta(*syyslannat, GLOBAL::state().LohkoTietue.perLohTunnus, this);
}

void frmLanta::closeEvent(QCloseEvent* tapahtuma)
{
    // While the window is visible, the title bar's close button is refused with a message and the
    // user has to choose a button. A hidden window may close, so it does not hold up the program
    // with a message.
    if (!isVisible()) {
        tapahtuma->accept();
        return;
    }
    tapahtuma->ignore();
    common::beep();
    common::show(EiSuljeta, common::Icon::Warning);
}

bool frmLanta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() != QEvent::FocusOut)
        return QDialog::eventFilter(kohde, tapahtuma);
    // Another window coming up is no leaving of the box.
    const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
    // A redraw can move the focus too, and answering that would start a second muuta inside the
    // first.
    if (syy == Qt::ActiveWindowFocusReason || syy == Qt::PopupFocusReason || naytetaan_)
        return QDialog::eventFilter(kohde, tapahtuma);
    // Qt has already recorded the new focus widget when FocusOut arrives, so this tells the model
    // where the user is going, for example to "Hylkää".
    const Ohjain minne = tunnus(QApplication::focusWidget());
    // The timer below copies this answer, as the local is gone when it fires. With the window as
    // its context, the call is dropped if the window is deleted first.
    LantaMalli::Jatko jatko;
    if (kohde == txtMaara) {
        muuta([this, minne, &jatko] { jatko = malli_.PoistuMaarasta(minne); });
    } else if (kohde == lstLevitystapa) {
        muuta([this, minne, &jatko] { jatko = malli_.PoistuLevitystavasta(minne); });
    } else {
        for (int r = 0; r < 3; ++r) {
            // Leaving a content box gives no answer, so the focus is not brought back to it.
            if (kohde == Pitoisuus[r])
                muuta([this, r] { malli_.PoistuPitoisuudesta(r); });
        }
    }
    // The focus is still on its way to the new control; it is moved once there.
    if (jatko.suljetaan)
        toteuta(jatko);
    else if (jatko.kohdistus)
        QTimer::singleShot(0, this, [this, jatko] { toteuta(jatko); });
    // The event is passed on in each case, as the box itself still has to react to losing the
    // focus.
    return QDialog::eventFilter(kohde, tapahtuma);
}
