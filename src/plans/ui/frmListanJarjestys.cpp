/*
 * Lets the user sort parcels between an unordered and an ordered list and number their places. The
 * model holds the state and the dialog only mirrors it. A list command goes through komento, which
 * hands the input fields to the model, runs the command and redraws both lists. Selections travel
 * the other way, from the widgets through lueValinnat into the model, and naytetaan_ keeps a
 * redraw from being taken for the user's own selecting.
 */
#include "plans/ui/frmListanJarjestys.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/ListanLeveys.h"
#include "common/ui/Ohje.h"
#include "common/ui/frmInputBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using Malli = plans::ListanJarjestysMalli;

// Wraps a model command k in the copying it needs and passes its result on. The result is kept in
// a variable across the redraw, so k must return a value. The return type is deduced, so this body
// has to stand above the constructor that uses it.
template <class Komento> auto frmListanJarjestys::komento(Komento&& k)
{
    malli_.txtNumero = txtNumero->text();
    malli_.chkPlus = chkPlus->isChecked();
    const auto tulos = k();
    // The command may have changed the number; without this copy the next command would put the
    // old text back into the model.
    txtNumero->setText(malli_.txtNumero);
    nayta();
    return tulos;
}

frmListanJarjestys::frmListanJarjestys(Malli& malli, QWidget* parent)
    : QDialog(parent), lstVapaat(new QListWidget(this)), lstValmiit(new QListWidget(this)),
      txtNumero(new QLineEdit(this)), chkPlus(new QCheckBox(" > +1", this)), cmdValmiisiin(new QPushButton(">>", this)),
      cmdVapaisiin(new QPushButton("<<", this)), cmdMuuta(new QPushButton("Muuta", this)),
      cmdNumeroi(new QPushButton("Juoksevasti", this)), cmdPlus(new QPushButton("+1", this)),
      cmdOK(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)), malli_(malli)
{
    setWindowTitle("Listausjärjestys");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    for (QListWidget* lista : {lstVapaat, lstValmiit}) {
        lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        lista->setUniformItemSizes(true);
        // Measured from a sample line, so the width follows the dialog's font.
        lista->setMinimumWidth(fontMetrics().horizontalAdvance("00. Lohkon nimi pitkä (1234567890)"));
    }
    // Typing stops at two characters, while "+1" may still show 100, which ">>" refuses.
    common::ui::rajoitaKirjoitus(txtNumero, 2);
    common::ui::ValitseKentanTeksti(txtNumero);
    txtNumero->setMaximumWidth(fontMetrics().horizontalAdvance("0000"));

    auto* numero = new QHBoxLayout;
    numero->addWidget(new QLabel("Paikka", this));
    numero->addWidget(txtNumero);
    numero->addWidget(new QLabel("listassa", this));
    numero->addStretch();
    auto* keski = new QVBoxLayout;
    keski->addStretch();
    keski->addLayout(numero);
    keski->addWidget(chkPlus);
    for (QPushButton* p : {cmdValmiisiin, cmdVapaisiin, cmdMuuta, cmdNumeroi, cmdPlus})
        keski->addWidget(p);
    keski->addStretch();

    auto* listat = new QGridLayout;
    listat->addWidget(new QLabel("Järjestämättömät lohkot", this), 0, 0);
    listat->addWidget(new QLabel("Järjestetyt lohkot", this), 0, 2);
    listat->addWidget(lstVapaat, 1, 0);
    listat->addLayout(keski, 1, 1);
    listat->addWidget(lstValmiit, 1, 2);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(listat, 1);
    asettelu->addLayout(painikkeet);

    // The function holds this dialog, so the model may call it only while the dialog exists.
    malli_.kysy = [this](const QString& kehote, const QString& otsikko) {
        return frmInputBox::Vastaus(kehote, otsikko, this);
    };
    connect(lstVapaat, &QListWidget::itemSelectionChanged, this,
            [this] { lueValinnat(*lstVapaat, Malli::Lista::Vapaat); });
    connect(lstValmiit, &QListWidget::itemSelectionChanged, this,
            [this] { lueValinnat(*lstValmiit, Malli::Lista::Valmiit); });
    // The redraw inside komento is over before the number field is turned to, and only a refused
    // number leads there.
    connect(cmdValmiisiin, &QPushButton::clicked, this, [this] {
        if (komento([this] { return malli_.cmdValmiisiin_Click(); }) == Malli::Siirto::NumeroHylatty)
            common::ui::kohdista(txtNumero);
    });
    connect(cmdVapaisiin, &QPushButton::clicked, this,
            [this] { komento([this] { return malli_.cmdVapaisiin_Click(); }); });
    connect(cmdMuuta, &QPushButton::clicked, this, [this] { komento([this] { return malli_.cmdMuuta_Click(); }); });
    connect(cmdNumeroi, &QPushButton::clicked, this, [this] { komento([this] { return malli_.cmdNumeroi_Click(); }); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] {
        // The constant true is there only because komento needs a value to return.
        komento([this] {
            malli_.cmdPlus_Click();
            return true;
        });
    });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });

    // The first copy runs from the model to the fields. Starting with komento instead would
    // overwrite the model's number with the empty field.
    txtNumero->setText(malli_.txtNumero);
    chkPlus->setChecked(malli_.chkPlus);
    nayta();
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
}

// The dialog lives only inside the callback, while the model belongs to the caller of the
// callback. Esc and the window's close button count as a rejection, just like "Hylkää".
std::optional<bool> frmListanJarjestys::AsetaJarjestys(const QString& polku, LohkoTietue& nykyinen, QWidget* parent)
{
    return Malli::AsetaJarjestys(polku, nykyinen, [parent](Malli& malli) {
        frmListanJarjestys ikkuna(malli, parent);
        return ikkuna.exec() == QDialog::Accepted;
    });
}

void frmListanJarjestys::nayta()
{
    // Clearing a list drops its selection and signals it; without the flag lueValinnat would then
    // write every line into the model as unselected.
    naytetaan_ = true;
    naytaLista(*lstVapaat, malli_.lstVapaat());
    naytaLista(*lstValmiit, malli_.lstValmiit());
    naytetaan_ = false;
}

void frmListanJarjestys::naytaLista(QListWidget& lista, const QList<Malli::Rivi>& rivit)
{
    lista.setUpdatesEnabled(false);
    lista.clear();
    QListWidgetItem* valittu = nullptr;
    for (const Malli::Rivi& r : rivit) {
        auto* rivi = new QListWidgetItem(r.teksti, &lista);
        rivi->setData(Qt::UserRole, r.keyLohko);
        if (r.valittu) {
            rivi->setSelected(true);
            valittu = rivi;
        }
    }
    common::ui::vieritaPisimpaanRiviin(lista);
    if (valittu) {
        lista.setCurrentItem(valittu, QItemSelectionModel::NoUpdate);
        lista.scrollToItem(valittu);
    }
    lista.setUpdatesEnabled(true);
}

void frmListanJarjestys::lueValinnat(QListWidget& lista, Malli::Lista kumpi)
{
    if (naytetaan_)
        return;
    // Lines are matched by index, which holds because naytaLista adds them one for one in the
    // model's order. Unselected lines are written too, so that a dropped selection reaches the
    // model.
    for (int i = 0; i < lista.count(); ++i)
        malli_.valitse(kumpi, i, lista.item(i)->isSelected());
}
