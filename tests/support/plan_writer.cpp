// A second program that stores crop plans into a plan in a loop, so that tests
// can meet a writer busy with the same file. Usage: plan_writer <plan> [--halt]
// Stores a plan of the next crop group for every parcel, each store one
// transaction; prints "writing" after the first round, and when its standard
// input closes, stops and prints how many stores it made. Exits 1 when a store fails.
// With --halt it stores one round in a single transaction, writes the changed
// pages into the plan file, prints "halted" and waits, never committing: killed
// there, it leaves the plan as a crash in the middle of a store leaves it, with
// its journal beside it.
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "state/GLOBAL.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <thread>

namespace {

int haltMidStore(const QString& plan, const QList<qint32>& parcels)
{
    const auto database = platform::db::Database::open(plan);
    platform::db::Transaction store(database);
    auto plans = GLOBAL::state().kasvisuunnitelmat();
    for (const qint32 parcel : parcels) {
        if (!basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, "NURMI", parcel, plans))
            return 1;
    }
    if (sqlite3_db_cacheflush(database.handle()) != SQLITE_OK)
        return 1;
    std::puts("halted");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 1; // not killed
}

} // namespace

int main(int argc, char* argv[])
{
    const bool halt = argc == 3 && std::strcmp(argv[2], "--halt") == 0;
    if (argc != 2 && !halt) {
        std::fputs("usage: plan_writer <plan> [--halt]\n", stderr);
        return 2;
    }
    const QString plan = QString::fromLocal8Bit(argv[1]);
    QList<qint32> parcels;
    if (!basTIEDOSTOT::LueLohkotNimijarjestyksessa(plan, parcels) || parcels.isEmpty())
        return 1;
    if (halt)
        return haltMidStore(plan, parcels);

    static std::atomic<bool> stop = false;
    std::thread([] {
        while (std::getchar() != EOF) {
        }
        stop = true;
    }).detach();

    const QString words[] = {"VILJA", "NURMI", "MUUT ", "MARJA"};
    auto plans = GLOBAL::state().kasvisuunnitelmat();
    long stores = 0;
    for (int round = 0; !stop; ++round) {
        for (const qint32 parcel : parcels) {
            if (!basTIEDOSTOT::TallennaLohkonSuunnitelma("UUSI ", plan, words[round % 4], parcel, plans))
                return 1;
            ++stores;
        }
        if (round == 0) {
            std::puts("writing");
            std::fflush(stdout);
        }
    }
    std::printf("%ld\n", stores);
    return 0;
}
