#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

class QThread;

namespace platform::db {

// Opens database files on a thread of its own while this thread does something
// else, and hands them over when asked: the first query then finds the file's
// schema read already, which for a large schema is most of what opening costs.
// A file that cannot be opened is left alone: its reader opens it again and
// tells why it cannot.
class OpenAhead {
public:
    using File = std::pair<QString, Database::Mode>;

    explicit OpenAhead(QList<File> files);
    // Finishes, if not done yet.
    ~OpenAhead();
    OpenAhead(const OpenAhead&) = delete;
    OpenAhead& operator=(const OpenAhead&) = delete;

    // Waits for the thread, then keeps the files it opened among this thread's
    // open files. Once only; later calls do nothing.
    void finish();

private:
    std::unique_ptr<QThread> thread_;
    std::vector<Database> opened_;
};

} // namespace platform::db
