/*
 * Lays out a second, smaller table and moves controls of an existing panel into it, all in the
 * constructor. Only their parent and place change, so the panel's pointers, connections and event
 * filter stay valid and its paivita() still fills them. The moved controls are destroyed with this
 * group, so the panel must not be used after it.
 */
#include "crops/ui/Marjanluvut.h"

#include "crops/ui/Lannoitusruutu.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Marjanluvut::Marjanluvut(Lannoitusruutu& r, QWidget* parent) : QGroupBox("Ravinteet kg/ha", parent)
{
    auto* a = new QGridLayout(this);
    const QStringList sarakkeet{"N", "P", "K"};
    for (int i = 0; i < 3; ++i)
        a->addWidget(new QLabel(sarakkeet[i], this), 0, i + 1, Qt::AlignRight);
    const QStringList rivit{"Ed.vuoden korjauserä (alimäärä + , ylimäärä -)", "Lanta",
                            "Saanti (lanta, lannoite, hivenet)", "Seuraavan vuoden korjauserät."};
    for (int i = 0; i < rivit.size(); ++i)
        a->addWidget(new QLabel(rivit[i], this), i + 1, 0);

    // addWidget() also makes this group the control's parent.
    const auto sijoita = [&r, a](QWidget* w, int rivi, int sarake) {
        // A control of the panel leaves the panel's table first.
        r.fraLuvut->layout()->removeWidget(w);
        a->addWidget(w, rivi, sarake);
    };
    // There is no aid figure for K, so the plain one, index 2, fills column 3.
    sijoita(r.txtEdVuodenEuKorjaus[0], 1, 1);
    sijoita(r.txtEdVuodenEuKorjaus[1], 1, 2);
    sijoita(r.txtEdVuodenKorjaus[2], 1, 3);
    sijoita(r.chkSiirtyvaKonNolla, 1, 4);
    sijoita(r.lblEuLanta[0], 2, 1);
    sijoita(r.lblEuLanta[1], 2, 2);
    sijoita(r.lblLanta[2], 2, 3);
    for (int i = 0; i < 3; ++i)
        sijoita(r.lblSaanti[i], 3, i + 1);
    sijoita(r.txtSeurVuodenN, 4, 1);
    sijoita(r.txtSeurVuodenP, 4, 2);
    sijoita(r.txtSeurVuodenK, 4, 3);
    a->addWidget(new QLabel("Tarpeen ylitys on + ja alitus - merkkinen", this), 5, 0, 1, 4);
    sijoita(r.cmdPerusteleLannoitus, 6, 0);
    // Column 5 is empty and takes the spare width, keeping the figures together.
    a->setColumnStretch(5, 1);
}
