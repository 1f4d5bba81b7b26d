/*
 * Asks how two parcels are to be joined and has the model join them. The model holds the values
 * and the rules, while the window shows them in its fields and writes the user's changes back.
 * Yhdista sets the order: the model opens the pair, the window runs on it, and the joined parcel
 * is formed once the window is gone. The check behind the OK button works on the model, so the
 * fields are read into it first. The model is held by reference and must outlive the window, and
 * samples are passed to it as row numbers of the list.
 */
#include "plans/ui/frmYhdistaLohkot.h"

#include "common/KeyFilters.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "soil/ui/frmNayte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Needs a model that has already opened its two parcels, since the option texts, the names and the
// sample lines are taken from it here.
frmYhdistaLohkot::frmYhdistaLohkot(plans::YhdistaLohkotMalli& malli, QWidget* parent)
    : QDialog(parent), txtUusiNimi(new QLineEdit(this)), lstNaytteet(new QListWidget(this)),
      cmdLaskSiirtyvat(new QPushButton("Laske", this)), cmdValitseKaikki(new QPushButton("Valitse kaikki", this)),
      cmdTeePaanayte(new QPushButton("Tee päänäyte", this)),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), malli_(malli)
{
    setWindowTitle("Yhdistettävät lohkot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", plans::YhdistaLohkotMalli::Ohjeaihe);

    auto* lohkot = new QGroupBox("Kenen kirjanpito- ja historiatiedot jäävät voimaan", this);
    auto* lohkoruudukko = new QGridLayout(lohkot);
    // The index is the parcel's place in the model, and the option, the history note and the
    // sample browser of one parcel all use it. The lambdas take it by value, as the loop variable
    // is gone when a button is clicked.
    for (int i = 0; i < 2; ++i) {
        optLohko[i] = new QRadioButton(malli_.vaihtoehto(i), lohkot);
        imgHistoriatietojenOhje[i] = new QToolButton(lohkot);
        imgHistoriatietojenOhje[i]->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
        imgHistoriatietojenOhje[i]->setToolTip("Lohkon historiamerkinnät");
        // Pressed it shows a border, released none.
        imgHistoriatietojenOhje[i]->setAutoRaise(true);
        lohkoruudukko->addWidget(optLohko[i], i, 0);
        lohkoruudukko->addWidget(imgHistoriatietojenOhje[i], i, 1);
        connect(imgHistoriatietojenOhje[i], &QToolButton::clicked, this,
                [this, i] { common::show(malli_.historiatiedot(i), common::Icon::Information); });
        cmdSelaa[i] = new QPushButton(QString("Näytteet: lohko %1").arg(i + 1), this);
        connect(cmdSelaa[i], &QPushButton::clicked, this, [this, i] {
            frmNayte selain(this);
            selain.SelaaNaytteita(malli_.naytteet(i), malli_.lohkot()[i].nimi.trimmed());
        });
    }
    // Any value but 0 means the second parcel. The two options share a parent and exclude each
    // other, so checking one is enough.
    optLohko[malli_.valittuLohko == 0 ? 0 : 1]->setChecked(true);

    txtTunnus = {new QLineEdit(this), new QLineEdit(this)};
    common::ui::rajoitaKirjoitus(txtTunnus[0], 20);
    common::ui::rajoitaKirjoitus(txtTunnus[1], 10);
    common::ui::asennaSuodatin(txtUusiNimi, common::nimi(20),
                               [](const Tekstikentta&, int nappain) { return PERUS::EstaErikoismerkit(nappain); });
    // Runs when the field is left or Enter is pressed. Setting the text in code does not raise
    // editingFinished, so the handler does not call itself.
    connect(txtUusiNimi, &QLineEdit::editingFinished, this,
            [this] { txtUusiNimi->setText(txtUusiNimi->text().trimmed()); });
    for (QLineEdit* kentta : {txtUusiNimi, txtTunnus[0], txtTunnus[1]})
        common::ui::ValitseKentanTeksti(kentta);
    txtUusiNimi->setText(malli_.txtUusiNimi);
    txtTunnus[0]->setText(malli_.txtTunnus[0]);
    txtTunnus[1]->setText(malli_.txtTunnus[1]);
    auto* tunnukset = new QGridLayout;
    tunnukset->addWidget(new QLabel("Yhdistetyn lohkon nimi", this), 0, 0);
    tunnukset->addWidget(txtUusiNimi, 0, 1);
    tunnukset->addWidget(new QLabel("Peruslohkon tunnus", this), 1, 0);
    tunnukset->addWidget(txtTunnus[0], 1, 1);
    tunnukset->addWidget(new QLabel("Kasvulohkon tunnus", this), 2, 0);
    tunnukset->addWidget(txtTunnus[1], 2, 1);

    lstNaytteet->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The text is only measured and not shown, so the width follows the dialog's font instead of
    // being a fixed number of pixels.
    lstNaytteet->setMinimumWidth(fontMetrics().horizontalAdvance("Lohkolta 2: # 10.  Kartalla nro:12345678"));
    auto* naytenapit = new QHBoxLayout;
    naytenapit->addWidget(cmdValitseKaikki);
    naytenapit->addWidget(cmdTeePaanayte);
    naytenapit->addWidget(cmdSelaa[0]);
    naytenapit->addWidget(cmdSelaa[1]);
    connect(cmdValitseKaikki, &QPushButton::clicked, lstNaytteet, &QListWidget::selectAll);
    connect(cmdTeePaanayte, &QPushButton::clicked, this, &frmYhdistaLohkot::cmdTeePaanayte_Click);

    auto* siirtyvat = new QGroupBox("Siirtyvät ravinteet, kg/ha", this);
    auto* siirtyvarivi = new QHBoxLayout(siirtyvat);
    const char* const nimet[] = {"N", "P", "K"};
    for (int i = 0; i < 3; ++i) {
        QLineEdit* kentta = txtSiirtyvat[i] = new QLineEdit(siirtyvat);
        common::ui::ValitseKentanTeksti(kentta);
        kentta->setMaximumWidth(fontMetrics().horizontalAdvance("000000"));
        common::ui::asennaSuodatin(kentta, plans::YhdistaLohkotMalli::siirtyvanSaanto(),
                                   [this, i, kentta](const Tekstikentta& k, int nappain) {
                                       // A wholly selected text goes before the key is judged.
                                       QString teksti = k.teksti;
                                       // The model is to judge the key against what will be left
                                       // in the field. With "12" wholly selected, typing 5 clears
                                       // the field and the key is judged against an empty text;
                                       // with only the 2 selected it is judged against "12".
                                       if (!teksti.isEmpty() && kentta->selectedText() == teksti) {
                                           kentta->clear();
                                           teksti.clear();
                                       }
                                       return malli_.siirtyvaNappain(i, teksti, nappain);
                                   });
        // The typed text has to be in the model before poistuSiirtyvasta, which works on the
        // model's copy. What the model then holds is shown again, so the field and the model agree
        // once the field has been left.
        connect(kentta, &QLineEdit::editingFinished, this, [this, i, kentta] {
            malli_.txtSiirtyvat[i] = kentta->text();
            malli_.poistuSiirtyvasta(i);
            kentta->setText(malli_.txtSiirtyvat[i]);
        });
        siirtyvarivi->addWidget(new QLabel(nimet[i], siirtyvat));
        siirtyvarivi->addWidget(kentta);
    }
    siirtyvarivi->addWidget(cmdLaskSiirtyvat);
    // The results are left in the model, so all three fields are filled again from there.
    connect(cmdLaskSiirtyvat, &QPushButton::clicked, this, [this] {
        malli_.LaskeSiirtyvatRavinteet();
        naytaSiirtyvat();
    });

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    connect(cmdOK, &QPushButton::clicked, this, &frmYhdistaLohkot::cmdOK_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this,
            [this] { PERUS::NaytaOhje(this, plans::YhdistaLohkotMalli::Ohjeaihe); });

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lohkot);
    asettelu->addLayout(tunnukset);
    asettelu->addWidget(new QLabel("Yhdistetyn lohkon näytteet (valitse listasta)", this));
    asettelu->addWidget(lstNaytteet, 1);
    asettelu->addLayout(naytenapit);
    asettelu->addWidget(siirtyvat);
    asettelu->addLayout(painikkeet);

    // Both fill widgets made above, and they come before the sizing so that the window is fitted
    // with its content in place.
    taytaNaytelista();
    naytaSiirtyvat();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

// False stands alike for a pair that could not be opened, a cancel and a joining that failed. The
// opening must succeed before the window is made, because the constructor reads the model.
bool frmYhdistaLohkot::Yhdista(plans::YhdistaLohkotMalli& malli, const QString& polku, qint32 avain1, qint32 avain2,
                               QWidget* parent)
{
    if (!malli.avaa(polku, avain1, avain2))
        return false;
    // The inner block destroys the window before the joining starts. What outlives it is these row
    // numbers and the values cmdOK_Click left in the model.
    QList<int> valitut;
    {
        frmYhdistaLohkot ikkuna(malli, parent);
        if (ikkuna.exec() != QDialog::Accepted)
            return false;
        valitut = ikkuna.valitutRivit();
    }
    return malli.MuodostaYhdistettyLohko(valitut);
}

// Row i of the widget is line i of malli_.naytelista(), and this is what lets the selection be
// given to the model as row numbers. Sorting or filtering the widget would break that. The list
// owns its items, so clear deletes the old ones.
void frmYhdistaLohkot::taytaNaytelista()
{
    lstNaytteet->clear();
    for (const plans::NaytelistanRivi& r : malli_.naytelista()) {
        auto* rivi = new QListWidgetItem(r.teksti, lstNaytteet);
        rivi->setData(Qt::UserRole, r.jarjestysNro);
    }
}

void frmYhdistaLohkot::naytaSiirtyvat()
{
    for (int i = 0; i < 3; ++i)
        txtSiirtyvat[i]->setText(malli_.txtSiirtyvat[i]);
}

// The nutrient amounts are read here as well, so the check sees the texts as they stand even if a
// field has not been left since the last key.
void frmYhdistaLohkot::lueKentat()
{
    malli_.txtUusiNimi = txtUusiNimi->text();
    malli_.txtTunnus = {txtTunnus[0]->text(), txtTunnus[1]->text()};
    for (int i = 0; i < 3; ++i)
        malli_.txtSiirtyvat[i] = txtSiirtyvat[i]->text();
    malli_.valittuLohko = optLohko[1]->isChecked() ? 1 : 0;
}

QList<int> frmYhdistaLohkot::valitutRivit() const
{
    QList<int> rivit;
    for (int i = 0; i < lstNaytteet->count(); ++i) {
        if (lstNaytteet->item(i)->isSelected())
            rivit << i;
    }
    return rivit;
}

void frmYhdistaLohkot::cmdTeePaanayte_Click()
{
    // The current line counts here and not the selection, which may hold several lines; -1 tells
    // the model that no line is current.
    const int rivi = lstNaytteet->currentItem() ? lstNaytteet->currentRow() : -1;
    if (!malli_.teePaanayte(rivi))
        return;
    // In the refilled list the same line is current and chosen again.
    taytaNaytelista();
    // Refilling made new items without any selection, so of several lines chosen earlier only this
    // one is chosen again.
    lstNaytteet->setCurrentRow(rivi, QItemSelectionModel::Select);
}

void frmYhdistaLohkot::cmdOK_Click()
{
    lueKentat();
    // The check may rewrite the name and the first identifier in the model. Both are shown again
    // whatever the answer, so that after a refusal the user goes on from the model's values.
    const bool hyvaksytty = malli_.TarkistaYhdistaminen(valitutRivit());
    txtUusiNimi->setText(malli_.txtUusiNimi);
    txtTunnus[0]->setText(malli_.txtTunnus[0]);
    if (hyvaksytty)
        accept();
}
