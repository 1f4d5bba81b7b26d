/*
 * Runs the entry dialog of the rotation history, either to change one entry or to add several in a
 * row. The same fields live twice, in the widgets and in a KiertomerkintaMalli: lueKentat copies
 * widgets to model and naytaKentat copies them back. A model command therefore needs lueKentat
 * before it, and naytaKentat after it when it changes fields. accept passes the OK button to the
 * model's cmdOK, whose result decides whether the dialog closes, stays for a correction or shows
 * the fields again. The two static functions set the mode through the model and run the dialog
 * modally.
 */
#include "records/ui/frmKiertomerkinta.h"

#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "records/KiertoMalli.h"
#include "state/GLOBAL.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Used both for the ohjeTunnus property and by the help button, so a change here reaches both.
constexpr qint32 merkinnanOhjeaihe = 11040;

QComboBox* muokattava(QWidget* omistaja, const QStringList& rivit)
{
    auto* lista = new QComboBox(omistaja);
    lista->setEditable(true);
    // The list only suggests values: without NoInsert, Enter would add the typed text to it as a
    // new row.
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->addItems(rivit);
    return lista;
}

} // namespace

// The widgets are owned by the dialog as their parent. The crop list is built here from the global
// state, so the three crop tables must be filled before the dialog is created. malli_ is declared
// after the widgets and does not exist yet while they are initialised, so only the model's static
// functions may be used in these initialisers.
frmKiertomerkinta::frmKiertomerkinta(QWidget* parent)
    : QDialog(parent), txtVuosi(new QLineEdit(this)), cmdLisaaVuotta(new QPushButton("+1", this)),
      cmbKasvulohko(muokattava(this, KiertomerkintaMalli::Kasvulohkot())), txtPAla(new QLineEdit(this)),
      cmbViljelykasvi(
          muokattava(this, KiertomerkintaMalli::Viljelykasvit(GLOBAL::state().Viljakasvit, GLOBAL::state().Nurmikasvit,
                                                              GLOBAL::state().MuutKasvit))),
      txtTase{new QLineEdit(this), new QLineEdit(this), new QLineEdit(this)},
      cmbPTasemerkinta(muokattava(this, KiertomerkintaMalli::PTasemerkinnat())),
      txtMuistiinpano(new QPlainTextEdit(this)), cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this))
{
    setWindowTitle("Merkintä");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setAutoFillBackground(true);
    setProperty("ohjeTunnus", merkinnanOhjeaihe);
    txtVuosi->setMaxLength(4);
    common::ui::asennaSuodatin(txtVuosi, common::kokonaisluku(4, 9999));
    // A growing parcel's letter, and the phosphorus balance's mark.
    common::ui::asennaSuodatin(cmbKasvulohko->lineEdit(), common::nimi(1));
    common::ui::rajoitaKirjoitus(cmbPTasemerkinta->lineEdit(), 20);
    cmbKasvulohko->setEditText("A");
    // The area and balance boxes are held to their length by their rules alone:
    // a longer figure of the entry is shown whole, not cut by the box.
    cmbViljelykasvi->lineEdit()->setMaxLength(20);
    // An editable combo box shows its first row once rows are added; emptying the text keeps that
    // row from passing for a choice.
    cmbViljelykasvi->setEditText(QString());
    cmbPTasemerkinta->setEditText(QString());

    // Text can also arrive without a key press, from the list or from setEditText, so the length
    // is held here too. For example "AB" becomes "A"; setEditText raises this signal again, and
    // the one-character text then ends the recursion.
    connect(cmbKasvulohko, &QComboBox::editTextChanged, this, [this](const QString& teksti) {
        if (teksti.size() > 1)
            cmbKasvulohko->setEditText(teksti.left(1));
    });
    common::ui::asennaSuodatin(txtPAla, common::desimaali(8, 99999), [](const Tekstikentta& kentta, int nappain) {
        // Backspace returns before the model is asked, since it is not a character to be judged
        // against the text.
        if (nappain == PERUS::Askelpalautin)
            return nappain;
        // The character is read back from this variable after the call, so if alanMerkki replaces
        // it, the replacement is what the filter returns. A refused character gives 0.
        QChar merkki{char16_t(nappain)};
        return KiertomerkintaMalli::alanMerkki(kentta.teksti, merkki) ? int(merkki.unicode()) : 0;
    });
    common::ui::asennaSuodatin(
        cmbViljelykasvi->lineEdit(), common::nimi(20), [](const Tekstikentta& kentta, int nappain) {
            // The model sees only the text already in the field, not the key, so its answer is the
            // same for every key except backspace.
            return nappain == PERUS::Askelpalautin || KiertomerkintaMalli::kasvinMerkki(kentta.teksti) ? nappain : 0;
        });
    for (int i = 0; i < int(txtTase.size()); ++i) {
        QLineEdit* tase = txtTase[i];
        // i and tase are captured by value, because both end with this round of the loop while the
        // filter lives on with the field. The index tells the model which of the N, P and K
        // balances is being typed.
        common::ui::asennaSuodatin(
            tase, common::etumerkillinen(4, 999), [i, tase](const Tekstikentta& kentta, int nappain) {
                QString teksti = kentta.teksti;
                // When everything is selected, the key replaces the whole text, and the model must
                // know that to judge it. In an empty field both strings are empty and would
                // compare equal, hence the hasSelectedText test first.
                const bool kokoValittu = tase->hasSelectedText() && tase->selectedText() == tase->text();
                if (nappain == PERUS::Askelpalautin)
                    return nappain;
                if (!KiertomerkintaMalli::taseenMerkki(i, teksti, kokoValittu, QChar(char16_t(nappain))))
                    return 0;
                // Cleared only after the model has accepted the character, so a refused key leaves
                // the old figure in place.
                if (kokoValittu)
                    tase->clear();
                return nappain;
            });
        common::ui::ValitseKentanTeksti(tase);
    }
    for (QLineEdit* kentta : {txtVuosi, txtPAla, cmbKasvulohko->lineEdit(), cmbViljelykasvi->lineEdit()})
        common::ui::ValitseKentanTeksti(kentta);
    // The memo keeps to what the table holds.
    connect(txtMuistiinpano, &QPlainTextEdit::textChanged, this, [this] {
        // setPlainText raises textChanged again, but the shortened text no longer passes the test.
        // A pasted memo of 300 characters thus keeps its first 250.
        const QString teksti = txtMuistiinpano->toPlainText();
        if (teksti.size() > 250)
            txtMuistiinpano->setPlainText(teksti.left(250));
    });

    auto* kentat = new QGridLayout;
    auto* vuosi = new QHBoxLayout;
    vuosi->addWidget(txtVuosi);
    vuosi->addWidget(cmdLisaaVuotta);
    kentat->addWidget(new QLabel("Vuosi", this), 0, 0);
    kentat->addLayout(vuosi, 1, 0);
    kentat->addWidget(new QLabel("Kasvulohko", this), 0, 1);
    kentat->addWidget(cmbKasvulohko, 1, 1);
    kentat->addWidget(new QLabel("Pinta-ala", this), 0, 2);
    kentat->addWidget(txtPAla, 1, 2);
    kentat->addWidget(new QLabel("Viljelykasvi", this), 0, 3);
    kentat->addWidget(cmbViljelykasvi, 1, 3);
    const char* taseet[] = {"N-tase", "P-tase", "K-tase"};
    auto* ravinteet = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        ravinteet->addWidget(new QLabel(taseet[i], this));
        ravinteet->addWidget(txtTase[i]);
    }
    auto* merkinta = new QHBoxLayout;
    merkinta->addWidget(new QLabel("P-tasausjakso kirjanpidossa: ", this));
    merkinta->addWidget(cmbPTasemerkinta, 1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kentat);
    asettelu->addLayout(ravinteet);
    asettelu->addLayout(merkinta);
    asettelu->addWidget(new QLabel("Muistiinpano", this));
    asettelu->addWidget(txtMuistiinpano);
    asettelu->addLayout(painikkeet);
    // Enter in a one-line field presses this button, and so goes through accept and the model's
    // checks.
    cmdOK->setDefault(true);

    connect(cmdLisaaVuotta, &QPushButton::clicked, this, [this] {
        // The typed texts must reach the model first: otherwise it would count from an old year,
        // and naytaKentat would overwrite what the user had typed in the other fields.
        lueKentat();
        malli_.lisaaVuotta();
        naytaKentat();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmKiertomerkinta::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmKiertomerkinta::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, merkinnanOhjeaihe); });
    // Gives the model the starting values, such as parcel "A", so that the two sides agree before
    // either static function sets the mode.
    lueKentat();
}

// Copies the texts as they stand, without checks or conversions; the model judges them in cmdOK.
void frmKiertomerkinta::lueKentat()
{
    malli_.txtVuosi = txtVuosi->text();
    malli_.cmbKasvulohko = cmbKasvulohko->currentText();
    malli_.txtPAla = txtPAla->text();
    malli_.cmbViljelykasvi = cmbViljelykasvi->currentText();
    for (int i = 0; i < 3; ++i)
        malli_.txtTase[i] = txtTase[i]->text();
    malli_.cmbPTasemerkinta = cmbPTasemerkinta->currentText();
    malli_.txtMuistiinpano = txtMuistiinpano->toPlainText();
}

// The limits on the parcel and the memo act here too, because their handlers follow the change
// signals and not the keys.
void frmKiertomerkinta::naytaKentat()
{
    txtVuosi->setText(malli_.txtVuosi);
    cmbKasvulohko->setEditText(malli_.cmbKasvulohko);
    txtPAla->setText(malli_.txtPAla);
    cmbViljelykasvi->setEditText(malli_.cmbViljelykasvi);
    for (int i = 0; i < 3; ++i)
        txtTase[i]->setText(malli_.txtTase[i]);
    cmbPTasemerkinta->setEditText(malli_.cmbPTasemerkinta);
    // setPlainText moves the cursor to the start and empties the undo history even when the text
    // is the same, so an unchanged memo is left alone.
    if (txtMuistiinpano->toPlainText() != malli_.txtMuistiinpano)
        txtMuistiinpano->setPlainText(malli_.txtMuistiinpano);
}

// Changes only the window's background and label roles, with white text to stand out on the
// colour; the input fields draw their background from another role and keep it.
void frmKiertomerkinta::asetaVari(const QColor& vari)
{
    QPalette paletti = palette();
    paletti.setColor(QPalette::Window, vari);
    paletti.setColor(QPalette::WindowText, Qt::white);
    setPalette(paletti);
}

// Both error results move the focus to the field at fault and leave the dialog open. Only
// Hyvaksytty closes it; after Lisatty it stays open for the next entry of the series.
void frmKiertomerkinta::accept()
{
    lueKentat();
    switch (malli_.cmdOK()) {
    case KiertomerkintaMalli::Tulos::VirheVuosi:
        txtVuosi->setFocus();
        return;
    case KiertomerkintaMalli::Tulos::VirheKasvi:
        cmbViljelykasvi->setFocus();
        return;
    case KiertomerkintaMalli::Tulos::Hyvaksytty:
        // The base class is named explicitly, since a plain accept() would call this function
        // again.
        QDialog::accept();
        return;
    case KiertomerkintaMalli::Tulos::Lisatty:
        naytaKentat();
        return;
    case KiertomerkintaMalli::Tulos::Epaonnistui:
        return;
    }
}

void frmKiertomerkinta::LisaaKiertojaSarjassa(QWidget& kiertoikkuna, KiertoMalli& kierrot,
                                              const QString& vsTapahtumanTyyppi, qint32 vlPeruslohkonAvain,
                                              const QColor& vlTaustanVari, int ylareuna,
                                              const std::function<void()>& paivita)
{
    frmKiertomerkinta lomake(&kiertoikkuna);
    lomake.cmdOK->setText("Lisää");
    lomake.cmdPeruuta->setText("Sulje");
    lomake.asetaVari(vlTaustanVari);
    // The entry goes into the window's model before paivita runs, so the redrawn window already
    // includes it. The references held by the callback suffice because exec returns before this
    // function's arguments end.
    lomake.malli_.LisaaKiertojaSarjassa(vsTapahtumanTyyppi, kierrot.polku(), vlPeruslohkonAvain,
                                        [&kierrot, &paivita](const clsKiertoAlkio& alkio) {
                                            kierrot.lisaaTapahtuma(alkio);
                                            paivita();
                                        });
    // The size must be settled before the dialog is placed, as the "S" position below depends on
    // its width.
    common::ui::sovitaTarpeeseen(lomake);
    const QRect ikkuna = kiertoikkuna.frameGeometry();
    if (vsTapahtumanTyyppi == "S") {
        lomake.cmbPTasemerkinta->setEnabled(false);
        lomake.setWindowTitle("Lisää kierto");
        // Lines up the right edges: with the window at 100 and 800 wide, a dialog 500 wide goes to
        // 100 + 800 - 500 = 400, and both end at 900.
        lomake.move(ikkuna.left() + ikkuna.width() - lomake.frameGeometry().width(), ylareuna);
    } else {
        lomake.setWindowTitle("Lisää tapahtuma");
        lomake.move(ikkuna.left(), ylareuna);
    }
    // The result is not needed: each stored entry has already been handed over through the
    // callback.
    lomake.exec();
}

bool frmKiertomerkinta::PalautaMerkinta(QWidget* parent, clsKiertoAlkio& robjKiertoalkio, const QColor& vari)
{
    frmKiertomerkinta lomake(parent);
    lomake.asetaVari(vari);
    lomake.malli_.tayta(robjKiertoalkio);
    lomake.naytaKentat();
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted)
        return false;
    // accept has already read the fields into the model, so they need no second reading.
    // Cancelling returns before this step, and nothing typed is written back into the caller's
    // entry.
    lomake.malli_.palauta(robjKiertoalkio);
    return true;
}
