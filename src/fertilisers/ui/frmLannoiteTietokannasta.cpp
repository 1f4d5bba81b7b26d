/*
 * Shows the fertilisers of a catalogue in a list, with the current one on a read-only card, and
 * returns the index of the accepted one. TuoLannoiteTietokannasta has the model prepare the
 * catalogue, refills the list if its rows changed, and runs the window modally. While it is open,
 * a change of the current row makes the model build a new card, which naytaKortti copies into the
 * fields. The outcome is kept in the model rather than in the dialog's result code, so it is reset
 * before each modal run and read after it.
 */
#include "fertilisers/ui/frmLannoiteTietokannasta.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/ListanLeveys.h"
#include "common/ui/Ohje.h"
#include "fertilisers/ui/frmLannoitteetNetista.h"
#include "state/GLOBAL.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Label i stands above txtRavinne[i], which naytaKortti fills from ravinteet[i], so the order here
// must match the model's.
const std::array<const char*, 12> tietokannanOtsikot{"N %",  "P %",  "K %",  "B %",  "Cu %",       "Zn %",
                                                     "Mn %", "Mg %", "Se %", "Ca %", "Cd mg/kg P", "S %"};

} // namespace

frmLannoiteTietokannasta::frmLannoiteTietokannasta(QWidget* parent)
    : QDialog(parent), lstLannoitteet(new QListWidget), txtNimi(new QLineEdit), txtLyhenne(new QLineEdit),
      txtNPK(new QLineEdit), txtMyyja(new QLineEdit), txtHinta(new QLineEdit), lblHintaPaivitetty(new QLabel),
      txtLannoitteenPvm(new QLineEdit), txtRavinne{}, txtSelite(new QPlainTextEdit),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), malli_(GLOBAL::state().TietokannanLannoitteet)
{
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    auto* kortti = new QGridLayout;
    int rivi = 0;
    // The row counter is captured by reference and advanced after the field is placed, so a label
    // and its field share a row and the next call starts below them.
    const auto lisaa = [&](const QString& otsikko, QWidget* ohjain) {
        kortti->addWidget(new QLabel(otsikko), rivi, 0);
        kortti->addWidget(ohjain, rivi++, 1, 1, 3);
    };
    lisaa("Nimi", txtNimi);
    lisaa("Nimen lyhenne", txtLyhenne);
    lisaa("N-P-K", txtNPK);
    lisaa("Valmistaja t. myyjä", txtMyyja);
    lisaa("Hinta E /kg ", txtHinta);
    kortti->addWidget(lblHintaPaivitetty, rivi++, 1, 1, 3);
    lisaa("Tiedot annettu t. päivitetty", txtLannoitteenPvm);
    auto* ravinteet = new QGridLayout;
    for (int i = 0; i < int(txtRavinne.size()); ++i) {
        txtRavinne[i] = new QLineEdit;
        // Four nutrients to a line, each label in an even row and its field right below: index 5,
        // "Zn %", gets column 1, label in row 2 and field in row 3.
        ravinteet->addWidget(new QLabel(tietokannanOtsikot[i]), (i / 4) * 2, i % 4);
        ravinteet->addWidget(txtRavinne[i], (i / 4) * 2 + 1, i % 4);
    }
    kortti->addLayout(ravinteet, rivi++, 0, 1, 4);
    for (QLineEdit* kentta : {txtNimi, txtLyhenne, txtNPK, txtMyyja, txtHinta, txtLannoitteenPvm})
        kentta->setReadOnly(true);
    for (QLineEdit* kentta : txtRavinne)
        kentta->setReadOnly(true);
    txtSelite->setReadOnly(true);
    // The price's date shows once a fertiliser is: its room is kept from the
    // start, so that the window does not widen then.
    lblHintaPaivitetty->setMinimumWidth(lblHintaPaivitetty->fontMetrics().horizontalAdvance("(päivitys 00.00.0000)"));
    // As wide as the card's description box.
    const bool leveaNaytto = screen() && screen()->geometry().width() > 800;
    // Twips are 1/1440 inch, so the wide setting is about 3.5 inches and the narrow one about 2.
    // The choice is made once, from the screen at construction.
    txtSelite->setFixedWidth(common::ui::twipseistaPikseleiksi(leveaNaytto ? 5000 : 2900));

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    for (QPushButton* p : {cmdOK, cmdPeruuta, cmdOhje}) {
        p->setAutoDefault(false);
        painikkeet->addWidget(p);
    }
    auto* oikea = new QVBoxLayout;
    oikea->addLayout(kortti);
    oikea->addStretch();
    auto* sisalto = new QHBoxLayout;
    sisalto->addWidget(lstLannoitteet, 1);
    sisalto->addLayout(oikea);
    sisalto->addWidget(txtSelite);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(sisalto, 1);
    asettelu->addLayout(painikkeet);

    // The row is -1 when the list has no current row, and it is passed on to the model as such.
    connect(lstLannoitteet, &QListWidget::currentRowChanged, this, [this](int r) {
        malli_.NaytaLannoite(r);
        naytaKortti();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The list keeps a current row even when the user has picked none.
        const int rivi = lstLannoitteet->selectedItems().isEmpty() ? -1 : lstLannoitteet->currentRow();
        // The window closes only if the model accepts the row; -1 stands for no pick.
        if (malli_.Hyvaksy(rivi))
            QDialog::done(QDialog::Accepted);
    });
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmLannoiteTietokannasta::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, malli_.ohjeaihe()); });
}

frmLannoiteTietokannasta::~frmLannoiteTietokannasta()
{
    malli_.Pura();
}

bool frmLannoiteTietokannasta::TuoLannoiteTietokannasta(int viMistaHaetaan, int& riMatriisinIndeksi,
                                                        QString& rsSeliteteksti)
{
    // Cleared first, so that a failed preparation leaves the caller an empty description. The
    // index is not assigned in that case.
    rsSeliteteksti.clear();
    // The download gets this window's parent as its own, since this window is not yet open when
    // the model is prepared.
    const auto lataa = [this](QString& selite) {
        return frmLannoitteetNetista::HaeLannoitetiedostoNetista(selite, parentWidget());
    };
    // A copy taken before the model is prepared, to tell afterwards whether the catalogue's rows
    // changed.
    const QStringList ennen = malli_.rivit();
    if (!malli_.Valmistele(viMistaHaetaan, GLOBAL::state().Asetukset.Ohjelmakansio, lataa))
        return false;
    rsSeliteteksti = malli_.seliteteksti();
    setWindowTitle(malli_.otsikko());
    setProperty("ohjeTunnus", malli_.ohjeaihe());
    // With the same rows as last time the list is left alone, so the selection and card of the
    // previous pick remain.
    if (lstLannoitteet->count() == 0 || malli_.rivit() != ennen) {
        // Clearing and refilling could emit currentRowChanged and make the model show a row nobody
        // chose; the card is therefore drawn explicitly afterwards.
        const QSignalBlocker esto(lstLannoitteet);
        lstLannoitteet->clear();
        lstLannoitteet->addItems(malli_.rivit());
        naytaKortti();
    }
    txtSelite->setPlainText(rsSeliteteksti);
    txtSelite->setVisible(!rsSeliteteksti.isEmpty());
    // The order matters: the list's width affects the window's size, and that affects where the
    // centre falls.
    common::ui::levennaRiveilleen(*lstLannoitteet);
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);

    // Drops an acceptance left from an earlier use, so that closing by "Hylkää" or Escape does not
    // return the old pick.
    malli_.Hylkaa();
    exec();
    return malli_.Tulos(riMatriisinIndeksi);
}

void frmLannoiteTietokannasta::naytaKortti()
{
    const LannoiteTietokannastaMalli::Kortti& k = malli_.kortti();
    txtNimi->setText(k.nimi);
    txtLyhenne->setText(k.lyhenne);
    txtNPK->setText(k.NPK);
    txtMyyja->setText(k.myyja);
    txtHinta->setText(k.hinta);
    lblHintaPaivitetty->setText(k.lblHintaPaivitetty);
    txtLannoitteenPvm->setText(k.lannoitteenPvm);
    for (int i = 0; i < int(txtRavinne.size()); ++i)
        txtRavinne[i]->setText(k.ravinteet[i]);
    // A name longer than its box shows from its start, as it is read.
    for (QLineEdit* kentta : {txtNimi, txtLyhenne, txtNPK, txtMyyja})
        kentta->setCursorPosition(0);
}
