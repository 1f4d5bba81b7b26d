#pragma once

#include <QString>
#include <memory>

namespace platform::db {

// A file the program holds as its own while the object lives (the plan open in
// the plan window): the file that stood under its path when the object was
// made, holding what the program itself last wrote into it. Should another
// program put another file in its place (a rename over it, a copy made anew),
// remove it, or write into it (a copy poured over it in place, a change made by
// another database program) meanwhile, every open of the path, every
// transaction and every write on it fails with FileReplaced naming the file,
// rather than reading or writing what stands there now: what was meant for the plan is never
// written into another file, and the user learns that the plan is gone.
//
// The file's content is known by the engine's change counter in its header,
// its size and its modification time as the program's own last write left them
// (noteOwnWrite, called by the connection after each of its writes).
class PinnedFile {
public:
    explicit PinnedFile(const QString& path);
    ~PinnedFile();
    PinnedFile(const PinnedFile&) = delete;
    PinnedFile& operator=(const PinnedFile&) = delete;

    const QString& path() const { return path_; }
    // Whether the path still leads to the file pinned, as the program left it.
    bool isThere() const;
    // Throws the Error an open of the path meets now; nothing while it is there.
    void check() const;

    // Throws that Error when the path is pinned and its file is no longer the
    // one pinned; what every open of a database by path asks first.
    static void checkPath(const QString& path);

    struct State;
    // What a connection keeps to find the pin of its file without looking the
    // path up at every statement: taken anew whenever pins come or go.
    struct Watch {
        quint64 generation = 0;
        std::shared_ptr<State> state;
    };
    // checkPath for a connection's own path.
    static void checkWatched(const QString& path, Watch& watch);
    // The connection's write to the path has ended: the file as it stands now is
    // what the program wrote. Nothing when the path is not pinned, or is no
    // longer the file pinned.
    static void noteOwnWrite(const QString& path, Watch& watch);

private:
    QString path_;
    std::shared_ptr<State> state_;
};

} // namespace platform::db
