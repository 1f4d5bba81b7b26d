#include "platform/db/OpenAhead.h"

#include <QThread>

namespace platform::db {

OpenAhead::OpenAhead(QList<File> files)
    : thread_(QThread::create([this, files = std::move(files)] {
          for (const File& file : files) {
              try {
                  opened_.push_back(Database::open(file.first, file.second));
              } catch (...) {
              }
          }
          // The thread's own open files would close with it; what it opened is
          // kept alive by `opened_` until this thread adopts it.
          Database::closeIdle();
      }))
{
    thread_->start();
}

OpenAhead::~OpenAhead()
{
    finish();
}

void OpenAhead::finish()
{
    if (!thread_)
        return;
    thread_->wait();
    thread_.reset();
    for (const Database& database : opened_)
        Database::adopt(database);
    opened_.clear();
}

} // namespace platform::db
