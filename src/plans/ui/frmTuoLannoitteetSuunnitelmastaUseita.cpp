/*
 * Collects the choices for fertilising and sowing records of several parcels on two tabs and
 * leaves the work itself to the callbacks in Suunnitteluikkuna. SiirraLannoitteet fills the parcel
 * list from the caller's list, opens the wanted tab and runs the dialog. Each page's "Tee" button
 * gathers its fields, sends them with the selected parcels to a callback and gives the result to
 * jataKesken, which points out a date or trims the selection for another go. The date boxes of
 * both pages share the array txtPvm, whose indexes tie the pages, calendar buttons and results
 * together.
 */
#include "plans/ui/frmTuoLannoitteetSuunnitelmastaUseita.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "common/ui/frmKalenteri.h"
#include "plandb/Frame.h"
#include "records/ui/Kylvosivu.h"
#include "records/ui/Lohkovalinta.h"

#include "records/ui/Kirjanpitokentat.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>

namespace records::ui {

// When set, this is called with the filled dialog in place of exec(), so the dialog can be driven
// without its modal loop. Being static, it holds for every later dialog until it is set again.
std::function<void(frmTuoLannoitteetSuunnitelmastaUseita&)> frmTuoLannoitteetSuunnitelmastaUseita::nayta;

frmTuoLannoitteetSuunnitelmastaUseita::frmTuoLannoitteetSuunnitelmastaUseita(Suunnitteluikkuna ikkuna, QWidget* parent)
    : QDialog(parent), ikkuna_(std::move(ikkuna))
{
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowTitle("Tee lannoituksen ja kylvön kirjanpitomerkinnät");
    valinta_ = new Lohkovalinta(this);
    // Read from the member, as the parameter was moved from in the initialiser list.
    valinta_->aseta({ikkuna_.valitseLohko, ikkuna_.pidaLista});
    // These pointers lead to the selector's own widgets, so a change made through them is a change
    // in valinta_.
    lblOtsikko = valinta_->lblOtsikko;
    lstLohkot = valinta_->lstLohkot;
    cmdValitse = valinta_->cmdValitse;
    cmdValitseKaikki = valinta_->cmdValitseKaikki;
    cmdPoistaValinnat = valinta_->cmdPoistaValinnat;
    cmdSulje = new QPushButton("Sulje", this);
    cmdOhje = new QPushButton("Ohje", this);

    tbTab = new QTabWidget(this);
    // While the flag is up, selection signals from the round lists are ignored.
    taytetaan_ = true;
    tbTab->addTab(luoLannoitussivu(), "Hae lannoitus, merkitse pvm    ");
    tbTab->addTab(luoKylvosivu(), "Hae kasvi, merkitse kylvö   ");
    taytetaan_ = false;

    sijoitaDialogi(*this, *valinta_, *tbTab, *cmdOhje, *cmdSulje);

    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    // Connected after the tabs are added, so building the pages does not report a page change.
    connect(tbTab, &QTabWidget::currentChanged, this, [this](int sivu) {
        if (ikkuna_.naytaSivu)
            ikkuna_.naytaSivu(sivu);
    });
    connect(cmdSiirra, &QPushButton::clicked, this, &frmTuoLannoitteetSuunnitelmastaUseita::cmdSiirra_Click);
    connect(cmdSiirraKylvo, &QPushButton::clicked, this, &frmTuoLannoitteetSuunnitelmastaUseita::cmdSiirraKylvo_Click);
    // The buttons are created by pvm while the pages are built, so this loop has to come after
    // both addTab calls. The calendar opens at today, and the box changes only when a day is
    // accepted: 5 March 2024 is written as "05.03.24".
    for (int i = 0; i < int(cmdKalenteri.size()); ++i) {
        connect(cmdKalenteri[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            QDate paiva = QDate::currentDate();
            if (frmKalenteri::NaytaKalenteri(paiva, this))
                txtPvm[std::size_t(i)]->setText(paiva.toString("dd.MM.yy"));
        });
    }
    common::ui::sovitaTarpeeseen(*this);
    // Stored last, because resizeEvent does nothing until this size is valid; the sizing above is
    // thus left alone.
    alkukoko_ = size();
}

// Builds one date box with its calendar button and stores both under the index. The fertilising
// page takes 0 and 5 and the sowing page 1 to 4; using an index twice would overwrite the first
// pair and leave its button without a handler.
QWidget* frmTuoLannoitteetSuunnitelmastaUseita::pvm(int i)
{
    // The ledger's date: a comma becomes a point, and it keeps to the column.
    txtPvm[std::size_t(i)] = records::ui::kirjanpitokentta(this, records::Kirjanpitokentta::Pvm);
    cmdKalenteri[std::size_t(i)] = new QPushButton("...", this);
    auto* rivi = new QWidget(this);
    auto* asettelu = new QHBoxLayout(rivi);
    asettelu->setContentsMargins(0, 0, 0, 0);
    asettelu->addWidget(txtPvm[std::size_t(i)]);
    asettelu->addWidget(cmdKalenteri[std::size_t(i)]);
    return rivi;
}

QWidget* frmTuoLannoitteetSuunnitelmastaUseita::luoLannoitussivu()
{
    auto* sivu = new QWidget(this);
    auto* g = new QGridLayout(sivu);
    chkHaeLannoitus = new QCheckBox("Hae lannoitus suunnitelmasta", sivu);
    g->addWidget(chkHaeLannoitus, 0, 0, 1, 2);
    const struct {
        int pvm;
        const char* otsikko;
        const char* rivi;
        int lkm;
    } listat[] = {{0, "Lannoituskerta, jolle päivämäärä asetetaan", "Lannoituskerta ", 9},
                  {5, "Lannanlevityskerta, jolle päivämäärä asetetaan", "Levityskerta ", 6}};
    // Each list takes two grid columns: the fertiliser list 0 and 1, the manure list 2 and 3.
    for (int l = 0; l < 2; ++l) {
        const auto& t = listat[l];
        // A reference to the array's element, so the assignment below sets the member itself.
        auto*& lista = lstMilleLannoituskerralle[std::size_t(l)];
        lista = new QListWidget(sivu);
        // This mode lets a click on the chosen round clear it again, so that no round is chosen;
        // the limit of one is kept by the handler connected below.
        lista->setSelectionMode(QAbstractItemView::MultiSelection);
        for (int n = 1; n <= t.lkm; ++n)
            lista->addItem(t.rivi + QString::number(n) + ".");
        // One round at most: a row selected by a click or with the space bar leaves the others.
        connect(lista, &QListWidget::itemSelectionChanged, this,
                [this, l, lista] { lstMilleLannoituskerralle_Click(l, lista->currentRow()); });
        g->addWidget(new QLabel(l == 0 ? "Pvm" : "Lannan pvm", sivu), 1, l * 2);
        g->addWidget(pvm(t.pvm), 1, l * 2 + 1);
        g->addWidget(new QLabel(t.otsikko, sivu), 2, l * 2, 1, 2);
        g->addWidget(lista, 3, l * 2, 1, 2);
    }
    cmdSiirra = new QPushButton("Tee", sivu);
    g->addWidget(cmdSiirra, 4, 3);
    return sivu;
}

QWidget* frmTuoLannoitteetSuunnitelmastaUseita::luoKylvosivu()
{
    auto* sivu = new QWidget(this);
    auto* g = new QGridLayout(sivu);
    const char* otsikot[] = {"Perusmuokkaus", "Kylvömuokkaus"};
    for (int i = 0; i < 2; ++i) {
        auto*& c = cmbMuokkaus50[std::size_t(i)];
        c = new QComboBox(sivu);
        // Added first, so it is the choice shown at the start; its text is passed on like that of
        // any other entry.
        c->addItem(plans::Useidensiirto::JatetaanTyhjaksi);
        c->addItems(Kylvosivu::Muokkaukset()[std::size_t(i)]);
        g->addWidget(new QLabel(otsikot[i], sivu), i, 0);
        g->addWidget(c, i, 1);
        // Index 0 belongs to the fertiliser date, so the tillage rows 0 and 1 use the dates 1 and
        // 2.
        g->addWidget(pvm(i + 1), i, 2);
    }
    g->addWidget(new QLabel("Kylvösiemen I -pvm", sivu), 2, 0);
    g->addWidget(pvm(3), 2, 2);
    g->addWidget(new QLabel("Kylvösiemen II -pvm", sivu), 3, 0);
    g->addWidget(pvm(4), 3, 2);
    chkSiirraKasvi = new QCheckBox("Siirrä viljelykasvi ja esikasvi suunnitelmasta", sivu);
    chkVarmenna = new QCheckBox("Kysy varmennus jos entinen kirjaus on olemassa", sivu);
    g->addWidget(chkSiirraKasvi, 4, 0, 1, 3);
    g->addWidget(chkVarmenna, 5, 0, 1, 3);
    cmdSiirraKylvo = new QPushButton("Tee", sivu);
    g->addWidget(cmdSiirraKylvo, 6, 2);
    return sivu;
}

bool frmTuoLannoitteetSuunnitelmastaUseita::SiirraLannoitteet(const QListWidget& lista, bool lannoitus,
                                                              Suunnitteluikkuna ikkuna, QWidget* parent)
{
    frmTuoLannoitteetSuunnitelmastaUseita dialogi(std::move(ikkuna), parent);
    plandb::ohjelmavirheella("Kirjaa useita lannoitteita kerralla", [&] {
        dialogi.taytaLista(lista);
        // The numbers follow the order of the addTab calls. Page 0 is already current, so only a
        // change to the sowing page reaches naytaSivu from here.
        dialogi.tbTab->setCurrentIndex(lannoitus ? 0 : 1);
        if (nayta)
            nayta(dialogi);
        else
            dialogi.exec();
        return true;
    });
    return false;
}

void frmTuoLannoitteetSuunnitelmastaUseita::taytaLista(const QListWidget& lista)
{
    valinta_->taytaLista(lista);
}

void frmTuoLannoitteetSuunnitelmastaUseita::lstMilleLannoituskerralle_Click(int lista, int rivi)
{
    QListWidget& l = *lstMilleLannoituskerralle[std::size_t(lista)];
    // Nothing is done without a current row, or when that row was just cleared. Clearing the other
    // rows below sends the same signal again, but the nested calls end because a row already
    // cleared changes nothing. With round 2 chosen, a click on round 5 leaves only 5.
    if (taytetaan_ || !l.item(rivi) || !l.item(rivi)->isSelected())
        return;
    for (int i = 0; i < l.count(); ++i) {
        if (i != rivi)
            l.item(i)->setSelected(false);
    }
}

QList<qint32> frmTuoLannoitteetSuunnitelmastaUseita::valitut() const
{
    return valinta_->valitut();
}

void frmTuoLannoitteetSuunnitelmastaUseita::jataKesken(const Tulos& tulos)
{
    using Pvmkentta = plans::Useidensiirto::Pvmkentta;
    // The boxes' places in txtPvm.
    static const QHash<Pvmkentta, int> pvmRuudut{{Pvmkentta::Lannoite, 0},      {Pvmkentta::Perusmuokkaus, 1},
                                                 {Pvmkentta::Kylvomuokkaus, 2}, {Pvmkentta::Siemen1, 3},
                                                 {Pvmkentta::Siemen2, 4},       {Pvmkentta::Lanta, 5}};
    // A result that names a date box takes the user there and leaves the parcel selection
    // untouched, so the same parcels can be run again.
    if (const auto ruutu = pvmRuudut.find(tulos.kohdistus); ruutu != pvmRuudut.end()) {
        QLineEdit* pvm = txtPvm[std::size_t(*ruutu)];
        pvm->setFocus();
        pvm->selectAll();
        return;
    }
    // The selection is trimmed only after a run that stopped midway with at least one parcel done.
    if (!tulos.kesken || tulos.tehty == 0)
        return;
    int tehty = 0;
    // Goes through the selected rows in list order, taking the first `tehty` of them as done. With
    // A, B, C and D selected and two done, A and B are cleared, C becomes the current row, and C
    // and D stay selected for the next run. A parcel kept for its missing sowing date still counts
    // as done here.
    for (int i = 0; i < lstLohkot->count(); ++i) {
        QListWidgetItem* rivi = lstLohkot->item(i);
        if (!rivi->isSelected())
            continue;
        if (tehty == tulos.tehty) {
            // NoUpdate moves the current row without touching what is selected.
            lstLohkot->setCurrentItem(rivi, QItemSelectionModel::NoUpdate);
            return;
        }
        // A parcel still without its sowing date is left to be done again.
        if (!tulos.ilmanKylvoPvmaa.contains(rivi->data(Qt::UserRole).toInt()))
            rivi->setSelected(false);
        ++tehty;
    }
}

void frmTuoLannoitteetSuunnitelmastaUseita::cmdSiirra_Click()
{
    // Gives the round as a number from 1, or 0 when none is chosen: the third row gives 3.
    const auto kerta = [this](int lista) {
        const QList<QListWidgetItem*> valitut = lstMilleLannoituskerralle[std::size_t(lista)]->selectedItems();
        return valitut.isEmpty() ? 0 : lstMilleLannoituskerralle[std::size_t(lista)]->row(valitut.first()) + 1;
    };
    plans::Useidensiirto::Lannoitus l;
    l.haeSuunnitelmasta = chkHaeLannoitus->isChecked();
    l.lannoitteenPvm = txtPvm[0]->text();
    l.lannoitteenKerta = kerta(0);
    l.lannanPvm = txtPvm[5]->text();
    l.lannanKerta = kerta(1);
    if (ikkuna_.lannoita)
        jataKesken(ikkuna_.lannoita(valitut(), l));
}

void frmTuoLannoitteetSuunnitelmastaUseita::cmdSiirraKylvo_Click()
{
    basSUUNNITELMA::Kylvomerkinnat m;
    // The box and date indexes differ by one: cmbMuokkaus50[1] belongs with txtPvm[2], and
    // cmbMuokkaus50[0] with txtPvm[1].
    m.kylvomuokkaus = cmbMuokkaus50[1]->currentText();
    m.kylvomuokkausPvm = txtPvm[2]->text();
    m.perusmuokkaus = cmbMuokkaus50[0]->currentText();
    m.perusmuokkausPvm = txtPvm[1]->text();
    m.siemen1Pvm = txtPvm[3]->text();
    m.siemen2Pvm = txtPvm[4]->text();
    // The last argument is the opposite of the tick: a ticked chkVarmenna passes false.
    if (ikkuna_.kylva)
        jataKesken(ikkuna_.kylva(valitut(), chkSiirraKasvi->isChecked(), m, !chkVarmenna->isChecked()));
}

void frmTuoLannoitteetSuunnitelmastaUseita::resizeEvent(QResizeEvent* tapahtuma)
{
    QDialog::resizeEvent(tapahtuma);
    if (!alkukoko_.isValid())
        return;
    // The width it opened with and at least the height, as far as the work area
    // has room for them: on a smaller screen its controls scroll.
    const QSize alku = alkukoko_.boundedTo(common::ui::tyoalueenSisus(*this));
    // Opened at 700 by 500, a drag to 900 by 650 ends at 700 by 650, and one to 600 by 400 goes
    // back to 700 by 500.
    const QSize koko(alku.width(), std::max(alku.height(), tapahtuma->size().height()));
    // resize brings a new event to this method; by then the size matches, and the correction
    // stops.
    if (koko != tapahtuma->size())
        resize(koko);
}

} // namespace records::ui
