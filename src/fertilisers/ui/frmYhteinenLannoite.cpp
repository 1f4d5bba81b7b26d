/*
 * Joins the quick plan's controls to YhteinenLannoiteMalli, which holds the lists and makes the
 * decisions. A typical button press runs keraa to hand over what the user has typed, then one
 * model call, then nayta to redraw from the model. Row changes and the N scroll bar take a shorter
 * path that updates only what depends on them. NaytaSuunnittelu puts the modal loop between the
 * model's Avaa and Sulje, and closing passes through reject, where the model can refuse it or ask
 * for printing first.
 */
#include "fertilisers/ui/frmYhteinenLannoite.h"

#include "fertilisers/Maarakentat.h"

#include "common/ErrorBoxes.h"
#include "common/ui/ElidedLabel.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "common/ui/PdfTallennus.h"
#include "fertilisers/Pikasuunnitelma.h"
#include "fertilisers/ui/LannoitteenValinta.h"
#include "fertilisers/ui/RajoitaLan.h"
#include "platform/report/Error.h"
#include "platform/report/ui/ReportRunner.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <optional>

namespace {

// Fills in the program's own choice dialog only when the caller gave no function, so a caller's
// replacement is kept. It runs before the model is constructed, so the model receives a callable
// function either way.
YhteinenLannoiteMalli::Ymparisto valintadialogilla(YhteinenLannoiteMalli::Ymparisto ymparisto)
{
    if (!ymparisto.valitseLannoite)
        ymparisto.valitseLannoite = [] { LANNOITA::NaytaLannoitteenValinta(-1, -1, -1); };
    return ymparisto;
}

void taytaLista(QListWidget& lista, const QList<LohkolistanRivi>& rivit)
{
    // Clearing and refilling can move the current row. Without the blocker currentRowChanged would
    // call the model in the middle of a redraw, with rows that are about to change.
    const QSignalBlocker esto(lista);
    lista.clear();
    for (const LohkolistanRivi& r : rivit) {
        // Constructing the item with the list as parent also appends it, and the list owns it.
        auto* rivi = new QListWidgetItem(r.teksti, &lista);
        rivi->setData(Qt::UserRole, r.keyLohko);
    }
}

// Gives the topmost selected row, or -1 when nothing is selected; the callers pass that -1 on to
// the model as it is.
int ensimmainenValittu(const QListWidget& lista)
{
    for (int i = 0; i < lista.count(); ++i) {
        if (lista.item(i)->isSelected())
            return i;
    }
    return -1;
}

} // namespace

frmYhteinenLannoite::frmYhteinenLannoite(YhteinenLannoiteMalli::Ymparisto ymparisto, QWidget* parent)
    : QDialog(parent), malli_(GLOBAL::state().LannoiteTaulukko, GLOBAL::state().LannoitustarveTietue,
                              GLOBAL::state().LomakeHyvaksytty, valintadialogilla(std::move(ymparisto)))
{
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowTitle(YhteinenLannoiteMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    luoOhjaimet();
    // Set as a default that can be replaced after construction. The lambda uses this window as the
    // parent of the preview, so it must not be called after the window is gone.
    ajaRaportti = [this](const platform::report::Report& raportti) {
        platform::report::ui::run(raportti, this, platform::report::ui::PreviewWindow::Maximised,
                                  common::ui::raportinPdfTallennus());
    };
}

// Creates the controls, lays them out and connects them last. The order matters: filling the crop
// list and setting the scroll range emit signals that must not reach the model during
// construction.
void frmYhteinenLannoite::luoOhjaimet()
{
    lstKaikkiLohkot = new QListWidget(this);
    lstKaikkiLohkot->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chkVainSuunnittelemattomat = new QCheckBox("Lue vain suunnittelemattomat ", this);
    cmdLueLista = new QPushButton("Lue lista uudestaan", this);
    cmdLisaa = new QPushButton(">", this);
    lstSuunniteltavatLohkot = new QListWidget(this);
    cmdPoista = new QPushButton("<", this);
    cmdTyhjennaSuunniteltavat = new QPushButton("X", this);
    cmbKasvilaji = new QComboBox(this);
    cmbKasvilaji->addItems(Pikasuunnitelma::Kasvilajit());
    // Adding items to an empty combo box makes the first one current; -1 takes that back, so the
    // window opens with no crop chosen and picking the first crop still counts as a change.
    cmbKasvilaji->setCurrentIndex(-1);
    txtKasvi = new QLineEdit(this);
    common::ui::asennaSuodatin(txtKasvi, common::nimi(50));
    txtNTarve = new QLineEdit(this);
    // The need takes what the crop forms' N boxes take.
    common::ui::asennaSuodatin(txtNTarve, LANNOITA::MaaranSaanto(0), [](const Tekstikentta& kentta, int nappain) {
        return LANNOITA::MaaranNappain(0, kentta, nappain);
    });
    scrollMuutaN = new QScrollBar(Qt::Vertical, this);
    // Up raises the need.
    scrollMuutaN->setRange(0, 150);
    scrollMuutaN->setInvertedAppearance(true);
    cmdHae = new QPushButton("Hae lannoite", this);
    // The fetched fertiliser's name can be long: it is cut rather than widen the window.
    lblLannoite = new common::ui::ElidedLabel(this);
    cmdSiirraValmiisiin = {new QPushButton("> ei  X", this), new QPushButton("> ja X", this)};
    lstSuunnitellutLohkot = new QListWidget(this);
    lblLannoitus = new common::ui::ElidedLabel(this);
    cmdPoistaSuunnitelluista = new QPushButton("<", this);
    lstLannoitteet = new QListWidget(this);
    cmdLannoitevalikoima = new QPushButton("Aseta lannoi- tevalikoima", this);
    cmdKierto = new QPushButton("Kierto", this);
    // Decided once, here; nayta does not revisit it.
    cmdKierto->setEnabled(malli_.onkoKierto());
    cmdTulosta = new QPushButton("Tulosta", this);
    cmdSulje = new QPushButton("Sulje", this);
    cmdOhje = new QPushButton("Ohje", this);

    auto* ruudukko = new QGridLayout(this);
    ruudukko->addWidget(new QLabel("Suunnittelemattomat lohkot", this), 0, 0);
    ruudukko->addWidget(lstKaikkiLohkot, 1, 0, 3, 1);
    ruudukko->addWidget(chkVainSuunnittelemattomat, 4, 0);
    ruudukko->addWidget(cmdLueLista, 5, 0);
    auto* siirto = new QVBoxLayout;
    siirto->addWidget(cmdLisaa);
    siirto->addWidget(cmdPoista);
    siirto->addWidget(cmdTyhjennaSuunniteltavat);
    siirto->addStretch(1);
    ruudukko->addLayout(siirto, 1, 1);
    ruudukko->addWidget(new QLabel("Suunniteltavat lohkot", this), 0, 2);
    ruudukko->addWidget(lstSuunniteltavatLohkot, 1, 2);
    auto* haku = new QGridLayout;
    haku->addWidget(new QLabel("Viljelykasvi", this), 0, 0);
    haku->addWidget(cmbKasvilaji, 0, 1, 1, 2);
    haku->addWidget(new QLabel("Kasvin tunnus valmiit- listassa", this), 1, 0);
    haku->addWidget(txtKasvi, 1, 1, 1, 2);
    haku->addWidget(new QLabel("N- tarve:", this), 2, 0);
    auto* nRivi = new QHBoxLayout;
    nRivi->addWidget(txtNTarve);
    nRivi->addWidget(scrollMuutaN);
    nRivi->addWidget(new QLabel("kg/ha", this));
    haku->addLayout(nRivi, 2, 1);
    haku->addWidget(cmdHae, 3, 0);
    haku->addWidget(lblLannoite, 3, 1, 1, 2);
    ruudukko->addLayout(haku, 2, 2);
    auto* valmiiksi = new QHBoxLayout;
    valmiiksi->addWidget(cmdSiirraValmiisiin[0]);
    valmiiksi->addWidget(cmdSiirraValmiisiin[1]);
    ruudukko->addLayout(valmiiksi, 3, 2);
    ruudukko->addWidget(new QLabel("Suunnitellut lohkot", this), 0, 3);
    ruudukko->addWidget(lstSuunnitellutLohkot, 1, 3);
    ruudukko->addWidget(lblLannoitus, 2, 3);
    ruudukko->addWidget(cmdPoistaSuunnitelluista, 3, 3);
    ruudukko->addWidget(lstLannoitteet, 4, 2, 2, 2);
    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdLannoitevalikoima, cmdKierto, cmdTulosta, cmdSulje, cmdOhje})
        painikkeet->addWidget(p);
    ruudukko->addLayout(painikkeet, 6, 0, 1, 4);
    // Push buttons in a dialog are auto-default, so Enter in a text field would press one of them.
    // This has to stay after the last button is created, as findChildren sees only those that
    // exist.
    for (QPushButton* p : findChildren<QPushButton*>())
        p->setAutoDefault(false);

    connect(cmdLueLista, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.LueLista();
        nayta();
    });
    const auto lisaa = [this] {
        keraa();
        // Row numbers are gathered before the model call, in ascending order, because nayta
        // rebuilds the list and the selection is lost. With rows 1 and 4 selected the model gets
        // {1, 4}; with none it gets an empty list.
        QList<int> valitut;
        for (int i = 0; i < lstKaikkiLohkot->count(); ++i) {
            if (lstKaikkiLohkot->item(i)->isSelected())
                valitut << i;
        }
        malli_.Lisaa(valitut);
        nayta();
    };
    connect(cmdLisaa, &QPushButton::clicked, this, lisaa);
    connect(lstKaikkiLohkot, &QListWidget::itemDoubleClicked, this, lisaa);
    // No redraw here: rebuilding the list while the user is extending a selection would wipe that
    // selection.
    connect(lstKaikkiLohkot, &QListWidget::currentRowChanged, this, [this](int rivi) { malli_.ValitseLohko(rivi); });
    connect(cmdKierto, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.Kierto();
        nayta();
    });
    const auto poista = [this] {
        keraa();
        // One press removes at most one parcel, the topmost selected one.
        malli_.Poista(ensimmainenValittu(*lstSuunniteltavatLohkot));
        nayta();
    };
    connect(cmdPoista, &QPushButton::clicked, this, poista);
    connect(lstSuunniteltavatLohkot, &QListWidget::itemDoubleClicked, this, poista);
    connect(cmdTyhjennaSuunniteltavat, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.TyhjennaSuunniteltavat();
        nayta();
    });
    // nayta leaves this combo box alone, so the redraw cannot trigger the handler again.
    connect(cmbKasvilaji, &QComboBox::currentIndexChanged, this, [this](int indeksi) {
        keraa();
        malli_.ValitseKasvilaji(indeksi);
        nayta();
    });
    // The model answers with the value the bar should stand at. It is put back with signals
    // blocked, since setValue would otherwise emit valueChanged and enter this handler again.
    connect(scrollMuutaN, &QScrollBar::valueChanged, this, [this](int arvo) {
        const int n = malli_.MuutaN(arvo);
        const QSignalBlocker esto(scrollMuutaN);
        scrollMuutaN->setValue(n);
        txtNTarve->setText(malli_.txtNTarve);
    });
    connect(cmdHae, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.HaeLannoite();
        nayta();
    });
    for (int i = 0; i < 2; ++i) {
        connect(cmdSiirraValmiisiin[i], &QPushButton::clicked, this, [this, i] {
            keraa();
            // The second button, "> ja X", passes true and the first, "> ei  X", passes false.
            malli_.SiirraValmiisiin(i == 1);
            nayta();
        });
    }
    // Only the label depends on this row. A full nayta would empty the list from inside its own
    // signal and lose the row just chosen.
    connect(lstSuunnitellutLohkot, &QListWidget::currentRowChanged, this, [this](int rivi) {
        malli_.ValitseSuunniteltu(rivi);
        lblLannoitus->setText(malli_.lblLannoitus());
    });
    connect(cmdPoistaSuunnitelluista, &QPushButton::clicked, this, [this] {
        keraa();
        malli_.PoistaSuunnitelluista(ensimmainenValittu(*lstSuunnitellutLohkot));
        nayta();
    });
    connect(cmdLannoitevalikoima, &QPushButton::clicked, this, &frmYhteinenLannoite::cmdLannoitevalikoima_Click);
    connect(cmdTulosta, &QPushButton::clicked, this, &frmYhteinenLannoite::cmdTulosta_Click);
    // Goes to the overridden reject, so the button asks the same question as the other ways of
    // closing.
    connect(cmdSulje, &QPushButton::clicked, this, &frmYhteinenLannoite::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void frmYhteinenLannoite::NaytaSuunnittelu()
{
    // The model is opened before the first redraw, which reads its lists. Sulje follows once the
    // modal loop has ended, so the two calls stay paired for each showing.
    malli_.Avaa();
    nayta();
    common::ui::KeskitaLomake(*this);
    exec();
    malli_.Sulje();
}

// Needed before a nayta that follows a model call: nayta writes both text fields from the model,
// so text not collected first would be overwritten. Selections are not collected here; the
// handlers pass row numbers themselves.
void frmYhteinenLannoite::keraa()
{
    malli_.chkVainSuunnittelemattomat = chkVainSuunnittelemattomat->isChecked();
    malli_.txtKasvi = txtKasvi->text();
    malli_.txtNTarve = txtNTarve->text();
}

void frmYhteinenLannoite::nayta()
{
    taytaLista(*lstKaikkiLohkot, malli_.lstKaikkiLohkot());
    // A negative number means no current parcel. The row is set with signals blocked, as the model
    // already knows it and would otherwise get it back through ValitseLohko. The other two parcel
    // lists come out of a redraw without a current row.
    if (malli_.kaikkiValittu() >= 0) {
        const QSignalBlocker esto(lstKaikkiLohkot);
        lstKaikkiLohkot->setCurrentRow(malli_.kaikkiValittu());
    }
    taytaLista(*lstSuunniteltavatLohkot, malli_.lstSuunniteltavatLohkot());
    taytaLista(*lstSuunnitellutLohkot, malli_.lstSuunnitellutLohkot());
    // Needs no blocker, as no handler listens to this list.
    lstLannoitteet->clear();
    lstLannoitteet->addItems(malli_.lstLannoitteet());
    txtKasvi->setText(malli_.txtKasvi);
    txtNTarve->setText(malli_.txtNTarve);
    lblLannoite->setText(malli_.lblLannoite());
    lblLannoitus->setText(malli_.lblLannoitus());
}

void frmYhteinenLannoite::cmdTulosta_Click()
{
    keraa();
    // False means there is nothing to run, and the report is skipped.
    if (!malli_.Tulosta())
        return;
    platform::report::Report raportti;
    raportti.dataFile = malli_.polku();
    raportti.reportFile =
        GLOBAL::state().Asetukset.Ohjelmakansio + "raportitA10/" + YhteinenLannoiteMalli::RaportinNimi;
    raportti.destination = platform::report::Report::Window;
    const QScreen* naytto = screen() ? screen() : QGuiApplication::primaryScreen();
    // Without any screen the rectangle is empty; the null check keeps the size from being read
    // through a null pointer.
    raportti.windowRect = QRect(QPoint(0, 0), naytto ? naytto->size() : QSize());
    raportti.windowTitle = "Aravo";
    try {
        ajaRaportti(raportti);
        // Reached only when the report ran without throwing, so after an error the model is not
        // told that the plan was printed. Exceptions of other types pass through to the caller.
        malli_.Tulostettu();
    } catch (const platform::report::Error& virhe) {
        PERUS::NaytaVirheilmoitus("Tulosta suunnitelma", virhe.description(), virhe.number());
    }
}

void frmYhteinenLannoite::cmdLannoitevalikoima_Click()
{
    // Held in an optional so that it can end before the dialog's own loop starts: the busy cursor
    // covers the construction of RajoitaLan and is gone when the user can act.
    std::optional<platform::ui::BusyCursor> odota(std::in_place);
    RajoitaLan rajoita(this);
    odota.reset();
    rajoita.exec();
}

// Answers true only when the model lets the window close. Choosing to print runs the report but
// keeps the window open, whether or not printing succeeded, so the user closes again afterwards.
// The last return keeps it open for a value outside the enumeration.
bool frmYhteinenLannoite::saakoSulkea()
{
    switch (malli_.KysySulkeminen()) {
    case YhteinenLannoiteMalli::Sulkeminen::Suljetaan:
        return true;
    case YhteinenLannoiteMalli::Sulkeminen::Tulostetaan:
        cmdTulosta_Click();
        return false;
    case YhteinenLannoiteMalli::Sulkeminen::Pysytaan:
        return false;
    }
    return false;
}

// Skipping the base call leaves the dialog visible and its modal loop running, which is how a
// refused close takes effect.
void frmYhteinenLannoite::reject()
{
    if (saakoSulkea())
        QDialog::reject();
}
