/*
 * Builds and runs a modal dialog for editing the nitrogen figures of crop varieties, with radio
 * buttons for the type, a list of varieties, and a name with a grid of values for the chosen one.
 * The data and the rules live in malli_; the widgets only mirror it. A user action is passed to
 * the model first, then nayta() copies the model's state back to the controls, or naytaTila() just
 * the enabled flags while text is being typed. Both static entry points open the model through
 * Valmistele() before exec().
 */
#include "crops/ui/frmAsetaN.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValidator>

namespace {

using nvalinnat::Alueet;
using nvalinnat::Maalajiryhmat;

// What may stand in a value box however it got there (a paste passes no key
// filter): at most three digits, up to the largest value.
class SuositusValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Returns Acceptable or Invalid, never Intermediate: cutting the end off a valid number leaves
    // a valid number or an empty box, so typing has no half-finished state to allow for. An empty
    // box is accepted.
    State validate(QString& teksti, int&) const override
    {
        if (teksti.isEmpty())
            return Acceptable;
        bool luku = teksti.size() <= AsetaNMalli::ArvonPituus;
        for (const QChar c : teksti)
            luku = luku && c.isDigit();
        // The value is compared only after the length and digit tests pass, so "12a" is refused
        // without relying on what toInt() gives for it.
        return luku && teksti.toInt() <= AsetaNMalli::SuurinArvo ? Acceptable : Invalid;
    }
};

} // namespace

// The widgets are created without a parent here and get one when luoOhjaimet() puts them into
// layouts, after which Qt deletes them with the dialog. The button group is no widget and enters
// no layout, so it is given its parent directly.
frmAsetaN::frmAsetaN(QWidget* parent)
    : QDialog(parent), fraLajit(new QGroupBox), optLaji{}, lblKasvilaji(new QLabel), lstLajike(new QListWidget),
      frame3D1(new QGroupBox), txtNimi(new QLineEdit), txtSuositus{},
      cmdUusi(new QPushButton(common::ui::kuvake("ico16Uusi"), "Lisää")),
      cmdPoista(new QPushButton(common::ui::kuvake("ico16Delete"), "Poista")),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), lajit_(new QButtonGroup(this))
{
    setWindowTitle("Lajikkeiden typentarve");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    for (int laji = 0; laji < Lajiketyypit::Tyyppeja; ++laji)
        optLaji[laji] = new QRadioButton(Lajiketyypit::kuvatekstit()[laji]);
    for (QLineEdit*& kentta : txtSuositus)
        kentta = new QLineEdit;
    luoOhjaimet();
}

void frmAsetaN::luoOhjaimet()
{
    auto* lajiasettelu = new QVBoxLayout(fraLajit);
    for (int laji = 0; laji < Lajiketyypit::Tyyppeja; ++laji) {
        // The button's id is its type index, which idClicked later hands to optLaji_Click() and
        // which nayta() compares with malli_.laji().
        lajit_->addButton(optLaji[laji], laji);
        lajiasettelu->addWidget(optLaji[laji]);
    }

    auto* kentat = new QGridLayout(frame3D1);
    kentat->addWidget(new QLabel("Nimi"), 0, 0);
    kentat->addWidget(txtNimi, 0, 1, 1, 3);
    for (int alue = 0; alue < 3; ++alue)
        kentat->addWidget(new QLabel(Alueet[alue]), 1, alue + 1, Qt::AlignHCenter);
    for (int ryhma = 0; ryhma < 3; ++ryhma) {
        kentat->addWidget(new QLabel(Maalajiryhmat[ryhma]), ryhma + 2, 0);
        // Cells are numbered row by row, three areas to a soil group: area 1 of group 2 is cell 1
        // + 3 * 2 = 7, shown in grid row 4, column 2. The edit handlers and the model's
        // txtSuositus() use the same numbering.
        for (int alue = 0; alue < 3; ++alue)
            kentat->addWidget(txtSuositus[alue + 3 * ryhma], ryhma + 2, alue + 1);
    }
    auto* muokkaus = new QHBoxLayout;
    muokkaus->addStretch();
    muokkaus->addWidget(cmdHyvaksy);
    muokkaus->addWidget(cmdHylkaa);
    kentat->addLayout(muokkaus, 5, 0, 1, 4);

    auto* lista = new QVBoxLayout;
    lista->addWidget(lblKasvilaji);
    lista->addWidget(lstLajike);
    auto* listanPainikkeet = new QVBoxLayout;
    listanPainikkeet->addWidget(cmdUusi);
    listanPainikkeet->addWidget(cmdPoista);
    listanPainikkeet->addStretch();
    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(fraLajit);
    ylaosa->addLayout(lista);
    ylaosa->addLayout(listanPainikkeet);
    auto* alaosa = new QHBoxLayout;
    alaosa->addStretch();
    alaosa->addWidget(OK);
    alaosa->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ylaosa);
    asettelu->addWidget(frame3D1);
    asettelu->addLayout(alaosa);
    // Push buttons in a dialog are auto-default in Qt, so Enter in a text box would otherwise
    // press one of them.
    for (QPushButton* painike : {cmdUusi, cmdPoista, cmdHyvaksy, cmdHylkaa, OK, cmdOhje})
        painike->setAutoDefault(false);

    // A paste passes no key filter: the name is cut to its length as well.
    txtNimi->setMaxLength(AsetaNMalli::NimenPituus);
    common::ui::asennaSuodatin(txtNimi, common::nimi(AsetaNMalli::NimenPituus), &AsetaNMalli::NimenNappain);
    common::ui::ValitseKentanTeksti(txtNimi);
    txtNimi->installEventFilter(this);
    // textEdited fires for the user's edits but not for setText(), so nayta() can fill the box
    // without the text returning to the model as a change. Only the enabled states are refreshed
    // here, which leaves the text and cursor alone during typing.
    connect(txtNimi, &QLineEdit::textEdited, this, [this](const QString& teksti) {
        malli_.MuutaNimea(teksti);
        naytaTila();
    });
    for (int solu = 0; solu < Lajiketyypit::Soluja; ++solu) {
        QLineEdit* kentta = txtSuositus[solu];
        kentta->setValidator(new SuositusValidator(kentta));
        kentta->setMaximumWidth(kentta->fontMetrics().horizontalAdvance("00000") + 12);
        common::ui::asennaSuodatin(kentta, common::kokonaisluku(AsetaNMalli::ArvonPituus, AsetaNMalli::SuurinArvo),
                                   &AsetaNMalli::SuosituksenNappain);
        common::ui::ValitseKentanTeksti(kentta);
        kentta->installEventFilter(this);
        connect(kentta, &QLineEdit::textEdited, this, [this, solu](const QString& teksti) {
            malli_.MuutaSuositusta(solu, teksti);
            naytaTila();
        });
    }
    lstLajike->installEventFilter(this);

    connect(lajit_, &QButtonGroup::idClicked, this, [this](int laji) { optLaji_Click(laji); });
    // This signal also follows row changes made by code, which is why nayta() blocks the list's
    // signals while it updates the list.
    connect(lstLajike, &QListWidget::currentRowChanged, this, [this](int rivi) {
        malli_.ValitseLajike(rivi);
        nayta();
    });
    connect(cmdUusi, &QPushButton::clicked, this, [this] {
        malli_.Lisaa();
        nayta();
    });
    connect(cmdPoista, &QPushButton::clicked, this, [this] {
        malli_.Poista();
        nayta();
    });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] { cmdHyvaksy_Click(); });
    // The focus call comes last because a disabled widget does not take focus, and nayta() is what
    // brings the list's enabled state up to date.
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] {
        malli_.Hylkaa();
        nayta();
        lstLajike->setFocus();
    });
    connect(OK, &QPushButton::clicked, this, [this] {
        malli_.Valmis();
        accept();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void frmAsetaN::NaytaKaikkiLajit(QWidget* parent)
{
    // The inner block ends the busy cursor before exec(), which does not return until the dialog
    // closes.
    frmAsetaN lomake(parent);
    {
        platform::ui::BusyCursor odota;
        lomake.Valmistele();
    }
    lomake.exec();
}

// Returns -1 when the model reports a change and 0 otherwise. If the type cannot be opened the
// dialog is never shown and the result is 0. How the dialog was closed plays no part; only
// malli_.muutettu() decides.
qint16 frmAsetaN::MuutaTiettyKasvilaji(const QString& vsKasvilaji, QWidget* parent)
{
    frmAsetaN lomake(parent);
    bool valmis = false;
    {
        platform::ui::BusyCursor odota;
        valmis = lomake.Valmistele(vsKasvilaji);
    }
    if (!valmis)
        return 0;
    lomake.exec();
    return lomake.malli_.muutettu() ? -1 : 0;
}

void frmAsetaN::Valmistele()
{
    malli_.Avaa(GLOBAL::state().Asetukset.YhteinenTietokanta);
    nayta();
    common::ui::KeskitaLomake(*this);
}

bool frmAsetaN::Valmistele(const QString& vsKasvilaji)
{
    const bool avattu = malli_.AvaaLaji(GLOBAL::state().Asetukset.YhteinenTietokanta, vsKasvilaji);
    nayta();
    if (avattu)
        common::ui::KeskitaLomake(*this);
    return avattu;
}

// Brings every control into line with the model. It may run inside a control's own signal handler,
// so the list and texts are rewritten only where they differ.
void frmAsetaN::nayta()
{
    {
        const QSignalBlocker hiljaa(lajit_);
        // An exclusive group won't let its checked button be unchecked directly, so the old choice
        // would remain if the model's type matched no button. Exclusivity is off only while the
        // buttons are set one by one.
        lajit_->setExclusive(false);
        for (int laji = 0; laji < Lajiketyypit::Tyyppeja; ++laji) {
            optLaji[laji]->setChecked(malli_.laji() == laji);
            optLaji[laji]->setEnabled(malli_.lajiKaytossa(laji));
        }
        lajit_->setExclusive(true);
    }
    lblKasvilaji->setText(malli_.lblKasvilaji());
    {
        // Without the blocker, clear() and setCurrentRow() could emit currentRowChanged, which
        // would select another variety in the model and call nayta() again from within itself.
        const QSignalBlocker hiljaa(lstLajike);
        QStringList naytetyt;
        for (int rivi = 0; rivi < lstLajike->count(); ++rivi)
            naytetyt << lstLajike->item(rivi)->text();
        if (naytetyt != malli_.lista()) {
            lstLajike->clear();
            lstLajike->addItems(malli_.lista());
        }
        lstLajike->setCurrentRow(malli_.valittu());
    }
    // setText() moves the cursor to the end and drops the selection, so a box already showing the
    // right text is left untouched.
    if (txtNimi->text() != malli_.txtNimi())
        txtNimi->setText(malli_.txtNimi());
    for (int solu = 0; solu < Lajiketyypit::Soluja; ++solu) {
        if (txtSuositus[solu]->text() != malli_.txtSuositus()[solu])
            txtSuositus[solu]->setText(malli_.txtSuositus()[solu]);
    }
    // The enabled states must be set before the focus moves, since kohdista() passes over a
    // disabled control.
    naytaTila();
    kohdista(malli_.otaKohdistus());
}

void frmAsetaN::naytaTila()
{
    const AsetaNMalli::Kaytossa& k = malli_.kaytossa();
    lstLajike->setEnabled(k.lista);
    fraLajit->setEnabled(k.lajit);
    OK->setEnabled(k.valmis);
    cmdPoista->setEnabled(k.poista);
    cmdUusi->setEnabled(k.lisaa);
    cmdHyvaksy->setEnabled(k.hyvaksy);
    cmdHylkaa->setEnabled(k.hylkaa);
    frame3D1->setEnabled(k.kehys);
}

// Without a request the focus stays where it is. The cell number matters only when the target is a
// value box.
void frmAsetaN::kohdista(const std::optional<AsetaNMalli::Kohdistus>& kohdistus)
{
    if (!kohdistus)
        return;
    QWidget* kohde = nullptr;
    switch (kohdistus->ohjain) {
    case AsetaNMalli::Ohjain::lstLajike:
        kohde = lstLajike;
        break;
    case AsetaNMalli::Ohjain::txtNimi:
        kohde = txtNimi;
        break;
    case AsetaNMalli::Ohjain::txtSuositus:
        kohde = txtSuositus.at(kohdistus->solu);
        break;
    case AsetaNMalli::Ohjain::OK:
        kohde = OK;
        break;
    }
    if (kohde->isEnabled())
        kohde->setFocus();
}

void frmAsetaN::optLaji_Click(int laji)
{
    // Only a click that leaves the button checked selects a type in the model.
    if (!optLaji[laji]->isChecked())
        return;
    {
        platform::ui::BusyCursor odota;
        malli_.ValitseLaji(laji);
    }
    nayta();
}

void frmAsetaN::cmdHyvaksy_Click()
{
    // The model keeps where the focus goes; nayta() moves it there.
    malli_.Hyvaksy();
    nayta();
}

// Watches the list for Insert and Delete, and the name and value boxes for focus changes.
bool frmAsetaN::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (kohde == lstLajike && tapahtuma->type() == QEvent::KeyPress) {
        const int nappain = static_cast<QKeyEvent*>(tapahtuma)->key();
        if (nappain == Qt::Key_Insert && malli_.kaytossa().lisaa) {
            // Going through click() gives the key the same handler as the button. Returning true
            // keeps the key from the list; when the model doesn't allow the action, the key goes
            // on to the list as usual.
            cmdUusi->click();
            return true;
        }
        if (nappain == Qt::Key_Delete && malli_.kaytossa().poista) {
            cmdPoista->click();
            return true;
        }
    } else if (kohde != lstLajike && (tapahtuma->type() == QEvent::FocusIn || tapahtuma->type() == QEvent::FocusOut)) {
        // The model is told true when a box gains focus and false when it loses it. The event is
        // not consumed, so the box still does its own focus handling.
        malli_.Kohdistettu(tapahtuma->type() == QEvent::FocusIn);
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}
