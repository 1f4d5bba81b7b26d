#pragma once

#include <QString>
#include <QStringList>

namespace platform::report {

// Breaks a cell's text into the lines it is printed on, none longer than `width`
// characters. A line ends at a blank where one falls within the width (the
// blanks at the break are dropped), else after a hyphen, slash or comma that
// follows a letter ("Ylä-", "kananuorikko/"), and only a word longer than the
// whole width is broken inside. A unit a figure is printed with ("kg/ha",
// "m3/ha", "t/ha", "kg", "%") is one word, never broken at its slash, and a
// line never ends between a figure and its unit ("1250,5 kg/ha"): a figure with
// its unit wider than the whole width is one line of its own, longer than the
// width, which the page condenses into its cell. A no-break space joins the
// words beside it and comes out as a blank. A line break in the text (CR, LF
// or CR LF) always starts a new line. Blanks at the start of the text are kept, and the
// lines a line goes on over start under its text (past a list mark such as
// "- "), unless that leaves them less than half the width; blanks at its end are
// dropped; a text of blanks gives no lines, and empty lines at the
// text's ends are dropped unless `keepEmptyLines` asks to keep them. Nothing of
// the text is ever left out.
//
// The width counts characters, not printed millimetres, so the same text breaks
// at the same places on every machine: the report's pages and their text
// rendering are broken by this one function.
QStringList breakLines(const QString& text, int width, bool keepEmptyLines = false);

} // namespace platform::report
