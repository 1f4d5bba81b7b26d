/*
 * Edits the plan list and its files through a SuunMuutosMalli. The user's typing, option clicks
 * and button presses go to the model, and piirra() then copies the model's state back to the
 * widgets after everything but typing. The model reaches the file dialogs, the wait cursor and the
 * list refresh through the callbacks collected in palvelut(). Opening goes through
 * NaytaSuunMuutos, which fills the window with tayta() before running it.
 */
#include "plans/ui/frmSuunMuutos.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/Tiedostodialogi.h"
#include "plans/ui/frmTiedostot.h"
#include "state/GLOBAL.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The widest texts the boxes take: the list name and a full path.
constexpr int NimenPituus = 60;
constexpr int PolunPituus = 250;

// The position of a text is the action's number in the model: it becomes the button's id and the
// argument of valitseToiminto and kaytettavissa. Keep the order in step with the model. An extra
// text does not compile, but a missing one leaves a null pointer.
const char* const Toimintojen[SuunMuutosMalli::Toimintoja] = {
    "Korjaa suunnitelman tietoja (nimi tai kansio)",
    "Poista suunnitelman nimi listasta (EI levyltä)",
    "Poista suunnitelma listasta ja levyltä",
    "Lisää listaan olemassa oleva suunnitelma",
    "Palauta varmuuskopio",
    "Korjaa suunnitelman tietokanta",
};

SuunMuutosMalli::Palvelut palvelut(QWidget* ikkuna, const std::function<void()>& paivitaLista,
                                   std::function<QString(const QString&, const QString&)> kysyVarmuuskopio)
{
    SuunMuutosMalli::Palvelut p;
    p.SelaaSuunnitelma = [ikkuna] { return frmTiedostot::SelaaSuunnitelma("A100SUUNNITELMA", ikkuna); };
    p.KysyVarmuuskopio = std::move(kysyVarmuuskopio);
    // Override cursors are stacked by Qt, so each call with true needs one with false, also when
    // the work fails; otherwise the wait cursor stays on.
    p.Odotus = [](bool odota) {
        if (odota)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    p.LueSuunnitelmalista = paivitaLista;
    return p;
}

} // namespace

// The callbacks hold `this` while the window is still being built. palvelut() only stores them,
// and they need the finished window when they run.
frmSuunMuutos::frmSuunMuutos(const std::function<void()>& paivitaLista, QWidget* parent)
    : QDialog(parent), cmdSelaa(new QPushButton("Selaa..")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")),
      malli_(GLOBAL::state().Asetukset.YhteinenTietokanta, GLOBAL::state().Asetukset.Suunnitelmakansio,
             palvelut(this, paivitaLista,
                      [this](const QString& kansio, const QString& nimi) { return kysyVarmuuskopio(kansio, nimi); })),
      toiminnot_(new QButtonGroup(this))
{
    setWindowTitle("Suunnitelman tiedot");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setModal(true);
    setProperty("ohjeTunnus", SuunMuutosMalli::Ohje);

    auto* tiedot = new QGridLayout;
    for (const char* otsikko : {"Suunnitelman tunnus listassa", "Suunnitelman tiedostonimi"}) {
        // The size before the append is the index of the new pair. Pair 0 takes grid rows 0 and 1,
        // pair 1 rows 2 and 3, which is why the browse button goes to row 3, beside the path.
        const int i = int(Label1.size());
        Label1 << new QLabel(otsikko);
        txtNimi << new QLineEdit;
        Label1[i]->setBuddy(txtNimi[i]);
        tiedot->addWidget(Label1[i], 2 * i, 0, 1, 2);
        tiedot->addWidget(txtNimi[i], 2 * i + 1, 0);
    }
    txtNimi[0]->setMaxLength(NimenPituus);
    // The limit also cuts text set by the program: a path of 260 characters from the model shows
    // as its first 250.
    txtNimi[1]->setMaxLength(PolunPituus);
    txtNimi[1]->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    tiedot->addWidget(cmdSelaa, 3, 1);

    auto* kehys = new QGroupBox("Toiminto");
    auto* vaihtoehdot = new QVBoxLayout(kehys);
    toiminnot_->setExclusive(true);
    for (int i = 0; i < SuunMuutosMalli::Toimintoja; ++i) {
        auto* valinta = new QRadioButton(Toimintojen[i]);
        optToiminto << valinta;
        toiminnot_->addButton(valinta, i);
        vaihtoehdot->addWidget(valinta);
    }

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(tiedot);
    asettelu->addWidget(kehys);
    asettelu->addLayout(painikkeet);

    connect(toiminnot_, &QButtonGroup::idClicked, this, &frmSuunMuutos::optToiminto_Click);
    // textEdited is emitted for the user's typing but not for setText, so piirra() can write the
    // boxes without sending the text back to the model.
    connect(txtNimi[0], &QLineEdit::textEdited, this, [this](const QString& teksti) { malli_.asetaNimi(teksti); });
    connect(txtNimi[1], &QLineEdit::textEdited, this, [this](const QString& teksti) { malli_.asetaPolku(teksti); });
    connect(cmdSelaa, &QPushButton::clicked, this, [this] {
        malli_.Selaa();
        piirra();
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmSuunMuutos::cmdOK_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, SuunMuutosMalli::Ohje); });
    cmdOK->setDefault(true);
}

int frmSuunMuutos::NaytaSuunMuutos(const QString& nimi, const QString& polku, const std::function<void()>& paivitaLista,
                                   QWidget* parent, std::optional<qint32> avain)
{
    frmSuunMuutos lomake(paivitaLista, parent);
    lomake.tayta(nimi, polku, avain);
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
    return 0;
}

void frmSuunMuutos::tayta(const QString& nimi, const QString& polku, std::optional<qint32> avain)
{
    malli_.NaytaSuunMuutos(nimi, polku, avain);
    // No option is chosen when the window opens.
    toiminnot_->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is off during this
    // loop. It must be on again before the user clicks, or several actions could be selected at
    // once.
    for (QRadioButton* valinta : optToiminto)
        valinta->setChecked(false);
    toiminnot_->setExclusive(true);
    piirra();
}

// Safe to repeat after any command, since it only reads the model and leaves the selected action
// alone. The boxes are made read-only instead of disabled, so their text can still be selected and
// copied.
void frmSuunMuutos::piirra()
{
    txtNimi[0]->setText(malli_.nimi());
    txtNimi[1]->setText(malli_.polku());
    const bool muokattavissa = malli_.kentatMuokattavissa();
    for (QLineEdit* kentta : txtNimi)
        kentta->setReadOnly(!muokattavissa);
    cmdSelaa->setEnabled(muokattavissa);
    for (int i = 0; i < optToiminto.size(); ++i)
        optToiminto[i]->setEnabled(malli_.kaytettavissa(i));
}

void frmSuunMuutos::optToiminto_Click(int toiminto)
{
    malli_.valitseToiminto(toiminto);
    piirra();
}

void frmSuunMuutos::cmdOK_Click()
{
    const SuunMuutosMalli::Tulos tulos = malli_.Hyvaksy();
    // Drawing comes before the focus is set, because setText drops a selection and would undo the
    // selectAll below.
    piirra();
    if (tulos == SuunMuutosMalli::Tulos::Sulje) {
        accept();
        return;
    }
    // When the window stays open, the model may name the field to correct. Its whole text is
    // selected, so that typing replaces it; with no field named, the focus stays where it was.
    if (const auto kentta = malli_.kohdistus()) {
        QLineEdit* kohde = txtNimi[*kentta == SuunMuutosMalli::Kentta::Nimi ? 0 : 1];
        kohde->setFocus();
        kohde->selectAll();
    }
}

// Reached through the KysyVarmuuskopio callback bound in the constructor; what the dialog returns
// goes back to the model unchanged.
QString frmSuunMuutos::kysyVarmuuskopio(const QString& kansio, const QString& nimi)
{
    return PERUS::NaytaTiedostodialogi(this, PERUS::Tallennus, kansio, nimi, "Suunnitelma|*.s10", "s10",
                                       PERUS::HideReadOnly, "Tallenna varmuuskopio");
}
