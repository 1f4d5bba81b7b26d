// A second program that stores crop plans into a plan in a loop, so that tests
// can meet a writer busy with the same file. Usage: plan_writer <plan>
// Stores a plan of the next crop group for every parcel, each store one
// transaction; prints "writing" after the first round, and when its standard
// input closes, stops and prints how many stores it made. Exits 1 when a store fails.
#include "plandb/Kasvisuunnitelmat.h"
#include "plandb/Lohkot.h"
#include "state/GLOBAL.h"

#include <atomic>
#include <cstdio>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: plan_writer <plan>\n", stderr);
        return 2;
    }
    const QString plan = QString::fromLocal8Bit(argv[1]);
    QList<qint32> parcels;
    if (!basTIEDOSTOT::LueLohkotNimijarjestyksessa(plan, parcels) || parcels.isEmpty())
        return 1;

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
