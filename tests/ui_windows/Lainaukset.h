#pragma once

// The texts that the program's messages, its help pages, the guide and the
// README quote, where they quote them: read from the sources, for the check
// that each quoted caption is one on the screen.
#include <QList>
#include <QString>

namespace ui_windows_tests {

struct Lainaus {
    QString teksti;
    // The file, from the source folder, and its line.
    QString tiedosto;
    int rivi = 0;
};

// The texts in double quotes in the prose of a Markdown file, paragraph by
// paragraph; code blocks and code spans are no prose.
QList<Lainaus> markdowninLainaukset(const QString& sisalto);
// The texts in double quotes (plain, as an entity or typographic) in the text
// of an HTML page; tags and their attributes are no text.
QList<Lainaus> htmlnLainaukset(const QString& sisalto);
// The texts that the string literals of a C++ source quote, in double quotes,
// or in single quotes round a capitalised word; adjacent literals are one text.
// A quote that opens in one literal and closes in another, round a value the
// program fills in, is none.
QList<Lainaus> lahteenLainaukset(const QString& sisalto);

// The texts of a C++ source's string literals, adjacent ones joined, a line each.
QString literaalit(const QString& sisalto);

} // namespace ui_windows_tests
