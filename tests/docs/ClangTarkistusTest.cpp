// scripts/check-clang parses the fuzz entries of the tree (tests/*/fuzz/*.cpp)
// beside the program's sources: an entry clang refuses fails it, and so does an
// entry the build folder's compile commands do not list, which no build would
// make. The compile commands here are written by hand, each short enough that
// clang answers at once.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString tarkistuksenLahde(const QString& polku = {})
{
    return QDir(QStringLiteral(ARAVO_TEST_SOURCE_DIR)).filePath(polku);
}

// The fuzz entries of the tree, as paths from the source folder.
QStringList fuzzTiedostot()
{
    QStringList tiedostot;
    QDirIterator kaikki(tarkistuksenLahde("tests"), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (kaikki.hasNext()) {
        const QString polku = QDir(tarkistuksenLahde()).relativeFilePath(kaikki.next());
        if (polku.section('/', -2, -2) == "fuzz")
            tiedostot << polku;
    }
    tiedostot.sort();
    return tiedostot;
}

// One entry of compile_commands.json, a field to a line as CMake writes them.
QByteArray kaannoskomento(const QString& kansio, const QString& komento, const QString& tiedosto)
{
    return QString("{\n  \"directory\": \"%1\",\n  \"command\": \"%2\",\n  \"file\": \"%3\"\n},\n")
        .arg(kansio, komento, tiedosto)
        .toUtf8();
}

struct Tarkistus {
    const char* mita;
    // The fuzz entry the build leaves out; none when empty.
    QString puuttuva;
    // Whether each entry is compiled as itself (clang then misses its include
    // folders) or as an empty source under its name.
    bool lahteineen;
    bool lapi;
    QString viesti;
};

TEST(ClangTarkistus, FailsOnAFuzzEntryClangRefusesOrTheBuildLeavesOut)
{
    const QString clang = QStandardPaths::findExecutable("clang++-14");
    if (clang.isEmpty())
        GTEST_SKIP() << "clang++-14 is missing (scripts/setup installs it)";
    const QStringList fuzz = fuzzTiedostot();
    ASSERT_GE(fuzz.size(), 6) << fuzz.join(u' ').toStdString();

    const Tarkistus tapaukset[] = {
        {"every entry listed",
         {},
         false,
         true,
         QString("takes the 1 sources of src/ and the %1 fuzz entries").arg(fuzz.size())},
        {"an entry clang refuses", {}, true, false, "refuses the sources above"},
        {"an entry left out", fuzz.last(), false, false, "the fuzz entry " + fuzz.last() + " is not among"},
    };
    for (const Tarkistus& t : tapaukset) {
        SCOPED_TRACE(t.mita);
        const QTemporaryDir kansio;
        ASSERT_TRUE(kansio.isValid());
        QByteArray komennot = "[\n";
        // One source of the program, an empty one under the name of a real source.
        komennot += kaannoskomento(kansio.path(), "/usr/bin/c++ -x c++ -o src/tyhja.o -c /dev/null",
                                   tarkistuksenLahde("src/shell/ui/main.cpp"));
        for (const QString& f : fuzz) {
            if (f == t.puuttuva)
                continue;
            const QString lahde = tarkistuksenLahde(f);
            komennot += kaannoskomento(kansio.path(),
                                       "/usr/bin/c++ -x c++ -std=c++20 -o tests/fuzz.o -c " +
                                           (t.lahteineen ? lahde : QString("/dev/null")),
                                       lahde);
        }
        komennot.chop(2);
        QFile json(kansio.filePath("compile_commands.json"));
        ASSERT_TRUE(json.open(QIODevice::WriteOnly));
        json.write(komennot + "\n]\n");
        json.close();

        QProcess ajo;
        ajo.start("sh", {tarkistuksenLahde("scripts/check-clang"), kansio.path()});
        ASSERT_TRUE(ajo.waitForFinished(120000));
        const QString tuloste =
            QString::fromUtf8(ajo.readAllStandardOutput()) + QString::fromUtf8(ajo.readAllStandardError());
        EXPECT_EQ(ajo.exitCode() == 0, t.lapi) << tuloste.toStdString();
        EXPECT_TRUE(tuloste.contains(t.viesti)) << tuloste.toStdString();
    }
}

} // namespace
