/*
 * Shows a small modal calculator whose arithmetic and state live in the model it owns. Each key in
 * the input box goes through the model, which gives back the text for the result box. Accepting
 * hands the result box's text to the model and closes the dialog only if the model agrees, while
 * every rejection is reported to it. The caller gets the number from the model once the dialog has
 * closed.
 */
#include "records/ui/Pitoisuuslaskinikkuna.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "common/ui/Otsikkorivi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Pitoisuuslaskinikkuna::Pitoisuuslaskinikkuna(Pitoisuuslaskin laskin, const QString& otsikko,
                                             const QString& syotteenNimi, const QString& tuloksenNimi, QWidget* parent)
    : QDialog(parent), txtSyote(new QLineEdit(this)), txtTulos(new QLineEdit(this)),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdHylkaa(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Hylkää", this)), malli_(std::move(laskin))
{
    setWindowTitle(otsikko);
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    auto* kentat = new QGridLayout;
    kentat->addWidget(new QLabel(syotteenNimi, this), 0, 0);
    kentat->addWidget(txtSyote, 0, 1);
    kentat->addWidget(new QLabel(tuloksenNimi, this), 1, 0);
    kentat->addWidget(txtTulos, 1, 1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdHylkaa);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(kentat);
    asettelu->addLayout(painikkeet);
    cmdHyvaksy->setDefault(true);
    // Keeps the window wide enough for its title even though the two fields need little room.
    setMinimumWidth(common::ui::otsikkorivinLeveys(*this));

    // The starting texts come from the model and are set before the filters are installed.
    txtSyote->setText(malli_.syote);
    txtTulos->setText(malli_.txtTulos);
    common::ui::asennaSuodatin(txtTulos, common::desimaali(8, 100));
    // The order matters: the model first gets the box's present text, then the key, and only then
    // is its new result shown. The key the model returns is passed on to the filter.
    common::ui::asennaSuodatin(txtSyote, common::desimaali(10, 9999999),
                               [this](const Tekstikentta& kentta, int nappain) {
                                   malli_.syote = kentta.teksti;
                                   const int paastetty = malli_.nappain(nappain);
                                   txtTulos->setText(malli_.txtTulos);
                                   return paastetty;
                               });
    connect(cmdHyvaksy, &QPushButton::clicked, this, [this] {
        // The result box can be edited too, so its text is read back before the model judges it.
        malli_.txtTulos = txtTulos->text();
        if (malli_.hyvaksy())
            accept();
    });
    connect(cmdHylkaa, &QPushButton::clicked, this, &Pitoisuuslaskinikkuna::reject);
    // Connected to the signal and not to the button, so that Esc and closing the window also reach
    // the model.
    connect(this, &QDialog::rejected, this, [this] { malli_.hylkaa(); });
}

double Pitoisuuslaskinikkuna::laske()
{
    common::ui::KeskitaLomake(*this);
    // The exec() result is not needed, because accepting and rejecting have already been told to
    // the model, and tulos() answers for both.
    exec();
    return malli_.tulos();
}
