/*
 * Builds the liming and trace element page: an empty layout for the plan on top, the realised
 * figures in a grid below it. Only the liming year is checked here, when the user leaves its box;
 * the two plan buttons are not connected on the page.
 */
#include "records/ui/Kalkkisivu.h"

#include "common/NumberText.h"
#include "common/ui/LineEditFilters.h"
#include "records/ui/Kirjanpitokentat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace records::ui {

// The plan layout is made before the rest, without a parent; it becomes part of the page when it
// is added to the main layout at the end.
Kalkkisivu::Kalkkisivu(QWidget* parent) : QWidget(parent), suunnitelma(new QVBoxLayout)
{
    txtToteutettuKalkitus = new QLineEdit(this);
    common::ui::rajoitaKirjoitus(txtToteutettuKalkitus, 40);
    common::ui::ValitseKentanTeksti(txtToteutettuKalkitus);
    txtKalkittuVuonna = new QLineEdit(this);
    txtKalkittuVuonna->setFixedWidth(60);
    asetaSaannot(txtKalkittuVuonna, Kirjanpitokentta::Vuosi);
    // An empty year is accepted; otherwise a year that fails the check from 1950 to 2050 brings
    // the user back. The focus is still moving when this runs, so the return waits for the event
    // loop, and with the box as its context the call is dropped if the box is deleted first.
    kunPoistutaan(txtKalkittuVuonna, [k = txtKalkittuVuonna] {
        if (!k->text().trimmed().isEmpty() && !PERUS::OnkoKelvollinenVuosi(k->text(), 1950, 2050, true))
            QTimer::singleShot(0, k, [k] { k->setFocus(); });
    });
    txtToteutettuHivLan = new QLineEdit(this);
    common::ui::ValitseKentanTeksti(txtToteutettuHivLan);
    txtHivLanVuonna = new QLineEdit(this);
    txtHivLanVuonna->setFixedWidth(170);
    common::ui::ValitseKentanTeksti(txtHivLanVuonna);
    cmdKalSuToteutettu = new QPushButton("Sunnitelmasta", this);
    cmdKirjanpLanSusta2 = new QPushButton("Sunnitelmasta", this);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Toteutettu kalkitus:", this), 0, 0);
    g->addWidget(txtToteutettuKalkitus, 0, 1);
    g->addWidget(cmdKalSuToteutettu, 0, 2);
    g->addWidget(new QLabel("Kalkittu viimeksi vuonna:", this), 1, 0);
    g->addWidget(txtKalkittuVuonna, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel("Hivenlannoitteet ja määrät:", this), 2, 0);
    g->addWidget(txtToteutettuHivLan, 2, 1);
    g->addWidget(cmdKirjanpLanSusta2, 2, 2);
    auto* hivenvuosi = new QLabel("Hivenlannoitus toteutettu viimeksi vuonna:", this);
    hivenvuosi->setWordWrap(true);
    g->addWidget(hivenvuosi, 3, 0);
    g->addWidget(txtHivLanVuonna, 3, 1, Qt::AlignLeft);

    auto* asettelu = new QVBoxLayout(this);
    asettelu->addLayout(suunnitelma);
    asettelu->addLayout(g);
    asettelu->addStretch(1);
}

} // namespace records::ui
