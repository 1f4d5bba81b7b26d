#pragma once

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

// The first page of a PDF file as pdftoppm renders it at `dotsPerInch`, written
// into `folder` as "sivu.png"; a null image, and a failure, when it cannot be.
// pdftoppm comes with poppler-utils, which scripts/setup installs.
inline QImage pdfPageImage(const QString& pdf, const QString& folder, int dotsPerInch = 100)
{
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    EXPECT_FALSE(pdftoppm.isEmpty()) << "poppler-utils is installed by scripts/setup";
    if (pdftoppm.isEmpty())
        return {};
    const QString image = folder + "/sivu";
    QProcess program;
    program.start(pdftoppm,
                  {"-r", QString::number(dotsPerInch), "-png", "-singlefile", "-f", "1", "-l", "1", pdf, image});
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QImage page(image + ".png");
    EXPECT_FALSE(page.isNull()) << pdf.toStdString();
    return page;
}

// A point on a page rendered at `dotsPerInch`, given in millimetres from its top left.
inline QPoint pagePixel(double xMillimetres, double yMillimetres, int dotsPerInch = 100)
{
    return {int(xMillimetres / 25.4 * dotsPerInch), int(yMillimetres / 25.4 * dotsPerInch)};
}

} // namespace testing_support
