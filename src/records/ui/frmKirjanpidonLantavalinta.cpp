/*
 * Builds the manure window of the parcel's ledger: a scrolling grid of entry rows with a totals
 * line, beside a list of the farm's manure types. The constructor has the totals made, calls
 * teeRivit for the grid, fills the list, fixes the sizes and finally calls nayta. User input goes
 * into malli_, partly through muuta and partly straight into a row, and nayta copies the model
 * back into the controls. Rows are numbered from 1 for the model but stored from 0 in rivit, so
 * row i of the model is rivit[i - 1].
 */
#include "records/ui/frmKirjanpidonLantavalinta.h"

#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "plandb/Frame.h"
#include "records/ui/Kirjanpitokentat.h"
#include "records/ui/Rivilomakkeenosat.h"
#include "state/GLOBAL.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using records::KirjanpidonLantavalintaMalli;
using records::Lantakirjaus;
using records::ui::asetaTeksti;
using records::ui::rivikentta;
using records::ui::rivipainike;

// The drop-down of a row's spreading-time list is wider than the list's button.
constexpr int AjankohtalistanLeveys = 120;

QComboBox* lista(const QStringList& tekstit, int leveys, QWidget* vanhempi)
{
    auto* l = new QComboBox(vanhempi);
    l->addItems(tekstit);
    l->setFixedWidth(leveys);
    return l;
}

} // namespace

// The order of the steps matters. The total fields must exist before teeRivit, which dereferences
// them to put them into the grid, and both the grid and the list must be filled before their size
// hints are read. nayta comes last because it writes to the controls of each row.
frmKirjanpidonLantavalinta::frmKirjanpidonLantavalinta(const LantalajiTaulukkoTyyppi& lantalajit, double pala,
                                                       QWidget* parent)
    : Kirjanpitovalintaikkuna(parent, lantalajit, pala), pbOuter(new QScrollArea(this)), lstLanta(new QListWidget(this))
{
    luoSummatJaPainikkeet(txtYhteensaM3, 40100);
    setWindowTitle("Lannan käyttö");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));

    QWidget* pbInner = teeRivit();
    pbOuter->setWidget(pbInner);
    // Lets the grid grow with the window when there is more room than it needs.
    pbOuter->setWidgetResizable(true);
    pbOuter->setFrameShape(QFrame::NoFrame);
    // No vertical bar can appear, so the fixed height set below has to show all the rows at once.
    pbOuter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pbOuter->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const records::Lannoitevaihtoehto& v : malli_.TaytaLantalista()) {
        auto* rivi = new QListWidgetItem(v.teksti, lstLanta);
        // The type's number travels with the item, and cmValitseLannoite_Click hands that number
        // to the model instead of the shown text.
        rivi->setData(Qt::UserRole, v.nro);
    }
    // The manure names show whole, on a small screen in a third of it at most;
    // the rows are as wide as the screen leaves room for beside the list, and
    // high enough for themselves and the scroll bar.
    const int naytonLeveys = records::ui::tyoalueenLeveys(parent);
    // The upper limit is itself kept at 180 or more, so the bounds cannot cross on a narrow
    // screen. With a screen of 1200 the limit is 400: a list asking for 500 gets 400, and one
    // asking for 150 gets 180. With a screen of 450 a third would be 150, so both bounds are 180.
    lstLanta->setMinimumWidth(qBound(180, records::ui::listanLeveys(*lstLanta), qMax(180, naytonLeveys / 3)));
    const QSize rivit = pbInner->sizeHint();
    const int tilaa = naytonLeveys - lstLanta->minimumWidth() - 100;
    // Continuing the example of a 1200 screen and a 400 list, 1200 - 400 - 100 leaves 700. Rows
    // asking for 900 get a minimum of 700 and scroll sideways, while rows asking for 600 get 600.
    // The minimum stays at 200 even when less is left.
    pbOuter->setMinimumWidth(qMax(200, qMin(rivit.width(), tilaa)));
    // The horizontal bar takes its height from the viewport, so that height is added; otherwise
    // the bar would cover the totals line when it appears.
    pbOuter->setFixedHeight(rivit.height() + pbOuter->horizontalScrollBar()->sizeHint().height());

    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(pbOuter, 1);
    ylaosa->addWidget(lstLanta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylaosa);
    asettelu->addLayout(painikerivi());

    nayta();
}

// Creates the grid and the signal connections of each row. Column 0 holds the row number, columns
// 1 to 16 the controls and column 17 only spare width.
QWidget* frmKirjanpidonLantavalinta::teeRivit()
{
    // Made without a parent, since the constructor passes it to pbOuter, which takes ownership.
    // The layout is already in place by then, as the scroll area requires.
    auto* pbInner = new QWidget;
    auto* ruudukko = new QGridLayout(pbInner);
    const QStringList otsikot{"Lannan nimike", "Levitys", "Yksikkö", "/ ha", "/ lohko", "Päivämäärä", "N", "P", "K"};
    // Grid columns of the headings. Columns with only a button or the time drop-down get none,
    // hence the gaps. The numbers follow the order of osat below: its item 1, the name, lands in
    // column 2, and its item 5, the amount per hectare, in column 6. Moving a control there means
    // changing these and the totals' columns too.
    const std::array<int, 9> sarakkeet{2, 3, 5, 6, 8, 10, 12, 13, 14};
    for (int s = 0; s < otsikot.size(); ++s)
        ruudukko->addWidget(new QLabel(otsikot[s], pbInner), 0, sarakkeet[std::size_t(s)]);
    for (int i = 1; i <= int(rivit.size()); ++i) {
        Rivi& r = rivit[std::size_t(i - 1)];
        r.cmValitseLannoite = rivipainike("ico16NuoliVasemmalle", "Ota listassa valittu lanta riville", pbInner);
        r.txtLannanNimi = rivikentta(pbInner, 190);
        r.txtLevitystapa = rivikentta(pbInner, 110);
        r.cmbLevitysajankohta = new QComboBox(pbInner);
        for (const records::Lannoitevaihtoehto& a : KirjanpidonLantavalintaMalli::Levitysajankohdat)
            r.cmbLevitysajankohta->addItem(a.teksti, a.nro);
        // About as wide as it is high, so little more than the arrow shows; the chosen time is
        // read from txtLevitystapa beside it.
        r.cmbLevitysajankohta->setFixedWidth(r.cmbLevitysajankohta->minimumSizeHint().height() + 6);
        r.cmbLevitysajankohta->view()->setMinimumWidth(AjankohtalistanLeveys);
        r.cmbLevitysajankohta->setToolTip("Levitysajankohta");
        r.cmbYksikko = lista(KirjanpidonLantavalintaMalli::Yksikot, 70, pbInner);
        // Must come before the filter is installed further down, because a combo box has a line
        // edit only while it is editable.
        r.cmbYksikko->setEditable(true);
        // A unit typed by the user stays in its own row and is not added to the choices when Enter
        // is pressed.
        r.cmbYksikko->setInsertPolicy(QComboBox::NoInsert);
        r.txtLantaM3Ha = rivikentta(pbInner, 50);
        r.cmdLohkolle = rivipainike("ico16Oikealle", "Lohkolle", pbInner);
        r.txtLantaM3Lohkolle = rivikentta(pbInner, 56);
        r.cmdHehtaarille = rivipainike("ico16Vasemmalle", "Hehtaarille", pbInner);
        r.txtLannoitePvm = records::ui::kirjanpitokentta(pbInner, records::Kirjanpitokentta::Pvm);
        r.cmdKalenteri = rivipainike("ico16Kalenteri", "Päivämäärä kalenterista", pbInner);
        r.txtN = rivikentta(pbInner, 44);
        r.txtP = rivikentta(pbInner, 44);
        r.txtK = rivikentta(pbInner, 44);
        r.lblPnHyvaksikaytto = new QToolButton(pbInner);
        r.lblPnHyvaksikaytto->setAutoRaise(true);
        r.lblPnHyvaksikaytto->setFocusPolicy(Qt::NoFocus);
        r.lblPnHyvaksikaytto->setToolTip("Fosforin hyväksikäyttö %");
        QFont pieni = r.lblPnHyvaksikaytto->font();
        // A font sized in pixels reports -1 here and is left as it is, since a point size must be
        // positive. A 9 point font becomes 7.2.
        if (pieni.pointSizeF() > 0) {
            pieni.setPointSizeF(pieni.pointSizeF() * 0.8);
            r.lblPnHyvaksikaytto->setFont(pieni);
        }
        r.lblPnHyvaksikaytto->setFixedWidth(30);
        r.cmdTyhjennaRivi = rivipainike("ico16Delete", "Tyhjennä rivi", pbInner);
        ruudukko->addWidget(new QLabel(QString::number(i), pbInner), i, 0);
        const std::array<QWidget*, 16> osat{r.cmValitseLannoite,
                                            r.txtLannanNimi,
                                            r.txtLevitystapa,
                                            r.cmbLevitysajankohta,
                                            r.cmbYksikko,
                                            r.txtLantaM3Ha,
                                            r.cmdLohkolle,
                                            r.txtLantaM3Lohkolle,
                                            r.cmdHehtaarille,
                                            r.txtLannoitePvm,
                                            r.cmdKalenteri,
                                            r.txtN,
                                            r.txtP,
                                            r.txtK,
                                            r.lblPnHyvaksikaytto,
                                            r.cmdTyhjennaRivi};
        for (std::size_t s = 0; s < osat.size(); ++s)
            ruudukko->addWidget(osat[s], i, int(s) + 1);

        // The two member pointers name the fields of Lantakirjaus that hold the amounts, so the
        // shared row wiring can reach them without knowing this record's own field names.
        kytkeRivi(i, {r.cmValitseLannoite, r.txtLannanNimi, r.txtLannoitePvm, r.cmdKalenteri, r.txtLantaM3Ha,
                      r.cmdLohkolle, r.txtLantaM3Lohkolle, r.cmdHehtaarille, r.txtN, r.txtP, r.txtK, r.cmdTyhjennaRivi,
                      &Lantakirjaus::maaraHa, &Lantakirjaus::lohkolle});
        connect(r.lblPnHyvaksikaytto, &QToolButton::clicked, this, [this, i] { malli_.lblPnHyvaksikaytto_Click(i); });
        // The activated signal comes only from a choice by the user, so setCurrentIndex in nayta
        // does not set it off. The model gets the position in the list, the same numbering that
        // nayta takes from ajankohta, and not the number stored with the item. A negative position
        // is passed on as no choice.
        connect(r.cmbLevitysajankohta, &QComboBox::activated, this, [this, i](int valinta) {
            muuta([&](auto& m) {
                m.cmbLevitysajankohta_Click(i, valinta >= 0 ? std::optional<int>(valinta) : std::nullopt);
            });
        });
        common::ui::asennaSuodatin(r.txtLevitystapa, common::teksti(20));
        common::ui::asennaSuodatin(r.cmbYksikko->lineEdit(), common::teksti(10));
        // Fires both for typing and for a unit picked from the list, as either changes the edit
        // text. The setEditText in nayta fires it too, but then it only writes back the text the
        // row already holds.
        connect(r.cmbYksikko, &QComboBox::editTextChanged, this,
                [this, i](const QString& t) { malli_.rivi(i).yksikko = t; });
        // Only the user's typing reaches the model; the window's own redraw does not.
        connect(r.txtLevitystapa, &QLineEdit::textEdited, this,
                [this, i](const QString& t) { malli_.rivi(i).levitysajankohta = t; });
        // The name and the time show their whole text as a hint.
        for (QLineEdit* pitka : {r.txtLannanNimi, r.txtLevitystapa})
            connect(pitka, &QLineEdit::textChanged, pitka, &QLineEdit::setToolTip);
    }
    const int yhteensa = int(rivit.size()) + 1;
    ruudukko->addWidget(new QLabel("Yhteensä", pbInner), yhteensa, 2);
    const std::array<std::pair<QLineEdit*, int>, 4> summat{
        {{txtYhteensaM3, 6}, {txtYhtN, 12}, {txtYhtP, 13}, {txtYhtK, 14}}};
    for (const auto& [summa, sarake] : summat) {
        // The totals are created outside this method; moving them under pbInner makes them scroll
        // sideways together with the columns they sum up.
        summa->setParent(pbInner);
        summa->setReadOnly(true);
        summa->setFocusPolicy(Qt::NoFocus);
        ruudukko->addWidget(summa, yhteensa, sarake);
    }
    // The empty last column takes the spare width, so the fields stay packed to the left in a wide
    // window.
    ruudukko->setColumnStretch(17, 1);
    return pbInner;
}

// The manure types and the parcel's area are read from the global state at each call, so the right
// parcel must be current there beforehand. The dialog lives only for this call.
bool frmKirjanpidonLantavalinta::ValitseLanta(records::Lantakirjaukset& rivit, QWidget* parent)
{
    return plandb::ohjelmavirheella("Määrää kirjanpidon lannat.", [&] {
        const GLOBAL::State& tila = GLOBAL::state();
        frmKirjanpidonLantavalinta lomake(tila.LantalajiTaulukko, tila.LohkoTietue.Pala, parent);
        return lomake.muokkaa(rivit);
    });
}

void frmKirjanpidonLantavalinta::cmValitseLannoite_Click(int i)
{
    int indeksi = -1;
    qint32 nro = 0;
    // With no row chosen in the list the click does nothing and the ledger row keeps its contents.
    if (!PERUS::HaeValittuRivi(*lstLanta, indeksi, nro))
        return;
    muuta([&](auto& m) { m.cmValitseLannoite(i, nro); });
}

// Redraws the rows and the totals from the model, which is the only source of what is shown. It
// must not change the model's contents, as it is a plain redraw.
void frmKirjanpidonLantavalinta::nayta()
{
    for (int i = 1; i <= int(rivit.size()); ++i) {
        const Rivi& r = rivit[std::size_t(i - 1)];
        const Lantakirjaus& m = malli_.rivi(i);
        asetaTeksti(r.txtLannanNimi, m.nimi);
        asetaTeksti(r.txtLevitystapa, m.levitysajankohta);
        asetaTeksti(r.txtLantaM3Ha, m.maaraHa);
        asetaTeksti(r.txtLantaM3Lohkolle, m.lohkolle);
        asetaTeksti(r.txtLannoitePvm, m.pvm);
        asetaTeksti(r.txtN, m.n);
        asetaTeksti(r.txtP, m.p);
        asetaTeksti(r.txtK, m.k);
        r.lblPnHyvaksikaytto->setText(m.pHyvaksikaytto);
        // A row without a listed time gets -1, which leaves the drop-down with nothing chosen.
        r.cmbLevitysajankohta->setCurrentIndex(malli_.ajankohta(i).value_or(-1));
        // Setting the text moves the cursor to the end, so an equal text is left alone; otherwise
        // a redraw would disturb somebody typing in the middle of the unit.
        if (r.cmbYksikko->currentText() != m.yksikko)
            r.cmbYksikko->setEditText(m.yksikko);
        // A row of a manure type takes its name, time, unit and figures from the
        // type; its time is still chosen from the list.
        const bool lukossa = malli_.lukittu(i);
        records::ui::naytaLukitus({r.txtLannanNimi, r.txtLevitystapa, r.txtN, r.txtP, r.txtK}, lukossa,
                                  *r.txtLantaM3Ha);
        // The unit is a combo box and so cannot go in the list of line edits above; it is locked
        // separately by the same condition.
        r.cmbYksikko->setEnabled(!lukossa);
    }
    naytaSummat(txtYhteensaM3);
}
