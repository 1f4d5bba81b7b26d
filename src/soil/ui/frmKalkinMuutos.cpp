/*
 * Edits the list of lime types, each with a name and a percentage relative to limestone powder.
 * The model holds the list, the selected row, the field values and a state that is either browsing
 * or editing; the window forwards each command to it and then redraws. Valmistele must succeed
 * before the dialog is run. While a type is added or changed, the list and its buttons are locked
 * until the edit is accepted or discarded, and a click on the details or typing in a locked field
 * also starts a change.
 */
#include "soil/ui/frmKalkinMuutos.h"

#include "common/NumberRules.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

frmKalkinMuutos::frmKalkinMuutos(QWidget* parent)
    : QDialog(parent), lstKalkki(new QListWidget), fraTiedot(new QGroupBox), txtNimi(new QLineEdit),
      txtKorjauskerroin(new QLineEdit), lblKorjauskerroin(new QLabel("korj.kerroin levyllä")),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdLisaa(new QPushButton(common::ui::kuvake("ico16Uusi"), "Lisää")),
      cmdMuuta(new QPushButton(common::ui::kuvake("ico16Korjaa"), "Muuta")),
      cmdPoista(new QPushButton(common::ui::kuvake("ico16Delete"), "Poista")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setProperty("ohjeTunnus", 2000); // the main window's page tells of its menu
    setWindowTitle("Kalkkilajien muutos");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    lblKorjauskerroin->setVisible(false);
    // The two fields are watched for key presses and the percentage also for losing focus; the
    // group box is watched for clicks.
    for (QWidget* osa : std::initializer_list<QWidget*>{txtNimi, txtKorjauskerroin, fraTiedot})
        osa->installEventFilter(this);
    common::ui::asennaSuodatin(txtNimi, common::nimi(30), [](const Tekstikentta& kentta, int nappain) {
        return PERUS::RajoitaTekstinPituus(kentta, nappain, 30);
    });
    // Up to three digits; a "+" only as the first character.
    common::ui::asennaSuodatin(txtKorjauskerroin, common::etumerkillinen(3, 999, QStringLiteral("+")),
                               [](const Tekstikentta& kentta, int nappain) {
                                   // A zero from the plus rule is returned as it is, so the length
                                   // limit is applied only to a key that rule let through, in the
                                   // form it returned.
                                   const int sallittu = PERUS::SalliPlusNappain(kentta.teksti, nappain);
                                   return sallittu == 0 ? 0 : PERUS::RajoitaTekstinPituus(kentta, sallittu, 3);
                               });
    common::ui::ValitseKentanTeksti(txtNimi);
    common::ui::ValitseKentanTeksti(txtKorjauskerroin);

    // This signal also fires when code moves the row, which is why taytaLista and cmdHylkaa_Click
    // block the list's signals.
    connect(lstKalkki, &QListWidget::currentRowChanged, this, [this](int rivi) { lstKalkki_Click(rivi); });
    connect(cmdMuuta, &QPushButton::clicked, this, [this] { cmdMuuta_Click(true); });
    connect(cmdLisaa, &QPushButton::clicked, this, [this] { cmdLisaa_Click(); });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] { cmdHyvaksy_Click(); });
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] { cmdHylkaa_Click(); });
    connect(cmdPoista, &QPushButton::clicked, this, [this] { cmdPoista_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    // textEdited fires for the user's edits but not for setText, so naytaKentat can write the
    // fields without the text coming back into the model.
    connect(txtNimi, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.nimi = t; });
    connect(txtKorjauskerroin, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.prosentti = t; });

    auto* tiedot = new QGridLayout(fraTiedot);
    tiedot->addWidget(new QLabel("Kalkin nimi"), 0, 0);
    tiedot->addWidget(txtNimi, 0, 1, 1, 2);
    tiedot->addWidget(new QLabel("Käyttömäärä prosentteina suhteessa kalkkikivijauheeseen "), 1, 0, 1, 2);
    tiedot->addWidget(txtKorjauskerroin, 1, 2);
    tiedot->addWidget(lblKorjauskerroin, 2, 0);
    auto* tiedotPainikkeet = new QHBoxLayout;
    tiedotPainikkeet->addStretch();
    tiedotPainikkeet->addWidget(cmdHyvaksy);
    tiedotPainikkeet->addWidget(cmdHylkaa);
    tiedot->addLayout(tiedotPainikkeet, 3, 0, 1, 3);

    auto* listanPainikkeet = new QVBoxLayout;
    listanPainikkeet->addWidget(cmdLisaa);
    listanPainikkeet->addWidget(cmdMuuta);
    listanPainikkeet->addWidget(cmdPoista);
    listanPainikkeet->addStretch();

    auto* alaosa = new QHBoxLayout;
    alaosa->addStretch();
    alaosa->addWidget(cmdOK);
    alaosa->addWidget(cmdOhje);

    auto* asettelu = new QGridLayout(this);
    asettelu->addWidget(lstKalkki, 0, 0);
    asettelu->addLayout(listanPainikkeet, 0, 1);
    asettelu->addWidget(fraTiedot, 1, 0, 1, 2);
    asettelu->addLayout(alaosa, 2, 0, 1, 2);
    resize(460, 380);
}

void frmKalkinMuutos::AvaaKalkkinimet(const QString& polku, bool poistoSallittu, QWidget* parent)
{
    frmKalkinMuutos lomake(parent);
    // If the list cannot be opened, the window is never shown.
    if (!lomake.Valmistele(polku, poistoSallittu))
        return;
    lomake.exec();
}

bool frmKalkinMuutos::Valmistele(const QString& polku, bool poistoSallittu)
{
    bool luettu = false;
    {
        // The inner block ends the busy cursor's life as soon as the reading is over, before the
        // list is filled.
        platform::ui::BusyCursor odota;
        cmdPoista->setVisible(poistoSallittu);
        if (!poistoSallittu)
            cmdLisaa->setFixedWidth(cmdMuuta->sizeHint().width());
        luettu = malli_.Avaa(polku, poistoSallittu);
    }
    if (!luettu)
        return false;
    taytaLista();
    common::ui::KeskitaLomake(*this);
    return true;
}

void frmKalkinMuutos::taytaLista()
{
    // Clearing and refilling move the current row. Were lstKalkki_Click to run on those moves, it
    // would pass the passing rows to the model and change the selection that is restored at the
    // end of the block.
    taytetaan_ = true;
    {
        const QSignalBlocker hiljaa(lstKalkki);
        lstKalkki->clear();
        for (const KalkkilajiTietue& laji : malli_.lista()) {
            auto* rivi = new QListWidgetItem(laji.nimi, lstKalkki);
            rivi->setData(Qt::UserRole, laji.keyKalkkilaji);
        }
        lstKalkki->setCurrentRow(malli_.valittu());
    }
    taytetaan_ = false;
    // With the signals blocked no row change has drawn the fields, so they are drawn here for the
    // restored row.
    naytaKentat();
    naytaTila();
}

void frmKalkinMuutos::naytaKentat()
{
    txtNimi->setText(malli_.nimi);
    txtKorjauskerroin->setText(malli_.prosentti);
    lblKorjauskerroin->setText(common::Str(malli_.kerroin));
}

void frmKalkinMuutos::naytaTila()
{
    // Browsing and editing enable opposite sets of controls. The list is locked during an edit so
    // that the selection cannot move away from the type being edited, and "Valmis" so that the
    // window is not finished with an edit open.
    const bool selaus = malli_.tila() == KalkinMuutosMalli::Tila::Selaus;
    for (QPushButton* p : {cmdLisaa, cmdMuuta, cmdPoista, cmdOK})
        p->setEnabled(selaus);
    lstKalkki->setEnabled(selaus);
    txtNimi->setReadOnly(selaus);
    txtKorjauskerroin->setReadOnly(selaus);
    cmdHyvaksy->setEnabled(!selaus);
    cmdHylkaa->setEnabled(!selaus);
}

void frmKalkinMuutos::lstKalkki_Click(int rivi)
{
    if (taytetaan_)
        return;
    malli_.Valitse(rivi);
    naytaKentat();
}

// The argument tells whether the button started the change. The focus then moves to the name; when
// a key or a click in the details started it, the focus stays where the user is.
void frmKalkinMuutos::cmdMuuta_Click(bool painikkeesta)
{
    // When the model refuses, the fields stay locked and nothing is redrawn.
    if (!malli_.Muuta())
        return;
    naytaTila();
    if (painikkeesta)
        txtNimi->setFocus();
}

void frmKalkinMuutos::cmdLisaa_Click()
{
    malli_.Lisaa();
    // Unlike a change, which keeps the values already shown, adding redraws the fields from the
    // model before they are unlocked.
    naytaKentat();
    naytaTila();
    txtNimi->setFocus();
}

void frmKalkinMuutos::txtKorjauskerroin_LostFocus()
{
    // A read-only field can also gain and lose focus, so while browsing there is nothing to check.
    if (malli_.tila() == KalkinMuutosMalli::Tila::Selaus)
        return;
    // Going to "Hylkää" or "Hyväksy" is not leaving to keep a value: the first
    // throws it away and the second checks it itself.
    const QWidget* kohde = QApplication::focusWidget();
    if (kohde == cmdHylkaa || kohde == cmdHyvaksy)
        return;
    if (malli_.PoistuProsentista()) {
        lblKorjauskerroin->setText(common::Str(malli_.kerroin));
        return;
    }
    // The focus change is still under way here, so moving the focus back waits for the event loop.
    // With the field as context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, txtKorjauskerroin, [this] {
        txtKorjauskerroin->setFocus();
        txtKorjauskerroin->selectAll();
    });
}

void frmKalkinMuutos::cmdHyvaksy_Click()
{
    // Read before Hyvaksy, because an accepted edit returns the state to browsing and the choice
    // of button at the end would be lost.
    const bool lisays = malli_.tila() == KalkinMuutosMalli::Tila::Lisays;
    malli_.Hyvaksy();
    if (malli_.tila() != KalkinMuutosMalli::Tila::Selaus) {
        // A refused percentage: back to the field.
        txtKorjauskerroin->setFocus();
        txtKorjauskerroin->selectAll();
        return;
    }
    // The refill ends in naytaTila, which enables the buttons again. This has to come before
    // setFocus, as a disabled button cannot take the focus.
    taytaLista();
    (lisays ? cmdLisaa : cmdMuuta)->setFocus();
}

void frmKalkinMuutos::cmdHylkaa_Click()
{
    const bool lisays = malli_.tila() == KalkinMuutosMalli::Tila::Lisays;
    malli_.Hylkaa();
    {
        // The list's rows are unchanged after a discard, so only the current row is restored. It
        // is done silently to keep lstKalkki_Click from selecting in the model again.
        const QSignalBlocker hiljaa(lstKalkki);
        lstKalkki->setCurrentRow(malli_.valittu());
    }
    // Replaces the discarded typing with the model's values; the locks then go back on and the
    // button can take the focus.
    naytaKentat();
    naytaTila();
    (lisays ? cmdLisaa : cmdMuuta)->setFocus();
}

void frmKalkinMuutos::cmdPoista_Click()
{
    // The list is rebuilt only when the model reports a removal; otherwise the rows and the
    // selection stay as they are.
    if (malli_.Poista())
        taytaLista();
}

bool frmKalkinMuutos::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    auto* kentta = qobject_cast<QLineEdit*>(kohde);
    const bool selaus = malli_.tila() == KalkinMuutosMalli::Tila::Selaus;
    if (kentta && tapahtuma->type() == QEvent::KeyPress && kentta->isReadOnly()) {
        // Typing into a locked field asks to change the type shown.
        const auto* nappain = static_cast<QKeyEvent*>(tapahtuma);
        // Keys without text, such as arrows and bare modifiers, do not start a change. Tab does
        // carry text, so it and Backtab are excluded by name to keep moving between fields
        // possible.
        if (!nappain->text().isEmpty() && nappain->key() != Qt::Key_Tab && nappain->key() != Qt::Key_Backtab)
            cmdMuuta_Click(false);
    } else if (kohde == fraTiedot && tapahtuma->type() == QEvent::MouseButtonPress && selaus) {
        // So does a click on the locked details.
        cmdMuuta_Click(false);
    } else if (kentta == txtKorjauskerroin && tapahtuma->type() == QEvent::FocusOut) {
        // Another window coming up is no leaving of the field.
        const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
        // The popup reason covers the field's own context menu, so opening it to paste a value
        // does not set off the check.
        if (syy != Qt::ActiveWindowFocusReason && syy != Qt::PopupFocusReason)
            txtKorjauskerroin_LostFocus();
    }
    // The events are passed on, not consumed. A key that has just unlocked a field can therefore
    // still reach it as the first character typed.
    return QDialog::eventFilter(kohde, tapahtuma);
}
