/*
 * Reads the reviewed copy as UTF-8 and returns quietly on an exact match. Otherwise it first
 * writes the rendering out and only then reports, so that the message can tell where the rendering
 * lies or that it could not be kept. Both reports are non-fatal, so the calling test runs on after
 * them.
 */
#include "support/GoldenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace testing_support {

void expectGolden(const QString& name, const QString& actual)
{
    const QString goldenPath = QStringLiteral(ARAVO_TEST_FIXTURES) + "/report/" + name;
    const QString actualPath = QStringLiteral(ARAVO_REPORT_ACTUAL_DIR) + "/" + name;
    // A rendering left by an earlier run goes first, so that none lies there after a match.
    QFile::remove(actualPath);
    QFile golden(goldenPath);
    const bool found = golden.open(QIODevice::ReadOnly);
    const QString expected = found ? QString::fromUtf8(golden.readAll()) : QString();
    if (found && expected == actual)
        return;

    QDir().mkpath(QFileInfo(actualPath).path());
    QFile out(actualPath);
    // Counted in UTF-8 bytes, not characters: "ä" is one QChar but two bytes.
    const bool kept = out.open(QIODevice::WriteOnly) && out.write(actual.toUtf8()) == actual.toUtf8().size();
    const std::string where = kept ? "the rendering is in " + actualPath.toStdString()
                                   : "the rendering could not be kept in " + actualPath.toStdString();
    if (!found) {
        ADD_FAILURE() << "golden file " << goldenPath.toStdString() << " is missing; " << where
                      << ". Review it against the report definition before copying it there.\n"
                      << actual.toStdString();
        return;
    }
    EXPECT_EQ(expected.toStdString(), actual.toStdString())
        << "differs from " << goldenPath.toStdString() << "; " << where << "\n  diff " << goldenPath.toStdString()
        << " " << actualPath.toStdString();
}

} // namespace testing_support
