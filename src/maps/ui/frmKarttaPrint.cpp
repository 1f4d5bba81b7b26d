/*
 * Asks for the scale and title of a printout and turns them into a PrintJob, or into nullopt when
 * the user backs out. NaytaPrint builds the dialog on the stack, runs it modally or through Ajo,
 * and reads the boxes after it has closed. The radio buttons are shortcuts that write into
 * txtScale; the printout is made from the text of that box, not from the chosen button. Acceptance
 * goes through cmdTulosta_Click, which keeps the dialog open until the scale passes the check.
 */
#include "maps/ui/frmKarttaPrint.h"

#include "common/KeyFilters.h"
#include "common/Presenter.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/LineEditFilters.h"
#include "maps/KartanOhjekokoelma.h"
#include "maps/Karttatulostus.h"
#include "maps/ui/KartanOhje.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr qint32 Ohjeaihe = 942;

} // namespace

std::function<void(frmKarttaPrint&)> frmKarttaPrint::Ajo;

frmKarttaPrint::frmKarttaPrint(QWidget* parent)
    : QDialog(parent), txtScale(new QLineEdit), txtOtsikko(new QLineEdit),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), "Tulosta")),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta")),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje"))
{
    setObjectName("frmKarttaPrint");
    setWindowTitle("Tulosta kartta");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeKokoelma", maps::KartanOhjeKokoelma);
    setProperty("ohjeTunnus", Ohjeaihe);
    txtScale->setObjectName("txtScale");
    txtOtsikko->setObjectName("txtOtsikko");
    common::ui::rajoitaKirjoitus(txtOtsikko, 100);
    // The box takes whole numbers under a rule of 5 and 90000, and the second argument decides
    // which keys get through.
    common::ui::asennaSuodatin(txtScale, common::kokonaisluku(5, 90000),
                               [](const Tekstikentta&, int nappain) { return PERUS::SalliNumerot(nappain); });

    auto* asetukset = new QGroupBox("Tulosteen asetukset");
    auto* ruudukko = new QGridLayout(asetukset);
    ruudukko->addWidget(new QLabel("Tulosteen mittakaava"), 0, 0, 1, 4);
    const std::array<const char*, 4> otsikot{"1:1000", "1:5000", "1:10000", "Muu"};
    // The index ties three things together: the caption, the button and the entry of
    // maps::TulosteenMittakaavat. A new scale has to be added at the same place in each.
    for (size_t i = 0; i < optPrtScale.size(); ++i) {
        optPrtScale[i] = new QRadioButton(otsikot[i]);
        optPrtScale[i]->setObjectName(QString("optPrtScale(%1)").arg(i));
        ruudukko->addWidget(optPrtScale[i], 1, int(i));
        // Choosing an option puts its scale into the box; "Muu" empties it.
        connect(optPrtScale[i], &QRadioButton::toggled, this, [this, i](bool valittu) {
            // toggled also comes from the button that goes off; without this test that button
            // would write its own scale too.
            if (valittu)
                txtScale->setText(maps::TulosteenMittakaavat[i]);
        });
    }
    auto* mittakaava = new QHBoxLayout;
    mittakaava->addWidget(new QLabel("1:"));
    mittakaava->addWidget(txtScale, 1);
    ruudukko->addLayout(mittakaava, 2, 3);
    ruudukko->addWidget(new QLabel("Tulosteen otsikko"), 3, 0, 1, 4);
    ruudukko->addWidget(txtOtsikko, 4, 0, 1, 4);

    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addWidget(cmdPeruuta);
    painikkeet->addStretch(1);
    painikkeet->addWidget(cmdOhje);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(asetukset);
    asettelu->addLayout(painikkeet);

    cmdTulosta->setDefault(true);
    connect(cmdTulosta, &QPushButton::clicked, this, &frmKarttaPrint::cmdTulosta_Click);
    // Leaves without a check of the scale, so a faulty value does not hold the user in the dialog.
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { maps::NaytaKartanOhje(this, Ohjeaihe); });

    // Done after the connections, so that this first toggle also fills txtScale.
    optPrtScale[maps::AlkuMittakaava]->setChecked(true);
}

void frmKarttaPrint::cmdTulosta_Click()
{
    // An empty result means that the scale is acceptable. Otherwise the message is shown and the
    // dialog stays open with the typed text.
    if (const auto virhe = maps::TarkistaTulosteenMittakaava(txtScale->text())) {
        common::show(*virhe, common::Icon::Information);
        return;
    }
    accept();
}

std::optional<platform::mapcad::PrintJob> frmKarttaPrint::NaytaPrint(QWidget* parent)
{
    frmKarttaPrint dialogi(parent);
    common::ui::sovitaTarpeeseen(dialogi);
    common::ui::KeskitaLomake(dialogi);
    int tulos = QDialog::Rejected;
    // With Ajo set there is no modal loop: the function has to call accept() or click the button
    // itself. If it returns without doing so, result() is still Rejected and no printout comes
    // out.
    if (Ajo) {
        dialogi.show();
        Ajo(dialogi);
        tulos = dialogi.result();
        dialogi.hide();
    } else {
        tulos = dialogi.exec();
    }
    if (tulos != QDialog::Accepted)
        return std::nullopt;
    // The dialog is closed but not yet destroyed, so its boxes can still be read.
    return maps::Tulostusasetukset(dialogi.txtScale->text(), dialogi.txtOtsikko->text());
}
