#include "crops/ui/Viljat.h"

#include "state/GLOBAL.h"

#include <QComboBox>
#include <QFormLayout>

Viljat::Viljat(QWidget* parent)
    : Kasvilomake(runkomalli(plandb::Kasviryhma::Vilja, "Viljat"), Ohjeaihe, parent), KasviList(new QComboBox(this)),
      Esikasvi(new QComboBox(this))
{
    setWindowTitle("Viljat ja öljykasvit");
    // A list position is the index stored in the crop plan.
    KasviList->addItems(GLOBAL::state().Viljakasvit);
    Esikasvi->addItems(GLOBAL::state().Esikasvit);
    auto* asettelu = new QFormLayout;
    asettelu->addRow("Kasvi", KasviList);
    asettelu->addRow("Esikasvi", Esikasvi);
    sisalto()->addLayout(asettelu);
}
