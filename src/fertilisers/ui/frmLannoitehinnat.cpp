/*
 * Lets the user enter new prices for fertilisers in a table and save them together. MuutaHintoja
 * loads the model from the catalogue in GLOBAL, fills the table and runs the window modally;
 * moving to another row puts the model's price text into the entry field. An entered price goes to
 * the model, and its row is then redrawn from there. The catalogue and the file name are handed to
 * the model for saving only when "Tallenna" is pressed. The caller gets the model's result, while
 * pubKumpiPainike tells which button ended the window.
 */
#include "fertilisers/ui/frmLannoitehinnat.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

frmLannoitehinnat::frmLannoitehinnat(QWidget* parent)
    : QDialog(parent), lstLannoitteet(new QTableWidget(0, 4)), txtUusiHinta(new QLineEdit),
      cmdPaivita(new QPushButton("Päivitä hinta")), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Tallenna")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);

    lstLannoitteet->setHorizontalHeaderLabels(LannoitehinnatMalli::Otsikot);
    lstLannoitteet->verticalHeader()->hide();
    lstLannoitteet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstLannoitteet->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstLannoitteet->setSelectionMode(QAbstractItemView::SingleSelection);
    lstLannoitteet->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Needed for Return and Enter in the table to reach eventFilter before the table handles them.
    lstLannoitteet->installEventFilter(this);

    auto* hinta = new QHBoxLayout;
    hinta->addWidget(new QLabel("Uusi hinta E/kg"));
    hinta->addWidget(txtUusiHinta);
    hinta->addWidget(cmdPaivita);
    hinta->addStretch();
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    for (QPushButton* p : {cmdOK, cmdPeruuta, cmdOhje}) {
        p->setAutoDefault(false);
        painikkeet->addWidget(p);
    }
    // QLineEdit passes Enter on to the dialog after returnPressed. Were this button the dialog's
    // default, one Enter in the price field would set the price twice.
    cmdPaivita->setAutoDefault(false);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lstLannoitteet, 1);
    asettelu->addLayout(hinta);
    asettelu->addLayout(painikkeet);

    common::ui::asennaSuodatin(txtUusiHinta, LannoitehinnatMalli::HinnanSaanto(), &LannoitehinnatMalli::HinnanNappain);
    common::ui::ValitseKentanTeksti(txtUusiHinta);
    // The signal carries four numbers, and the lambda takes just the first, the new current row.
    connect(lstLannoitteet, &QTableWidget::currentCellChanged, this,
            [this](int rivi) { txtUusiHinta->setText(malli_.Valitse(rivi)); });
    connect(lstLannoitteet, &QTableWidget::cellDoubleClicked, this, [this] { txtUusiHinta->setFocus(); });
    connect(txtUusiHinta, &QLineEdit::returnPressed, this, [this] {
        // Focus returns to the table only after a price was set. Together with eventFilter this
        // allows work by keyboard alone: Enter in the table, type the price, Enter back to the
        // table.
        if (AsetaUusiHinta())
            lstLannoitteet->setFocus();
    });
    connect(cmdPaivita, &QPushButton::clicked, this, [this] {
        if (!AsetaUusiHinta())
            txtUusiHinta->setFocus();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmLannoitehinnat::cmdOK_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] {
        pubKumpiPainike = 0;
        reject();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

bool frmLannoitehinnat::MuutaHintoja(const QString& pLannoitetiedosto, const QString& pOtsikko)
{
    if (!malli_.Avaa(GLOBAL::state().LannoiteTaulukko))
        return false;
    {
        // The inner block ends the busy cursor before exec(), which would otherwise keep it on for
        // as long as the window is open.
        platform::ui::BusyCursor odota;
        setWindowTitle(pOtsikko);
        tiedosto_ = pLannoitetiedosto;
        lstLannoitteet->setRowCount(int(malli_.rivit().size()));
        for (int i = 0; i < lstLannoitteet->rowCount(); ++i)
            taytaRivi(i);
        // Set before the window opens, so leaving by Escape also counts as 0.
        pubKumpiPainike = 0;
        // The 40 pixels are added to the total column width: columns of 520 give a width of 560,
        // unless the size hint is wider. The height is at least 400.
        resize(sizeHint().expandedTo(QSize(lstLannoitteet->horizontalHeader()->length() + 40, 400)));
        common::ui::KeskitaLomake(*this);
    }
    exec();
    return malli_.tulos();
}

void frmLannoitehinnat::taytaRivi(int rivi)
{
    const LannoitehinnatMalli::Rivi& r = malli_.rivit()[rivi];
    const QStringList sarakkeet{r.nimi, r.pvm, r.vanha, r.uusi};
    for (int s = 0; s < sarakkeet.size(); ++s) {
        // The table takes ownership of the item and deletes the one it replaces, so a row can be
        // refilled freely.
        auto* solu = new QTableWidgetItem(sarakkeet[s]);
        // Columns 2 and 3 hold the old and new price, aligned right so that the figures line up.
        if (s >= 2)
            solu->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lstLannoitteet->setItem(rivi, s, solu);
    }
}

void frmLannoitehinnat::showEvent(QShowEvent* tapahtuma)
{
    QDialog::showEvent(tapahtuma);
    // Selecting the first row fires currentCellChanged, which fills the price field. An existing
    // current row is kept, and an empty table gets none.
    if (lstLannoitteet->rowCount() > 0 && lstLannoitteet->currentRow() < 0)
        lstLannoitteet->setCurrentCell(0, 0);
}

bool frmLannoitehinnat::AsetaUusiHinta()
{
    // The text is written back to the field after the model has handled it, whether or not the
    // price was set.
    QString teksti = txtUusiHinta->text();
    const bool asetettu = malli_.AsetaUusiHinta(teksti);
    txtUusiHinta->setText(teksti);
    if (asetettu) {
        taytaRivi(malli_.valittu());
        lstLannoitteet->setCurrentCell(malli_.valittu(), 0);
    }
    return asetettu;
}

bool frmLannoitehinnat::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == lstLannoitteet && tapahtuma->type() == QEvent::KeyPress) {
        const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
        if (nappain == Qt::Key_Return || nappain == Qt::Key_Enter) {
            txtUusiHinta->setFocus();
            // Returning true stops the key here, so neither the table nor the dialog acts on it.
            return true;
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmLannoitehinnat::cmdOK_Click()
{
    // On Palaa the window stays open and pubKumpiPainike keeps its value, so the user can go on
    // editing.
    if (malli_.Tallenna(GLOBAL::state().LannoiteTaulukko, tiedosto_) == LannoitehinnatMalli::Tallennus::Palaa)
        return;
    pubKumpiPainike = -1;
    accept();
}
