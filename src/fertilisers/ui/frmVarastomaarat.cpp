/*
 * Shows stock and usage figures as a two-column list in one modal window that three public calls
 * share. Each call gets its rows from a LANNOITA function over the global state and hands them to
 * tayta, which wipes what an earlier call left and measures the columns; nayta then sets the
 * texts, sizes the window and blocks until it is closed. An empty listing ends in a message and no
 * window. The effect of a chosen fertiliser has to be added between those two steps, because tayta
 * clears the rows and explanation labels and nayta returns only after closing.
 */
#include "fertilisers/ui/frmVarastomaarat.h"

#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "fertilisers/Varastolaskenta.h"
#include "fertilisers/Varastomaarat.h"
#include "state/GLOBAL.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qint32 VarastotOhjeaihe = 3830;
// The two lists of used amounts, fertiliser and manure, share this topic.
constexpr qint32 KaytetytOhjeaihe = 3840;

// The widest name each list makes room for.
const char* const LannoitteenMitta = "20XAAAAAAAAAAAAAAAii, 22-22-22";
const char* const LannanMitta = "25XAAAAAAAAAAAAAAAAiiiiii";

// The fertiliser number travels in the user data of column 0, where naytaValinnanVaikutus reads it
// back. The item has no parent here; the tree takes ownership when tayta adds it.
QTreeWidgetItem* rivi(const LANNOITA::VarastolistanRivi& r)
{
    auto* item = new QTreeWidgetItem(QStringList{r.nimi, r.maara});
    item->setData(0, Qt::UserRole, r.lannoite);
    return item;
}

} // namespace

frmVarastomaarat::frmVarastomaarat(QWidget* parent)
    : QDialog(parent), lblOtsikko(new QLabel),
      lstVarastot(new QTreeWidget), lblSelite1{new QLabel, new QLabel}, lblSelite2{new QLabel, new QLabel},
      cmdSulje(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis"))
{
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    lstVarastot->setColumnCount(2);
    lstVarastot->setHeaderHidden(true);
    lstVarastot->setRootIsDecorated(false);
    lstVarastot->setSelectionMode(QAbstractItemView::SingleSelection);
    lstVarastot->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstVarastot->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Kept visible even for a short list, so the fixed width computed in tayta can count the bar
    // in for any number of rows.
    lstVarastot->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstVarastot->setMinimumHeight(lstVarastot->fontMetrics().lineSpacing() * 14);
    cmdSulje->setDefault(true);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    painikkeet->addStretch();
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblOtsikko);
    asettelu->addWidget(lstVarastot);
    // Hidden labels take no room in the layout, so without a choice there is no gap under the
    // list.
    for (QLabel* selite : {lblSelite1[0], lblSelite1[1], lblSelite2[0], lblSelite2[1]}) {
        asettelu->addWidget(selite);
        selite->hide();
    }
    asettelu->addSpacing(8);
    asettelu->addLayout(painikkeet);
    // The window follows its layout's size hint: it grows with the explanation labels and the
    // list's width, and the user cannot resize it.
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
}

frmVarastomaarat::~frmVarastomaarat() = default;

void frmVarastomaarat::NaytaLannoitevarastot(float lohkonPAla, const std::optional<Valinta>& valinta)
{
    if (!tayta(LANNOITA::Lannoitevarastot(GLOBAL::state().LannoiteTaulukko), LannoitteenMitta))
        return;
    if (valinta)
        naytaValinnanVaikutus(lohkonPAla, *valinta);
    nayta("Lannoitevarastot", "Varastojen määrä ennen lannoitevalintaa", VarastotOhjeaihe);
}

void frmVarastomaarat::NaytaKaytetytLannoitteet(const QString& sSelite)
{
    if (tayta(LANNOITA::KaytetytLannoitteet(GLOBAL::state().LannoiteTaulukko), LannoitteenMitta))
        nayta("Käytetyt lannoitteet", sSelite, KaytetytOhjeaihe);
}

void frmVarastomaarat::NaytaKaytetytLannat(const QString& sSelite)
{
    GLOBAL::State& s = GLOBAL::state();
    LANNOITA::PaivitaLantavarasto(s.LantalajiTaulukko, s.colKaytetytLannat);
    if (tayta(LANNOITA::KaytetytLannat(s.LantalajiTaulukko, s.colKaytetytLannat), LannanMitta))
        nayta("Käytetty karjanlanta", sSelite, KaytetytOhjeaihe);
}

// nimisarake is a sample text that is measured in the list's font and not shown; it sets the least
// width of the name column.
bool frmVarastomaarat::tayta(const LANNOITA::Varastolistaus& listaus, const QString& nimisarake)
{
    lstVarastot->clear();
    for (QLabel* selite : {lblSelite1[0], lblSelite1[1], lblSelite2[0], lblSelite2[1]}) {
        selite->clear();
        selite->hide();
    }
    if (listaus.rivit.isEmpty()) {
        common::show(listaus.eiRiveja, common::Icon::Information);
        return false;
    }
    for (const LANNOITA::VarastolistanRivi& r : listaus.rivit)
        lstVarastot->addTopLevelItem(rivi(r));
    // Emptiness is judged from the item rows alone, so a total without items is not listed. The
    // total goes in last to stay at the bottom.
    if (listaus.yhteensa)
        lstVarastot->addTopLevelItem(rivi(*listaus.yhteensa));

    const QFontMetrics mitat = lstVarastot->fontMetrics();
    // A long name or a large amount widens its column rather than being cut
    // off: the list has no horizontal scroll bar.
    lstVarastot->resizeColumnToContents(0);
    lstVarastot->resizeColumnToContents(1);
    // The columns were first fitted to their contents, so columnWidth now gives the content width
    // and the larger value wins: a 220-pixel sample against 180 pixels of content gives 220.
    const int nimelle = std::max(mitat.horizontalAdvance(nimisarake), lstVarastot->columnWidth(0));
    // The sample amount gets 30 per cent of slack, rounded down: 55 pixels become 71.
    const int maaralle = std::max(int(1.3 * mitat.horizontalAdvance("00000 kg")), lstVarastot->columnWidth(1));
    lstVarastot->setColumnWidth(0, nimelle);
    lstVarastot->setColumnWidth(1, maaralle);
    lstVarastot->setFixedWidth(nimelle + maaralle + 2 * lstVarastot->frameWidth() +
                               lstVarastot->verticalScrollBar()->sizeHint().width());
    return true;
}

void frmVarastomaarat::naytaValinnanVaikutus(float lohkonPAla, const Valinta& valinta)
{
    const QList<LANNOITA::ValinnanVaikutusRivi> vaikutus =
        LANNOITA::ValinnanVaikutus(valinta.paa, valinta.kevat, lohkonPAla, GLOBAL::state().LannoiteTaulukko);
    const std::array<std::array<QLabel*, 2>, 2> selitteet{lblSelite1, lblSelite2};
    QSet<qint16> valitut;
    // There are label pairs for two effects; a third one would be neither shown nor selected.
    for (qsizetype i = 0; i < vaikutus.size() && i < qsizetype(selitteet.size()); ++i) {
        const std::array<QLabel*, 2>& rivit = selitteet[size_t(i)];
        rivit[0]->setText(vaikutus[i].selite0);
        rivit[1]->setText(vaikutus[i].selite1);
        rivit[0]->show();
        rivit[1]->show();
        valitut << vaikutus[i].lannoite;
    }
    // One row can be selected: of two chosen fertilisers the lower row stays.
    for (int i = 0; i < lstVarastot->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lstVarastot->topLevelItem(i);
        const qint16 lannoite = qint16(item->data(0, Qt::UserRole).toInt());
        // Rows numbered zero or below are left unselected, whatever the set holds.
        if (lannoite > 0 && valitut.contains(lannoite))
            lstVarastot->setCurrentItem(item);
    }
}

void frmVarastomaarat::nayta(const QString& otsikko, const QString& selite, qint32 ohjeaihe)
{
    setWindowTitle(otsikko);
    lblOtsikko->setText(selite);
    setProperty("ohjeTunnus", ohjeaihe);
    // Sizing comes after the texts and labels are in place, since they decide the size, and
    // centring after sizing, since it depends on the result.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    if (QTreeWidgetItem* valittu = lstVarastot->currentItem())
        lstVarastot->scrollToItem(valittu);
    exec();
}
