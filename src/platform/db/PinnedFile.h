#pragma once

#include <QString>

namespace platform::db {

// A file the program holds as its own while the object lives (the plan open in
// the plan window): the file that stood under its path when the object was made.
// Should another program put another file in its place (a rename over it, a
// copy made anew) or remove it meanwhile, an open of the path fails with
// FileReplaced naming the file, rather than opening what stands there now: what
// was meant for the plan is never written into another file, and the user
// learns that the plan is gone.
class PinnedFile {
public:
    explicit PinnedFile(const QString& path);
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    const QString& path() const { return path_; }
    // Whether the path still leads to the file pinned.
    bool isThere() const;
    // Throws the Error an open of the path meets now; nothing while it is there.
    void check() const;

    // Throws that Error when the path is pinned and its file is no longer the
    // one pinned; what every open of a database by path asks first.
    static void checkPath(const QString& path);

private:
    QString path_;
    QString key_;
};

} // namespace platform::db
