#pragma once

#include "common/Failure.h"

#include <QLockFile>
#include <QString>
#include <memory>

// The in-use lock of a plan file. A plan is in use while a program holds the
// lock file beside it: the plan file's own name with ".lock" added, in the same
// folder. The plan window takes the lock when it opens a plan and keeps it until
// it closes the plan, so a second program (or a second open in this one) is
// refused. A lock whose owner has died (a crash, a kill, a reboot) is taken
// over, and so is a lock file that names no owner and is older than a few
// seconds; a lock held by a live program is never broken, however old it is,
// and no lock file is taken over while any program holds it by a lock of the
// operating system (a BSD flock or a POSIX record lock), whatever it names.
// The holder keeps a lock of the operating system on the lock file while the
// plan is open, so a lock file that names another computer is taken over when
// nobody holds it; where the file system keeps no such locks the user is asked,
// told which computer marked the plan open and since when.
// Every plan still has the table KIRJOITUSSUOJA: it tells that the file is a plan.

namespace plandb {

// Holds the lock of one plan for its lifetime and releases it on destruction.
class PlanLock {
public:
    // Takes the plan's lock. Null when the file does not open as a plan with the
    // lock's table, when the plan is held already, by another program or by this
    // one (each plan is open once), or when the lock file cannot be made. With
    // `report` the user has then been told: "Suunnitelma '<planPath>' on jo avattu
    // toiseen ohjelmaan, sitä ei voi avata uudelleen." for a held plan, the
    // disk-error box naming the lock file for a lock file that cannot be made,
    // the one naming the plan for a plan without the lock's table and a file
    // that is no database or cannot be read, otherwise the program-error box
    // with the context "Avaa suunnitelma".
    static std::unique_ptr<PlanLock> take(const QString& planPath, bool report = true);
    // Takes the lock without opening the file, for a plan that may not open at
    // all (a damaged one about to be repaired). Null when the plan is held or the
    // lock file cannot be made; `failure` then says why (3262 for a held plan)
    // and nothing has been told.
    static std::unique_ptr<PlanLock> takeUnopened(const QString& planPath, common::Failure& failure);
    // Tells that the plan is held, in the words `take` uses; false.
    static bool reportHeld(const QString& planPath);
    // Tells why the plan's lock could not be taken, in the box `take` uses for
    // the failure; false.
    static bool reportFailure(const QString& planPath, const common::Failure& failure);
    ~PlanLock();

    PlanLock(const PlanLock&) = delete;
    PlanLock& operator=(const PlanLock&) = delete;

    const QString& planPath() const { return planPath_; }

    // The lock file of a plan. The same file reached by another spelling of its
    // path (relative, through a link) has the same lock file.
    static QString lockFilePath(const QString& planPath);
    // Whether a program, this one or another, holds the plan's lock by a lock of
    // the operating system now: the plan is open there.
    static bool isHeld(const QString& planPath);

    // How old a lock file whose owner cannot be read must be to count as stale.
    static constexpr qint64 UnreadableLockAgeMs = 5000;

private:
    explicit PlanLock(const QString& planPath);
    bool takeOverUnreadable();
    bool takeOverFromOtherComputer();
    // Whether the lock file names another computer and nothing tells whether
    // it is still held there; `host` names the computer.
    static bool heldUnknown(const QString& lockPath, QString& host);
    static std::unique_ptr<PlanLock> lockFile(const QString& planPath, common::Failure& failure);

    QString planPath_;
    QLockFile file_;
};

} // namespace plandb

namespace basTIEDOSTOT {

// 0 when the plan is free, -1 when it is held (see plandb::PlanLock) or cannot
// be tested; the reverse of the usual success convention, callers go on on 0.
// The lock is taken and given back at once and the plan file is left closed.
// With `ilmoita` a failure has been told to the user as PlanLock::take tells it.
qint16 OnkoSuunnitelmaVarattu(const QString& polku, bool ilmoita);

} // namespace basTIEDOSTOT
