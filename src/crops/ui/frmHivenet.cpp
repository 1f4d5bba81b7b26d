/*
 * Builds the trace-element dialog, one header and one page per element under the same index, and
 * keeps what it shows in step with malli_. Handlers hand the user's input to the model, and those
 * that go through muuta() then redraw all headers and pages from it. Control values are never read
 * back at acceptance: the results come from the model. One use runs from Valmistele(), which opens
 * the model and fills the controls, through exec() to a copy of the model's results in tulos_. The
 * window outlives a use, so the opening redraw must overwrite whatever the last one left.
 */
#include "crops/ui/frmHivenet.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "soil/ui/Viljavuuskuvat.h"
#include "soil/ui/frmNayte.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The pointer is a guarded one: it turns null by itself when the window is deleted, whether by
// Pura() or by its parent, so lomake() never hands out a dead window.
QPointer<frmHivenet>& ladattuHivenet()
{
    static QPointer<frmHivenet> lomake;
    return lomake;
}

// A sunken box for a calculated figure. The width is reserved for nine characters, as in
// 123456.78, so the page does not shift when a short figure gives way to a long one.
QLabel* luku()
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("000000.00"));
    return label;
}

// The count sets the width only, not how much can be typed: 4 gives room for six zeros and 8
// pixels more. The length is held by the filters luoSivu() installs.
QLineEdit* numerokentta(int merkkeja)
{
    auto* kentta = new QLineEdit;
    kentta->setAlignment(Qt::AlignRight);
    kentta->setMaximumWidth(kentta->fontMetrics().horizontalAdvance(QString(merkkeja + 2, u'0')) + 8);
    return kentta;
}

using common::ui::asetaTeksti;

} // namespace

// A null pointer means either never made or already deleted, and both lead to a new window. The
// main window becomes the parent and so owns it.
frmHivenet& frmHivenet::lomake()
{
    if (!ladattuHivenet())
        ladattuHivenet() = new frmHivenet(common::ui::ohjelmanPaaikkuna());
    return *ladattuHivenet();
}

// Does nothing when no window exists, as deleting null is allowed. References got earlier from
// lomake() are dead after this and must be fetched again.
void frmHivenet::Pura()
{
    delete ladattuHivenet().data();
}

// The order matters: the catalogue is read into the model before luoOhjaimet(), because luoSivu()
// copies the fertiliser names into the lists just once. Sizing and centring come last, when the
// controls exist.
frmHivenet::frmHivenet(QWidget* parent)
    : QDialog(parent), fraSivut(new QStackedWidget),
      chkVihannesSijoittaen(new QCheckBox("Vihanneskasveilla sij.lannoitus")), cmdSelaa(new QPushButton("Näytteet")),
      cmdHae(new QPushButton("Hae kaikki")), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Hivenlannoitus");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // A failed read has been told; the lists then hold what was read.
    malli_.LueLannoitteet(GLOBAL::state().Asetukset.YhteinenTietokanta);
    luoOhjaimet();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

QFrame* frmHivenet::luoKieleke(int i)
{
    picKieleke[i] = new QFrame;
    picKieleke[i]->setFrameShape(QFrame::Panel);
    picKieleke[i]->setFrameShadow(QFrame::Raised);
    // Without this the frame would not paint its own background, and the colour nayta() sets to
    // mark the front page would not show.
    picKieleke[i]->setAutoFillBackground(true);
    lblKieleke[i] = new QLabel(HivenetMalli::otsikko(i));
    imgKuvake[i] = new QLabel;
    lblValittu[i] = new QLabel;
    // Room for a status of this length is kept from the start, so the headers stay put while
    // shorter texts change.
    lblValittu[i]->setMinimumWidth(lblValittu[i]->fontMetrics().horizontalAdvance("Leimaa ei ole"));
    auto* rivi = new QHBoxLayout(picKieleke[i]);
    rivi->setContentsMargins(6, 3, 6, 3);
    rivi->addWidget(lblKieleke[i]);
    rivi->addWidget(imgKuvake[i]);
    rivi->addWidget(lblValittu[i]);
    // The labels cover much of the frame, so they are watched as well, and a press on the text or
    // icon brings the page forward like a press on the frame.
    for (QWidget* osa : std::initializer_list<QWidget*>{picKieleke[i], lblKieleke[i], imgKuvake[i], lblValittu[i]})
        osa->installEventFilter(this);
    return picKieleke[i];
}

// Builds one page and ties its controls to the model. The handlers capture i by value, so each
// keeps its own page after the loop in luoOhjaimet() has moved on.
QWidget* frmHivenet::luoSivu(int i)
{
    auto* sivu = new QWidget;
    auto* ruudukko = new QGridLayout(sivu);
    // The next free grid row. Pages have different optional rows, and counting as they are added
    // leaves no gaps.
    int r = 0;
    ruudukko->addWidget(new QLabel(HivenetMalli::kehote(i)), r++, 0, 1, 4);
    cmbKasviryhma[i] = new QComboBox;
    cmbKasviryhma[i]->addItems(HivenetMalli::kasviryhmat(i));
    ruudukko->addWidget(cmbKasviryhma[i], r++, 0, 1, 4);
    // The array of these boxes is one shorter than the number of pages, so the index for Mg must
    // never reach it. The connection below and naytaSivu() keep the same limit.
    if (i < HivenetMalli::Mg) {
        chkMarjoillaPerustaminen[i] = new QCheckBox("Marjoilla perustamisvaihe");
        ruudukko->addWidget(chkMarjoillaPerustaminen[i], r++, 0, 1, 4);
    }
    // There is a single box of this kind, made in the constructor, and it gets its place and its
    // parent on the boron page.
    if (i == HivenetMalli::B)
        ruudukko->addWidget(chkVihannesSijoittaen, r++, 0, 1, 4);

    lblTarve[i] = luku();
    lblVahennys[i] = luku();
    lblJaannos[i] = luku();
    const std::array<std::pair<QString, QLabel*>, 3> luvut{{{"Tarve kg/ha", lblTarve[i]},
                                                            {"Saadaan Y-lannoitteista", lblVahennys[i]},
                                                            {"Jää annettavaksi kg/ha", lblJaannos[i]}}};
    for (const auto& [otsikko, label] : luvut) {
        ruudukko->addWidget(new QLabel(otsikko), r, 0);
        ruudukko->addWidget(label, r++, 1);
    }

    cmbLannoite[i] = new QComboBox;
    // A name outside the catalogue may be typed. It is not added to the list on Enter, which would
    // break the match between list and catalogue positions, and without a completer it is not
    // replaced by a similar name while typing.
    cmbLannoite[i]->setEditable(true);
    cmbLannoite[i]->setInsertPolicy(QComboBox::NoInsert);
    cmbLannoite[i]->setCompleter(nullptr);
    // The list keeps the model's order, since the bare position is what ValitseLannoite() receives
    // and what lannoiteIndeksi sets.
    cmbLannoite[i]->addItems(malli_.lannoitteet(i));
    cmbLannoite[i]->setMinimumContentsLength(24);
    ruudukko->addWidget(new QLabel(HivenetMalli::lannoitteenOtsikko(i)), r, 0);
    ruudukko->addWidget(cmbLannoite[i], r++, 1, 1, 3);
    txtLannoiteKgHa[i] = numerokentta(4);
    // Its rule keeps typing to four digits; a rate the catalogue proposes is
    // shown whole, as acceptance judges it.
    ruudukko->addWidget(new QLabel(HivenetMalli::maaranOtsikko(i)), r, 0);
    ruudukko->addWidget(txtLannoiteKgHa[i], r++, 1);

    ruudukko->addWidget(new QLabel("Lannoitteen pääravinteet"), r, 0);
    auto* npk = new QHBoxLayout;
    txtHivenenN[i] = numerokentta(4);
    txtHivenenP[i] = numerokentta(4);
    txtHivenenK[i] = numerokentta(4);
    // The order is binding: the position here is the n given to MuutaNPK(), and naytaSivu() reads
    // the same order, 0 for N, 1 for P and 2 for K.
    const std::array<std::pair<const char*, QLineEdit*>, 3> ravinteet{
        {{"N", txtHivenenN[i]}, {"P", txtHivenenP[i]}, {"K", txtHivenenK[i]}}};
    for (const auto& [nimi, kentta] : ravinteet) {
        npk->addWidget(new QLabel(nimi));
        npk->addWidget(kentta);
    }
    npk->addStretch();
    ruudukko->addLayout(npk, r++, 1, 1, 3);

    lblOhje[i] = new QLabel;
    ruudukko->addWidget(lblOhje[i], r++, 0, 1, 4);
    cmdVaihdaNayte[i] = new QPushButton("Vaihda näyte");
    cmdVaihdaNayte[i]->setAutoDefault(false);
    lblNayteNro[i] = new QLabel;
    auto* nayte = new QHBoxLayout;
    nayte->addWidget(cmdVaihdaNayte[i]);
    nayte->addWidget(lblNayteNro[i]);
    nayte->addStretch();
    ruudukko->addLayout(nayte, r++, 0, 1, 4);
    // After the last row r points to an empty one, which takes the spare height when another page
    // is taller.
    ruudukko->setRowStretch(r, 1);
    ruudukko->setColumnStretch(3, 1);

    // This signal comes from the user's choice alone, not from setCurrentIndex(), so the redraw
    // that follows does not call the model again. The clicked and textEdited signals used below
    // have the same property.
    connect(cmbKasviryhma[i], &QComboBox::activated, this,
            [this, i](int ryhma) { muuta([this, i, ryhma] { malli_.ValitseKasviryhma(i, ryhma); }); });
    if (i < HivenetMalli::Mg) {
        connect(chkMarjoillaPerustaminen[i], &QCheckBox::clicked, this, [this, i](bool valittu) {
            muuta([this, i, valittu] { malli_.AsetaMarjoillaPerustaminen(i, valittu); });
        });
    }
    connect(cmbLannoite[i], &QComboBox::activated, this,
            [this, i](int indeksi) { muuta([this, i, indeksi] { malli_.ValitseLannoite(i, indeksi); }); });
    // Typing only records the name, with no redraw. The pages are redrawn when the box is left,
    // through eventFilter(), or when a list entry is picked.
    connect(cmbLannoite[i]->lineEdit(), &QLineEdit::textEdited, this,
            [this, i](const QString& teksti) { malli_.KirjoitaLannoite(i, teksti); });
    cmbLannoite[i]->installEventFilter(this);
    cmbLannoite[i]->lineEdit()->installEventFilter(this);

    // The name keeps to its column however it arrives; the amounts and the
    // main nutrients to what the plan stores.
    common::ui::asennaSuodatin(cmbLannoite[i]->lineEdit(), HivenetMalli::NimenSaanto(), &HivenetMalli::NimenNappain);
    common::ui::asennaSuodatin(txtLannoiteKgHa[i], HivenetMalli::MaaranSaanto(), &HivenetMalli::MaaranNappain);
    common::ui::ValitseKentanTeksti(txtLannoiteKgHa[i]);
    txtLannoiteKgHa[i]->installEventFilter(this);
    // Unlike the name, the amount redraws the pages at each edit, so the figures and the headers
    // follow the typing.
    connect(txtLannoiteKgHa[i], &QLineEdit::textEdited, this,
            [this, i](const QString& teksti) { muuta([this, i, teksti] { malli_.MuutaMaaraa(i, teksti); }); });
    for (int n = 0; n < 3; ++n) {
        QLineEdit* kentta = ravinteet[n].second;
        common::ui::asennaSuodatin(kentta, HivenetMalli::PaaravinteenSaanto(), &HivenetMalli::PaaravinteenNappain);
        connect(kentta, &QLineEdit::textEdited, this,
                [this, i, n](const QString& teksti) { malli_.MuutaNPK(i, n, teksti); });
    }
    // The samples are fetched from the global state at the click, not when the page is built,
    // since the window lives on from one use to the next.
    connect(cmdVaihdaNayte[i], &QPushButton::clicked, this,
            [this, i] { muuta([this, i] { malli_.VaihdaNayte(i, GLOBAL::state().colLohkonNaytteet); }); });
    return sivu;
}

void frmHivenet::luoOhjaimet()
{
    auto* kielekkeet = new QHBoxLayout;
    kielekkeet->setSpacing(2);
    // Header and page are added in the same round, so the position in fraSivut equals the
    // element's index. nayta() relies on this when it passes etusivu() to the stack.
    for (int i = 0; i < Sivuja; ++i) {
        kielekkeet->addWidget(luoKieleke(i));
        fraSivut->addWidget(luoSivu(i));
    }
    kielekkeet->addStretch();
    connect(chkVihannesSijoittaen, &QCheckBox::clicked, this,
            [this](bool valittu) { muuta([this, valittu] { malli_.AsetaVihannesSijoittaen(valittu); }); });

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* painike : {cmdOK, cmdPeruuta, cmdHae, cmdSelaa, cmdOhje}) {
        // Buttons in a dialog otherwise answer to Enter. With this off here and on the sample
        // buttons, Enter in a field does not press any of them.
        painike->setAutoDefault(false);
        painikkeet->addWidget(painike);
    }
    painikkeet->addStretch();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kielekkeet);
    asettelu->addWidget(fraSivut);
    asettelu->addLayout(painikkeet);
    // The user cannot resize the window; it follows the layout's size hint, also when nayta()
    // shows or hides a button.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmHivenet::reject);
    connect(cmdHae, &QPushButton::clicked, this, [this] { muuta([this] { malli_.HaeKaikki(); }); });
    connect(cmdSelaa, &QPushButton::clicked, this, [this] { cmdSelaa_Click(); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

// The results are copied whether or not the user accepted, so a caller must look at the return
// value before using tulos().
qint16 frmHivenet::NaytaHivValinta(qint16 kasviryhma, const LANNOITA::Hivensummat& saanti,
                                   const std::array<QString, Sivuja>& luokat, bool automaattinen)
{
    Valmistele(kasviryhma, saanti, luokat, automaattinen);
    exec();
    tulos_ = malli_.tulokset();
    return malli_.hyvaksytty() ? -1 : 0;
}

// The old choice is cleared first, so tulos() does not show the previous use's fertilisers while
// this one is open.
void frmHivenet::Valmistele(qint16 kasviryhma, const LANNOITA::Hivensummat& saanti,
                            const std::array<QString, Sivuja>& luokat, bool automaattinen)
{
    tulos_ = {};
    malli_.Avaa(kasviryhma, saanti, luokat, automaattinen);
    nayta();
}

// Change first, redraw after: the one path for input whose effect may show elsewhere than in the
// control that was touched.
void frmHivenet::muuta(const std::function<void()>& muutos)
{
    muutos();
    nayta();
}

// All pages are redrawn, not just the front one, because every header with its icon and status
// stays in view.
void frmHivenet::nayta()
{
    cmdHae->setVisible(malli_.cmdHaeNakyvissa());
    chkVihannesSijoittaen->setChecked(malli_.chkVihannesSijoittaen());
    for (int i = 0; i < Sivuja; ++i)
        naytaSivu(i);
    // The page in front has a white header, the others the colour of a button.
    fraSivut->setCurrentIndex(malli_.etusivu());
    for (int i = 0; i < Sivuja; ++i) {
        QPalette paletti = picKieleke[i]->palette();
        paletti.setColor(QPalette::Window,
                         i == malli_.etusivu() ? QColor(Qt::white) : palette().color(QPalette::Button));
        picKieleke[i]->setPalette(paletti);
    }
}

// Copies the model's values for one page to its controls. It must not change the model, as it also
// runs in the middle of typing.
void frmHivenet::naytaSivu(int i)
{
    const HivenetMalli::Sivu& s = malli_.sivu(i);
    cmbKasviryhma[i]->setCurrentIndex(s.kasviryhma);
    lblTarve[i]->setText(s.lblTarve);
    lblVahennys[i]->setText(s.lblVahennys);
    lblJaannos[i]->setText(s.lblJaannos);
    QComboBox* lannoite = cmbLannoite[i];
    // A negative index leaves the list where it is, and only the text is set. The index goes
    // before the text because choosing an entry puts that entry's name in the field and would wipe
    // out a text set earlier.
    if (s.lannoiteIndeksi >= 0 && lannoite->currentIndex() != s.lannoiteIndeksi)
        lannoite->setCurrentIndex(s.lannoiteIndeksi);
    // An equal text is left alone, since setting it again would move the cursor. This also
    // restores the right name when the index already matches but the field has been edited.
    if (lannoite->currentText() != s.lannoite)
        lannoite->setEditText(s.lannoite);
    asetaTeksti(txtLannoiteKgHa[i], s.txtLannoiteKgHa);
    asetaTeksti(txtHivenenN[i], s.txtHivenenNPK[0]);
    asetaTeksti(txtHivenenP[i], s.txtHivenenNPK[1]);
    asetaTeksti(txtHivenenK[i], s.txtHivenenNPK[2]);
    lblOhje[i]->setText(s.lblOhje);
    lblNayteNro[i]->setText(s.lblNayteNro);
    lblNayteNro[i]->setVisible(s.lblNayteNroNakyvissa);
    if (i < HivenetMalli::Mg)
        chkMarjoillaPerustaminen[i]->setChecked(s.chkMarjoillaPerustaminen);
    lblValittu[i]->setText(s.lblValittu);
    PERUS::AsetaViljavuusluokanKuva(*imgKuvake[i], s.kuvake, Qt::white);
}

// Catches presses on the headers and the leaving of the name and amount boxes. Events are only
// observed: the base class's answer is returned, so the controls still get them. A watched control
// belongs to one page, hence the breaks.
bool frmHivenet::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    for (int i = 0; i < Sivuja; ++i) {
        if (tapahtuma->type() == QEvent::MouseButtonPress &&
            (kohde == picKieleke[i] || kohde == lblKieleke[i] || kohde == imgKuvake[i] || kohde == lblValittu[i])) {
            muuta([this, i] { malli_.TuoEteen(i); });
            break;
        }
        if (tapahtuma->type() == QEvent::FocusOut && (kohde == cmbLannoite[i] || kohde == txtLannoiteKgHa[i])) {
            // Another window coming up, or the list opening, is no leaving of the box.
            const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
            // The cast holds because the event type was tested above.
            if (syy != Qt::ActiveWindowFocusReason && syy != Qt::PopupFocusReason) {
                if (kohde == cmbLannoite[i])
                    muuta([this, i] { malli_.PoistuLannoitteesta(i); });
                else
                    muuta([this, i] { malli_.PoistuMaarasta(i); });
            }
            break;
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

// The dialog closes only when the model's check passes. Otherwise it stays open, redrawn with the
// state the check left.
void frmHivenet::cmdOK_Click()
{
    if (malli_.TarkistaLiikalannoitus())
        QDialog::accept();
    else
        nayta();
}

// The browser gets the same collection that "Vaihda näyte" hands to the model. The parcel's name
// is trimmed, so padding blanks do not go along.
void frmHivenet::cmdSelaa_Click()
{
    GLOBAL::State& tila = GLOBAL::state();
    frmNayte selain(this);
    selain.SelaaNaytteita(tila.colLohkonNaytteet, tila.LohkoTietue.Lohko.trimmed());
}

// The model is told before the base class ends exec(), since NaytaHivValinta() asks it for the
// outcome right afterwards.
void frmHivenet::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}
