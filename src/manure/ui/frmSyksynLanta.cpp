/*
 * Asks for one manure spreading and turns it into a text for the caller. The window limits what
 * can be typed, but the decision is made by SyksynLanta::Tallenna: cmdOK_Click sends it the raw
 * fields, and the result either names a field to return to or says whether to save. The window
 * stores nothing itself; an accepted text waits in teksti_ until the static SyksynLanta copies it
 * out.
 */
#include "manure/ui/frmSyksynLanta.h"

#include "common/ui/LineEditFilters.h"
#include "state/GLOBAL.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

frmSyksynLanta::frmSyksynLanta(QWidget* parent)
    : QDialog(parent), cmbLantanimet(new QComboBox), txtMaara(new QLineEdit), cmbYksikko(new QComboBox),
      txtPvm(new QLineEdit), cmdOK(new QPushButton("Tallenna")), cmdHylkaa(new QPushButton("Hylkää"))
{
    setProperty("ohjeTunnus", 40100); // the page of manure in the ledger
    setWindowTitle("Lannan levitys");
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(new QLabel("Lannan levitys satokauden jälkeen. Annetaan seuraavalle sadolle."));
    auto* kentat = new QFormLayout;
    kentat->addRow("Lanta", cmbLantanimet);
    kentat->addRow("Määrä", txtMaara);
    kentat->addRow("Yksikkö", cmbYksikko);
    kentat->addRow("Päivämäärä", txtPvm);
    asettelu->addLayout(kentat);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdHylkaa);
    asettelu->addLayout(painikkeet);

    // The static method of this class has the same name, but a name before :: is never looked up
    // as a function, so this means the scope declared outside the class.
    cmbYksikko->addItems(SyksynLanta::Yksikot());
    cmbYksikko->setCurrentIndex(-1);
    // The amount takes digits only, as many as a spreading's amount has; the
    // date its digits and points.
    txtMaara->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), txtMaara));
    common::ui::asennaSuodatin(txtMaara, common::kokonaisluku(3, 999));
    common::ui::asennaSuodatin(txtPvm, common::paivamaara(10));
    txtMaara->installEventFilter(this);
    txtPvm->installEventFilter(this);
    // The activated signal comes from the user's choice only, so filling the list in Valmistele
    // does not clear the fields. Row 0 stands for a choice without an amount or a date.
    connect(cmbLantanimet, &QComboBox::activated, this, [this](int rivi) {
        if (rivi == 0) {
            txtMaara->clear();
            txtPvm->clear();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmSyksynLanta::cmdOK_Click);
    connect(cmdHylkaa, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSyksynLanta::Valmistele(const LantalajiTaulukkoTyyppi& lantalajit)
{
    cmbLantanimet->clear();
    cmbLantanimet->addItems(SyksynLanta::Lantanimet(lantalajit));
    // Adding items to an empty combo box selects the first one, so the choice is taken away again;
    // otherwise row 0 would look chosen by the user.
    cmbLantanimet->setCurrentIndex(-1);
}

// The selection is put off to the next turn of the event loop, because the field's own handling of
// the focus and the mouse click would otherwise undo it. The event itself is passed on.
bool frmSyksynLanta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Entering the amount or the date selects its text.
    if (tapahtuma->type() == QEvent::FocusIn)
        if (auto* kentta = qobject_cast<QLineEdit*>(kohde))
            QTimer::singleShot(0, kentta, &QLineEdit::selectAll);
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmSyksynLanta::cmdOK_Click()
{
    // The index is -1 while no type is chosen, and the name is then sent as empty.
    const int laji = cmbLantanimet->currentIndex();
    const SyksynLanta::Tulos tulos =
        SyksynLanta::Tallenna({laji, laji >= 0 ? cmbLantanimet->currentText() : QString(), txtMaara->text(),
                               cmbYksikko->currentIndex(), txtPvm->text()});
    // The date is put back as Tallenna returned it, before the checks below, so it shows even when
    // a field is refused. With row 0 or no choice the box is left alone.
    if (laji > 0)
        txtPvm->setText(tulos.pvm);
    switch (tulos.kohdistus) {
    case SyksynLanta::Kentta::Maara:
        txtMaara->setFocus();
        return;
    case SyksynLanta::Kentta::Yksikko:
        cmbYksikko->setFocus();
        return;
    case SyksynLanta::Kentta::Pvm:
        txtPvm->setFocus();
        return;
    case SyksynLanta::Kentta::Ei:
        break;
    }
    // No field was named, yet there is nothing to save: the dialog stays open and the focus does
    // not move.
    if (!tulos.tallennetaan)
        return;
    teksti_ = tulos.teksti;
    accept();
}

bool frmSyksynLanta::SyksynLanta(QString& teksti, QWidget* parent)
{
    frmSyksynLanta lomake(parent);
    lomake.Valmistele(GLOBAL::state().LantalajiTaulukko);
    // When the user gives up, the caller's teksti is left unchanged.
    if (lomake.exec() != QDialog::Accepted)
        return false;
    teksti = lomake.teksti();
    return true;
}
