#pragma once

#include <QStyle>

class QString;
class QToolButton;
class QWidget;

// The image buttons of the crop forms: the "?" beside a need and the limit lamps.
namespace Kuvanapit {

// A button showing the style's image: pressed it shows a border, released none.
QToolButton* kuvanappi(QStyle::StandardPixmap kuva, const QString& vihje, QWidget* parent);

// A limit lamp, unlit (hidden) at first. Lit or not it keeps its room in its
// layout, so that a form sized for its controls at opening needs no more room
// when a lamp lights, and no control moves.
QToolButton* rajalamppu(const QString& vihje, QWidget* parent);

// Whether an unlit lamp keeps its room: a lamp of a row that is hidden gives the
// room up with the rest of the row.
void varaaTila(QToolButton* lamppu, bool varaa);

} // namespace Kuvanapit
