#pragma once

#include <QList>
#include <QRect>

class QWidget;

// The controls of a window that the windows kept over it leave in sight as
// they open (the plan window's bottom buttons): a window kept on top that opens
// over them takes the clicks meant for them.
namespace common::ui {

// Marks the control as one to leave in sight.
void pidaNakyvissa(QWidget& ohjain);

// The places on the screen of the window's marked controls that show now, each
// as far as the controls round it show it.
QList<QRect> nakyvissaPidettavat(const QWidget& ikkuna);

// Centres a window kept over its owner as KeskitaLomake does, then moves it as
// little as it takes to cover none of the marked controls of its owner's
// window; where the work area has no such room it stays centred. A window not
// shown yet is moved again once it shows.
void KeskitaPidettavienOhi(QWidget& lomake);

} // namespace common::ui
