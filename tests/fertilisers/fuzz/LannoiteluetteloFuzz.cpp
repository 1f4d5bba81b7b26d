// libFuzzer entry point for a downloaded fertiliser catalogue: the check made
// before it may replace the previous download, then the reading the card does
// with an accepted one. What the check accepts must read whole.
//
// An input in the SZDD format is expanded first, as a catalogue handed out
// compressed is; one that starts as an SQLite file is the file itself. Any
// other input is SQL run into an empty database, so that the fuzzer reaches
// the tables and values the check must weigh, not only the engine's pages.
#include "common/Presenter.h"
#include "common/SzddExpander.h"
#include "fertilisers/LannoitekorttiMalli.h"
#include "plandb/Lannoitteet.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sqlite3.h>

namespace {

// What the reader tells the user goes nowhere: only what it does is looked at.
class Silent : public common::Presenter {
public:
    common::Answer show(const common::Message&) override { return common::Answer::Ok; }
};

const QString& cataloguePath()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/lannoiteluettelo-fuzz-XXXXXX");
    static const QString path = folder.filePath("suunA100.mdb");
    return path;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs the text as SQL into a new database; false when it leaves none.
bool runSql(const QString& path, const QByteArray& sql)
{
    sqlite3* handle = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &handle) != SQLITE_OK) {
        sqlite3_close(handle);
        return false;
    }
    // The fuzzer's SQL may not reach outside its database.
    if (sql.toLower().contains("vacuum")) {
        sqlite3_close(handle);
        return true;
    }
    sqlite3_limit(handle, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, 1 << 20);
    sqlite3_exec(handle, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(handle);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Silent silent;
    common::setPresenter(&silent);
    const QString& path = cataloguePath();
    platform::db::Database::closeIdle(path);
    QFile::remove(path);
    QFile::remove(path + "-journal");
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (common::isSzdd(input)) {
        const common::SzddExpansion expanded = common::expandSzdd(input);
        if (!expanded.ok())
            return 0;
        input = expanded.data;
    }
    const bool written = input.startsWith(QByteArray("SQLite format 3\0", 16))
                             ? writeFile(path, input)
                             : runSql(path, input.left(1 << 16).append('\0'));
    if (!written)
        std::abort();
    try {
        if (!basTIEDOSTOT::OnkoLannoiteluettelo(path, LannoitekorttiMalli::Enimmaismaara))
            return 0;
        LannoiteTaulukkoTyyppi taulukko;
        if (!basTIEDOSTOT::LueLannoitteet(path, taulukko) || taulukko.size() < 2 ||
            taulukko.size() > LannoitekorttiMalli::Enimmaismaara + 1)
            std::abort();
    } catch (const std::exception&) {
        std::abort(); // every reader reports its failures and returns
    }
    return 0;
}
