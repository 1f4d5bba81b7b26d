/*
 * Sets up the common part of a parcel notice and prints its list. The derived notice fills
 * lstLohkot, places it in its layout and calls lisaaPainikkeet for the buttons. A click on print
 * asks valitseTulostin for a printer and then passes it to Tulosta, which can also be called
 * directly with a printer already chosen.
 */
#include "records/ui/Lohkolistailmoitus.h"

#include "common/ErrorBoxes.h"
#include "common/ui/Kuvat.h"
#include "common/ui/Ohje.h"
#include "common/ui/PdfTallennus.h"
#include "common/ui/Sivutulostus.h"
#include "records/Rivilistatuloste.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>

namespace {

// The printout's font, the sans-serif the lists were always printed in.
QFont tulosteenFontti()
{
    QFont fontti(QStringLiteral("Arial"), 11);
    fontti.setStyleHint(QFont::SansSerif);
    return fontti;
}

} // namespace

// The list and the buttons are made without a parent; they get one when they are placed in the
// notice's layout. The captions are read from the parameter, because asetukset_ is declared after
// the buttons and is not yet set at that point.
Lohkolistailmoitus::Lohkolistailmoitus(const Asetukset& asetukset, QWidget* parent)
    : QDialog(parent), lstLohkot(new QListWidget),
      cmdTulosta(new QPushButton(common::ui::kuvake("ico16Tulosta"), asetukset.tulostusteksti)),
      cmdSulje(new QPushButton(common::ui::kuvake("ico16Hylkaa"), asetukset.suljeteksti)),
      cmdOhje(new QPushButton(common::ui::kuvake("ico16Ohje"), "Ohje")), asetukset_(asetukset)
{
    setWindowIcon(common::ui::kuvake("ico16Aravo"));
    setProperty("ohjeTunnus", asetukset_.ohjeaihe);
    lstLohkot->setSortingEnabled(false);
    // The title is read when the user prints, so one set after construction is used.
    valitseTulostin = [this](QPrinter& tulostin) { return common::ui::valitseTulostin(tulostin, this, windowTitle()); };
    connect(cmdTulosta, &QPushButton::clicked, this, &Lohkolistailmoitus::cmdTulosta_Click);
    connect(cmdOhje, &QPushButton::clicked, this, [this] { PERUS::NaytaOhje(this, asetukset_.ohjeaihe); });
}

void Lohkolistailmoitus::lisaaPainikkeet(QBoxLayout& asettelu)
{
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addWidget(cmdTulosta);
    painikkeet->addStretch();
    painikkeet->addWidget(cmdSulje);
    painikkeet->addWidget(cmdOhje);
    asettelu.addLayout(painikkeet);
}

void Lohkolistailmoitus::cmdTulosta_Click()
{
    QPrinter tulostin(QPrinter::HighResolution);
    // Nothing is printed when no chooser is set or when it answers false.
    if (!valitseTulostin || !valitseTulostin(tulostin))
        return;
    Tulosta(tulostin);
}

bool Lohkolistailmoitus::Tulosta(QPrinter& tulostin)
{
    QStringList rivit;
    for (int i = 0; i < lstLohkot->count(); ++i)
        rivit << lstLohkot->item(i)->text();
    // The list's layout measures in millimetres.
    const common::ui::Sivutulos tulos =
        common::ui::tulostaSivut(tulostin, tulosteenFontti(), 1.0, [&](const common::ui::Tulostusmitat& mitat) {
            return records::asetteleRivilista(rivit, asetukset_.tulosteenOtsikko, asetukset_.rivejaSivulla,
                                              mitat.rivinKorkeus);
        });
    // Only a printer error brings up a message here; any other result but Tulostettu gives false
    // silently.
    if (tulos == common::ui::Sivutulos::Tulostinvirhe)
        return PERUS::NaytaVirheilmoitus("Tulosta lohkolista", "Tulostinvirhe", 482);
    return tulos == common::ui::Sivutulos::Tulostettu;
}
