#include "records/ui/frmTaseKuivaAine.h"

#include <QLineEdit>

frmTaseKuivaAine::frmTaseKuivaAine(QWidget* parent)
    : Pitoisuuslaskinikkuna(Pitoisuuslaskin::KuivaAine(), "Kuiva-aine", "Anna kosteus %", "Kuiva-aine %", parent)
{
    txtSyote->setObjectName("txtKosteus");
    txtTulos->setObjectName("txtKuivaAine");
}

double frmTaseKuivaAine::KuivaAine(QWidget* parent)
{
    frmTaseKuivaAine ikkuna(parent);
    return ikkuna.laske();
}
