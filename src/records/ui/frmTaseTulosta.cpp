/*
 * Lets the user pick one of four balance printouts and a year, then prints or previews the choice.
 * The static Tulosta builds the dialog, has the model load itself from the two databases, calls
 * paivita to show the result and runs the dialog modally. From then on each radio button and the
 * year box write straight into malli_, and the private tulosta asks the model for a report and
 * runs it. The dialog keeps no copy of the choice, so code that changes the model directly must
 * call paivita afterwards.
 */
#include "records/ui/frmTaseTulosta.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "records/ui/Taseraportti.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

namespace {
using Tuloste = TaseTulostaMalli::Tuloste;
} // namespace

frmTaseTulosta::frmTaseTulosta(QWidget* parent)
    : QDialog(parent), optTasekirjaukset(new QRadioButton("Tasekirjaukset", this)),
      optPitoisuudet(new QRadioButton("Kasvien N- ja P- pitoisuudet", this)),
      optOmatAnalyysit(new QRadioButton("Omat N- ja P- analyysit", this)),
      optVuodenTaseet(new QRadioButton("Vuoden \"VVVV\" taseet lohkoittain", this)), cmbVuosi(new QComboBox(this)),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta", this)),
      cmdEsikatsele(new QPushButton(common::ui::kuvake("ico16Esikatsele"), "Esikatsele", this)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje", this)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Sulje", this))
{
    setWindowTitle("Tulosta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", Ohjeaihe);
    // Push buttons in a QDialog are auto-default, so without this Enter could click one of them
    // and start a printout.
    for (QPushButton* painike : {cmdTulosta, cmdEsikatsele, cmdOhje, cmdSulje})
        painike->setAutoDefault(false);

    auto* valinnat = new QGroupBox("Mitä tulostetaan", this);
    auto* valintarivit = new QVBoxLayout(valinnat);
    const std::pair<QRadioButton*, Tuloste> tulosteet[] = {{optTasekirjaukset, Tuloste::Tasekirjaukset},
                                                           {optPitoisuudet, Tuloste::Pitoisuudet},
                                                           {optOmatAnalyysit, Tuloste::OmatAnalyysit},
                                                           {optVuodenTaseet, Tuloste::VuodenTaseet}};
    for (const auto& [valinta, tuloste] : tulosteet) {
        valintarivit->addWidget(valinta);
        // A change of choice emits toggled twice, once for the button going off and once for the
        // one going on. Only the latter may set the choice, hence the early return. The init
        // capture is there because a structured binding can't be captured by name before C++20.
        connect(valinta, &QRadioButton::toggled, this, [this, tuloste = tuloste](bool valittu) {
            if (!valittu)
                return;
            malli_.valinta = tuloste;
            paivita();
        });
    }
    auto* vuosirivi = new QHBoxLayout;
    vuosirivi->addWidget(new QLabel("Tulostettava vuosi", this));
    vuosirivi->addWidget(cmbVuosi, 1);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addWidget(cmdEsikatsele);
    painikkeet->addWidget(cmdOhje);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(valinnat);
    asettelu->addLayout(vuosirivi);
    asettelu->addLayout(painikkeet);
    common::ui::KeskitaLomake(*this);

    connect(cmbVuosi, &QComboBox::currentTextChanged, this, [this](const QString& vuosi) { malli_.cmbVuosi = vuosi; });
    connect(cmdTulosta, &QPushButton::clicked, this, [this] { tulosta(false); });
    connect(cmdEsikatsele, &QPushButton::clicked, this, [this] { tulosta(true); });
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, Ohjeaihe); });
    connect(cmdSulje, &QPushButton::clicked, this, &frmTaseTulosta::reject);
    paivita();
}

void frmTaseTulosta::paivita()
{
    if (cmbVuosi->count() != malli_.vuodet().size()) {
        // clear() and addItems() change the current text. Unblocked, the handler would write an
        // empty string or the first year into malli_.cmbVuosi before the comparison below reads
        // it.
        const QSignalBlocker esto(cmbVuosi);
        cmbVuosi->clear();
        cmbVuosi->addItems(malli_.vuodet());
    }
    if (cmbVuosi->currentText() != malli_.cmbVuosi) {
        const QSignalBlocker esto(cmbVuosi);
        // findText gives -1 for a year that is not in the list, which leaves the box without a
        // selection while the model keeps its value.
        cmbVuosi->setCurrentIndex(cmbVuosi->findText(malli_.cmbVuosi));
    }
    cmdTulosta->setEnabled(malli_.voiTulostaa());
    cmdEsikatsele->setEnabled(malli_.voiTulostaa());
}

void frmTaseTulosta::tulosta(bool esikatselu)
{
    // An empty optional means there is no report to run, and the dialog stays open as it was.
    if (std::optional<platform::report::Report> raportti = malli_.TulostaTaseraportti(esikatselu))
        records::ui::ajaTaseraportti(*raportti, this);
}

void frmTaseTulosta::Tulosta(const QString& vsAravoTietokanta, const QString& vsPitoisuustietokanta, QWidget* parent)
{
    // An exception from loading, showing or running the dialog ends here as an error box, so it
    // does not reach the caller.
    try {
        frmTaseTulosta ikkuna(parent);
        ikkuna.malli().Tulosta(vsAravoTietokanta, vsPitoisuustietokanta);
        ikkuna.paivita();
        ikkuna.exec();
    } catch (const std::exception& virhe) {
        PERUS::NaytaVirheilmoitus("Näytä taseiden tulosteikkuna", QString::fromUtf8(virhe.what()), 0);
    }
}
