/*
 * Runs a modal dialog where the user picks, edits, saves and removes varieties. The state lives in
 * malli_: typing is passed to it box by box, the buttons call its commands, and nayta then copies
 * its list, texts and enabled states back into the widgets. PaivitaLajikelista drives the whole
 * run, from loading the model to reporting whether anything changed. A new command should keep the
 * same order, first the model and then nayta.
 */
#include "crops/ui/Lajikkeet.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QPushButton* ohjepainike(QWidget* parent)
{
    auto* nappi = new QPushButton(common::ui::kuvake("ico16Ohje"), QString(), parent);
    nappi->setToolTip("Ohje");
    return nappi;
}

} // namespace

// Sets up the widgets and binds the model to the table and database of the global state, but loads
// nothing. The dialog stays empty until PaivitaLajikelista calls Lataa and nayta.
Lajikkeet::Lajikkeet(QWidget* parent)
    : QDialog(parent), lstLajikkeet(new QListWidget(this)),
      cmdPoista(new QPushButton(common::ui::kuvake("ico16Delete"), "Poista", this)), txtUusiLajike(new QLineEdit(this)),
      txtKylvotiheys(new QLineEdit(this)), txtTsp(new QLineEdit(this)), txtItavyys(new QLineEdit(this)),
      txtKgHa(new QLineEdit(this)), txtVuosi(new QLineEdit(this)), cmdLaske(new QPushButton("Laske", this)),
      cmdLisaa(new QPushButton("Tallenna", this)), imgHelp{ohjepainike(this), ohjepainike(this), ohjepainike(this)},
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)),
      Peruuta(new QPushButton(common::ui::kuvake("ico16OK"), "Valmis", this)),
      malli_(GLOBAL::state().LajikeTaulukko, GLOBAL::state().Asetukset.LajikeTietokanta)
{
    setProperty("ohjeTunnus", 2000); // the main window's page tells of its menu
    setWindowTitle(LajikkeetMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    rakenna();
    kytke();
}

void Lajikkeet::rakenna()
{
    // The names are padded to one width: a fixed font keeps them in a column.
    lstLajikkeet->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* entiset = new QGroupBox("Entiset lajikkeet", this);
    auto* lista = new QHBoxLayout(entiset);
    lista->addWidget(lstLajikkeet);
    auto* poisto = new QVBoxLayout;
    poisto->addWidget(cmdPoista);
    poisto->addStretch();
    lista->addLayout(poisto);

    auto* uusi = new QGroupBox("Uusi lajike", this);
    auto* kentat = new QFormLayout(uusi);
    // A row without a help button gets empty space of about the button's width instead, so that
    // the boxes end near the same edge.
    const auto rivi = [this](QLineEdit* kentta, QPushButton* ohje) {
        auto* r = new QHBoxLayout;
        r->addWidget(kentta);
        if (ohje)
            r->addWidget(ohje);
        else
            r->addSpacing(imgHelp[0]->sizeHint().width() + 6);
        return r;
    };
    kentat->addRow(txtUusiLajike);
    // The index ties each caption to its box here and each key rule to the same box in kytke, so a
    // change in the order of Lukuruudut has to be followed in both places.
    const auto& ruudut = LajikkeetMalli::Lukuruudut();
    kentat->addRow(ruudut[0].otsikko, rivi(txtKylvotiheys, imgHelp[0]));
    kentat->addRow(ruudut[1].otsikko, rivi(txtTsp, imgHelp[1]));
    kentat->addRow(ruudut[2].otsikko, rivi(txtItavyys, nullptr));
    kentat->addRow(ruudut[3].otsikko, rivi(txtKgHa, imgHelp[2]));
    kentat->addRow(ruudut[4].otsikko, rivi(txtVuosi, nullptr));
    auto* uudenNapit = new QHBoxLayout;
    uudenNapit->addWidget(cmdLaske);
    uudenNapit->addWidget(cmdLisaa);
    uudenNapit->addStretch();
    kentat->addRow(uudenNapit);

    auto* napit = new QHBoxLayout;
    napit->addStretch();
    napit->addWidget(Peruuta);
    napit->addWidget(cmdOhje);
    // Push buttons in a QDialog are auto-default, so Enter could press any of them. Only the
    // "Valmis" button is left that way.
    for (QPushButton* nappi : {cmdPoista, cmdLaske, cmdLisaa, imgHelp[0], imgHelp[1], imgHelp[2], cmdOhje})
        nappi->setAutoDefault(false);

    auto* asettelu = new QVBoxLayout(this);
    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(entiset, 1);
    ylaosa->addWidget(uusi);
    asettelu->addLayout(ylaosa);
    asettelu->addLayout(napit);
}

void Lajikkeet::kytke()
{
    using common::ui::asennaSuodatin;
    // A paste passes no key filter: the name is cut to its length as well. The
    // number boxes limit only what is typed; a stored entry may show more ("45.5").
    txtUusiLajike->setMaxLength(LajikkeetMalli::NimenPituus);
    asennaSuodatin(txtUusiLajike, common::nimi(LajikkeetMalli::NimenPituus), &LajikkeetMalli::NimenNappain);
    const auto& ruudut = LajikkeetMalli::Lukuruudut();
    asennaSuodatin(txtKylvotiheys, ruudut[0].saanto, common::ui::saannonNappain(ruudut[0].saanto));
    asennaSuodatin(txtTsp, ruudut[1].saanto, common::ui::saannonNappain(ruudut[1].saanto));
    asennaSuodatin(txtItavyys, ruudut[2].saanto, common::ui::saannonNappain(ruudut[2].saanto));
    // This box takes its key filter from PERUS instead of from its rule, and the filter judges the
    // key alone, without looking at the text already typed.
    asennaSuodatin(txtKgHa, ruudut[3].saanto,
                   [](const Tekstikentta&, int n) { return PERUS::SalliDesimaalinappain(n); });
    asennaSuodatin(txtVuosi, ruudut[4].saanto, common::ui::saannonNappain(ruudut[4].saanto));

    // textEdited is not sent by setText, so what nayta writes never returns to the model as
    // typing. The name also decides at once whether saving is enabled, which the number boxes
    // leave to the next nayta.
    connect(txtUusiLajike, &QLineEdit::textEdited, this, [this](const QString& t) {
        malli_.MuutaNimi(t);
        cmdLisaa->setEnabled(malli_.tallennaKaytossa());
    });
    connect(txtKylvotiheys, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaKylvotiheys(t); });
    connect(txtTsp, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaTsp(t); });
    connect(txtItavyys, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaItavyys(t); });
    connect(txtKgHa, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaKgHa(t); });
    connect(txtVuosi, &QLineEdit::textEdited, this, [this](const QString& t) { malli_.MuutaVuosi(t); });

    // nayta writes the chosen entry over the boxes, so figures typed but not saved are replaced.
    const auto valitse = [this](int rivi) {
        malli_.Valitse(rivi);
        nayta();
    };
    // A click on another row arrives twice, first as the row change and then as the click, so
    // Valitse is called two times with the same row.
    connect(lstLajikkeet, &QListWidget::currentRowChanged, this, valitse);
    // A click on the chosen row shows its entry again over what was typed.
    connect(lstLajikkeet, &QListWidget::itemClicked, this,
            [this, valitse](QListWidgetItem* rivi) { valitse(lstLajikkeet->row(rivi)); });
    connect(cmdLaske, &QPushButton::clicked, this, [this] {
        malli_.Laske();
        nayta();
    });
    connect(cmdLisaa, &QPushButton::clicked, this, [this] {
        malli_.Tallenna();
        nayta();
    });
    // The focus is moved after nayta, because nayta may disable this button, and disabling a
    // focused widget makes Qt pass the focus on.
    connect(cmdPoista, &QPushButton::clicked, this, [this] {
        const bool listaan = malli_.Poista();
        nayta();
        if (listaan)
            lstLajikkeet->setFocus();
    });
    // Despite its name this button accepts the dialog. Valmis runs first, then the model's
    // LomakeHyvaksytty is copied to the global state, so that it is in place when exec returns.
    connect(Peruuta, &QPushButton::clicked, this, [this] {
        malli_.Valmis();
        GLOBAL::state().LomakeHyvaksytty = malli_.LomakeHyvaksytty();
        accept();
    });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    // Ohjeaiheet runs parallel to imgHelp, not to Lukuruudut: button 2 stands beside txtKgHa,
    // which is number 3 there, because txtItavyys has no help button.
    for (int i = 0; i < int(imgHelp.size()); ++i)
        connect(imgHelp[i], &QPushButton::clicked, this,
                [this, i] { PERUS::NaytaOhje(this, LajikkeetMalli::Ohjeaiheet[i]); });
}

// Can be called after any change of the model, since it touches only what differs.
void Lajikkeet::nayta()
{
    {
        // Without the blocker, clear and setCurrentRow would send currentRowChanged, which calls
        // Valitse and nayta again in the middle of this update.
        const QSignalBlocker hiljaa(lstLajikkeet);
        QStringList naytetyt;
        for (int i = 0; i < lstLajikkeet->count(); ++i)
            naytetyt << lstLajikkeet->item(i)->text();
        // The rows are rebuilt only when their texts differ, so a mere change of selection keeps
        // the list's items and scroll position.
        if (naytetyt != malli_.lista()) {
            lstLajikkeet->clear();
            for (int i = 0; i < malli_.lista().size(); ++i) {
                auto* rivi = new QListWidgetItem(malli_.lista()[i], lstLajikkeet);
                rivi->setData(Qt::UserRole, i); // the entry's position
            }
        }
        if (lstLajikkeet->currentRow() != malli_.valittu())
            lstLajikkeet->setCurrentRow(malli_.valittu());
    }
    // setText moves the cursor to the end and clears the undo history, so a box that already shows
    // the right text is left alone.
    const auto aseta = [](QLineEdit* kentta, const QString& teksti) {
        if (kentta->text() != teksti)
            kentta->setText(teksti);
    };
    aseta(txtUusiLajike, malli_.txtUusiLajike());
    aseta(txtKylvotiheys, malli_.txtKylvotiheys());
    aseta(txtTsp, malli_.txtTsp());
    aseta(txtItavyys, malli_.txtItavyys());
    aseta(txtKgHa, malli_.txtKgHa());
    aseta(txtVuosi, malli_.txtVuosi());
    cmdPoista->setEnabled(malli_.poistaKaytossa());
    cmdLisaa->setEnabled(malli_.tallennaKaytossa());
}

// Opens the same dialog for a caller that does not need to know whether the list changed.
void Lajikkeet::Nayta(QWidget* parent)
{
    PaivitaLajikelista(parent);
}

// Returns -1 if the model reports a change and 0 if not, however the dialog was closed. The result
// is read after exec, while the dialog and its model still exist.
qint16 Lajikkeet::PaivitaLajikelista(QWidget* parent)
{
    Lajikkeet lomake(parent);
    {
        // The block ends before exec, so the busy cursor covers the loading and placing but not
        // the time the user spends in the dialog.
        platform::ui::BusyCursor odota;
        lomake.malli_.NollaaMuutos();
        lomake.malli_.Lataa();
        lomake.nayta();
        common::ui::KeskitaLomake(lomake);
    }
    lomake.exec();
    return lomake.malli_.muutettu() ? -1 : 0;
}
