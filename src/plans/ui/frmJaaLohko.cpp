/*
 * Shows a parcel being split in two and keeps the window in step with malli_, which holds the
 * values and decides the outcome. Typed text goes to the model through textEdited, and leaving a
 * box runs eventFilter, after which the boxes are redrawn from the model. The sample buttons
 * change the model and redraw everything. JaaLohko shows the dialog only after tayta has opened
 * the parcel, and cmdOK_Click closes it only when the model accepts.
 */
#include "plans/ui/frmJaaLohko.h"

#include "calculators/ui/Calculator.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"
#include "soil/ui/frmNayte.h"
#include "state/GLOBAL.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using Malli = plans::JaaLohkoMalli;

// The widest texts the boxes take: names and base-parcel ids, growing-parcel ids.
constexpr int NimenPituus = 20;
constexpr int KasvulohkonPituus = 10;

QListWidget* naytelista(QWidget* vanhempi)
{
    auto* lista = new QListWidget(vanhempi);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Room for about 24 average characters in the list's own font, so the width follows the font
    // size.
    lista->setMinimumWidth(lista->fontMetrics().averageCharWidth() * 24);
    return lista;
}

} // namespace

frmJaaLohko::frmJaaLohko(QWidget* parent)
    : QDialog(parent), lblNimi0(new QLabel(this)), lblNimi1(new QLabel(this)), lblPAla(new QLabel(this)),
      txtOsa1(new QLineEdit(this)), txtOsa2(new QLineEdit(this)), lstKaikkiNaytteet(naytelista(this)),
      lstOsan1Naytteet(naytelista(this)), lstOsan2Naytteet(naytelista(this)),
      cmdSelaa(new QPushButton("Selaa näytteitä", this)),
      cmdLaskin(new QPushButton(common::ui::kuvake("ico16Laskin"), "Laskin", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      Peruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this))
{
    setWindowTitle(Malli::Otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setModal(true);
    setProperty("ohjeTunnus", Malli::Ohjeaihe);
    // Taken by reference, so that the new boxes land in the array itself; a copy of the pointer
    // would leave its elements null.
    for (QLineEdit*& kentta : txtUusiNimi)
        kentta = new QLineEdit(this);
    for (int i = 0; i < 2; ++i) {
        cmdSiirraNayte[i] = new QPushButton(i == 0 ? "Siirrä 1.osaan" : "Siirrä 2. osaan", this);
        cmdPoistaNayte[i] = new QPushButton("Poista näyte", this);
        cmdMuutaPaanayte[i] = new QPushButton("Tee päänäyte", this);
    }
    // Needs the boxes and buttons made above, since it places them in the layouts.
    luoOhjaimet();
    kytke();
}

void frmJaaLohko::luoOhjaimet()
{
    auto* lohko = new QGridLayout;
    lohko->addWidget(new QLabel("Jaettava lohko:", this), 0, 0);
    lohko->addWidget(lblNimi0, 0, 1);
    lohko->addWidget(lblNimi1, 0, 2);
    lohko->addWidget(new QLabel("Pinta-ala:", this), 1, 0);
    lohko->addWidget(lblPAla, 1, 1);
    // The empty fourth column takes the spare width and keeps the texts together on the left.
    lohko->setColumnStretch(3, 1);

    auto* osat = new QGridLayout;
    osat->addWidget(new QLabel("1. osa", this), 0, 1);
    osat->addWidget(new QLabel("2. osa", this), 0, 2);
    const char* const otsikot[] = {"Nimi", "Peruslohkotunnus", "Kasvulohkotunnus"};
    for (int rivi = 0; rivi < 3; ++rivi) {
        osat->addWidget(new QLabel(otsikot[rivi], this), rivi + 1, 0);
        // The boxes are stored row by row, two to a row: row 1 (Peruslohkotunnus) and part 1 give
        // txtUusiNimi[3], placed at grid row 2, column 2. The model uses the same index as its
        // field number, so the two orders must agree.
        for (int osa = 0; osa < 2; ++osa)
            osat->addWidget(txtUusiNimi[2 * rivi + osa], rivi + 1, osa + 1);
    }
    osat->addWidget(new QLabel("Pinta-ala, ha", this), 4, 0);
    osat->addWidget(txtOsa1, 4, 1);
    osat->addWidget(txtOsa2, 4, 2);

    auto* naytteet = new QGroupBox("Viljavuusnäytteet", this);
    auto* sarakkeet = new QGridLayout(naytteet);
    sarakkeet->addWidget(new QLabel("Lohkon näytteet", this), 0, 0);
    sarakkeet->addWidget(lstKaikkiNaytteet, 1, 0);
    sarakkeet->addWidget(cmdSelaa, 2, 0);
    for (int osa = 0; osa < 2; ++osa) {
        sarakkeet->addWidget(new QLabel(QString("%1. osan näytteet").arg(osa + 1), this), 0, osa + 1);
        // The cast relies on Osan1 and Osan2 having the values 1 and 2. With other values, a
        // column would get a list that does not belong under its heading.
        sarakkeet->addWidget(lista(Malli::Lista(osa + 1)), 1, osa + 1);
        auto* painikkeet = new QVBoxLayout;
        for (QPushButton* p : {cmdSiirraNayte[osa], cmdPoistaNayte[osa], cmdMuutaPaanayte[osa]})
            painikkeet->addWidget(p);
        sarakkeet->addLayout(painikkeet, 2, osa + 1);
    }
    // The row is as tall as the three stacked buttons beside it, and without this the button would
    // float in the middle.
    sarakkeet->setAlignment(cmdSelaa, Qt::AlignTop);

    auto* alaosa = new QHBoxLayout;
    alaosa->addWidget(cmdLaskin);
    alaosa->addStretch();
    for (QPushButton* p : {cmdOK, Peruuta, cmdOhje})
        alaosa->addWidget(p);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(lohko);
    asettelu->addLayout(osat);
    asettelu->addWidget(naytteet);
    asettelu->addLayout(alaosa);
    cmdOK->setDefault(true);
}

void frmJaaLohko::kytke()
{
    for (const auto& [kentta, numero] : {std::pair{txtOsa1, 1}, std::pair{txtOsa2, 2}}) {
        // A plain copy for the lambda, because a structured binding cannot be captured before
        // C++20.
        const int osa = numero;
        common::ui::asennaSuodatin(kentta, Malli::alanSaanto(), &Malli::osanNappain);
        common::ui::ValitseKentanTeksti(kentta);
        kentta->installEventFilter(this);
        // textEdited comes from the user's edits only, not from setText, so redrawing the boxes
        // does not feed back into the model.
        connect(kentta, &QLineEdit::textEdited, this,
                [this, osa](const QString& teksti) { malli_.asetaOsa(osa, teksti); });
    }
    for (int i = 0; i < Malli::NimiKenttia; ++i) {
        QLineEdit* kentta = txtUusiNimi[i];
        const bool kasvulohko = i == Malli::Kasvulohko1 || i == Malli::Kasvulohko2;
        const common::Syottosaanto saanto = common::nimi(kasvulohko ? KasvulohkonPituus : NimenPituus);
        common::ui::asennaSuodatin(kentta, saanto, [this, i, kentta](const Tekstikentta& teksti, int nappain) {
            const int tulos = malli_.uudenNimenNappain(i, teksti, nappain);
            // The key is still being handled for this box, and setText would throw its cursor to
            // the end. Only the other boxes are brought up to date.
            piirraKentat(kentta);
            return tulos;
        });
        common::ui::ValitseKentanTeksti(kentta);
        kentta->installEventFilter(this);
        connect(kentta, &QLineEdit::textEdited, this,
                [this, i](const QString& teksti) { malli_.asetaUusiNimi(i, teksti); });
    }
    for (const Malli::Lista mika : {Malli::Kaikki, Malli::Osan1, Malli::Osan2}) {
        QListWidget* l = lista(mika);
        connect(l, &QListWidget::itemSelectionChanged, this, [this, l, mika] {
            // Clearing and refilling a list changes its selection too. Without this test a
            // half-drawn selection would replace the one the model remembers.
            if (piirretaan_)
                return;
            QList<qint32> valitut;
            // Walking the rows gives the keys in list order, which selectedItems does not promise.
            for (int r = 0; r < l->count(); ++r)
                if (l->item(r)->isSelected())
                    valitut << l->item(r)->data(Qt::UserRole).toInt();
            malli_.valitse(mika, valitut);
        });
    }
    for (int i = 0; i < 2; ++i) {
        // The selections have already reached the model through valitse, so the three handlers
        // pass only the part, 1 or 2. A full redraw follows, as one move can alter several lists.
        const int osa = i + 1;
        connect(cmdSiirraNayte[i], &QPushButton::clicked, this, [this, osa] {
            malli_.siirraNaytteet(osa);
            piirra();
        });
        connect(cmdPoistaNayte[i], &QPushButton::clicked, this, [this, osa] {
            malli_.poistaNaytteet(osa);
            piirra();
        });
        connect(cmdMuutaPaanayte[i], &QPushButton::clicked, this, [this, osa] {
            malli_.teePaanayte(osa);
            piirra();
        });
    }
    connect(cmdSelaa, &QPushButton::clicked, this, [this] {
        frmNayte selain(this);
        selain.SelaaNaytteita(malli_.kaikkiNaytteet(), malli_.nimi());
    });
    connect(cmdLaskin, &QPushButton::clicked, this, [this] { Calculator::Nayta(this); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Malli::Ohjeaihe); });
    connect(cmdOK, &QPushButton::clicked, this, &frmJaaLohko::cmdOK_Click);
    connect(Peruuta, &QPushButton::clicked, this, &QDialog::reject);
}

QListWidget* frmJaaLohko::lista(Malli::Lista mika) const
{
    // Without a default branch the compiler can warn when Lista gains a value that is not handled
    // here.
    switch (mika) {
    case Malli::Osan1:
        return lstOsan1Naytteet;
    case Malli::Osan2:
        return lstOsan2Naytteet;
    case Malli::Kaikki:
        break;
    }
    return lstKaikkiNaytteet;
}

std::optional<plans::Lohkonjako> frmJaaLohko::JaaLohko(const QString& polku, qint32 keyLohko, float pala,
                                                       QWidget* parent)
{
    frmJaaLohko lomake(parent);
    // Nothing is shown for a parcel that could not be opened.
    if (!lomake.tayta(polku, keyLohko, pala))
        return std::nullopt;
    // Sized after the filling, because the texts affect the space needed, and before the centring,
    // which depends on the size.
    common::ui::sovitaTarpeeseen(lomake);
    common::ui::KeskitaLomake(lomake);
    if (lomake.exec() != QDialog::Accepted || !lomake.malli_.hyvaksytty())
        return std::nullopt;
    return lomake.malli_.tulos();
}

bool frmJaaLohko::tayta(const QString& polku, qint32 keyLohko, float pala)
{
    // On failure the window is left undrawn, so callers must not show it.
    if (!malli_.avaa(polku, keyLohko, pala, GLOBAL::state().colLohkonNaytteet))
        return false;
    piirra();
    return true;
}

void frmJaaLohko::piirra()
{
    lblNimi0->setText(malli_.nimi());
    lblNimi1->setText(malli_.tunnukset());
    lblNimi1->setVisible(malli_.tunnuksetNakyvat());
    lblPAla->setText(malli_.kokoAla());
    piirraKentat();
    for (const Malli::Lista mika : {Malli::Kaikki, Malli::Osan1, Malli::Osan2})
        piirraLista(lista(mika), mika);
}

void frmJaaLohko::piirraKentat(const QLineEdit* paitsi)
{
    const auto aseta = [paitsi](QLineEdit* kentta, const QString& teksti) {
        // An unchanged box is skipped because setText moves the cursor and drops the selection and
        // the undo history.
        if (kentta != paitsi && kentta->text() != teksti)
            kentta->setText(teksti);
    };
    aseta(txtOsa1, malli_.osa(1));
    aseta(txtOsa2, malli_.osa(2));
    for (int i = 0; i < Malli::NimiKenttia; ++i)
        aseta(txtUusiNimi[i], malli_.uusiNimi(i));
}

void frmJaaLohko::piirraLista(QListWidget* l, Malli::Lista mika)
{
    // Keeps the selection handler in kytke quiet until the list is complete.
    piirretaan_ = true;
    l->clear();
    for (const LohkolistanRivi& rivi : malli_.rivit(mika)) {
        auto* kohta = new QListWidgetItem(rivi.teksti, l);
        // The key is what ties a row to its sample; the selection handler reads it back from here.
        kohta->setData(Qt::UserRole, rivi.keyLohko);
        // clear dropped the selection, so it is restored from the model.
        kohta->setSelected(malli_.valitut(mika).contains(rivi.keyLohko));
    }
    piirretaan_ = false;
}

bool frmJaaLohko::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // Only a focus loss that counts as moving to another field is acted on. The event is passed on
    // in every case, so the box still does its own focus handling.
    if (tapahtuma->type() != QEvent::FocusOut || !common::ui::kentanVaihto(*tapahtuma))
        return QDialog::eventFilter(kohde, tapahtuma);
    if (kohde == txtOsa1) {
        malli_.poistuOsasta1();
    } else if (kohde == txtOsa2) {
        // Leaving the second area is the one exit after which the model may send the focus
        // elsewhere. The boxes are redrawn first, so the user arrives at current values.
        malli_.poistuOsasta2();
        piirraKentat();
        kohdista();
        return QDialog::eventFilter(kohde, tapahtuma);
    } else {
        for (int i = 0; i < Malli::NimiKenttia; ++i)
            if (kohde == txtUusiNimi[i])
                malli_.poistuNimesta(i);
    }
    piirraKentat();
    return QDialog::eventFilter(kohde, tapahtuma);
}

void frmJaaLohko::kohdista()
{
    const auto kohde = malli_.kohdistus();
    // No target means that the focus stays where it is.
    if (!kohde)
        return;
    // The last branch stands for Nimi2, so a new Kohde value would end up there unless it gets a
    // branch of its own.
    QLineEdit* kentta = *kohde == Malli::Kohde::Osa1    ? txtOsa1
                        : *kohde == Malli::Kohde::Osa2  ? txtOsa2
                        : *kohde == Malli::Kohde::Nimi1 ? txtUusiNimi[Malli::Nimi1]
                                                        : txtUusiNimi[Malli::Nimi2];
    common::ui::kohdista(kentta);
}

void frmJaaLohko::cmdOK_Click()
{
    const bool hyvaksytty = malli_.hyvaksy();
    // Redrawn whether accepted or not, as the check may have changed values. After a refusal the
    // dialog stays open and the focus goes to the field the model names.
    piirra();
    if (hyvaksytty) {
        accept();
        return;
    }
    kohdista();
}
