#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// The text of each page of a PDF file as pdftotext reads it, each line with its
// runs of blanks made one and empty lines left out. A failure when pdftotext is
// missing: scripts/setup installs it.
QList<QStringList> pdfPages(const QString& pdf);

} // namespace testing_support
