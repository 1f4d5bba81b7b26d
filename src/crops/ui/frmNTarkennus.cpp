/*
 * Asks the user to refine a nitrogen fertilisation in a modal dialog and hands the result back
 * through the caller's reference. Both public entry points lead to kysy, which starts the model
 * with the caller's refinement, draws the dialog, runs it and lets the model decide the outcome.
 * The controls hold no state of their own: a choice or a typed text goes to malli_, and nayta
 * copies the model back to the screen. Aloita must therefore run before the first nayta.
 */
#include "crops/ui/frmNTarkennus.h"

#include "common/KeyFilters.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Ohje.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

frmNTarkennus::frmNTarkennus(QWidget* parent)
    : QDialog(parent), txtAnalyysi(new QLineEdit(this)), txtNvahennys(new QLineEdit(this)),
      cmdLaske(new QPushButton("Laske", this)), OK(new QPushButton("Hyväksy", this)),
      Peruuta(new QPushButton("Hylkää", this)), cmdOhje(new QPushButton("Ohje", this))
{
    setProperty("ohjeTunnus", NTarkennusMalli::Ohjeaihe);
    setWindowTitle(NTarkennusMalli::Otsikko);
    auto* asettelu = new QVBoxLayout(this);
    auto* ryhma = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optTarkennus[i] = new QRadioButton(NTarkennusMalli::Vaihtoehdot[i], this);
        ryhma->addButton(optTarkennus[i], i);
        asettelu->addWidget(optTarkennus[i]);
        // Choosing another option also emits toggled from the button that loses the choice, so the
        // false case is dropped and the model hears of one change, not two.
        connect(optTarkennus[i], &QRadioButton::toggled, this, [this, i](bool valittu) {
            if (!valittu)
                return;
            malli_.ValitseVaihtoehto(i);
            nayta();
        });
    }
    auto* kentat = new QFormLayout;
    kentat->addRow("Analyysi kg/ha", txtAnalyysi);
    kentat->addRow("Vähennettävä N- määrä kg/ha", txtNvahennys);
    asettelu->addLayout(kentat);
    auto* napit = new QHBoxLayout;
    for (QPushButton* nappi : {cmdLaske, OK, Peruuta, cmdOhje})
        napit->addWidget(nappi);
    asettelu->addLayout(napit);
    OK->setDefault(true);

    common::ui::asennaSuodatin(txtAnalyysi, NTarkennusMalli::AnalyysinSaanto(),
                               [](const Tekstikentta&, int n) { return PERUS::SalliDesimaalinappain(n); });
    common::ui::asennaSuodatin(txtNvahennys, NTarkennusMalli::VahennyksenSaanto(),
                               &NTarkennusMalli::VahennyksenNappain);
    connect(txtAnalyysi, &QLineEdit::textChanged, this, [this](const QString& t) { malli_.MuutaAnalyysi(t); });
    connect(txtNvahennys, &QLineEdit::textChanged, this, [this](const QString& t) { malli_.MuutaNvahennys(t); });
    connect(cmdLaske, &QPushButton::clicked, this, [this] {
        malli_.Laske();
        nayta();
    });
    // The fields are redrawn whether or not Hyvaksy succeeds. When it returns false the dialog
    // stays open with the model's values.
    connect(OK, &QPushButton::clicked, this, [this] {
        const bool hyvaksytty = malli_.Hyvaksy();
        nayta();
        if (hyvaksytty)
            QDialog::accept();
    });
    connect(Peruuta, &QPushButton::clicked, this, &frmNTarkennus::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, NTarkennusMalli::Ohjeaihe); });
}

// Overriding reject rather than handling the button alone lets Esc and the close box, which
// QDialog also routes here, pass through Hylkaa before the dialog ends.
void frmNTarkennus::reject()
{
    malli_.Hylkaa();
    QDialog::reject();
}

void frmNTarkennus::nayta()
{
    for (int i = 0; i < 4; ++i) {
        // Blocked because setChecked would otherwise emit toggled, whose handler writes to the
        // model and calls nayta again.
        const QSignalBlocker b(optTarkennus[i]);
        optTarkennus[i]->setEnabled(malli_.vaihtoehtoKaytossa(i));
        optTarkennus[i]->setChecked(malli_.vaihtoehto() == i);
    }
    const QSignalBlocker a(txtAnalyysi);
    const QSignalBlocker v(txtNvahennys);
    // The text is set only when it differs, since setText moves the cursor to the end.
    if (txtAnalyysi->text() != malli_.txtAnalyysi())
        txtAnalyysi->setText(malli_.txtAnalyysi());
    if (txtNvahennys->text() != malli_.txtNvahennys())
        txtNvahennys->setText(malli_.txtNvahennys());
}

// The result of exec is not used: accepting and rejecting have both been recorded in the model,
// and Lopeta gives the answer from there.
bool frmNTarkennus::kysy(NTarkennusMalli::Tarkennus& tarkennus, bool puutarhakasveille, QWidget* parent)
{
    frmNTarkennus dialogi(parent);
    dialogi.malli_.Aloita(tarkennus, puutarhakasveille);
    dialogi.nayta();
    PERUS::KeskitaLomake(dialogi);
    dialogi.exec();
    return dialogi.malli_.Lopeta(tarkennus);
}

bool frmNTarkennus::HaeTarkennus(NTarkennusMalli::Tarkennus& tarkennus, QWidget* parent)
{
    return kysy(tarkennus, false, parent);
}

bool frmNTarkennus::HaeTarkennusPuutarhakasveille(NTarkennusMalli::Tarkennus& tarkennus, QWidget* parent)
{
    return kysy(tarkennus, true, parent);
}
