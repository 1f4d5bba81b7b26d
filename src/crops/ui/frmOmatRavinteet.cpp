/*
 * Shows the user's own nutrient sets in a modal dialog and passes edits and button presses on to
 * malli_, which holds the list, the chosen row and the box texts. Valmistele opens the model on
 * the database file and fills the list; after that a slot changes the model first, then calls
 * nayta or taytaLista to copy its state back into the controls. The boxes send only what the user
 * types, so this copying back does not echo into the model. Accepting and rejecting both end in
 * done, which closes the model.
 */
#include "crops/ui/frmOmatRavinteet.h"

#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Whole means that each of these five members tests true; a form lacking one of them leaves
// "Lomakkeelle" disabled.
bool kokonainen(const OmaNPKLomake& l)
{
    return l.lannoiteValittu && l.FRMPeruutaLannoitus && l.LaskeMarjanSaantiJaSiirtyvat && l.asetaTarve &&
           l.AsetaKayttajanNPKtarve;
}

} // namespace

// The controls are made without a parent. They get their owner when luoOhjaimet puts them into the
// layout of the dialog, so a new control must be added there too. The need boxes must exist before
// luoOhjaimet and kytke, which use them through their pointers.
frmOmatRavinteet::frmOmatRavinteet(QWidget* parent)
    : QDialog(parent), lblVihje(new QLabel(OmatRavinteetMalli::Vihje)), lstNPKrivit(new QListWidget),
      txtKuvaus(new QLineEdit), txtOmaArvo{}, cmdUusi(new QPushButton("Uusi")),
      cmdTallenna(new QPushButton("Tallenna")), cmdPoista(new QPushButton("Poista")),
      cmdSiirra(new QPushButton("Lomakkeelle")), cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")),
      cmdSulje(new QPushButton("Sulje"))
{
    setWindowTitle(OmatRavinteetMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    for (QLineEdit*& kentta : txtOmaArvo)
        kentta = new QLineEdit;
    luoOhjaimet();
    kytke();
    // Stays off until Valmistele has been given a whole form to write to.
    cmdSiirra->setEnabled(false);
}

frmOmatRavinteet::~frmOmatRavinteet() = default;

void frmOmatRavinteet::luoOhjaimet()
{
    lblVihje->setWordWrap(true);
    auto* tarpeet = new QGridLayout;
    for (int kerta = 0; kerta < 3; ++kerta)
        tarpeet->addWidget(new QLabel(OmatRavinteetMalli::Kerrat[kerta]), 0, kerta + 1, Qt::AlignHCenter);
    // Room for four digits in the current font, with 12 pixels over for the frame and margins.
    const int leveys = txtKuvaus->fontMetrics().horizontalAdvance("0000") + 12;
    for (int ravinne = 0; ravinne < 3; ++ravinne) {
        tarpeet->addWidget(new QLabel(OmatRavinteetMalli::Ravinteet[ravinne]), ravinne + 1, 0);
        for (int kerta = 0; kerta < 3; ++kerta) {
            // The boxes are numbered application by application while the grid has nutrients as
            // rows. Application 1 and nutrient 2, both counted from 0, is box 3 * 1 + 2 = 5. The
            // model is addressed by the same number in kytke and nayta, so the order must not
            // change here alone.
            QLineEdit* kentta = txtOmaArvo[3 * kerta + ravinne];
            kentta->setFixedWidth(leveys);
            tarpeet->addWidget(kentta, ravinne + 1, kerta + 1, Qt::AlignHCenter);
        }
    }

    auto* oikea = new QVBoxLayout;
    oikea->addWidget(new QLabel("Kuvaus"));
    oikea->addWidget(txtKuvaus);
    oikea->addLayout(tarpeet);
    oikea->addStretch();
    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(lstNPKrivit, 1);
    ylaosa->addLayout(oikea);

    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* painike : {cmdUusi, cmdTallenna, cmdPoista, cmdSiirra}) {
        // In a dialog, push buttons are auto-default from the start, and Enter in a text box would
        // then press one of them.
        painike->setAutoDefault(false);
        painikkeet->addWidget(painike);
    }
    painikkeet->addStretch();
    for (QPushButton* painike : {cmdOhje, cmdSulje}) {
        painike->setAutoDefault(false);
        painikkeet->addWidget(painike);
    }
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lblVihje);
    asettelu->addLayout(ylaosa);
    asettelu->addLayout(painikkeet);
    lstNPKrivit->setMinimumWidth(lstNPKrivit->fontMetrics().horizontalAdvance(QString(20, u'M')));
    txtKuvaus->setMinimumWidth(txtKuvaus->fontMetrics().horizontalAdvance(QString(20, u'M')));
}

void frmOmatRavinteet::kytke()
{
    // A paste passes no key filter: the lengths hold it back, and the model
    // stores a pasted text that is no number as a need not given.
    common::ui::rajoitaKirjoitus(txtKuvaus, OmatRavinteetMalli::KuvauksenPituus);
    // textEdited comes only from the user's typing, not from setText. With textChanged, each nayta
    // would write its texts back into the model.
    connect(txtKuvaus, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaKuvaus(t); });
    for (int i = 0; i < OmatRavinteetMalli::Tarpeita; ++i) {
        QLineEdit* kentta = txtOmaArvo[i];
        common::ui::asennaSuodatin(kentta, OmatRavinteetMalli::ArvonSaanto(i), [i](const Tekstikentta& t, int nappain) {
            return OmatRavinteetMalli::ArvonNappain(i, t, nappain);
        });
        connect(kentta, &QLineEdit::textEdited, this, [this, i](const QString& t) { malli_.MuutaArvo(i, t); });
    }

    // The selection, not the current row, is what "Poista" takes: focus alone
    // makes a row current without selecting it.
    connect(lstNPKrivit, &QListWidget::itemSelectionChanged, this, [this] {
        // Refilling the list changes its selection; those changes are not the user's and must not
        // reach the model.
        if (taytetaan_)
            return;
        const QList<QListWidgetItem*> valitut = lstNPKrivit->selectedItems();
        // An empty selection goes to the model as -1, meaning no row.
        malli_.ValitseRivi(valitut.isEmpty() ? -1 : lstNPKrivit->row(valitut.first()));
        nayta();
    });
    // A click on the shown row reads its set again over what was typed.
    connect(lstNPKrivit, &QListWidget::itemClicked, this, [this](QListWidgetItem* rivi) {
        malli_.ValitseRivi(lstNPKrivit->row(rivi));
        nayta();
    });
    connect(cmdUusi, &QPushButton::clicked, this, [this] {
        malli_.Uusi();
        nayta();
        siirraFokus();
    });
    connect(cmdTallenna, &QPushButton::clicked, this, [this] {
        // The list is rebuilt only after a successful save. After a failed one the typed texts
        // stay in the boxes, and the focus goes where the model asks.
        if (malli_.Tallenna())
            taytaLista();
        siirraFokus();
    });
    connect(cmdPoista, &QPushButton::clicked, this, [this] {
        malli_.Poista();
        taytaLista();
    });
    connect(cmdSiirra, &QPushButton::clicked, this, [this] {
        if (malli_.Siirra(lomake_))
            accept();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::reject);
}

void frmOmatRavinteet::NaytaOmaNPK(const OmaNPKLomake& lomake, QWidget* kutsuja)
{
    frmOmatRavinteet ikkuna(kutsuja);
    // exec blocks until the dialog closes, so the window can live on the stack of this call.
    if (ikkuna.Valmistele(GLOBAL::state().Asetukset.LajikeTietokanta, lomake))
        ikkuna.exec();
}

bool frmOmatRavinteet::Valmistele(const QString& lajiketiedosto, const OmaNPKLomake& lomake)
{
    // The form is kept as a member because the "Lomakkeelle" slot needs it after this call has
    // returned.
    lomake_ = lomake;
    cmdSiirra->setEnabled(kokonainen(lomake_));
    const bool auki = malli_.Avaa(lajiketiedosto);
    taytaLista();
    if (auki)
        common::ui::KeskitaLomake(*this);
    return auki;
}

void frmOmatRavinteet::taytaLista()
{
    // clear() drops the selection. If that reached the selection slot, the model would be told -1
    // and the chosen row would be lost before it is restored below.
    taytetaan_ = true;
    {
        const QSignalBlocker hiljaa(lstNPKrivit);
        lstNPKrivit->clear();
        // Rows are added in the order of the model's list, so a row number in the widget is also
        // the model's row number.
        for (const OmatRavinteetMalli::Listarivi& rivi : malli_.lista()) {
            auto* alkio = new QListWidgetItem(rivi.teksti, lstNPKrivit);
            alkio->setData(Qt::UserRole, rivi.avain);
        }
        // A negative row means nothing is chosen, and the list is then left without a current row.
        if (malli_.valittu() >= 0)
            lstNPKrivit->setCurrentRow(malli_.valittu());
    }
    taytetaan_ = false;
    nayta();
}

void frmOmatRavinteet::nayta()
{
    txtKuvaus->setText(malli_.txtKuvaus());
    for (int i = 0; i < OmatRavinteetMalli::Tarpeita; ++i)
        txtOmaArvo[i]->setText(malli_.txtOmaArvo()[i]);
}

void frmOmatRavinteet::siirraFokus()
{
    // Any answer other than Kuvaus leaves the focus where it is.
    if (malli_.otaFokus() == OmatRavinteetMalli::Fokus::Kuvaus)
        txtKuvaus->setFocus();
}

void frmOmatRavinteet::done(int tulos)
{
    // accept, reject, Escape and the window's close button all arrive here, so this one call
    // releases the model whichever way the dialog ends.
    malli_.Sulje();
    QDialog::done(tulos);
}
