#pragma once

#include "plandb/Kirjoitussuoja.h"

#include <QFileDevice>
#include <QString>
#include <memory>
#include <optional>

namespace platform::db {
class PinnedFile;
}

namespace plandb {

// A plan held open for writing by the plan window: its in-use lock taken and the
// file known to take writes. A plan that cannot be written (its folder refuses
// files, the file belongs to another user or is immutable) is refused here, at
// open, rather than found out when the first store or the close fails.
//
// A plan file without write permission for its owner (copied from a read-only
// medium, say) is made writable, but only once the lock is held; if the open is
// given up afterwards, the permissions are put back, so a failed open leaves the
// file as it was.
class WritablePlan {
public:
    // Null after a refusal, which has been told to the user.
    static std::unique_ptr<WritablePlan> open(const QString& planPath);
    // Gives the lock back; the permissions are restored unless the open was kept.
    ~WritablePlan();

    WritablePlan(const WritablePlan&) = delete;
    WritablePlan& operator=(const WritablePlan&) = delete;

    // The plan opened fully: it stays writable.
    void keep() { restore_.reset(); }
    const QString& path() const { return lock_->planPath(); }

    // While the plan is held, its file is the one that was opened: should another
    // program replace or remove it, every open of the path fails naming it (see
    // platform::db::PinnedFile). Whether it still is; false after telling that
    // it is not, in the disk-error box naming the file.
    bool isStillThePlan() const;

private:
    explicit WritablePlan(std::unique_ptr<PlanLock> lock);
    bool makeWritable();

    std::unique_ptr<PlanLock> lock_;
    std::unique_ptr<platform::db::PinnedFile> pin_;
    std::optional<QFileDevice::Permissions> restore_;
};

// The message of a plan that cannot be written, naming the file.
QString unwritablePlanMessage(const QString& planPath);

} // namespace plandb
