/*
 * Asks which parcels and which range of years go into a printout. ValitseTulostettavatKierrot
 * hands the work to the function of the same name in TulostettavatKierrot and passes kysy as the
 * callback that puts the question. kysy fills the widgets from the given view, runs the dialog and
 * returns the answer as row and year indices, not as texts or keys. The overridden accept lets the
 * dialog close only when TulostettavatKierrot::Hyvaksy agrees, and it needs the year list that
 * kysy stored in vuodet_.
 */
#include "records/ui/frmTulostettavatKierrot.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmTulostettavatKierrot::frmTulostettavatKierrot(QWidget* parent)
    : QDialog(parent), lstLohkot(new QListWidget(this)), cmdValitse{new QPushButton("Valitse kaikki ", this),
                                                                    new QPushButton("Poista valinnat", this)},
      cmbAloitusVuodet(new QComboBox(this)), cmbLopetusVuodet(new QComboBox(this)),
      cmdHyvaksy(new QPushButton(common::ui::kuvake("ico16OK"), "Hyväksy", this)),
      cmdPeruuta(new QPushButton(common::ui::kuvake("ico16Hylkaa"), "Peruuta", this))
{
    setProperty("ohjeTunnus", 11040); // the rotation window's page
    setWindowTitle("Valitse tulostettavat");
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    // In this mode a click turns one row on or off and leaves the others as they are, so several
    // parcels can be picked without a modifier key.
    lstLohkot->setSelectionMode(QAbstractItemView::MultiSelection);

    auto* lohkot = new QGroupBox("Tulostettavat lohkot", this);
    auto* valinnat = new QHBoxLayout;
    valinnat->addWidget(cmdValitse[0]);
    valinnat->addWidget(cmdValitse[1]);
    auto* lohkoasettelu = new QVBoxLayout(lohkot);
    lohkoasettelu->addWidget(lstLohkot);
    lohkoasettelu->addLayout(valinnat);
    auto* vuodet = new QGroupBox("Rajoita tulostetta vuosien perusteella", this);
    auto* vuosiasettelu = new QFormLayout(vuodet);
    vuosiasettelu->addRow("Tulosta vuodesta", cmbAloitusVuodet);
    vuosiasettelu->addRow("vuoteen", cmbLopetusVuodet);
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdHyvaksy);
    painikkeet->addWidget(cmdPeruuta);
    auto* asettelu = new QVBoxLayout(this);
    asettelu->addWidget(lohkot);
    asettelu->addWidget(vuodet);
    asettelu->addLayout(painikkeet);
    asettelu->setSizeConstraint(QLayout::SetFixedSize);

    // Button 0 selects every row and button 1 clears every row; the comparison with 0 supplies the
    // new state.
    for (int i = 0; i < 2; ++i)
        connect(cmdValitse[i], &QPushButton::clicked, this, [this, i] {
            for (int rivi = 0; rivi < lstLohkot->count(); ++rivi)
                lstLohkot->item(rivi)->setSelected(i == 0);
        });
    connect(cmdHyvaksy, &QPushButton::clicked, this, &frmTulostettavatKierrot::accept);
    connect(cmdPeruuta, &QPushButton::clicked, this, &frmTulostettavatKierrot::reject);
}

int frmTulostettavatKierrot::ValitseTulostettavatKierrot(const QString& vsSunnitelmaDB,
                                                         const QString& vsTapahtumanTyyppi, QStringList& rsaAvaimet,
                                                         QStringList& rsaVuodet)
{
    return TulostettavatKierrot::ValitseTulostettavatKierrot(
        vsSunnitelmaDB, vsTapahtumanTyyppi, rsaAvaimet, rsaVuodet,
        [this](const TulostettavatKierrot::Nakyma& nakyma) { return kysy(nakyma); });
}

std::optional<TulostettavatKierrot::Valinta> frmTulostettavatKierrot::kysy(const TulostettavatKierrot::Nakyma& nakyma)
{
    // The same dialog object can be asked again, so the rows of the previous question are removed
    // before the new ones are added.
    lstLohkot->clear();
    for (const TulostettavatKierrot::Nakyma::Lohko& lohko : nakyma.lstLohkot) {
        // Giving the list as parent appends the item, so row n of the widget is element n of
        // nakyma.lstLohkot. The answer relies on this: sorting the widget would make the returned
        // row numbers point to other parcels.
        auto* rivi = new QListWidgetItem(lohko.teksti, lstLohkot);
        rivi->setData(Qt::UserRole, lohko.avain);
    }
    vuodet_ = nakyma.vuodet;
    // Both boxes hold the same years and start at the entry for no limit. Should the list lack
    // that entry, indexOf gives -1 and the box starts without a selection.
    for (QComboBox* vuosilista : {cmbAloitusVuodet, cmbLopetusVuodet}) {
        vuosilista->clear();
        vuosilista->addItems(vuodet_);
        vuosilista->setCurrentIndex(vuodet_.indexOf(TulostettavatKierrot::EiRajaa));
    }
    // The size is settled first, because centring depends on it and the contents have just
    // changed.
    common::ui::sovitaTarpeeseen(*this);
    common::ui::KeskitaLomake(*this);
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    TulostettavatKierrot::Valinta valinta;
    for (int rivi = 0; rivi < lstLohkot->count(); ++rivi)
        if (lstLohkot->item(rivi)->isSelected())
            valinta.lohkot << rivi;
    // These are positions in vuodet_, the list both boxes were filled from, and -1 stands for a
    // box without a selection.
    valinta.aloitus = cmbAloitusVuodet->currentIndex();
    valinta.lopetus = cmbLopetusVuodet->currentIndex();
    return valinta;
}

void frmTulostettavatKierrot::accept()
{
    const int valittuja = int(lstLohkot->selectedItems().size());
    // A false result leaves the dialog open with the choices intact, so the user can correct them.
    // The base class must be named in the call below, since a plain accept() would call this
    // override again without end.
    if (TulostettavatKierrot::Hyvaksy(vuodet_, cmbAloitusVuodet->currentIndex(), cmbLopetusVuodet->currentIndex(),
                                      valittuja))
        QDialog::accept();
}
