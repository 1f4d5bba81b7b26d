/*
 * Lets the user set the start stock of each fertiliser in the open plan and see what is used and
 * left. AsetaVarastot builds a new model from the global state, fills the list from it and runs
 * the window modally; the handlers hand the selected fertiliser and the typed text to that model
 * and show the texts it gives back. Rows carry their fertiliser index as item data, so the list
 * can be rebuilt and the same fertiliser found again. The model does not exist before
 * AsetaVarastot, so the handlers test for it first. The plan is saved after the window has closed,
 * and only if the model was accepted.
 */
#include "fertilisers/ui/frmLannoitevarastot.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The data role in column 0 that ties a row to its fertiliser: taytaLista writes it, and
// valittuLannoite and lstLannoitteet_Click read it.
constexpr int Lannoiterooli = Qt::UserRole;

} // namespace

frmLannoitevarastot::frmLannoitevarastot(QWidget* parent)
    : QDialog(parent), lstLannoitteet(new QTreeWidget), txtAloitusvarasto(new QLineEdit), lblKaytetty(new QLabel),
      lblJaljella(new QLabel), cmdAseta(new QPushButton("Aseta")),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Lannoitevarastot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoAsettelu();

    common::ui::asennaSuodatin(txtAloitusvarasto, LannoitevarastotMalli::AloitusvarastonSaanto(),
                               &LannoitevarastotMalli::AloitusvarastonNappain);
    common::ui::ValitseKentanTeksti(txtAloitusvarasto);
    // Installed after the key filter so that it sees the keys the filter refuses too.
    txtAloitusvarasto->installEventFilter(this);

    // currentItemChanged follows the arrow keys as well as the mouse. It can also report a null
    // item when no row is current, which the handler ignores.
    connect(lstLannoitteet, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* rivi) { lstLannoitteet_Click(rivi); });
    // A pasted value is typed in as well.
    connect(txtAloitusvarasto, &QLineEdit::textEdited, this, [this] { txtAloitusvarasto_KeyPress(); });
    connect(cmdAseta, &QPushButton::clicked, this, [this] { cmdAseta_Click(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Peruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void frmLannoitevarastot::luoAsettelu()
{
    lstLannoitteet->setColumnCount(4);
    lstLannoitteet->setHeaderLabels({"Lannoite", "alussa", "käytetty", "jäljellä"});
    lstLannoitteet->setRootIsDecorated(false);
    lstLannoitteet->setUniformRowHeights(true);
    lstLannoitteet->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLannoitteet->header()->setStretchLastSection(false);
    lstLannoitteet->header()->setSectionsMovable(false);
    const QFontMetrics mitat = lstLannoitteet->fontMetrics();
    const int nimi = mitat.horizontalAdvance("20XAAAAAAAAAAAAAAAii");
    // The factor leaves room around the figure: if the sample text is 50 pixels wide, each number
    // column gets 65.
    const int luku = int(1.3 * mitat.horizontalAdvance("00000 kg"));
    lstLannoitteet->setColumnWidth(0, nimi);
    for (int sarake = 1; sarake < 4; ++sarake) {
        lstLannoitteet->setColumnWidth(sarake, luku);
        lstLannoitteet->headerItem()->setTextAlignment(sarake, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The minimum fits all four columns, both frame edges and 24 pixels to spare, at 14 text lines
    // plus the header. With a name column of 150, number columns of 65 and a frame of 1, the width
    // is 150 + 195 + 2 + 24 = 371.
    lstLannoitteet->setMinimumSize(nimi + 3 * luku + 2 * lstLannoitteet->frameWidth() + 24,
                                   14 * mitat.height() + lstLannoitteet->header()->sizeHint().height());

    txtAloitusvarasto->setMaxLength(LannoitevarastotMalli::AloitusvarastonPituus);
    txtAloitusvarasto->setMaximumWidth(txtAloitusvarasto->fontMetrics().horizontalAdvance("0000000") + 12);
    txtAloitusvarasto->setAlignment(Qt::AlignRight);
    for (QLabel* luku : {lblKaytetty, lblJaljella}) {
        luku->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        luku->setMinimumWidth(luku->fontMetrics().horizontalAdvance("0000000"));
    }
    auto* kentat = new QGridLayout;
    kentat->addWidget(new QLabel("Aloitusvarasto, kg"), 0, 0);
    kentat->addWidget(txtAloitusvarasto, 0, 1);
    kentat->addWidget(cmdAseta, 0, 2);
    kentat->addWidget(new QLabel("Käytetty, kg"), 1, 0);
    kentat->addWidget(lblKaytetty, 1, 1);
    kentat->addWidget(new QLabel("Jäljellä, kg"), 2, 0);
    kentat->addWidget(lblJaljella, 2, 1);
    kentat->setColumnStretch(3, 1);

    // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
    // then take Enter. With that off, Enter goes to OK.
    for (QPushButton* painike : {cmdAseta, OK, Peruuta, cmdOhje})
        painike->setAutoDefault(false);
    OK->setDefault(true);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(OK);
    painikkeet->addWidget(Peruuta);
    painikkeet->addWidget(cmdOhje);
    painikkeet->addStretch();

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lstLannoitteet);
    asettelu->addLayout(kentat);
    asettelu->addSpacing(8);
    asettelu->addLayout(painikkeet);

    // setTabOrder needs widgets of the same window, so this comes after the layouts have made them
    // children of the dialog.
    const QList<QWidget*> jarjestys{lstLannoitteet, txtAloitusvarasto, cmdAseta, OK, Peruuta, cmdOhje};
    for (qsizetype i = 1; i < jarjestys.size(); ++i)
        setTabOrder(jarjestys[i - 1], jarjestys[i]);
}

// Each call replaces the model, so nothing typed in an earlier showing carries over. The first row
// is selected at the start so that the boxes show its figures; with an empty list there is no
// selection.
bool frmLannoitevarastot::AsetaVarastot(const QString& sSuunnitelmatiedosto)
{
    GLOBAL::State& tila = GLOBAL::state();
    malli_.emplace(tila);
    taytaLista();
    if (lstLannoitteet->topLevelItemCount() > 0)
        valitseRivi(malli_->rivit().first().lannoite);
    common::ui::KeskitaLomake(*this);
    exec();
    // The model's own flag decides, not the result of exec. OK_Click has the model accept before
    // it closes the window, so the flag is settled by now.
    if (!malli_->hyvaksytty())
        return false;
    const platform::ui::BusyCursor odota;
    malli_->tallenna(tila, sSuunnitelmatiedosto);
    return true;
}

// Rebuilds every row from the model. The current row is lost with the old items, so a caller that
// needs one must select it again with valitseRivi.
void frmLannoitevarastot::taytaLista()
{
    const QSignalBlocker hiljaa(lstLannoitteet);
    lstLannoitteet->clear();
    for (const LannoitevarastotMalli::Rivi& rivi : malli_->rivit()) {
        auto* item = new QTreeWidgetItem(lstLannoitteet, rivi.sarakkeet);
        item->setData(0, Lannoiterooli, rivi.lannoite);
        for (int sarake = 1; sarake < 4; ++sarake)
            item->setTextAlignment(sarake, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A long name widens its column rather than being cut off.
    const int ennen = lstLannoitteet->columnWidth(0);
    lstLannoitteet->resizeColumnToContents(0);
    // The column only grows here. From 150, contents of 120 leave it at 150 and contents of 190
    // make it 190, with the list's minimum width raised by 40. If it is still 190 at the next fill
    // with the same names, nothing is added again.
    const int nimi = std::max(ennen, lstLannoitteet->columnWidth(0));
    lstLannoitteet->setColumnWidth(0, nimi);
    lstLannoitteet->setMinimumWidth(lstLannoitteet->minimumWidth() + nimi - ennen);
}

// Selects a fertiliser by its index and shows its figures; one that the model has no row for
// changes nothing. The signal is held back during the selection and the handler called directly,
// so it runs exactly once, even when the row was already current and no signal would have come.
void frmLannoitevarastot::valitseRivi(qint16 lannoite)
{
    const qsizetype paikka = malli_->rivinPaikka(lannoite);
    if (paikka < 0)
        return;
    QTreeWidgetItem* rivi = lstLannoitteet->topLevelItem(int(paikka));
    {
        const QSignalBlocker hiljaa(lstLannoitteet);
        lstLannoitteet->setCurrentItem(rivi);
    }
    lstLannoitteet->scrollToItem(rivi);
    lstLannoitteet_Click(rivi);
}

void frmLannoitevarastot::naytaLuvut()
{
    const LannoitevarastotMalli::Luvut& luvut = malli_->luvut();
    // A start from an older plan may be longer than what can be typed; it is
    // shown whole, never cut into another figure.
    txtAloitusvarasto->setMaxLength(
        std::max(int(LannoitevarastotMalli::AloitusvarastonPituus), int(luvut.aloitusvarasto.size())));
    // The length limit has to be raised before this, because setText cuts the text to it. A
    // shorter figure brings the limit back down at the next call. setText does not emit
    // textEdited, so showing a figure is not taken for typing.
    txtAloitusvarasto->setText(luvut.aloitusvarasto);
    lblKaytetty->setText(luvut.kaytetty);
    lblJaljella->setText(luvut.jaljella);
}

// Gives -1 when no row is current; the callers pass that on to the model as it is.
qint16 frmLannoitevarastot::valittuLannoite() const
{
    const QTreeWidgetItem* rivi = lstLannoitteet->currentItem();
    return rivi ? qint16(rivi->data(0, Lannoiterooli).toInt()) : qint16(-1);
}

bool frmLannoitevarastot::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == txtAloitusvarasto && tapahtuma->type() == QEvent::KeyPress) {
        const auto* painallus = static_cast<const QKeyEvent*>(tapahtuma);
        // The press is seen before the box changes. An accepted character therefore runs the
        // handler here and again through textEdited, which does no harm to the order, as the
        // handler does not read the text. Delete has no printable text and arrives through
        // textEdited alone.
        if (painallus->key() == Qt::Key_Backspace || (painallus->text().size() == 1 && painallus->text()[0].isPrint()))
            txtAloitusvarasto_KeyPress();
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmLannoitevarastot::lstLannoitteet_Click(QTreeWidgetItem* rivi)
{
    if (!malli_ || !rivi)
        return;
    malli_->valitse(qint16(rivi->data(0, Lannoiterooli).toInt()));
    naytaLuvut();
}

// Refreshes only the remaining amount. The box itself is not rewritten, so the cursor and the text
// being typed stay as they are.
void frmLannoitevarastot::txtAloitusvarasto_KeyPress()
{
    if (!malli_)
        return;
    malli_->kirjoitettu();
    lblJaljella->setText(malli_->luvut().jaljella);
}

void frmLannoitevarastot::cmdAseta_Click()
{
    if (!malli_)
        return;
    // The index is taken before the list is rebuilt, since the rebuild removes the current item it
    // is read from. If the model answers false, the list and the typed text stay untouched.
    const qint16 lannoite = valittuLannoite();
    if (malli_->aseta(lannoite, txtAloitusvarasto->text())) {
        taytaLista();
        valitseRivi(lannoite);
    }
}

// The selected row and the text in the box go along, so the model also gets a figure typed without
// pressing "Aseta". The model must be told before accept, because AsetaVarastot asks it once exec
// returns.
void frmLannoitevarastot::OK_Click()
{
    if (!malli_)
        return;
    malli_->hyvaksy(valittuLannoite(), txtAloitusvarasto->text());
    accept();
}
