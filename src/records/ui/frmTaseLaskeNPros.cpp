/*
 * Turns a protein percentage into a nitrogen percentage in a modal window run by the shared
 * calculator base: with the divisor 6,25 of its label, 12,5 % protein gives 2 % nitrogen.
 */
#include "records/ui/frmTaseLaskeNPros.h"

#include <QLineEdit>

frmTaseLaskeNPros::frmTaseLaskeNPros(double vdValkuaisProsentti, QWidget* parent)
    : Pitoisuuslaskinikkuna(Pitoisuuslaskin::NProsentti(vdValkuaisProsentti), "N %", "Anna valkuais %",
                            "/ 6,25=Typpi %", parent)
{
    setProperty("ohjeTunnus", 9875); // the page of the user's analyses
    txtSyote->setObjectName("txtValkuainen");
    txtTulos->setObjectName("txtTyppi");
}

double frmTaseLaskeNPros::NProsentti(double vdValkuaisProsentti, QWidget* parent)
{
    frmTaseLaskeNPros ikkuna(vdValkuaisProsentti, parent);
    return ikkuna.laske();
}
