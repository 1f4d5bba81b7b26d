// Every command the README gives runs as written from the folder it names: the
// blocks of commands from the source folder, and a command the text names with
// "from `<folder>`" from there. What a command names must exist where it is
// run: a program on the path or a file of the tree; a folder of a build is made
// by a command before it (in its block or an earlier one) before it is used. A test executable named with
// the cases it runs lists them (and none of them runs), a ctest command the
// tests it would run.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString lahde(const QString& polku = {})
{
    return QDir(QStringLiteral(ARAVO_TEST_SOURCE_DIR)).filePath(polku);
}

QString readme()
{
    QFile f(lahde("README.md"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

struct Komento {
    QString rivi;
    // The command's words, the environment's assignments before it left out.
    QStringList sanat;
};

Komento komento(const QString& rivi)
{
    static const QRegularExpression valit("\\s+");
    static const QRegularExpression asetus("^[A-Z_]+=");
    Komento k{rivi.trimmed(), rivi.trimmed().split(valit, Qt::SkipEmptyParts)};
    while (!k.sanat.isEmpty() && asetus.match(k.sanat.front()).hasMatch())
        k.sanat.removeFirst();
    return k;
}

// The commands of the README's blocks of shell commands, a block at a time:
// lines joined where they go on, comments left off.
QList<QList<Komento>> lohkot(const QString& teksti)
{
    QList<QList<Komento>> tulos;
    static const QRegularExpression lohko("```sh\\n(.*?)```", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression kommentti("\\s#.*$");
    for (const QRegularExpressionMatch& m : lohko.globalMatch(teksti)) {
        QList<Komento> komennot;
        QString kesken;
        for (QString rivi : m.captured(1).split(u'\n')) {
            rivi.remove(kommentti);
            if (rivi.trimmed().endsWith(u'\\')) {
                kesken += rivi.trimmed().chopped(1) + u' ';
                continue;
            }
            if (!(kesken + rivi).trimmed().isEmpty())
                komennot << komento(kesken + rivi);
            kesken.clear();
        }
        tulos << komennot;
    }
    return tulos;
}

// The README's build folder of the tests is this build's folder.
QString kansio(const QString& nimetty)
{
    QString polku = nimetty;
    polku.replace(QRegularExpression("^build/test"), QStringLiteral(ARAVO_TEST_BUILD_DIR));
    return QDir(lahde()).absoluteFilePath(polku);
}

TEST(ReadmenKomennot, EachProgramOfABlockIsOnThePathOrInTheTree)
{
    const QList<QList<Komento>> kaikki = lohkot(readme());
    ASSERT_FALSE(kaikki.isEmpty());
    static const QRegularExpression rakennus("-B\\s+(build/[^\\s]+)");
    // The build folders configured so far: the blocks follow on one another.
    QStringList tehdyt;
    for (const QList<Komento>& komennot : kaikki) {
        for (const Komento& k : komennot) {
            SCOPED_TRACE(k.rivi.toStdString());
            ASSERT_FALSE(k.sanat.isEmpty());
            const QString ohjelma = k.sanat.front();
            if (ohjelma.contains(u'/')) {
                const bool tehdyssa = std::any_of(tehdyt.begin(), tehdyt.end(),
                                                  [&](const QString& t) { return ohjelma.startsWith(t + u'/'); });
                EXPECT_TRUE(tehdyssa || QFileInfo(lahde(ohjelma)).isExecutable())
                    << ohjelma.toStdString() << " is no program of the tree";
            } else {
                EXPECT_FALSE(QStandardPaths::findExecutable(ohjelma).isEmpty()) << ohjelma.toStdString();
            }
            // The tree's files and folders the command names.
            static const QRegularExpression puussa("^(tests|scripts|data|src|docs)/");
            for (const QString& sana : k.sanat.mid(1)) {
                if (puussa.match(sana).hasMatch()) {
                    EXPECT_TRUE(QFileInfo::exists(lahde(sana))) << sana.toStdString();
                }
            }
            if (const QRegularExpressionMatch m = rakennus.match(k.rivi); m.hasMatch())
                tehdyt << m.captured(1);
            if (ohjelma == "mkdir")
                tehdyt << k.sanat.back();
        }
    }
}

TEST(ReadmenKomennot, EachCommandNamedWithItsFolderRunsFromThere)
{
    static const QRegularExpression nimetty("`([^`]+)`\\s*\\(?from\\s+`([^`]+)`");
    int komentoja = 0;
    for (const QRegularExpressionMatch& m : nimetty.globalMatch(readme())) {
        ++komentoja;
        const Komento k = komento(m.captured(1));
        const QString missa = kansio(m.captured(2));
        SCOPED_TRACE((k.rivi + " from " + m.captured(2)).toStdString());
        ASSERT_TRUE(QFileInfo(missa).isDir()) << missa.toStdString();
        // What the command would run, listed: a test executable's cases, ctest's tests.
        const bool ctest = k.sanat.front() == "ctest";
        QProcess p;
        p.setWorkingDirectory(missa);
        p.start("sh", {"-c", k.rivi + (ctest ? " -N" : " --gtest_list_tests")});
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString tuloste = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), 0) << tuloste.toStdString() << p.readAllStandardError().toStdString();
        if (ctest) {
            const QRegularExpressionMatch maara = QRegularExpression("Total Tests: (\\d+)").match(tuloste);
            EXPECT_TRUE(maara.hasMatch() && maara.captured(1).toInt() > 0) << tuloste.toStdString();
        } else {
            EXPECT_TRUE(tuloste.contains(QRegularExpression("^  \\S", QRegularExpression::MultilineOption)))
                << "no case: " << tuloste.toStdString();
        }
    }
    EXPECT_GT(komentoja, 0);
}

} // namespace
