#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Window placing in the twips that the settings keep.
namespace common::ui {

double naytonDpi();
int twipseistaPikseleiksi(int twips);
int pikseleistaTwipseiksi(int pikselit);
// The whole screen in twips.
QSize naytonKokoTwipseina();
// Centres a window in the desktop work area.
void KeskitaLomake(QWidget& lomake);

} // namespace common::ui
