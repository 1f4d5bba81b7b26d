/*
 * Asks for one product with its amount and unit, either typed or taken from earlier entries, and
 * returns it when accepted. Tapahtuma() makes a dialog for a single question, starts its model
 * with the earlier rows and the starting values, and reads the answer from the model after exec().
 * Typing flows from the fields to the model; only the start and the choice of an earlier entry
 * flow the other way, through nayta().
 */
#include "crops/ui/frmKasvinsuojelutapahtuma.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmKasvinsuojelutapahtuma::frmKasvinsuojelutapahtuma(QWidget* parent)
    : QDialog(parent), txtNimi(new QLineEdit(this)), txtMaara(new QLineEdit(this)), cmbYksikko(new QComboBox(this)),
      cmbEntisetAineet(new QComboBox(this)), cmdHyvaksy(new QPushButton("Hyväksy", this)),
      cmdPeruuta(new QPushButton("Hylkää", this)), cmdOhje(new QPushButton("Ohje", this))
{
    setProperty("ohjeTunnus", KasvinsuojelutapahtumaMalli::Ohjeaihe);
    setWindowTitle(KasvinsuojelutapahtumaMalli::Otsikko);
    // The units stay in the model's order, because the unit travels between box and model as a
    // bare index.
    cmbYksikko->addItems(KasvinsuojelutapahtumaMalli::Yksikot);
    auto* asettelu = new QVBoxLayout(this);
    auto* kentat = new QFormLayout;
    // The product's name and its amount, as the care note keeps them.
    common::ui::asennaSuodatin(txtNimi, KasvinsuojelutapahtumaMalli::NimenSaanto());
    common::ui::asennaSuodatin(txtMaara, KasvinsuojelutapahtumaMalli::MaaranSaanto());
    kentat->addRow("Käytetty kasvinsuojeluaine", txtNimi);
    kentat->addRow("Määrä", txtMaara);
    kentat->addRow("Yksikkö", cmbYksikko);
    kentat->addRow("Valitse aikaisemmista kirjauksista", cmbEntisetAineet);
    asettelu->addLayout(kentat);
    auto* napit = new QHBoxLayout;
    for (QPushButton* nappi : {cmdHyvaksy, cmdPeruuta, cmdOhje})
        napit->addWidget(nappi);
    asettelu->addLayout(napit);
    // Enter in a field therefore accepts the entry, subject to the model's check below.
    cmdHyvaksy->setDefault(true);

    connect(txtNimi, &QLineEdit::textChanged, this, [this](const QString& t) { malli_.MuutaNimi(t); });
    connect(txtMaara, &QLineEdit::textChanged, this, [this](const QString& t) { malli_.MuutaMaara(t); });
    connect(cmbYksikko, &QComboBox::activated, this, [this](int i) { malli_.ValitseYksikko(i); });
    // Choosing an earlier entry changes the model first, and nayta() then brings the result to the
    // fields. As the signal comes from the user alone, clearing the box in Tapahtuma() does not
    // set this off.
    connect(cmbEntisetAineet, &QComboBox::activated, this, [this](int i) {
        malli_.ValitseEntinen(i);
        nayta();
    });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] {
        if (malli_.Hyvaksy())
            QDialog::accept();
    });
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmKasvinsuojelutapahtuma::reject);
    connect(cmdOhje, &QPushButton::clicked, this,
            [this] { PERUS::NaytaOhje(this, KasvinsuojelutapahtumaMalli::Ohjeaihe); });
}

// Records the rejection in the model before closing, since Tapahtuma() decides by the model's
// state and not by the result of exec().
void frmKasvinsuojelutapahtuma::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}

// Both fields are blocked while they are filled, so their textChanged handlers do not write to the
// model in the middle of the copying. The unit box needs no block, as its handler hears only the
// user.
void frmKasvinsuojelutapahtuma::nayta()
{
    const QSignalBlocker n(txtNimi);
    const QSignalBlocker m(txtMaara);
    txtNimi->setText(malli_.txtNimi());
    txtMaara->setText(malli_.txtMaara());
    cmbYksikko->setCurrentIndex(malli_.yksikko());
}

std::optional<KasvinsuojeluMalli::Aine>
frmKasvinsuojelutapahtuma::Tapahtuma(const QString& taulu, const KasvinsuojeluMalli::Aine& alku, QWidget* parent)
{
    frmKasvinsuojelutapahtuma dialogi(parent);
    // When no source of earlier rows has been set, an empty collection stands in, since calling an
    // empty std::function would throw.
    dialogi.malli_.Aloita(Entiset ? Entiset(taulu) : Kasvinsuojelurivit{}, alku);
    dialogi.cmbEntisetAineet->addItems(dialogi.malli_.entisetAineet());
    // Filling the box makes its first item current. This clears it, so no earlier entry looks
    // chosen before the user picks one.
    dialogi.cmbEntisetAineet->setCurrentIndex(-1);
    dialogi.nayta();
    PERUS::KeskitaLomake(dialogi);
    dialogi.exec();
    // An empty answer separates a cancelled dialog from an accepted entry.
    if (!dialogi.malli_.hyvaksytty())
        return std::nullopt;
    return dialogi.malli_.tulos();
}
