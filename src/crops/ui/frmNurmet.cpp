#include "crops/ui/frmNurmet.h"

#include "state/GLOBAL.h"

#include <QComboBox>
#include <QFormLayout>

frmNurmet::frmNurmet(QWidget* parent)
    : Kasvilomake(runkomalli(plandb::Kasviryhma::Nurmi, "Nurmet"), Ohjeaihe, parent), lstKasvi(new QComboBox(this))
{
    setWindowTitle("Nurmet");
    lstKasvi->addItems(GLOBAL::state().Nurmikasvit);
    auto* asettelu = new QFormLayout;
    asettelu->addRow("Kasvi", lstKasvi);
    sisalto()->addLayout(asettelu);
}
