/*
 * Runs the modal seed dialog as a thin shell over malli_: typed texts go to the model, and nayta()
 * copies the model's texts back into the widgets. NaytaSiemen() is the static way in: it has the
 * seed services fill a fresh dialog through the Siemenlomake setters, runs it and reports whether
 * it was accepted. The dialog itself hands the caller's record to the model only in OK_Click(),
 * and a refused plan keeps the window open with the focus on the control the model names.
 */
#include "crops/ui/Siemen.h"

#include "calculators/ui/Calculator.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "crops/ui/Lajikkeet.h"
#include "platform/ui/BusyCursor.h"
#include "state/GLOBAL.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QPushButton* ohjenappi(QWidget* parent)
{
    auto* nappi = new QPushButton(common::ui::kuvake("ico16Ohje"), QString(), parent);
    nappi->setToolTip("Ohje");
    // Push buttons in a dialog are auto-default unless told otherwise, so with the focus on this
    // one Enter would open the help instead of pressing OK.
    nappi->setAutoDefault(false);
    return nappi;
}

QLineEdit* lukukentta(QWidget* parent)
{
    auto* kentta = new QLineEdit(parent);
    // Room for seven digits in the field's own font plus 12 pixels, so the width follows the font.
    kentta->setMaximumWidth(kentta->fontMetrics().horizontalAdvance("0000000") + 12);
    common::ui::TyhjennaViiva(kentta);
    return kentta;
}

} // namespace

// `siemen` is kept as a reference and must outlive the dialog. The order in the body matters:
// kytke() and nayta() use the combo boxes' line edits, which exist only once rakenna() has made
// the boxes editable.
Siemen::Siemen(SiemenTietue& siemen, QWidget* parent)
    : QDialog(parent), lstLajike{new QComboBox(this), new QComboBox(this)}, txtKylvotiheys(lukukentta(this)),
      txtTsp(lukukentta(this)),
      txtItavyys(lukukentta(this)), txtKgHa{lukukentta(this), lukukentta(this)}, txtYhteensa{lukukentta(this),
                                                                                             lukukentta(this)},
      lblPala(new QLabel(this)), lblSiemenenVuosi{new QLabel(this), new QLabel(this)},
      cmdPaivitaListat{new QPushButton("Päivitä lista", this), new QPushButton("Päivitä lista", this)},
      cmdLaskin(new QPushButton(common::ui::kuvake("ico16Laskin"), "Laskin", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), cmdHelp{ohjenappi(this), ohjenappi(this),
                                                                                       ohjenappi(this),
                                                                                       ohjenappi(this)},
      OK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)), siemen_(siemen),
      malli_(GLOBAL::state().LajikeTaulukko)
{
    setProperty("ohjeTunnus", 3920); // the seed rate's page
    setWindowTitle(SiemenMalli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    rakenna();
    kytke();
    nayta();
}

void Siemen::rakenna()
{
    for (QComboBox* lista : lstLajike) {
        // This creates the line edit together with a default completer, so it has to come before
        // the completer is removed and the length is capped.
        lista->setEditable(true);
        // The text is the user's: typing neither completes a name nor adds one to the list.
        lista->setCompleter(nullptr);
        lista->setInsertPolicy(QComboBox::NoInsert);
        lista->setMinimumContentsLength(SiemenMalli::NimenPituus);
        lista->lineEdit()->setMaxLength(SiemenMalli::NimenPituus);
    }

    auto* viljelykasvi = new QGroupBox(" VILJELYKASVI ", this);
    auto* rivi0 = new QGridLayout(viljelykasvi);
    rivi0->addWidget(lstLajike[0], 0, 0, 1, 3);
    rivi0->addWidget(cmdPaivitaListat[0], 0, 3);
    rivi0->addWidget(lblSiemenenVuosi[0], 1, 0, 1, 4);
    QStringList otsikot;
    for (const SiemenMalli::Lukuruutu& ruutu : SiemenMalli::Lukuruudut())
        otsikot << ruutu.otsikko;
    // Index i ties together the caption from Lukuruudut(), the field and its help button, so the
    // three lists must keep one order. A null means no help button. For i = 3, txtKgHa[0] lands in
    // grid row 5 with cmdHelp[2] beside it.
    const QList<QLineEdit*> kentat{txtKylvotiheys, txtTsp, txtItavyys, txtKgHa[0], txtYhteensa[0]};
    const QList<QPushButton*> ohjeet{cmdHelp[0], cmdHelp[1], nullptr, cmdHelp[2], nullptr};
    for (int i = 0; i < kentat.size(); ++i) {
        rivi0->addWidget(new QLabel(otsikot[i], this), i + 2, 0);
        rivi0->addWidget(kentat[i], i + 2, 1);
        if (ohjeet[i])
            rivi0->addWidget(ohjeet[i], i + 2, 2);
    }

    auto* toinen = new QGroupBox("NURMISIEMEN, SEOSKASVI TMS. ", this);
    auto* rivi1 = new QGridLayout(toinen);
    rivi1->addWidget(lstLajike[1], 0, 0, 1, 3);
    rivi1->addWidget(cmdPaivitaListat[1], 0, 3);
    rivi1->addWidget(lblSiemenenVuosi[1], 1, 0, 1, 4);
    // The second group has just the last two fields, so it reuses captions 3 and 4 of the same
    // list.
    rivi1->addWidget(new QLabel(otsikot[3], this), 2, 0);
    rivi1->addWidget(txtKgHa[1], 2, 1);
    rivi1->addWidget(cmdHelp[3], 2, 2);
    rivi1->addWidget(new QLabel(otsikot[4], this), 3, 0);
    rivi1->addWidget(txtYhteensa[1], 3, 1);

    auto* ala = new QHBoxLayout;
    ala->addWidget(new QLabel("Lohkon pinta-ala, ha:", this));
    ala->addWidget(lblPala);
    ala->addStretch();

    auto* napit = new QHBoxLayout;
    napit->addWidget(cmdLaskin);
    napit->addStretch();
    for (QPushButton* nappi : {OK, Peruuta, cmdOhje})
        napit->addWidget(nappi);
    // OK is left out on purpose: a focused auto-default button would take Enter away from it. The
    // help buttons were already dealt with in ohjenappi().
    for (QPushButton* nappi : {cmdPaivitaListat[0], cmdPaivitaListat[1], cmdLaskin, Peruuta, cmdOhje})
        nappi->setAutoDefault(false);
    OK->setDefault(true);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(ala);
    asettelu->addWidget(viljelykasvi);
    asettelu->addWidget(toinen);
    asettelu->addLayout(napit);
}

// The number fields get the filter of their Lukuruudut() entry and then pass textEdited on to the
// model. That signal is emitted for the user's edits and not for setText(), so nayta() can write
// the fields without coming back here.
void Siemen::kytke()
{
    using common::ui::asennaSuodatin;
    const auto& ruudut = SiemenMalli::Lukuruudut();
    using common::ui::saannonNappain;
    asennaSuodatin(txtKylvotiheys, ruudut[0].saanto, saannonNappain(ruudut[0].saanto));
    asennaSuodatin(txtTsp, ruudut[1].saanto, saannonNappain(ruudut[1].saanto));
    asennaSuodatin(txtItavyys, ruudut[2].saanto, saannonNappain(ruudut[2].saanto));
    connect(txtKylvotiheys, &QLineEdit::textEdited, this, [this](const QString& t) { asetaKylvotiheys(t); });
    connect(txtTsp, &QLineEdit::textEdited, this, [this](const QString& t) { asetaTsp(t); });
    connect(txtItavyys, &QLineEdit::textEdited, this, [this](const QString& t) { asetaItavyys(t); });

    for (int rivi = 0; rivi < 2; ++rivi) {
        // This field takes its rule from the table like the others, but its key handler ignores
        // the text and judges the key alone.
        asennaSuodatin(txtKgHa[rivi], ruudut[3].saanto,
                       [](const Tekstikentta&, int n) { return PERUS::SalliDesimaalinappain(n); });
        asennaSuodatin(txtYhteensa[rivi], ruudut[4].saanto, saannonNappain(ruudut[4].saanto));
        asennaSuodatin(lstLajike[rivi]->lineEdit(), common::nimi(SiemenMalli::NimenPituus), &SiemenMalli::NimenNappain);
        // Both objects are watched, since eventFilter() accepts a focus arrival on the combo box
        // as well as on its line edit.
        lstLajike[rivi]->installEventFilter(this);
        lstLajike[rivi]->lineEdit()->installEventFilter(this);
        connect(txtKgHa[rivi], &QLineEdit::textEdited, this, [this, rivi](const QString& t) { asetaKgHa(rivi, t); });
        connect(txtYhteensa[rivi], &QLineEdit::textEdited, this,
                [this, rivi](const QString& t) { malli_.asetaYhteensa(rivi, t); });
        // The text goes to the model without nayta(): the box already shows it, and the other
        // widgets stay as they are until the next refresh.
        connect(lstLajike[rivi]->lineEdit(), &QLineEdit::textEdited, this,
                [this, rivi](const QString& t) { malli_.asetaLajike(rivi, t); });
        // activated is emitted for the user's choice only, not for the setCurrentIndex() in
        // nayta().
        connect(lstLajike[rivi], &QComboBox::activated, this,
                [this, rivi](int paikka) { valitseLajike(rivi, paikka); });
        connect(cmdPaivitaListat[rivi], &QPushButton::clicked, this, [this, rivi] { cmdPaivitaListat_Click(rivi); });
    }

    connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this); });
    for (int i = 0; i < int(cmdHelp.size()); ++i)
        connect(cmdHelp[i], &QPushButton::clicked, this,
                [this, i] { PERUS::NaytaOhje(this, SiemenMalli::Ohjeaiheet[i]); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Peruuta, &QPushButton::clicked, this, &Siemen::reject);
}

bool Siemen::NaytaSiemen(const QString& /*lohko*/, float ala, const QString& kasvi, SiemenTietue& siemen,
                         const SiemenTietue* esiasetus, QWidget* parent, bool toinenRivi)
{
    Siemen lomake(siemen, parent);
    {
        // The block ends the busy cursor's life before the dialog starts waiting for the user.
        platform::ui::BusyCursor odota;
        LANNOITA::TaytaSiemenlomake(kasvi, ala, siemen, lomake);
        // The preset works directly on the form, so after a failure the whole fill is repeated
        // over whatever it may have set. With a null esiasetus the first fill stands.
        if (esiasetus && !LANNOITA::AsetaSiemenlomakkeenLajikkeet(*esiasetus, toinenRivi, lomake))
            LANNOITA::TaytaSiemenlomake(kasvi, ala, siemen, lomake);
    }
    lomake.NaytaSiemenlomake();
    return lomake.miKumpiPainike() == -1;
}

void Siemen::NaytaSiemenlomake()
{
    // Called after the form is filled and before exec(), which blocks until the dialog closes; the
    // caller can then read miKumpiPainike() at once.
    malli_.Aloita();
    exec();
}

// This and the setters after it redraw the whole dialog and not just their own field, so anything
// the model derives from the new text is shown too.
void Siemen::asetaPala(const QString& teksti)
{
    malli_.asetaPala(teksti);
    nayta();
}

void Siemen::asetaLajike(int rivi, const QString& teksti)
{
    malli_.asetaLajike(rivi, teksti);
    nayta();
}

void Siemen::asetaKylvotiheys(const QString& teksti)
{
    malli_.asetaKylvotiheys(teksti);
    nayta();
}

void Siemen::asetaTsp(const QString& teksti)
{
    malli_.asetaTsp(teksti);
    nayta();
}

void Siemen::asetaItavyys(const QString& teksti)
{
    malli_.asetaItavyys(teksti);
    nayta();
}

void Siemen::asetaKgHa(int rivi, const QString& teksti)
{
    malli_.asetaKgHa(rivi, teksti);
    nayta();
}

void Siemen::asetaYhteensa(int rivi, const QString& teksti)
{
    malli_.asetaYhteensa(rivi, teksti);
    nayta();
}

void Siemen::valitseLajike(int rivi, int paikka)
{
    malli_.valitseLajike(rivi, paikka);
    nayta();
}

void Siemen::laskeYhteensa()
{
    malli_.laskeYhteensa();
    nayta();
}

// Qt calls reject() for Escape and the close box as well, so the override makes the model's
// Hylkaa() run for those ways out and not just for the Peruuta button.
void Siemen::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}

void Siemen::OK_Click()
{
    if (malli_.Hyvaksy(siemen_)) {
        QDialog::accept();
        return;
    }
    // After a refusal the texts are refreshed before the focus moves. If the model names no
    // control, the focus stays where it was.
    nayta();
    const auto kohdistus = malli_.otaKohdistus();
    if (!kohdistus)
        return;
    using O = SiemenMalli::Ohjain;
    const int rivi = kohdistus->rivi;
    QWidget* kohde = nullptr;
    switch (kohdistus->ohjain) {
    case O::lstLajike:
        kohde = lstLajike.at(rivi);
        break;
    case O::txtYhteensa:
        kohde = txtYhteensa.at(rivi);
        break;
    case O::txtKylvotiheys:
        kohde = txtKylvotiheys;
        break;
    case O::txtTsp:
        kohde = txtTsp;
        break;
    case O::txtItavyys:
        kohde = txtItavyys;
        break;
    case O::txtKgHa:
        kohde = txtKgHa.at(rivi);
        break;
    }
    kohde->setFocus();
}

void Siemen::cmdPaivitaListat_Click(int rivi)
{
    const qint16 muuttui = Lajikkeet::PaivitaLajikelista(this);
    // The model is told of a change only for the value -1; any other result counts as unchanged.
    malli_.PaivitaListat(rivi, muuttui == -1);
    nayta();
}

void Siemen::nayta()
{
    for (int rivi = 0; rivi < 2; ++rivi) {
        QComboBox* lista = lstLajike[rivi];
        // Keeps the combo box quiet while its list, index and text are replaced; the blocker lasts
        // for one pass of the loop.
        const QSignalBlocker hiljaa(lista);
        QStringList naytetyt;
        for (int i = 0; i < lista->count(); ++i)
            naytetyt << lista->itemText(i);
        if (naytetyt != malli_.lista()) {
            lista->clear();
            lista->addItems(malli_.lista());
        }
        // Order matters: setCurrentIndex() also puts the item's text in the edit field, so the
        // model's text is compared and written after it. A negative index leaves the selection
        // alone and lets the text decide what is seen.
        const int valittu = malli_.valittu(rivi);
        if (valittu >= 0 && lista->currentIndex() != valittu)
            lista->setCurrentIndex(valittu);
        if (lista->currentText() != malli_.lstLajike(rivi))
            lista->setEditText(malli_.lstLajike(rivi));
        lblSiemenenVuosi[rivi]->setText(malli_.lblSiemenenVuosi(rivi));
    }
    // setText() sends the cursor to the end and drops the selection, so an equal text is not
    // written again. Otherwise typing in the middle of a number would lose its place after each
    // key.
    const auto aseta = [](QLineEdit* kentta, const QString& teksti) {
        if (kentta->text() != teksti)
            kentta->setText(teksti);
    };
    aseta(txtKylvotiheys, malli_.txtKylvotiheys());
    aseta(txtTsp, malli_.txtTsp());
    aseta(txtItavyys, malli_.txtItavyys());
    for (int rivi = 0; rivi < 2; ++rivi) {
        aseta(txtKgHa[rivi], malli_.txtKgHa(rivi));
        aseta(txtYhteensa[rivi], malli_.txtYhteensa(rivi));
    }
    // The model keeps the area as the fillers give it, with a point.
    lblPala->setText(QString(malli_.lblPala()).trimmed().replace(u'.', u','));
}

bool Siemen::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // The window coming back into focus keeps what was being typed.
    if (common::ui::kayttajaSaapui(kohde, *tapahtuma)) {
        for (int rivi = 0; rivi < 2; ++rivi) {
            QLineEdit* teksti = lstLajike[rivi]->lineEdit();
            if (kohde != lstLajike[rivi] && kohde != teksti)
                continue;
            // A lone "-" gives way to what the user types; any other name is selected whole.
            if (teksti->text() == "-") {
                // The box is emptied through the model, because setting the widget alone emits no
                // textEdited and would leave the model holding the "-".
                malli_.asetaLajike(rivi, QString());
                nayta();
            } else if (!teksti->text().isEmpty()) {
                // Deferred to the next turn of the event loop, as the rest of the focus or mouse
                // handling could undo the selection. With `teksti` as context, the call is dropped
                // if the line edit is gone by then.
                QTimer::singleShot(0, teksti, [teksti] { teksti->selectAll(); });
            }
        }
    }
    return QDialog::eventFilter(kohde, tapahtuma);
}
