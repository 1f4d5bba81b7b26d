#pragma once

class QListWidget;

// Lists as wide as their lines, as far as the screen has room for them.
namespace common::ui {

// The width a list needs to show its longest line whole, with its frame and a
// vertical scroll bar.
int listanLeveys(const QListWidget& lista);

// Makes the list ask its window for the width its longest line needs, as far as
// the work area lets the window grow; the window takes it at its next layout
// (adjustSize before it shows). A line the list still cuts shows whole in its
// tooltip. Call again when the lines change.
void levennaRiveilleen(QListWidget& lista);

} // namespace common::ui
