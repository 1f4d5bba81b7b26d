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

// Lets the list scroll sideways as far as its longest line reaches. A list
// whose lines are all of one size (uniform item sizes, so that a long list is
// not measured line by line) measures one of its lines for all, and would cut
// a longer one with no scroll bar to reach it: every row is made as wide as the
// longest. The rows are drawn by the list's tab-stop delegate, which is put in
// when the list has none. Call again when the lines change; a line added or
// changed alone is taken by vieritaRiviin.
void vieritaPisimpaanRiviin(QListWidget& lista);
// The same for one line added or changed: the rows widen when it is longer.
void vieritaRiviin(QListWidget& lista, int rivi);

} // namespace common::ui
