/*
 * Asks for a moisture percentage in a modal window and returns the dry matter percentage; the
 * shared base does the work, and only the texts, calculator and names are chosen here.
 */
#include "records/ui/frmTaseKuivaAine.h"

#include <QLineEdit>

frmTaseKuivaAine::frmTaseKuivaAine(QWidget* parent)
    : Pitoisuuslaskinikkuna(Pitoisuuslaskin::KuivaAine(), "Kuiva-aine", "Anna kosteus %", "Kuiva-aine %", parent)
{
    setProperty("ohjeTunnus", 9875); // the page of the user's analyses
    txtSyote->setObjectName("txtKosteus");
    txtTulos->setObjectName("txtKuivaAine");
}

double frmTaseKuivaAine::KuivaAine(QWidget* parent)
{
    frmTaseKuivaAine ikkuna(parent);
    return ikkuna.laske();
}
