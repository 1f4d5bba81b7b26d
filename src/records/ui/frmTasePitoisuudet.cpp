/*
 * Lets the user pick a crop's nutrient contents from a filtered list and gives the pick back as an
 * optional value. HaeSadonPitoisuudet loads the shared model first, then builds the window on a
 * reference to it, runs it and reads the pick only after acceptance. Inside the window suorita
 * carries the typed fields to the model, runs a command and lets paivita copy the model's state
 * back to the controls. Accepting and opening the analyses editor have paths of their own, because
 * they may end without a redraw.
 */
#include "records/ui/frmTasePitoisuudet.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "records/ui/frmTaseKayttajanOmat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

// The window keeps a reference, so the model must outlive it. The constructor ends by drawing the
// model's state, so the model should be loaded before this.
frmTasePitoisuudet::frmTasePitoisuudet(PitoisuusvalintaMalli& malli, QWidget* parent)
    : QDialog(parent), cmdLisaaPitoisuusnimike(new QPushButton("Omat analyysit", this)),
      chkOmatRivit(new QCheckBox("Omat", this)), chkAravoRivit(new QCheckBox(" Taulukkoarvot", this)),
      cmbRyhmat(new QComboBox(this)), lstOtsikko(new QListWidget(this)), lstPitoisuudet(new QListWidget(this)),
      txtNimi(new QLineEdit(this)), txtKuivaAine(new QLineEdit(this)), txtNPros(new QLineEdit(this)),
      txtPPros(new QLineEdit(this)), cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), malli_(malli)
{
    setWindowTitle("Sadon N, P pitoisuudet");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // The picker has no group, protein or note control, so its four fields are assigned by name
    // instead of as a full list.
    kentat_.txtNimi = txtNimi;
    kentat_.txtKuivaAine = txtKuivaAine;
    kentat_.txtNPros = txtNPros;
    kentat_.txtPPros = txtPPros;
    kentat_.suodataLuvut();

    auto* picYlakehys = new QHBoxLayout;
    picYlakehys->addWidget(cmdLisaaPitoisuusnimike);
    picYlakehys->addWidget(chkOmatRivit);
    picYlakehys->addWidget(chkAravoRivit);
    picYlakehys->addWidget(new QLabel("Näytä:", this));
    picYlakehys->addWidget(cmbRyhmat, 1);

    lstOtsikko->setFixedHeight(lstOtsikko->fontMetrics().height() + 2 * lstOtsikko->frameWidth() + 4);
    lstOtsikko->setFocusPolicy(Qt::NoFocus);
    lstOtsikko->setSelectionMode(QAbstractItemView::NoSelection);
    lstPitoisuudet->setSelectionMode(QAbstractItemView::SingleSelection);
    records::ui::MuodostaPitoisuuslistanOtsikko(*this, *lstPitoisuudet, *lstOtsikko);
    auto* picKehys = new QVBoxLayout;
    picKehys->setSpacing(0);
    picKehys->addWidget(lstOtsikko);
    picKehys->addWidget(lstPitoisuudet, 1);

    auto* picAlakehys = new QGridLayout;
    picAlakehys->addWidget(new QLabel("Kasvin nimi", this), 0, 0);
    picAlakehys->addWidget(new QLabel("k.a. %", this), 0, 1);
    picAlakehys->addWidget(new QLabel("N%", this), 0, 2);
    picAlakehys->addWidget(new QLabel("P%", this), 0, 3);
    picAlakehys->addWidget(txtNimi, 1, 0);
    picAlakehys->addWidget(txtKuivaAine, 1, 1);
    picAlakehys->addWidget(txtNPros, 1, 2);
    picAlakehys->addWidget(txtPPros, 1, 3);
    // The name column alone has a stretch factor, so it takes the spare width when the window
    // grows.
    picAlakehys->setColumnStretch(0, 3);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdHylkaa);
    painikkeet->addWidget(cmdOhje);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(picYlakehys);
    asettelu->addLayout(picKehys, 1);
    asettelu->addLayout(picAlakehys);
    asettelu->addLayout(painikkeet);
    resize(common::ui::twipseistaPikseleiksi(9000), common::ui::twipseistaPikseleiksi(6000));

    // The filters answer the user's own clicks only, never a box set from here.
    connect(chkOmatRivit, &QCheckBox::clicked, this,
            [this](bool paalla) { suorita([this, paalla] { malli_.naytaOmatRivit(paalla); }); });
    connect(chkAravoRivit, &QCheckBox::clicked, this,
            [this](bool paalla) { suorita([this, paalla] { malli_.naytaTaulukkoarvot(paalla); }); });
    // activated comes from the user's choice only; the setCurrentIndex in paivita does not emit
    // it, so no redraw guard is needed here.
    connect(cmbRyhmat, &QComboBox::activated, this,
            [this](int indeksi) { suorita([this, indeksi] { malli_.valitseRyhma(indeksi); }); });
    // Unlike the filters, the list also reacts to a row set from code, so it is given paivitetaan_
    // to tell the redraw apart.
    PERUS::KunRiviValitaan(
        *lstPitoisuudet, this, [this](int rivi) { suorita([this, rivi] { malli_.valitseRivi(rivi); }); },
        [this] { return paivitetaan_; });
    // Enter in the list accepts the row it shows, as a double click does.
    cmdHyvaksy->setDefault(true);
    connect(lstPitoisuudet, &QListWidget::itemDoubleClicked, this, [this] { hyvaksy(); });
    connect(cmdLisaaPitoisuusnimike, &QPushButton::clicked, this, [this] { omatAnalyysit(); });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] { hyvaksy(); });
    connect(cmdHylkaa, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    paivita();
}

// The static is built on the first call and then lives to the end of the program. Every picker
// works on this one object, so a change made in one is what the next one starts from.
PitoisuusvalintaMalli& frmTasePitoisuudet::ladattu()
{
    static PitoisuusvalintaMalli malli;
    return malli;
}

std::optional<Pitoisuusvalinta> frmTasePitoisuudet::HaeSadonPitoisuudet(const QString& vsOhjelmanTietokanta,
                                                                        const QString& vsKayttajanTietokanta,
                                                                        const QString& vsSuunnitelmanKasvi,
                                                                        QWidget* parent)
{
    PitoisuusvalintaMalli& malli = ladattu();
    // A failed load ends here, and the caller gets the same empty answer as from a cancelled
    // picker.
    if (!malli.HaeSadonPitoisuudet(vsOhjelmanTietokanta, vsKayttajanTietokanta, vsSuunnitelmanKasvi))
        return std::nullopt;
    frmTasePitoisuudet ikkuna(malli, parent);
    common::ui::KeskitaLomake(ikkuna);
    if (ikkuna.exec() != QDialog::Accepted) {
        // "Hylkää" and the close box unload the picker.
        malli.hylkaa();
        return std::nullopt;
    }
    // The window is accepted only through hyvaksy, after the model has agreed, so the pick read
    // here is one the model took.
    return malli.valinta();
}

template <class Komento> void frmTasePitoisuudet::suorita(Komento&& komento)
{
    // Typed text has to reach the model before the command, as the redraw then replaces the field
    // contents with the model's.
    kentat_.lue(malli_.k);
    komento();
    paivita();
}

void frmTasePitoisuudet::paivita()
{
    const QScopedValueRollback piirretaan(paivitetaan_, true);
    // setChecked does not emit clicked, so setting the boxes here does not run the filter commands
    // again.
    chkOmatRivit->setChecked(malli_.chkOmatRivit());
    chkAravoRivit->setChecked(malli_.chkAravoRivit());
    QStringList ryhmat;
    for (int i = 0; i < cmbRyhmat->count(); ++i)
        ryhmat << cmbRyhmat->itemText(i);
    // The combo is refilled only when its texts differ from the model's.
    if (ryhmat != malli_.ryhmat()) {
        cmbRyhmat->clear();
        cmbRyhmat->addItems(malli_.ryhmat());
    }
    // Needed after a refill above all: clearing drops the choice and the first item added becomes
    // current, so with valittuRyhma at 2 the combo would otherwise show group 0.
    cmbRyhmat->setCurrentIndex(malli_.valittuRyhma());
    // Text and key of the shown rows are compared with the model's rows, so that a redraw after a
    // mere selection moves the current row and does not build the list again.
    QList<basTaselaskenta::Pitoisuuslistarivi> naytetyt;
    for (int i = 0; i < lstPitoisuudet->count(); ++i)
        naytetyt.append({lstPitoisuudet->item(i)->text(), lstPitoisuudet->item(i)->data(Qt::UserRole).toInt()});
    if (naytetyt != malli_.lista())
        records::ui::naytaPitoisuuslista(*lstPitoisuudet, malli_.lista(), malli_.valittuRivi());
    else if (malli_.valittuRivi() >= 0)
        lstPitoisuudet->setCurrentRow(malli_.valittuRivi());
    // Done for a refilled and an unchanged list alike, so the chosen row is in view. With no
    // choice the index is negative and there is no item to scroll to.
    if (malli_.valittuRivi() >= 0)
        lstPitoisuudet->scrollToItem(lstPitoisuudet->item(malli_.valittuRivi()));
    kentat_.nayta(malli_.k);
}

// Does not go through suorita: when the model refuses, the window stays open and the fields keep
// the text just as the user typed it, with no redraw over it.
void frmTasePitoisuudet::hyvaksy()
{
    kentat_.lue(malli_.k);
    if (malli_.hyvaksy())
        accept();
}

// The fields are stored first, then the editor runs on top of this window with the picker's
// groups. If it reports no saved or deleted row, the list is left as it is; otherwise the model is
// told and the window redrawn.
void frmTasePitoisuudet::omatAnalyysit()
{
    kentat_.lue(malli_.k);
    if (!frmTaseKayttajanOmat::PaivitaKayttajanRivit(malli_.ryhmat(), malli_.kayttajanTietokanta(), this))
        return;
    suorita([this] { malli_.omatRivitMuuttuivat(); });
}
