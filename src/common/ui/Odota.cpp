#include "common/ui/Odota.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace PERUS {

namespace {

// Longer pauses would make the program look hung.
constexpr qint64 pisinOdotus = 5000;

} // namespace

qint64 Millisekunnit()
{
    QElapsedTimer kello;
    kello.start();
    return kello.msecsSinceReference();
}

void Odota(double sekunnit, std::optional<qint64> alku)
{
    const qint64 nyt = Millisekunnit();
    // A start in the future would pause for ever: it counts from now.
    const qint64 alkanut = std::min(alku.value_or(nyt), nyt);
    // Written so that a negative or not-a-number pause waits nothing.
    const qint64 raja = sekunnit > 0 ? qint64(std::min(sekunnit * 1000.0, double(pisinOdotus))) : 0;
    QCoreApplication::processEvents();
    for (qint64 kulunut = Millisekunnit() - alkanut; kulunut <= raja; kulunut = Millisekunnit() - alkanut) {
        // Sleeps in an event loop instead of spinning; events run as they arrive.
        QEventLoop silmukka;
        QTimer::singleShot(std::chrono::milliseconds(raja - kulunut + 1), Qt::PreciseTimer, &silmukka,
                           &QEventLoop::quit);
        silmukka.exec();
    }
}

} // namespace PERUS
