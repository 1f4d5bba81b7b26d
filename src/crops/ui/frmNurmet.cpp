#include "crops/ui/frmNurmet.h"

#include "state/GLOBAL.h"

#include <QComboBox>
#include <QFormLayout>

frmNurmet::frmNurmet(QWidget* parent) : QDialog(parent), lstKasvi(new QComboBox(this))
{
    setWindowTitle("Nurmet");
    lstKasvi->addItems(GLOBAL::state().Nurmikasvit);
    auto* asettelu = new QFormLayout(this);
    asettelu->addRow("Kasvi", lstKasvi);
}
