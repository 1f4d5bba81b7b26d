#include "crops/ui/Viljat.h"

#include "state/GLOBAL.h"

#include <QComboBox>
#include <QFormLayout>

Viljat::Viljat(QWidget* parent) : QDialog(parent), KasviList(new QComboBox(this)), Esikasvi(new QComboBox(this))
{
    setWindowTitle("Viljat ja öljykasvit");
    // A list position is the index stored in the crop plan.
    KasviList->addItems(GLOBAL::state().Viljakasvit);
    Esikasvi->addItems(GLOBAL::state().Esikasvit);
    auto* asettelu = new QFormLayout(this);
    asettelu->addRow("Kasvi", KasviList);
    asettelu->addRow("Esikasvi", Esikasvi);
}
