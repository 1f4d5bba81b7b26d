/*
 * Lets the user browse, add, change and delete the manure types of a plan, with MuutaLantaMalli
 * holding the list, the field texts and the current mode. Typing flows into malli_.kentat through
 * signals; naytaKentat() copies the texts back to the widgets and naytaTila() enables the controls
 * the mode allows. When a checked box is left, the event filter asks the model about its value; a
 * refused box is remembered in hylatty_, gets the focus back and holds up "Hyväksy". Valmistele()
 * must have read the plan before the window is shown, and done() closes the model at the end.
 */
#include "manure/ui/frmMuutaLanta.h"

#include "calculators/ui/Calculator.h"
#include "common/KeyFilters.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "common/ui/frmInputBox.h"
#include "platform/ui/BusyCursor.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Tila = MuutaLantaMalli::Tila;

// Digits, a comma and a point while the text stays a number; a refused key beeps.
int numeronappain(const Tekstikentta& kentta, int nappain)
{
    // 0 means a refused key. The answer goes back to the filter unchanged; the beep is all that is
    // added here.
    const int sallittu = PERUS::SalliProsenttinappain(kentta.teksti, nappain);
    if (sallittu == 0)
        common::beep();
    return sallittu;
}

} // namespace

// The widgets are made without a parent and get one when luoAsettelu() places them, so one left
// out of the layouts would have no owner.
frmMuutaLanta::frmMuutaLanta(QWidget* parent)
    : QDialog(parent), lstLanta(new QListWidget), fraTiedot(new QGroupBox),
      txtNimi(new QLineEdit), txtPitoisuus{new QLineEdit, new QLineEdit, new QLineEdit, new QLineEdit},
      optPitoisuusKgTn(new QRadioButton("kg/tonni")), optPitoisuusKgM3(new QRadioButton("kg/m3")),
      txtTilPaino(new QLineEdit), txtPnHyvaksikaytto(new QLineEdit), txtKaPros(new QLineEdit),
      txtNaytteenPvm(new QLineEdit), lblTaulukonN(new QLabel), lblTaulukonP(new QLabel),
      cmdTaulukkoarvot(new QPushButton("Näytä")), cmdLisaa(new QPushButton(common::ui::kuvake("ico16Uusi"), "Lisää")),
      cmdMuuta(new QPushButton(common::ui::kuvake("ico16Korjaa"), "Muuta")),
      cmdPoista(new QPushButton(common::ui::kuvake("ico16Delete"), "Poista")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Sulje")),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdKorjaaPvm(new QPushButton(common::ui::kuvake("ico16Kalenteri"), QString())),
      cmdLaskin(new QPushButton(common::ui::kuvake("ico16Laskin"), QString())),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setWindowTitle("Lantalajien muutos");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    cmdKorjaaPvm->setToolTip("Näytteen päivämäärä");
    cmdLaskin->setToolTip("Laskin");
    // The date is changed only through cmdKorjaaPvm, where the model checks it.
    txtNaytteenPvm->setReadOnly(true);
    // This limit also cuts pasted text and setText(), which a check of single keys does not cover.
    // It has to match the 25 given to the filter below.
    txtNimi->setMaxLength(25);

    common::ui::asennaSuodatin(txtNimi, common::nimi(25), [](const Tekstikentta& kentta, int nappain) {
        return PERUS::RajoitaTekstinPituus(kentta, nappain, 25);
    });
    for (QLineEdit* kentta : txtPitoisuus)
        common::ui::asennaSuodatin(kentta, common::desimaali(6, 9999), numeronappain);
    common::ui::asennaSuodatin(txtKaPros, common::desimaali(5, 100), numeronappain);
    // The limits stand twice, in the value rule and in the key check, and must be changed
    // together; the same goes for the volume weight below.
    common::ui::asennaSuodatin(txtPnHyvaksikaytto, common::kokonaisluku(3, 100),
                               [](const Tekstikentta& kentta, int nappain) {
                                   return PERUS::TarkistaKokonaislukuNappain(kentta, 3, nappain, 100);
                               });
    common::ui::asennaSuodatin(txtTilPaino, common::kokonaisluku(4, 1200), [](const Tekstikentta& kentta, int nappain) {
        return PERUS::TarkistaKokonaislukuNappain(kentta, 4, nappain, 1200);
    });
    common::ui::ValitseKentanTeksti(txtNimi);
    common::ui::TyhjennaViiva(txtPnHyvaksikaytto);
    // The boxes whose value is checked as the user leaves them.
    for (QLineEdit* kentta :
         {txtPitoisuus[0], txtPitoisuus[1], txtPitoisuus[2], txtPitoisuus[3], txtTilPaino, txtKaPros}) {
        common::ui::ValitseKentanTeksti(kentta);
        kentta->installEventFilter(this);
    }

    // currentRowChanged also comes from the arrow keys and from setCurrentRow() in code, which is
    // why the methods that refill or reset the list block its signals.
    connect(lstLanta, &QListWidget::currentRowChanged, this, [this](int rivi) { lstLanta_Click(rivi); });
    connect(lstLanta, &QListWidget::itemDoubleClicked, this, [this] { cmdMuuta_Click(); });
    connect(cmdMuuta, &QPushButton::clicked, this, [this] { cmdMuuta_Click(); });
    connect(cmdLisaa, &QPushButton::clicked, this, [this] { cmdLisaa_Click(); });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] { cmdHyvaksy_Click(); });
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] { cmdHylkaa_Click(); });
    connect(cmdPoista, &QPushButton::clicked, this, [this] { cmdPoista_Click(); });
    connect(cmdKorjaaPvm, &QPushButton::clicked, this, [this] { cmdKorjaaPvm_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    connect(cmdTaulukkoarvot, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, TaulukkoarvojenOhje); });
    connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });

    // The lambdas keep a reference to a member of this window, so it stays valid as long as they
    // can run. textEdited comes only from the user's typing, so setText() in naytaKentat() is not
    // echoed into the model; txtPnHyvaksikaytto uses textChanged, so changes made by code reach
    // the model too.
    MuutaLantaMalli::Kentat& k = malli_.kentat;
    connect(txtNimi, &QLineEdit::textEdited, this, [&k](const QString& t) { k.nimi = t; });
    for (int i = 0; i < int(txtPitoisuus.size()); ++i)
        connect(txtPitoisuus[i], &QLineEdit::textEdited, this, [&k, i](const QString& t) { k.pitoisuus[i] = t; });
    connect(txtTilPaino, &QLineEdit::textEdited, this, [&k](const QString& t) { k.tilPaino = t; });
    connect(txtPnHyvaksikaytto, &QLineEdit::textChanged, this, [&k](const QString& t) { k.pHyvaksikaytto = t; });
    connect(txtKaPros, &QLineEdit::textEdited, this, [&k](const QString& t) { k.kaPros = t; });
    // One connection serves both units: choosing kg/m3 turns kg/tonni off, which sends false here.
    connect(optPitoisuusKgTn, &QRadioButton::toggled, this, [&k](bool paalla) { k.kgPerTonni = paalla; });

    luoAsettelu();
}

void frmMuutaLanta::luoAsettelu()
{
    auto* yksikot = new QButtonGroup(this);
    yksikot->addButton(optPitoisuusKgTn);
    yksikot->addButton(optPitoisuusKgM3);
    auto* yksikko = new QGroupBox("Kuinka ravinnepitoisuus ilmoitetaan");
    auto* yksikkoasettelu = new QHBoxLayout(yksikko);
    yksikkoasettelu->addWidget(optPitoisuusKgTn);
    yksikkoasettelu->addWidget(optPitoisuusKgM3);

    auto* tiedot = new QGridLayout(fraTiedot);
    tiedot->addWidget(new QLabel("Lantalajin nimi"), 0, 0);
    tiedot->addWidget(txtNimi, 0, 1, 1, 3);
    tiedot->addWidget(new QLabel("Ravinnepitoisuus"), 1, 0);
    tiedot->addWidget(new QLabel("liukoinen"), 1, 1);
    tiedot->addWidget(new QLabel("kokonais"), 1, 2);
    const char* ravinteet[] = {"N", "P", "K"};
    // Boxes 0 to 2 are soluble N, P and K on grid rows 2 to 4; the total nitrogen box stands
    // beside N on row 2.
    for (int i = 0; i < 3; ++i) {
        tiedot->addWidget(new QLabel(ravinteet[i]), 2 + i, 0, Qt::AlignRight);
        tiedot->addWidget(txtPitoisuus[i], 2 + i, 1);
    }
    tiedot->addWidget(txtPitoisuus[MuutaLantaMalli::KokonaisN], 2, 2);
    tiedot->addWidget(yksikko, 5, 0, 1, 4);
    tiedot->addWidget(new QLabel("Tilavuuspai-\nno, kg/m3"), 6, 0);
    tiedot->addWidget(txtTilPaino, 6, 1);
    tiedot->addWidget(new QLabel("P:n hyvaksi-\nkaytto- %"), 6, 2);
    tiedot->addWidget(txtPnHyvaksikaytto, 6, 3);
    tiedot->addWidget(new QLabel("Kuiva-aine prosentti"), 7, 0);
    tiedot->addWidget(txtKaPros, 7, 1);
    auto* tiedonPainikkeet = new QHBoxLayout;
    tiedonPainikkeet->addStretch();
    tiedonPainikkeet->addWidget(cmdHyvaksy);
    tiedonPainikkeet->addWidget(cmdHylkaa);
    tiedot->addLayout(tiedonPainikkeet, 8, 0, 1, 4);

    // The date and the table values work in every mode, so they stand outside the fields' frame.
    auto* pvm = new QHBoxLayout;
    pvm->addWidget(new QLabel("Näytteen pvm"));
    pvm->addWidget(txtNaytteenPvm);
    pvm->addWidget(cmdKorjaaPvm);
    pvm->addStretch();
    auto* taulukko = new QHBoxLayout;
    taulukko->addWidget(new QLabel("Tauluk-\nkoarvot 2007"));
    taulukko->addWidget(new QLabel("N"));
    taulukko->addWidget(lblTaulukonN);
    taulukko->addWidget(new QLabel("P"));
    taulukko->addWidget(lblTaulukonP);
    taulukko->addWidget(cmdTaulukkoarvot);
    taulukko->addStretch();

    auto* listanPainikkeet = new QVBoxLayout;
    listanPainikkeet->addWidget(cmdLisaa);
    listanPainikkeet->addWidget(cmdMuuta);
    listanPainikkeet->addWidget(cmdPoista);
    listanPainikkeet->addStretch();

    auto* alaosa = new QHBoxLayout;
    alaosa->addWidget(cmdLaskin);
    alaosa->addStretch();
    alaosa->addWidget(cmdOK);
    alaosa->addWidget(cmdOhje);

    auto* asettelu = new QGridLayout(this);
    asettelu->addWidget(lstLanta, 0, 0);
    asettelu->addLayout(listanPainikkeet, 0, 1);
    asettelu->addWidget(fraTiedot, 1, 0, 1, 2);
    asettelu->addLayout(pvm, 2, 0, 1, 2);
    asettelu->addLayout(taulukko, 3, 0, 1, 2);
    asettelu->addLayout(alaosa, 4, 0, 1, 2);
    resize(520, 560);
}

void frmMuutaLanta::AvaaLantanimet(const QString& polku, bool poistoSallittu, QWidget* parent)
{
    Q_UNUSED(poistoSallittu); // deleting follows the types' own rules
    frmMuutaLanta lomake(parent);
    if (!lomake.Valmistele(polku))
        return;
    lomake.exec();
}

bool frmMuutaLanta::Valmistele(const QString& polku)
{
    // Declared outside the inner block, which ends the busy cursor as soon as the reading is over,
    // before the list is filled.
    bool luettu = false;
    {
        platform::ui::BusyCursor odota;
        luettu = malli_.Avaa(polku);
    }
    if (!luettu)
        return false;
    taytaLista();
    common::ui::KeskitaLomake(*this);
    return true;
}

void frmMuutaLanta::taytaLista()
{
    // Clearing and refilling the list changes its current row. Without the guards lstLanta_Click()
    // would pass those passing rows to the model, and the valittu() read afterwards would no
    // longer be the user's choice. As no signal comes, the fields and the mode are drawn
    // explicitly at the end.
    taytetaan_ = true;
    {
        const QSignalBlocker hiljaa(lstLanta);
        lstLanta->clear();
        for (const basTIEDOSTOT::LantalajinNimi& laji : malli_.lista()) {
            // Made with the list as its parent, the item is added to it and owned by it. Rows keep
            // the order of malli_.lista(), so the row number can go straight to Valitse().
            auto* rivi = new QListWidgetItem(laji.nimi, lstLanta);
            rivi->setData(Qt::UserRole, laji.keyLantalaji);
        }
        lstLanta->setCurrentRow(malli_.valittu());
    }
    taytetaan_ = false;
    naytaKentat();
    naytaTila();
}

void frmMuutaLanta::naytaKentat()
{
    // A copy, not a reference: setting the widgets below sends signals that write into
    // malli_.kentat. Checking kg/m3, for example, can set kgPerTonni to false midway. The copy
    // keeps all the shown values from one moment.
    const MuutaLantaMalli::Kentat k = malli_.kentat;
    txtNimi->setText(k.nimi);
    for (int i = 0; i < int(txtPitoisuus.size()); ++i)
        txtPitoisuus[i]->setText(k.pitoisuus[i]);
    (k.kgPerTonni ? optPitoisuusKgTn : optPitoisuusKgM3)->setChecked(true);
    txtTilPaino->setText(k.tilPaino);
    txtPnHyvaksikaytto->setText(k.pHyvaksikaytto);
    txtKaPros->setText(k.kaPros);
    txtNaytteenPvm->setText(k.naytteenPvm);
    lblTaulukonN->setText(malli_.taulukonN());
    lblTaulukonP->setText(malli_.taulukonP());
}

void frmMuutaLanta::naytaTila()
{
    // Browsing and editing enable opposite groups. The list is locked during a change, so the user
    // cannot move to another type halfway through it.
    const bool selaus = malli_.tila() == Tila::Selaus;
    for (QWidget* osa : std::initializer_list<QWidget*>{lstLanta, cmdLisaa, cmdMuuta, cmdPoista, cmdOK})
        osa->setEnabled(selaus);
    for (QWidget* osa : std::initializer_list<QWidget*>{fraTiedot, cmdHyvaksy, cmdHylkaa})
        osa->setEnabled(!selaus);
    // The model may lock the name even while the other fields are open. In browsing the disabled
    // frame keeps its fields disabled whatever is set here.
    txtNimi->setEnabled(malli_.nimiMuutettavissa());
    txtPnHyvaksikaytto->setEnabled(true);
    // Back in browsing, a refused box is forgotten; otherwise it would stop "Hyväksy" in the next
    // change.
    if (selaus)
        hylatty_ = nullptr;
}

void frmMuutaLanta::lstLanta_Click(int rivi)
{
    if (taytetaan_)
        return;
    malli_.Valitse(rivi);
    naytaKentat();
}

void frmMuutaLanta::cmdMuuta_Click()
{
    // Read before naytaTila(), which disables the button and the list and so takes the focus from
    // them. Focus that was elsewhere, say on the calculator button, is left there. If the name is
    // locked, editing starts at the dry matter box.
    const QWidget* oli = focusWidget();
    if (!malli_.Muuta())
        return;
    naytaTila();
    if (oli == cmdMuuta || oli == lstLanta)
        (txtNimi->isEnabled() ? txtNimi : txtKaPros)->setFocus();
}

void frmMuutaLanta::cmdLisaa_Click()
{
    if (!malli_.Lisaa())
        return;
    naytaKentat();
    naytaTila();
    // Comes last, because a field cannot take the focus while its frame is still disabled.
    txtNimi->setFocus();
}

void frmMuutaLanta::cmdHyvaksy_Click()
{
    // A refused value is put right (or the change left) before anything is stored.
    if (hylatty_) {
        // A mouse press on "Hyväksy" normally moves the focus first, so the left box has been
        // checked and hylatty_ set by the time the click arrives.
        palautaKohdistus(hylatty_);
        return;
    }
    // Read beforehand, because a successful Hyvaksy() brings the model back to browsing and the
    // mode is lost. If the mode is still not Selaus, the fields stay open with the user's texts.
    const bool lisays = malli_.tila() == Tila::Lisays;
    malli_.Hyvaksy();
    if (malli_.tila() != Tila::Selaus)
        return;
    taytaLista();
    (lisays ? cmdLisaa : cmdMuuta)->setFocus();
}

void frmMuutaLanta::cmdHylkaa_Click()
{
    const bool lisays = malli_.tila() == Tila::Lisays;
    malli_.Hylkaa();
    {
        // Only the current row is put back, as the names in the list have not changed. The blocker
        // keeps lstLanta_Click() from choosing the row in the model again.
        const QSignalBlocker hiljaa(lstLanta);
        lstLanta->setCurrentRow(malli_.valittu());
    }
    naytaKentat();
    naytaTila();
    (lisays ? cmdLisaa : cmdMuuta)->setFocus();
}

void frmMuutaLanta::cmdPoista_Click()
{
    malli_.Poista();
    // Whether anything is deleted is the model's decision; the list is rebuilt either way.
    taytaLista();
}

void frmMuutaLanta::cmdKorjaaPvm_Click()
{
    const QString vastaus = frmInputBox::Vastaus("Anna näytteen päivämäärä:", "Näytteen päivämäärä", this);
    // When the model does not take the answer, the shown date stays as it was.
    if (malli_.KorjaaPvm(vastaus))
        txtNaytteenPvm->setText(malli_.kentat.naytteenPvm);
}

void frmMuutaLanta::done(int tulos)
{
    // accept(), reject() and the close box all end in done(), so the model is closed here for each
    // of them.
    malli_.Sulje();
    QDialog::done(tulos);
}

void frmMuutaLanta::palautaKohdistus(QLineEdit* kentta)
{
    hylatty_ = kentta;
    palautetaan_ = true;
    // The focus change is still under way when this is called, so setting the focus at once could
    // be undone by it. Say a bad volume weight is left for the dry matter box: the focus arrives
    // there, then the timer takes it back, and palautetaan_ keeps that second leaving from being
    // checked. The flag is therefore cleared only after setFocus(). With kentta as context,
    // nothing runs if the box is gone.
    QTimer::singleShot(0, kentta, [this, kentta] {
        kentta->setFocus();
        kentta->selectAll();
        palautetaan_ = false;
    });
}

// The test for "Hylkää" works because the application's focus widget is already the new one when
// the focus-out event arrives.
void frmMuutaLanta::kenttaPoistui(QLineEdit* kentta)
{
    // Going to "Hylkää" throws the value away, so it is not checked.
    if (malli_.tila() == Tila::Selaus || palautetaan_ || QApplication::focusWidget() == cmdHylkaa)
        return;
    // Stays null when the value is accepted; otherwise it is the box to return to, which need not
    // be the one just left.
    QLineEdit* takaisin = nullptr;
    if (kentta == txtTilPaino) {
        if (!malli_.PoistuTilavuuspainosta())
            takaisin = txtTilPaino;
    } else if (kentta == txtKaPros) {
        // Accepting the dry matter can change the volume weight in the model, so that box is
        // written again.
        if (malli_.PoistuKuivaAineesta())
            txtTilPaino->setText(malli_.kentat.tilPaino);
        else
            takaisin = txtKaPros;
    } else {
        for (int i = 0; i < int(txtPitoisuus.size()); ++i) {
            if (kentta != txtPitoisuus[i])
                continue;
            // Index 0, the N box, is a real answer, so it is the empty optional and not the number
            // that means accepted.
            if (const std::optional<int> palaa = malli_.PoistuPitoisuudesta(i))
                takaisin = txtPitoisuus[*palaa];
        }
    }
    // An accepted value lifts the refusal only from its own box. If N was refused and another box
    // is then left with a good value, hylatty_ still points to N.
    if (takaisin)
        palautaKohdistus(takaisin);
    else if (hylatty_ == kentta)
        hylatty_ = nullptr;
}

bool frmMuutaLanta::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    if (tapahtuma->type() == QEvent::FocusOut) {
        // Another window coming up (a message box, say) is no leaving of the box.
        const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
        // The cast relies on this filter being installed on line edits only; a widget of another
        // type must not be added to it without a check here.
        if (syy != Qt::ActiveWindowFocusReason && syy != Qt::PopupFocusReason)
            kenttaPoistui(static_cast<QLineEdit*>(kohde));
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}
