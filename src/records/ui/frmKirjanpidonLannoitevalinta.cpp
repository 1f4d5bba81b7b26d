/*
 * Lets the user fill the fertiliser rows of a parcel's records, with numbered rows on the left and
 * the list of fertilisers on the right. The constructor builds the widgets and hands each row to
 * the base class through kytkeRivi. Choosing a fertiliser for a row changes the model through
 * muuta, and nayta copies the model's rows and sums into the widgets. Rows are numbered from 1
 * towards the model and the base class, but from 0 in the array rivit.
 */
#include "records/ui/frmKirjanpidonLannoitevalinta.h"

#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "plandb/Frame.h"
#include "records/ui/Kirjanpitokentat.h"
#include "records/ui/Rivilomakkeenosat.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using records::ui::asetaTeksti;
using records::ui::rivikentta;
using records::ui::rivipainike;

} // namespace

frmKirjanpidonLannoitevalinta::frmKirjanpidonLannoitevalinta(const LannoiteTaulukkoTyyppi& lannoitteet, double pala,
                                                             const QString& yhteinenTietokanta, QWidget* parent)
    : Kirjanpitovalintaikkuna(parent, lannoitteet, pala), lstLannoitteet(new QListWidget(this))
{
    // Comes first, because the sum boxes and the buttons are placed in the layouts further down.
    luoSummatJaPainikkeet(txtYhteensaKg, 40000);
    setWindowTitle("Täytä lannoitekirjanpito");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // Read before TaytaLannoitelista is first called, so that the model has them when it builds
    // the list.
    malli_.LueHivenlannoitteet(yhteinenTietokanta);

    auto* ruudukko = new QGridLayout;
    const QStringList otsikot{"Lannoite", "Päivämäärä", " kg/ha", " kg/lohko", "N", "P", "K"};
    // Grid columns of the headings, skipping those that hold buttons. They follow from osat below:
    // txtLannoiteKgHa is its item 4 and lies in column 5, txtN is item 8 and lies in column 9.
    const std::array<int, 7> sarakkeet{2, 3, 5, 7, 9, 10, 11};
    for (int s = 0; s < otsikot.size(); ++s)
        ruudukko->addWidget(new QLabel(otsikot[s], this), 0, sarakkeet[std::size_t(s)]);
    for (int i = 1; i <= int(rivit.size()); ++i) {
        // A reference, so that the widgets are stored in the member array, where nayta finds them
        // later.
        Rivi& r = rivit[std::size_t(i - 1)];
        r.cmValitseLannoite = rivipainike("ico16NuoliVasemmalle", "Ota listassa valittu lannoite riville", this);
        r.txtLannoitteenNimi = rivikentta(this, 170);
        r.txtLannoitePvm = records::ui::kirjanpitokentta(this, records::Kirjanpitokentta::Pvm);
        r.cmdKalenteri = rivipainike("ico16Kalenteri", "Päivämäärä kalenterista", this);
        r.txtLannoiteKgHa = rivikentta(this, 50);
        r.cmdLohkolle = rivipainike("ico16Oikealle", "Lohkolle", this);
        r.txtLannoiteLohkolleKg = rivikentta(this, 56);
        r.cmdHehtaarille = rivipainike("ico16Vasemmalle", "Hehtaarille", this);
        r.txtN = rivikentta(this, 44);
        r.txtP = rivikentta(this, 44);
        r.txtK = rivikentta(this, 44);
        r.cmdTyhjennaRivi = rivipainike("ico16Delete", "Tyhjennä rivi", this);
        ruudukko->addWidget(new QLabel(QString::number(i), this), i, 0);
        // An item's place here sets its grid column, one further right because column 0 has the
        // row number. Adding a widget in the middle shifts those after it, and the columns of the
        // headings and of the sum row must then move too.
        const std::array<QWidget*, 12> osat{r.cmValitseLannoite,
                                            r.txtLannoitteenNimi,
                                            r.txtLannoitePvm,
                                            r.cmdKalenteri,
                                            r.txtLannoiteKgHa,
                                            r.cmdLohkolle,
                                            r.txtLannoiteLohkolleKg,
                                            r.cmdHehtaarille,
                                            r.txtN,
                                            r.txtP,
                                            r.txtK,
                                            r.cmdTyhjennaRivi};
        for (std::size_t s = 0; s < osat.size(); ++s)
            ruudukko->addWidget(osat[s], i, int(s) + 1);

        // The values are matched by position, so their order matters. The two member pointers at
        // the end tell the base class which texts of the model the kg/ha and kg/lohko boxes stand
        // for.
        kytkeRivi(i, {r.cmValitseLannoite, r.txtLannoitteenNimi, r.txtLannoitePvm, r.cmdKalenteri, r.txtLannoiteKgHa,
                      r.cmdLohkolle, r.txtLannoiteLohkolleKg, r.cmdHehtaarille, r.txtN, r.txtP, r.txtK,
                      r.cmdTyhjennaRivi, &records::Lannoitekirjaus::kgHa, &records::Lannoitekirjaus::lohkolleKg});
    }
    // The headings take row 0 and the entries rows 1 to n, so the sums go to n + 1: with five
    // entries, row 6.
    const int yhteensa = int(rivit.size()) + 1;
    ruudukko->addWidget(new QLabel("Yhteensä", this), yhteensa, 2);
    ruudukko->addWidget(txtYhteensaKg, yhteensa, 5);
    ruudukko->addWidget(txtYhtN, yhteensa, 9);
    ruudukko->addWidget(txtYhtP, yhteensa, 10);
    ruudukko->addWidget(txtYhtK, yhteensa, 11);
    for (QLineEdit* summa : {txtYhtN, txtYhtP, txtYhtK, txtYhteensaKg}) {
        summa->setReadOnly(true);
        // Keeps Tab from stopping at boxes that cannot be edited.
        summa->setFocusPolicy(Qt::NoFocus);
    }

    optNayta = {new QRadioButton("Vain sallitut", this), new QRadioButton("Kaikki lan...", this)};
    optNayta[0]->setToolTip("Näytä vain sallitut lannoitteet");
    optNayta[1]->setToolTip("Näytä kaikki lannoitteet");
    optNayta[1]->setChecked(true);
    auto* valinnat = new QButtonGroup(this);
    valinnat->addButton(optNayta[0], 0);
    valinnat->addButton(optNayta[1], 1);
    // idClicked answers to clicks only, not to setChecked, so the starting choice does not fill
    // the list; the constructor calls TaytaLannoitelista itself for that.
    connect(valinnat, &QButtonGroup::idClicked, this, [this] { TaytaLannoitelista(); });

    auto* lista = new QVBoxLayout;
    auto* optiot = new QHBoxLayout;
    optiot->addWidget(optNayta[0]);
    optiot->addWidget(optNayta[1]);
    lista->addLayout(optiot);
    lista->addWidget(lstLannoitteet, 1);
    auto* ylaosa = new QHBoxLayout;
    ylaosa->addLayout(ruudukko);
    ylaosa->addLayout(lista, 1);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylaosa);
    asettelu->addLayout(painikerivi());

    // Must precede the width calculation, which measures the rows of the list.
    TaytaLannoitelista();
    // The list opens with every fertiliser: it is made wide enough for their
    // names, as far as the screen leaves room beside the rows.
    const int muu = asettelu->sizeHint().width() - qMax(lstLannoitteet->sizeHint().width(), 180);
    // What is left for the list beside the rest of the dialog, less a margin of 40. A work area of
    // 1280 and 840 for the rest give 1280 - 840 - 40 = 400.
    const int tilaa = records::ui::tyoalueenLeveys(parent) - muu - 40;
    // With 400 free, names needing 450 get 400 and names needing 300 get 300. The inner qMax keeps
    // the upper bound from falling below 180, as qBound needs its limits in order; on a narrow
    // screen the list thus stays at 180.
    lstLannoitteet->setMinimumWidth(qBound(180, records::ui::listanLeveys(*lstLannoitteet), qMax(180, tilaa)));
    // Brings the texts, locks and sums into line with the model before the dialog is first shown.
    nayta();
}

// The fertiliser table, the parcel's area and the common database come from the global state, so
// these must be current before the call. The dialog is built inside the wrapped function, so its
// construction runs under ohjelmavirheella as well as the editing. The result is that of muokkaa.
bool frmKirjanpidonLannoitevalinta::ValitseLannoitteet(records::Lannoitekirjaukset& rivit, QWidget* parent)
{
    return plandb::ohjelmavirheella("Määrää kirjanpidon lannoitteet.", [&] {
        const GLOBAL::State& tila = GLOBAL::state();
        frmKirjanpidonLannoitevalinta lomake(tila.LannoiteTaulukko, tila.LohkoTietue.Pala,
                                             tila.Asetukset.YhteinenTietokanta, parent);
        return lomake.muokkaa(rivit);
    });
}

void frmKirjanpidonLannoitevalinta::TaytaLannoitelista()
{
    // Clearing also drops the selection, so after a switch between the two options a fertiliser
    // must be chosen again before a row can take it.
    lstLannoitteet->clear();
    for (const records::Lannoitevaihtoehto& v : malli_.TaytaLannoitelista(optNayta[0]->isChecked())) {
        auto* rivi = new QListWidgetItem(v.teksti, lstLannoitteet);
        // Stored for cmValitseLannoite_Click, which identifies the fertiliser by this number.
        rivi->setData(Qt::UserRole, v.nro);
    }
}

void frmKirjanpidonLannoitevalinta::cmValitseLannoite_Click(int i)
{
    // A negative result means that no row is chosen; the button then leaves the entry as it was.
    const int valittu = PERUS::ValittuRivi(*lstLannoitteet, true);
    if (valittu < 0)
        return;
    // The entry's item number, never its place: the allowed-only list skips indices.
    const qint32 nro = lstLannoitteet->item(valittu)->data(Qt::UserRole).toInt();
    muuta([&](auto& m) { m.cmValitseLannoite(i, nro); });
}

void frmKirjanpidonLannoitevalinta::nayta()
{
    for (int i = 1; i <= int(rivit.size()); ++i) {
        // The widgets count from 0 and the model from 1: i = 1 pairs rivit[0] with malli_.rivi(1).
        const Rivi& r = rivit[std::size_t(i - 1)];
        const records::Lannoitekirjaus& m = malli_.rivi(i);
        asetaTeksti(r.txtLannoitteenNimi, m.nimi);
        asetaTeksti(r.txtLannoitePvm, m.pvm);
        asetaTeksti(r.txtLannoiteKgHa, m.kgHa);
        asetaTeksti(r.txtLannoiteLohkolleKg, m.lohkolleKg);
        asetaTeksti(r.txtN, m.n);
        asetaTeksti(r.txtP, m.p);
        asetaTeksti(r.txtK, m.k);
        // A computed row's name and figures are the dialog's, not the user's.
        records::ui::naytaLukitus({r.txtLannoitteenNimi, r.txtN, r.txtP, r.txtK}, malli_.lukittu(i),
                                  *r.txtLannoiteKgHa);
    }
    // Only the kilogram box is passed, as in luoSummatJaPainikkeet, since it is this dialog's own.
    naytaSummat(txtYhteensaKg);
}
