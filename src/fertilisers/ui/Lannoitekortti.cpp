/*
 * Moves a fertiliser card's values between the window's controls and malli_, which holds the rows,
 * the rules and the editing state. Valmistele has the model read the catalogue, then fills and
 * sizes the window. After that an edit goes through lueKortti into the model, and naytaKortti
 * brings the model's values back to the controls. Model calls that end a step return a Jatko,
 * which toteuta turns into closing or into a redraw and a focus move. A redraw without lueKortti
 * before it replaces whatever stands in the fields with the model's values.
 */
#include "fertilisers/ui/Lannoitekortti.h"

#include "calculators/ui/Calculator.h"
#include "common/NumberText.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/ListanLeveys.h"
#include "common/ui/Ohjainalue.h"
#include "common/ui/Ohje.h"
#include "fertilisers/ui/frmLannoiteTietokannasta.h"
#include "fertilisers/ui/frmLannoitteetNetista.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

using KorttiMalli = LannoitekorttiMalli;
using KortinOhjain = KorttiMalli::Ohjain;

const char* const TummanPunainen = "color: #800000;";
// The narrowest the downloaded catalogue's description is made, in twips.
constexpr int PieninSelite = 1000;

} // namespace

// The controls are made without a parent; luoOhjaimet puts them into layouts, and that gives them
// their owner. txtRavinne and btnKaytto start as null pointers and are filled in luoKortti, so
// nothing may touch them before it has run.
Lannoitekortti::Lannoitekortti(QWidget* parent)
    : QDialog(parent), lblListanOtsikko(new QLabel), lstEntisetLannoitteet(new QListWidget),
      lblOtsikko2(new QLabel("Lisättävät lannoitteet")), lstLannoitteet(new QListWidget),
      lblPaivitysteksti(new QLabel("Päivitettäessä ei ENTISTEN lannoitteiden voida muuttaa. Uudet lannoitteet "
                                   "LISÄTÄÄN entiseen lannoitevalikoimaan. Poista turhat lannoitteet uusien "
                                   "lannoitteiden listasta.")),
      txtNimi(new QLineEdit), txtLyhenne(new QLineEdit), txtNPK(new QLineEdit), cmbMyyja(new QComboBox),
      txtHinta(new QLineEdit), lblPvm(new QLabel), txtLannoitteenPvm(new QLineEdit),
      cmpPaivamaara(new QPushButton("Tänään")), txtRavinne{}, btnKaytto{},
      chkSallittu(new QCheckBox("Käyttö sallittu")), chkLuomu(new QCheckBox(" Luomu- lannoite")), lblTausta(new QLabel),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")), cmdUusi(new QPushButton("Lisää")),
      cmdPoista(new QPushButton("Poista")), cmdHaeLannoite{new QPushButton("Hae tietokannasta"),
                                                           new QPushButton("Hae Internetistä")},
      fraKokoLannoitevalikoima(new QGroupBox("Koko lannoitevalikoima")),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää")),
      cmdLaskin(new QPushButton(common::ui::kuvake("ico24Laskin"), QString())),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), txtSelite(new QPlainTextEdit),
      malli_(GLOBAL::state().LannoiteTaulukko, GLOBAL::state().MuutoksiaTehty)
{
    setWindowTitle("Lannoitteet");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    luoOhjaimet();
}

// Builds the card's grid from the top down, with rivi as the next free row. The widget is returned
// without a parent, and the caller has to place it in a layout.
QWidget* Lannoitekortti::luoKortti()
{
    auto* kortti = new QWidget;
    auto* ruudukko = new QGridLayout(kortti);
    int rivi = 0;
    // Puts a heading in column 0 and its field from column 1 on, then moves to the next row. The
    // default width of 3 fills the four-column grid; a width of 1 leaves columns 2 and 3 free for
    // something beside the field.
    const auto lisaa = [&](const QString& otsikko, QWidget* ohjain, int leveys = 3) {
        ruudukko->addWidget(new QLabel(otsikko), rivi, 0);
        ruudukko->addWidget(ohjain, rivi++, 1, 1, leveys);
    };
    lisaa("Nimi", txtNimi);
    lisaa("Nimen lyhenne", txtLyhenne, 1);
    lisaa("N-P-K", txtNPK, 1);
    cmbMyyja->setEditable(true);
    lisaa("Valmistaja t. myyjä", cmbMyyja);
    lisaa(KorttiMalli::HinnanOtsikko + " ", txtHinta, 1);
    // lisaa has already moved on to the next row, so rivi - 1 is the row of the price just added.
    // The button for today's date is set beside its field in the same way.
    ruudukko->addWidget(lblPvm, rivi - 1, 2, 1, 2);
    lisaa("Tiedot annettu t. päivitetty", txtLannoitteenPvm, 1);
    ruudukko->addWidget(cmpPaivamaara, rivi - 1, 2);

    auto* ravinteet = new QGridLayout;
    for (int i = 0; i < int(txtRavinne.size()); ++i) {
        txtRavinne[i] = new QLineEdit;
        txtRavinne[i]->setMaximumWidth(txtRavinne[i]->fontMetrics().horizontalAdvance("0000000") + 12);
        // Four nutrients stand side by side, each group taking a row of headings and a row of
        // boxes. For i = 5 the heading goes to row 2, column 1, and the box to row 3, column 1.
        ravinteet->addWidget(new QLabel(KorttiMalli::RavinneOtsikot[i]), (i / 4) * 2, i % 4);
        ravinteet->addWidget(txtRavinne[i], (i / 4) * 2 + 1, i % 4);
    }
    ruudukko->addLayout(ravinteet, rivi++, 0, 1, 4);

    auto* kaytto = new QGroupBox("Lannoitteen käyttö");
    auto* kayttoasettelu = new QVBoxLayout(kaytto);
    // The order is part of the data: a button's position is the number lueKortti stores as kaytto
    // and naytaKortti uses to pick the button. Moving a text would change the meaning of the
    // stored values.
    const std::array<const char*, 4> kaytot{"Viljat, nurmet", "Peruna", "Sokerijuurikas", "Puutarhalannoite"};
    for (int i = 0; i < 4; ++i) {
        btnKaytto[i] = new QRadioButton(kaytot[i]);
        kayttoasettelu->addWidget(btnKaytto[i]);
    }
    // The group box takes two rows on the left, and the two check boxes fill the same rows on the
    // right. Therefore rivi moves on with the check boxes and not here.
    ruudukko->addWidget(kaytto, rivi, 0, 2, 2);
    ruudukko->addWidget(chkSallittu, rivi++, 2, 1, 2);
    ruudukko->addWidget(chkLuomu, rivi++, 2, 1, 2);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(lblTausta, 1);
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdHylkaa);
    ruudukko->addLayout(painikkeet, rivi++, 0, 1, 4);
    return kortti;
}

// Runs once, from the constructor: first the looks and the layout, then the connections. luoKortti
// must be called before the connections, because it creates the nutrient boxes and usage buttons
// they refer to.
void Lannoitekortti::luoOhjaimet()
{
    for (QLabel* otsikko : {lblListanOtsikko, lblOtsikko2, lblPaivitysteksti})
        otsikko->setStyleSheet(TummanPunainen);
    // The lists' headings wrap where the lists give their width to the card and
    // the downloaded catalogue's description.
    for (QLabel* otsikko : {lblListanOtsikko, lblOtsikko2})
        otsikko->setWordWrap(true);
    lblPaivitysteksti->setWordWrap(true);
    // The notice over the card wraps at the card's width: its own idea of a
    // good width would widen the window past a small screen.
    lblPaivitysteksti->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblTausta->setText("Muokkaus kesken: hyväksy tai hylkää kortin muutokset.");
    lblTausta->setStyleSheet(TummanPunainen);
    // Shown only while a card is edited: its room is kept all the time, so the
    // window does not change size (and move the fields) at the first keystroke.
    lblTausta->setWordWrap(true);
    QSizePolicy tila = lblTausta->sizePolicy();
    tila.setRetainSizeWhenHidden(true);
    lblTausta->setSizePolicy(tila);

    auto* listat = new QVBoxLayout;
    listat->addWidget(lblListanOtsikko);
    listat->addWidget(lstEntisetLannoitteet, 1);
    listat->addWidget(lblOtsikko2);
    listat->addWidget(lstLannoitteet, 1);
    // Two by two under the lists: in a row they would make the window wider than
    // a small screen once the downloaded catalogue's description stands beside it.
    auto* listanPainikkeet = new QGridLayout;
    listanPainikkeet->addWidget(cmdUusi, 0, 0);
    listanPainikkeet->addWidget(cmdPoista, 0, 1);
    listanPainikkeet->addWidget(cmdHaeLannoite[0], 1, 0);
    listanPainikkeet->addWidget(cmdHaeLannoite[1], 1, 1);
    listat->addLayout(listanPainikkeet);
    for (QPushButton* p : cmdHaeLannoite)
        p->setAutoDefault(false);
    // The downloaded catalogue's description shows beside the card.
    txtSelite->setReadOnly(true);
    txtSelite->hide();
    // The description is hidden at this point, so only its basic width is set; fitting it to the
    // work area waits until haeLannoite shows it.
    asetaSelitteenLeveys();

    auto* kokoAsettelu = new QHBoxLayout(fraKokoLannoitevalikoima);
    kokoAsettelu->addWidget(cmdOK);
    kokoAsettelu->addWidget(cmdPeruuta);
    auto* alarivi = new QHBoxLayout;
    alarivi->addWidget(fraKokoLannoitevalikoima);
    alarivi->addStretch();
    alarivi->addWidget(cmdLaskin);
    alarivi->addWidget(cmdOhje);

    // The card keeps the width its fields ask for; a narrow window narrows the list.
    QWidget* kortti = luoKortti();
    kortti->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* oikea = new QVBoxLayout;
    oikea->addWidget(lblPaivitysteksti);
    oikea->addWidget(kortti);
    oikea->addStretch();
    auto* sisalto = new QHBoxLayout;
    sisalto->addLayout(listat, 1);
    sisalto->addLayout(oikea);
    sisalto->addWidget(txtSelite);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(sisalto, 1);
    asettelu->addLayout(alarivi);
    // In a dialog, Enter pressed in a text field can click an auto-default button. These buttons
    // are taken out of that, so finishing a field with Enter does not accept, delete or close
    // through them.
    for (QPushButton* p : {cmdHyvaksy, cmdHylkaa, cmdUusi, cmdPoista, cmdOK, cmdPeruuta, cmdLaskin, cmdOhje})
        p->setAutoDefault(false);

    // The signal also comes when the program refills the list or moves its current row, which
    // taytetaan_ marks. An edit under way keeps its card, and an emptied list reports row -1,
    // which has no card to show.
    connect(lstLannoitteet, &QListWidget::currentRowChanged, this, [this](int rivi) {
        if (taytetaan_ || malli_.muokataan() || rivi < 0)
            return;
        malli_.NaytaLannoite(rivi);
        naytaKortti();
    });
    connect(lstLannoitteet, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* kohta) { toteuta(malli_.Kaksoisnapsautus(lstLannoitteet->row(kohta))); });

    // textEdited comes from the user's typing and not from setText, so naytaKortti can fill these
    // fields without starting an edit.
    for (QLineEdit* kentta : {txtNimi, txtLyhenne, txtNPK, txtLannoitteenPvm})
        connect(kentta, &QLineEdit::textEdited, this, &Lannoitekortti::muokattu);
    common::ui::asennaSuodatin(txtHinta, KorttiMalli::HinnanSaanto(), &KorttiMalli::HinnanNappain);
    common::ui::rajoitaKirjoitus(cmbMyyja->lineEdit(), 50);
    common::ui::asennaSuodatin(txtLannoitteenPvm, common::paivamaara(10));
    // The model hears of the new price before muokattu runs, because muokattu goes on to fetch the
    // model's lblPvm text and show it beside the price.
    connect(txtHinta, &QLineEdit::textEdited, this, [this] {
        malli_.HintaaMuutettu();
        muokattu();
    });
    for (QLineEdit* kentta : txtRavinne) {
        common::ui::asennaSuodatin(kentta, KorttiMalli::RavinteenSaanto(), &KorttiMalli::RavinteenNappain);
        connect(kentta, &QLineEdit::textEdited, this, &Lannoitekortti::muokattu);
    }
    // Leaving a number box tidies its text; that is no edit of the user's.
    for (QLineEdit* kentta : std::array<QLineEdit*, 13>{
             txtHinta, txtRavinne[0], txtRavinne[1], txtRavinne[2], txtRavinne[3], txtRavinne[4], txtRavinne[5],
             txtRavinne[6], txtRavinne[7], txtRavinne[8], txtRavinne[9], txtRavinne[10], txtRavinne[11]}) {
        common::ui::ValitseKentanTeksti(kentta);
        // setText emits no textEdited, so tidying does not reach muokattu. lueKortti still has to
        // be called, or the model would keep the untidied text while the field shows the tidied
        // one.
        connect(kentta, &QLineEdit::editingFinished, this, [this, kentta] {
            kentta->setText(PERUS::MuotoileHinta(kentta->text()));
            lueKortti();
        });
    }
    for (QLineEdit* kentta : {txtNimi, txtLyhenne, txtNPK})
        common::ui::ValitseKentanTeksti(kentta);
    // Unlike textEdited, this signal also comes when the program sets the text, as taytaMyyjat and
    // naytaKortti do. The flag keeps that from being taken for an edit.
    connect(cmbMyyja, &QComboBox::editTextChanged, this, [this] {
        if (!taytetaan_)
            muokattu();
    });
    connect(cmbMyyja, &QComboBox::activated, this, &Lannoitekortti::muokattu);
    for (QRadioButton* nappi : btnKaytto)
        connect(nappi, &QRadioButton::clicked, this, &Lannoitekortti::muokattu);
    for (QCheckBox* ruutu : {chkSallittu, chkLuomu})
        connect(ruutu, &QCheckBox::clicked, this, &Lannoitekortti::muokattu);
    connect(cmpPaivamaara, &QPushButton::clicked, this, [this] {
        // The fields are read first because naytaKortti rewrites the whole card; text not yet in
        // the model would be lost when the date is set.
        lueKortti();
        malli_.Tanaan();
        naytaKortti();
    });

    connect(cmdUusi, &QPushButton::clicked, this, [this] { toteuta(malli_.Lisaa()); });
    connect(cmdHylkaa, &QPushButton::clicked, this, [this] { toteuta(malli_.HylkaaKortti()); });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] {
        // Accepting works on the model's card, so the fields are copied there first. Rejecting has
        // no such step, since what stands in the fields is to be given up.
        lueKortti();
        toteuta(malli_.HyvaksyKortti());
    });
    connect(cmdPoista, &QPushButton::clicked, this, [this] { toteuta(malli_.Poista()); });
    // The index tells the model which source was asked for: 0 is the database button and 1 the
    // Internet button. It is captured by value, because the loop variable is gone by the time of
    // the click.
    for (int i = 0; i < int(cmdHaeLannoite.size()); ++i)
        connect(cmdHaeLannoite[i], &QPushButton::clicked, this, [this, i] { haeLannoite(i); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { toteuta(malli_.HyvaksyValikoima()); });
    connect(cmdPeruuta, &QPushButton::clicked, this, [this] { toteuta(malli_.HylkaaValikoima()); });
    connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void Lannoitekortti::NaytaKortti(const QString& toiminnonTyyppi, const QString& paivityksenTyyppi,
                                 const QString& luettavaTiedosto, const QString& tallennustiedosto)
{
    if (Valmistele(toiminnonTyyppi, paivityksenTyyppi, luettavaTiedosto, tallennustiedosto))
        exec();
}

// The model has to open the catalogue first: the text lengths, the kind of action and the rows all
// come from it. When that fails, the function returns before it has changed a control.
bool Lannoitekortti::Valmistele(const QString& toiminnonTyyppi, const QString& paivityksenTyyppi,
                                const QString& luettavaTiedosto, const QString& tallennustiedosto)
{
    {
        // The inner block limits the busy cursor to the reading of the catalogue; it is gone
        // before the window is filled, and also when the reading fails.
        platform::ui::BusyCursor odota;
        if (!malli_.NaytaKortti(toiminnonTyyppi, paivityksenTyyppi, luettavaTiedosto, tallennustiedosto,
                                GLOBAL::state().Asetukset.Ohjelmakansio))
            return false;
    }
    // The catalogue's layout sets the widths of its texts.
    const std::array<std::pair<QLineEdit*, int>, 3> tekstit{
        {{txtNimi, malli_.nimenPituus()}, {txtLyhenne, malli_.lyhenteenPituus()}, {txtNPK, malli_.npkPituus()}}};
    for (const auto& [teksti, pituus] : tekstit) {
        teksti->setMaxLength(pituus);
        common::ui::rajoitaKirjoitus(teksti, pituus);
    }

    const bool paivitys = malli_.toiminto() == KorttiMalli::Toiminto::Paivitys;
    lblListanOtsikko->setText("Entiset lannoitteet (ei voida muuttaa)");
    fraKokoLannoitevalikoima->setTitle(paivitys ? "Lisää lannoitteet lannoitevalikoimaan." : "Koko lannoitevalikoima");
    fraKokoLannoitevalikoima->setStyleSheet(paivitys ? QString("QGroupBox { %1 }").arg(TummanPunainen) : QString());
    // The list type is written out because labels and list widgets are different pointer types,
    // from which the compiler could not deduce a common one.
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblListanOtsikko, lstEntisetLannoitteet, lblOtsikko2, lblPaivitysteksti})
        w->setVisible(paivitys);
    cmdHaeLannoite[0]->setVisible(paivitys);
    lstEntisetLannoitteet->clear();
    lstEntisetLannoitteet->addItems(malli_.entisetRivit());
    // The old fertilisers are there to be looked at only, so their rows cannot be selected.
    lstEntisetLannoitteet->setSelectionMode(QAbstractItemView::NoSelection);

    // The order matters. The lists can be widened to their lines only when the lines are in, the
    // window's size follows from the lists' widths, and centring needs the final size.
    taytaMyyjat();
    taytaLista();
    naytaKortti();
    levennaListat();
    sovitaKoko();
    common::ui::KeskitaLomake(*this);
    return true;
}

void Lannoitekortti::taytaLista()
{
    // Clearing and filling can move the current row and emit currentRowChanged. The flag keeps
    // that from making the model show another card.
    taytetaan_ = true;
    lstLannoitteet->clear();
    lstLannoitteet->addItems(malli_.rivit());
    taytetaan_ = false;
}

void Lannoitekortti::taytaMyyjat()
{
    taytetaan_ = true;
    // Clearing the box wipes its text, and adding items to an empty box selects the first of them.
    // The text is therefore kept aside and put back, so that renewing the choices does not change
    // the seller on the card.
    const QString teksti = cmbMyyja->currentText();
    cmbMyyja->clear();
    cmbMyyja->addItems(malli_.myyjat());
    cmbMyyja->setEditText(teksti);
    taytetaan_ = false;
}

void Lannoitekortti::naytaKortti()
{
    // The flag is up while the fields are filled, because setting the seller's text emits a signal
    // that would otherwise lead to muokattu and open an edit.
    taytetaan_ = true;
    const KorttiMalli::Kortti& k = malli_.kortti();
    txtNimi->setText(k.nimi);
    txtLyhenne->setText(k.lyhenne);
    txtNPK->setText(k.NPK);
    cmbMyyja->setEditText(k.myyja);
    txtHinta->setText(k.hinta);
    lblPvm->setText(malli_.lblPvm());
    txtLannoitteenPvm->setText(k.lannoitteenPvm);
    for (int i = 0; i < int(txtRavinne.size()); ++i)
        txtRavinne[i]->setText(k.ravinteet[i]);
    // kaytto is used directly as an index, so the model has to hold it between 0 and 3.
    btnKaytto[k.kaytto]->setChecked(true);
    chkSallittu->setChecked(k.sallittu);
    chkLuomu->setChecked(k.luomu);
    chkLuomu->setStyleSheet(k.luomu ? "color: #ff0000;" : "color: #000000;");
    // The list is rebuilt only when the number of rows differs, for example 12 rows on screen and
    // 13 in the model after an addition. With equal numbers the texts are just rewritten in place,
    // which picks up a changed name without disturbing the items.
    if (lstLannoitteet->count() != malli_.rivit().size())
        taytaLista();
    for (int i = 0; i < lstLannoitteet->count(); ++i)
        lstLannoitteet->item(i)->setText(malli_.rivit()[i]);
    // The row can be chosen only after the list has as many rows as the model.
    lstLannoitteet->setCurrentRow(malli_.valittu());
    taytetaan_ = false;
    asetaTila();
}

// Writes straight into the model's card through a reference. It does not open an edit; that is
// left to muokattu, so the callers that merely bring the model up to date do not lock the list.
void Lannoitekortti::lueKortti()
{
    KorttiMalli::Kortti& k = malli_.kortti();
    k.nimi = txtNimi->text();
    k.lyhenne = txtLyhenne->text();
    k.NPK = txtNPK->text();
    k.myyja = cmbMyyja->currentText();
    k.hinta = txtHinta->text();
    k.lannoitteenPvm = txtLannoitteenPvm->text();
    for (int i = 0; i < int(txtRavinne.size()); ++i)
        k.ravinteet[i] = txtRavinne[i]->text();
    // When no button is checked, the card keeps the kaytto it had.
    for (int i = 0; i < int(btnKaytto.size()); ++i) {
        if (btnKaytto[i]->isChecked())
            k.kaytto = qint16(i);
    }
    k.sallittu = chkSallittu->isChecked();
    k.luomu = chkLuomu->isChecked();
}

// The common end of the user's edits. The fields go into the model first, then the edit is opened;
// the price label and the buttons come last, since they show what the model has become.
void Lannoitekortti::muokattu()
{
    if (taytetaan_)
        return;
    lueKortti();
    malli_.AvaaMuokkaus();
    lblPvm->setText(malli_.lblPvm());
    asetaTila();
}

void Lannoitekortti::asetaTila()
{
    // The window has two states. During an edit only the card's own accept and reject are enabled,
    // and the list is locked so that picking another row cannot replace the unfinished card.
    // Otherwise it is the other way round, and deleting also needs the model's permission.
    const bool muokataan = malli_.muokataan();
    cmdHyvaksy->setEnabled(muokataan);
    cmdHylkaa->setEnabled(muokataan);
    lstLannoitteet->setEnabled(!muokataan);
    cmdUusi->setEnabled(!muokataan);
    cmdPoista->setEnabled(!muokataan && malli_.poistoSallittu());
    cmdOK->setEnabled(!muokataan);
    for (QPushButton* p : cmdHaeLannoite)
        p->setEnabled(!muokataan);
    lblTausta->setVisible(muokataan);
}

// Translates the model's name for a control into the control, so that the model can ask for focus
// without knowing any widgets.
QWidget* Lannoitekortti::ohjain(KortinOhjain tunniste) const
{
    switch (tunniste) {
    case KortinOhjain::lstLannoitteet:
        return lstLannoitteet;
    case KortinOhjain::txtNimi:
        return txtNimi;
    case KortinOhjain::txtLyhenne:
        return txtLyhenne;
    case KortinOhjain::txtNPK:
        return txtNPK;
    case KortinOhjain::txtHinta:
        return txtHinta;
    case KortinOhjain::txtLannoitteenPvm:
        return txtLannoitteenPvm;
    case KortinOhjain::txtRavinne0:
    case KortinOhjain::txtRavinne1:
    case KortinOhjain::txtRavinne2:
    case KortinOhjain::txtRavinne3:
    case KortinOhjain::txtRavinne4:
    case KortinOhjain::txtRavinne5:
    case KortinOhjain::txtRavinne6:
    case KortinOhjain::txtRavinne7:
    case KortinOhjain::txtRavinne8:
    case KortinOhjain::txtRavinne9:
    case KortinOhjain::txtRavinne10:
    case KortinOhjain::txtRavinne11:
        // Relies on the twelve nutrient names following one another in the enumeration:
        // txtRavinne5 minus txtRavinne0 gives index 5.
        return txtRavinne[int(tunniste) - int(KortinOhjain::txtRavinne0)];
    case KortinOhjain::cmdPeruuta:
        return cmdPeruuta;
    }
    return nullptr;
}

// Carries out what the model decided. Closing comes first and skips the redraw; otherwise the
// window is renewed and then the focus is moved, if the model named a control.
void Lannoitekortti::toteuta(const KorttiMalli::Jatko& jatko)
{
    if (jatko.sulje) {
        // Goes directly to done, so the question reject puts to the model is not asked when the
        // model itself has ordered the closing.
        QDialog::done(QDialog::Accepted);
        return;
    }
    // The sellers are renewed before the card, so that the card's own seller is the text left in
    // the box.
    taytaMyyjat();
    naytaKortti();
    QWidget* kohde = jatko.kohdistus ? ohjain(*jatko.kohdistus) : nullptr;
    if (!kohde)
        return;
    // Focus comes after naytaKortti, which enables and disables controls through asetaTila; a
    // disabled control would not take it. A text field is also selected whole, so that typing
    // replaces the old value.
    kohde->setFocus();
    if (auto* kentta = qobject_cast<QLineEdit*>(kohde))
        kentta->selectAll();
}

// The window hands itself to the model as the source of catalogues, which is why it implements the
// two fetching functions below. The description is read only after the fetch, when the model's
// text is up to date.
void Lannoitekortti::haeLannoite(int indeksi)
{
    toteuta(malli_.HaeLannoite(indeksi, *this, GLOBAL::state().TietokannanLannoitteet));
    const QString& selite = malli_.seliteteksti();
    txtSelite->setPlainText(selite);
    // The widths are worked out again only when the description appears or goes away. A new text
    // in a box already on show leaves the layout as it is.
    if (txtSelite->isVisible() != !selite.isEmpty()) {
        txtSelite->setVisible(!selite.isEmpty());
        // The lists give the description the room the work area lacks for it,
        // and take it back when the description goes.
        levennaListat();
        asetaSelitteenLeveys();
        sovitaKoko();
    }
}

void Lannoitekortti::asetaSelitteenLeveys()
{
    const int kapea = common::ui::twipseistaPikseleiksi(2900);
    const bool leveaNaytto = screen() && screen()->geometry().width() > 800;
    const int leveys = leveaNaytto ? common::ui::twipseistaPikseleiksi(5000) : kapea;
    // The basic width is set before anything is measured, because the sum of the controls' widths
    // below includes this box. Otherwise a width reduced earlier would be counted and the result
    // would drift.
    txtSelite->setFixedWidth(leveys);
    if (txtSelite->isHidden() || !layout())
        return;
    // What the window is too wide for the work area by, the description gives up
    // after the lists, down to a few words a line, so that no sideways scroll
    // hides it. Counted by the controls themselves: once they scroll, the
    // window's own minimum is the scrolled frame's, which never finds it too wide.
    const int yli = common::ui::ohjaintenPieninLeveys(*this) - common::ui::tyoalueenSisus(*this).width();
    // With a basic width of 330 pixels and a window 100 pixels too wide, 230 pixels remain. The
    // lower limit holds even when the window then stays too wide.
    if (yli > 0)
        txtSelite->setFixedWidth(std::max(leveys - yli, common::ui::twipseistaPikseleiksi(PieninSelite)));
}

void Lannoitekortti::levennaListat()
{
    // The two lists stand one above the other: the window is as wide as the wider
    // needs. Where the work area is too narrow for both, the first gives what it
    // can once the second has given its share, not beside the second as it was.
    const bool paivitys = malli_.toiminto() == KorttiMalli::Toiminto::Paivitys;
    if (paivitys)
        common::ui::levennaRiveilleen(*lstEntisetLannoitteet);
    common::ui::levennaRiveilleen(*lstLannoitteet);
    if (paivitys)
        common::ui::levennaRiveilleen(*lstEntisetLannoitteet);
}

void Lannoitekortti::sovitaKoko()
{
    common::ui::sovitaTarpeeseen(*this);
    // The window's minimum leaves out what the wrapped notices need at its
    // width; a window at its minimum would squeeze the card's rows for them.
    resize(width(), std::max(height(), heightForWidth(width())));
}

Lannoitekortti::~Lannoitekortti()
{
    frmLannoitteetNetista::PoistaLataus();
}

QString Lannoitekortti::HaeLannoitetiedostoNetista(QString& seliteteksti)
{
    return frmLannoitteetNetista::HaeLannoitetiedostoNetista(seliteteksti, this);
}

bool Lannoitekortti::TuoLannoiteTietokannasta(int viMistaHaetaan, int& riMatriisinIndeksi, QString& seliteteksti)
{
    // The pick window is made on the first request. The pointer turns null if the window is
    // deleted, in which case the next request makes a new one.
    if (!poiminta_)
        poiminta_ = new frmLannoiteTietokannasta(this);
    return poiminta_->TuoLannoiteTietokannasta(viMistaHaetaan, riMatriisinIndeksi, seliteteksti);
}

// Escape and the window's close button arrive here. The model may refuse, and then the card simply
// stays open.
void Lannoitekortti::reject()
{
    if (malli_.SaakoSulkea())
        QDialog::reject();
}
