/*
 * Checks how a list of label and pattern pairs, separated by NULs or by "|", turns into name
 * filters of the form "label (patterns)", and how a default suffix loses its leading "*." or
 * point.
 */
#include "common/FileDialogFilters.h"

#include <gtest/gtest.h>

namespace {

// The callers' form: every text ended by a NUL.
QString nulTerminated(const QStringList& texts)
{
    // The NULs are appended one at a time because a QString made from a plain character literal
    // would end at the first of them.
    QString list;
    for (const QString& text : texts)
        list += text + QChar(0);
    return list;
}

TEST(FileDialogFilters, NulSeparatedPairsBecomeDialogFilters)
{
    struct Case {
        QString list;
        QStringList expected;
    };
    // Semicolons between patterns become blanks, while a comma in a label stays. A label with no
    // pattern after it yields no filter.
    const Case cases[] = {
        {nulTerminated({"Suunnitelmat", "*.s10;*.s90;*.s80"}), {"Suunnitelmat (*.s10 *.s90 *.s80)"}},
        {nulTerminated({"Kartat", "*.dbf", "Kaikki tiedostot", "*.*"}), {"Kartat (*.dbf)", "Kaikki tiedostot (*.*)"}},
        {"BMP- kuvat |*.BMP", {"BMP- kuvat (*.BMP)"}},
        {"kartat *.DBF|*.DBF", {"kartat *.DBF (*.DBF)"}},
        {"BMP- kuvat,myös pakatut |*.BM*", {"BMP- kuvat,myös pakatut (*.BM*)"}},
        {nulTerminated({"", "*.s10"}), {"*.s10 (*.s10)"}},
        {nulTerminated({"Kartat"}), {}},
        {nulTerminated({"Kartat", ""}), {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join(";;").toStdString());
        EXPECT_EQ(common::fileDialogNameFilters(c.list), c.expected);
    }
}

TEST(FileDialogFilters, DefaultSuffixWithoutItsPoint)
{
    EXPECT_EQ(common::fileDialogDefaultSuffix("*.dbf"), "dbf");
    EXPECT_EQ(common::fileDialogDefaultSuffix(".s10"), "s10");
    EXPECT_EQ(common::fileDialogDefaultSuffix("s10"), "s10");
    EXPECT_EQ(common::fileDialogDefaultSuffix(""), "");
}

} // namespace
