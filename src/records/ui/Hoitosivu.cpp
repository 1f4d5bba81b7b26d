/*
 * Lays out the care page as a grid with one line per event: label, description, fill button and
 * date. The boxes and buttons are kept in arrays by event index, so index 0 is event I. The page
 * connects no button itself.
 */
#include "records/ui/Hoitosivu.h"

#include "common/ui/LineEditFilters.h"
#include "records/ui/Kirjanpitokentat.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace records::ui {

Hoitosivu::Hoitosivu(QWidget* parent) : QWidget(parent)
{
    // The length of this list drives the loop and must match the arrays of the class.
    const std::array<const char*, 6> numerot{"I", "II", "III", "IV", "V", "VI"};
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel("pvm.", this), 0, 3);
    for (std::size_t i = 0; i < numerot.size(); ++i) {
        txtChar60[i] = new QLineEdit(this);
        // Longer texts come only from older plans; the box keeps what it shows.
        common::ui::rajoitaKirjoitus(txtChar60[i], 60);
        txtKasvinsPvm[i] = kirjanpitokentta(this, Kirjanpitokentta::Pvm);
        cmdTaytaKasvinsuojelu[i] = new QPushButton("V", this);
        cmdTaytaKasvinsuojelu[i]->setFixedWidth(24);
        // Grid row 0 holds the date heading, so event i sits on row i + 1 and the last on row 6,
        // just above the shared button.
        const int r = int(i) + 1;
        g->addWidget(new QLabel(QString("Tapahtuma (es.kasvinsuojelu) %1").arg(QLatin1String(numerot[i])), this), r, 0);
        g->addWidget(txtChar60[i], r, 1);
        g->addWidget(cmdTaytaKasvinsuojelu[i], r, 2);
        g->addWidget(txtKasvinsPvm[i], r, 3);
    }
    cmdHoitoUseita = new QPushButton("Useita kerralla", this);
    g->addWidget(cmdHoitoUseita, 7, 1, Qt::AlignLeft);
    g->setRowStretch(8, 1);
}

} // namespace records::ui
