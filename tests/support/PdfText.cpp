/*
 * Runs pdftotext and cuts its output into pages and lines. layoutTexts() fetches the text and
 * splits it at the form feeds; pdfPages() and pdfLayoutPages() both build on it and differ in the
 * blanks they keep. A page without text stays in the list as an empty one, so the page numbers
 * still match.
 */
#include "support/PdfText.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// The text of each page as pdftotext lays it out.
QStringList layoutTexts(const QString& pdf)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    EXPECT_FALSE(pdftotext.isEmpty()) << "poppler-utils is installed by scripts/setup";
    QProcess program;
    program.start(pdftotext, {"-layout", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(program.waitForFinished());
    // Two pages come as "a\fb\f" and split into "a", "b" and an empty text. No output at all gives
    // one empty text, and so no pages.
    QStringList texts = QString::fromUtf8(program.readAllStandardOutput()).split(u'\f');
    // The text ends with a page break.
    if (!texts.isEmpty() && texts.last().trimmed().isEmpty())
        texts.removeLast();
    return texts;
}

} // namespace

QList<QStringList> pdfPages(const QString& pdf)
{
    QList<QStringList> pages;
    for (const QString& text : layoutTexts(pdf)) {
        QStringList lines;
        for (const QString& line : text.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        pages << lines;
    }
    return pages;
}

QList<QStringList> pdfLayoutPages(const QString& pdf)
{
    QList<QStringList> pages;
    for (const QString& text : layoutTexts(pdf)) {
        QStringList lines;
        for (QString line : text.split(u'\n')) {
            while (!line.isEmpty() && line.back().isSpace())
                line.chop(1);
            if (!line.isEmpty())
                lines << line;
        }
        pages << lines;
    }
    return pages;
}

} // namespace testing_support
