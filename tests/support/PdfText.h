#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// The text of each page of a PDF file as pdftotext reads it, each line with its
// runs of blanks made one and empty lines left out. A failure when pdftotext is
// missing: scripts/setup installs it.
QList<QStringList> pdfPages(const QString& pdf);

// The same with each line as pdftotext lays it out: its leading blanks kept,
// so that a line starting at the page's left edge tells itself from one that
// goes on in a column further right; its trailing blanks and the empty lines
// are left out.
QList<QStringList> pdfLayoutPages(const QString& pdf);

} // namespace testing_support
