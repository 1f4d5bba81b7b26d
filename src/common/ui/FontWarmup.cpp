/*
 * Listing the families on a worker thread makes Qt fill its font database.
 */
#include "common/ui/FontWarmup.h"

#include <QFontDatabase>
#include <QThread>

namespace common::ui {

FontWarmup::FontWarmup() : thread_(QThread::create([] { QFontDatabase::families(); }))
{
    thread_->start();
}

FontWarmup::~FontWarmup()
{
    wait();
}

void FontWarmup::wait()
{
    // Once the thread has finished, further waits return at once.
    thread_->wait();
}

} // namespace common::ui
