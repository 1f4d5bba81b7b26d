/*
 * Works out an average yield from a total harvest and writes it to the parcels of one crop for a
 * chosen harvest number, 1 to 4. AsetaKeskisato fills the crop list and runs the dialog. Laske
 * checks the input and puts the calculated average in txtKeskisato; Täytä takes whatever that box
 * holds, calculated or typed, so Laske need not come first. Both go through tarkistaKorjuuJaKasvi
 * and pass the same plan, parcel lines and tick box on to records::TilanKeskisato. After a
 * successful fill the caller's paivitaSivut callback runs.
 */
#include "records/ui/frmTilanKeskisato.h"

#include "common/KeyFilters.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Listat.h"
#include "common/ui/Ohje.h"
#include "records/TilanKeskisato.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString EiSuunniteltuja = "Suunniteltuja lohkoja ei ole.";

// Makes a line edit that accepts the keys SalliNumerot lets through, under the given input rule.
// The member initialisers use it, so each number box has its filter from the start.
QLineEdit* numerokentta(QWidget* vanhempi, const common::Syottosaanto& saanto)
{
    auto* k = new QLineEdit(vanhempi);
    common::ui::asennaSuodatin(k, saanto,
                               [](const Tekstikentta&, int nappain) { return PERUS::SalliNumerot(nappain); });
    return k;
}

} // namespace

frmTilanKeskisato::frmTilanKeskisato(const QString& polku, const QList<LohkolistanRivi>& rivit,
                                     std::function<void()> paivitaSivut, QWidget* parent)
    : QDialog(parent), lstKasvilajit(new QListWidget(this)), txtMalli(numerokentta(this, common::kokonaisluku(1, 9))),
      vScrlKasvinsuojelumalli(new QScrollBar(Qt::Vertical, this)),
      txtKokoSato(numerokentta(this, common::kokonaisluku(7, 9999999))), lblAla(new QLabel(this)),
      txtKeskisato(numerokentta(this, records::TilanKeskisato::KeskisadonSaanto())), txtSelite(new QLineEdit(this)),
      chkLaskVainTyhjat(new QCheckBox("Täytä ja huomioi vain ennestään täyttämättömät satotietokentät", this)),
      cmdLaskeKeskisato(new QPushButton("Laske", this)), cmdTayta(new QPushButton("Täytä", this)),
      cmdSulje(new QPushButton("Valmis", this)), cmdOhje(new QPushButton("Ohje", this)), polku_(polku), rivit_(rivit),
      paivitaSivut_(std::move(paivitaSivut))
{
    setProperty("ohjeTunnus", Ohjeaihe);
    setWindowTitle("Täytä keskisato");
    // Up and down one step from the middle; the bar goes back to the middle after each.
    vScrlKasvinsuojelumalli->setRange(-1, 1);
    vScrlKasvinsuojelumalli->setValue(0);
    // The note goes into the harvest's description, 35 characters in the ledger.
    common::ui::rajoitaKirjoitus(txtSelite, 35);
    vScrlKasvinsuojelumalli->setFixedHeight(txtMalli->sizeHint().height());

    auto* malli = new QHBoxLayout;
    malli->addWidget(txtMalli);
    malli->addWidget(vScrlKasvinsuojelumalli);
    malli->addStretch(1);
    auto* kentat = new QGridLayout;
    kentat->addWidget(new QLabel("Mille korjuukerralle keskisato lasketaan:", this), 0, 0);
    kentat->addLayout(malli, 0, 1);
    kentat->addWidget(new QLabel("Tilan kokonaissato täytettävältä korjuukerralta oli:", this), 1, 0);
    kentat->addWidget(txtKokoSato, 1, 1);
    kentat->addWidget(lblAla, 2, 0, 1, 2);
    kentat->addWidget(new QLabel(records::TilanKeskisato::KeskisadonOtsikko + ":", this), 3, 0);
    kentat->addWidget(txtKeskisato, 3, 1);
    kentat->addWidget(new QLabel("Selitteeksi asetettava teksti:", this), 4, 0);
    kentat->addWidget(txtSelite, 4, 1);
    auto* painikkeet = new QHBoxLayout;
    for (QPushButton* p : {cmdLaskeKeskisato, cmdTayta, cmdSulje, cmdOhje})
        painikkeet->addWidget(p);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(new QLabel("Minkä kasvin sato on kyseessä:", this));
    asettelu->addWidget(lstKasvilajit);
    asettelu->addLayout(kentat);
    asettelu->addWidget(chkLaskVainTyhjat);
    asettelu->addLayout(painikkeet);

    connect(txtMalli, &QLineEdit::textChanged, this, &frmTilanKeskisato::txtMalli_Change);
    connect(vScrlKasvinsuojelumalli, &QScrollBar::valueChanged, this, &frmTilanKeskisato::vScrl_Change);
    // textEdited fires for the user's typing but not for setText. A typed average therefore clears
    // the area line, which belonged to the calculated one, while the result set by
    // cmdLaskeKeskisato_Click leaves that line in place.
    connect(txtKeskisato, &QLineEdit::textEdited, lblAla, &QLabel::clear);
    connect(cmdLaskeKeskisato, &QPushButton::clicked, this, &frmTilanKeskisato::cmdLaskeKeskisato_Click);
    connect(cmdTayta, &QPushButton::clicked, this, &frmTilanKeskisato::cmdTayta_Click);
    connect(cmdSulje, &QPushButton::clicked, this, &frmTilanKeskisato::accept);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
}

void frmTilanKeskisato::AsetaKeskisato(const QString& polku, const QList<LohkolistanRivi>& rivit,
                                       std::function<void()> paivitaSivut, QWidget* parent)
{
    frmTilanKeskisato lomake(polku, rivit, std::move(paivitaSivut), parent);
    lomake.lstKasvilajit->addItems(records::TilanKeskisato::Kasvilajit(rivit));
    // The first crop is preselected. With no crops the user is told so, but the dialog still
    // opens, and tarkistaKorjuuJaKasvi then stops both actions.
    if (lomake.lstKasvilajit->count() > 0)
        PERUS::ValitseAinoaRivi(*lomake.lstKasvilajit, 0);
    else
        common::show(EiSuunniteltuja, common::Icon::Information);
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}

// Forces the harvest number into 1 to 4 while it is typed: 7 becomes 4 and 0 becomes 1. setText
// emits textChanged again, but the second pass finds a value in range and stops.
void frmTilanKeskisato::txtMalli_Change()
{
    const QString teksti = txtMalli->text();
    // An empty box is left alone, so that the user can delete the digit before typing another and
    // vScrl_Change can blank the box.
    if (teksti.isEmpty())
        return;
    const double arvo = common::Val(teksti);
    if (arvo > 4)
        txtMalli->setText("4");
    else if (arvo < 1)
        txtMalli->setText("1");
}

// Uses the scroll bar as a pair of step buttons for txtMalli. Stepping past either end blanks the
// box, and a step from a blank box gives 1. Repeated up steps from 3 thus give 4, blank, 1, 2.
void frmTilanKeskisato::vScrl_Change(int arvo)
{
    if (arvo == 0)
        return;
    {
        // Returning the bar to the middle changes its value again, and the blocker keeps that from
        // calling this handler a second time. Without the return to 0 a second step the same way
        // would be impossible, as the range ends at -1 and 1.
        const QSignalBlocker esto(vScrlKasvinsuojelumalli);
        vScrlKasvinsuojelumalli->setValue(0);
    }
    const QString teksti = txtMalli->text().trimmed();
    bool luku = false;
    const int nyt = teksti.toInt(&luku);
    if (!luku) {
        txtMalli->setText("1");
    } else {
        // The bar's upper arrow lowers its value: that is a step up.
        const int uusi = nyt + (arvo < 0 ? 1 : -1);
        txtMalli->setText(uusi > 4 || uusi < 1 ? QString() : QString::number(uusi));
    }
    if (txtMalli->isVisible())
        txtMalli->setFocus();
}

// Shared by Laske and Täytä, which differ only in the wording for a missing harvest number. korjuu
// and kasvi are written only when all the checks pass, so a caller must not use them after false.
bool frmTilanKeskisato::tarkistaKorjuuJaKasvi(const QString& korjuuViesti, int& korjuu, QString& kasvi)
{
    const double malli = common::Val(txtMalli->text());
    if (malli < 1 || malli > 4) {
        common::show(korjuuViesti, common::Icon::Information);
        txtMalli->setFocus();
        return false;
    }
    // Checked before the selection, since asking the user to choose a crop from an empty list
    // would be no help.
    if (lstKasvilajit->count() == 0) {
        common::show(EiSuunniteltuja, common::Icon::Information);
        return false;
    }
    int indeksi = -1;
    qint32 avain = 0;
    if (!PERUS::HaeValittuRivi(*lstKasvilajit, indeksi, avain)) {
        common::show("Valitse kasvi listasta", common::Icon::Information);
        return false;
    }
    // Rounds to the nearest whole number: 2.6 + 0.5 is 3.1, which gives harvest 3. The range check
    // above keeps the result within 1 to 4.
    korjuu = int(common::Int(malli + 0.5));
    kasvi = lstKasvilajit->item(indeksi)->text();
    return true;
}

void frmTilanKeskisato::cmdLaskeKeskisato_Click()
{
    // The total is checked before the harvest number and the crop, so the first message concerns
    // the figure the calculation starts from.
    const double kokoSato = common::Val(txtKokoSato->text());
    if (kokoSato == 0) {
        common::show("Anna kokonaissato", common::Icon::Information);
        txtKokoSato->setFocus();
        return;
    }
    int korjuu = 0;
    QString kasvi;
    if (!tarkistaKorjuuJaKasvi("Anna mille korjuukerralle keskisato lasketaan (1..4)", korjuu, kasvi))
        return;
    records::TilanKeskisato::Laskelma laskelma;
    // When Laske returns false, the area line and the average keep what they showed before.
    if (!records::TilanKeskisato::Laske(polku_, rivit_, kasvi, korjuu, chkLaskVainTyhjat->isChecked(), kokoSato,
                                        laskelma))
        return;
    lblAla->setText(laskelma.ala);
    txtKeskisato->setText(laskelma.keskisato);
}

void frmTilanKeskisato::cmdTayta_Click()
{
    if (common::Val(txtKeskisato->text()) == 0) {
        common::show("Anna keskisato", common::Icon::Information);
        txtKeskisato->setFocus();
        return;
    }
    int korjuu = 0;
    QString kasvi;
    if (!tarkistaKorjuuJaKasvi("Anna korjuukerta 1..4", korjuu, kasvi))
        return;
    // Unless the fill is limited to empty fields it overwrites existing yields, so it needs an
    // explicit Yes. No is the default answer, and any other reply leaves before a row is written.
    if (!chkLaskVainTyhjat->isChecked() &&
        common::ask("Olet valinnut täytettäväksi myös ne satotietokentät, joissa on entistä tekstiä. Tämä tuhoaa "
                    "mahdolliset aikaisemmat satomerkinnät.\n\nHaluatko varmasti jatkaa?",
                    common::Icon::Warning, common::Buttons::YesNoDefaultNo, common::Answer::No) != common::Answer::Yes)
        return;
    const std::optional<int> lkm = records::TilanKeskisato::Tayta(polku_, rivit_, kasvi, korjuu, txtKeskisato->text(),
                                                                  txtSelite->text(), chkLaskVainTyhjat->isChecked());
    // No value and zero are different outcomes. Without a value the handler ends with no message
    // of its own; zero means that no parcel qualified, which the user is told.
    if (!lkm)
        return;
    if (*lkm == 0) {
        common::show("Täytettäviä lohkoja ei ollut yhtään", common::Icon::Information);
        return;
    }
    // The callback may be empty, and calling an empty std::function throws. The pages are
    // refreshed before the message, so they already show the new yields when the count is
    // reported.
    if (paivitaSivut_)
        paivitaSivut_();
    common::show("Täytettiin " + QString::number(*lkm) + " lohkon satotiedot.", common::Icon::Information);
}
