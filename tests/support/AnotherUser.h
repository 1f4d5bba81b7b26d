#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace testing_support {

// While it lives, this test process meets a folder as a user who may read it but
// not write it: another user's home, say. An ordinary user takes the write bits
// off the folder's files and folders. The superuser writes every file whatever
// its mode, so it runs as the user "nobody" instead, after giving that user the
// folders the test goes on writing (`writable`: this home, the plan's folder,
// the working folder) and the runtime folder. Everything goes back when it ends.
class AnotherUser {
public:
    AnotherUser(const QString& readOnly, const QStringList& writable);
    ~AnotherUser();
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

    // False when the change could not be made (the test is to be skipped).
    bool ok() const { return ok_; }

    struct Owner {
        QByteArray path;
        uint user;
        uint group;
    };

private:
    QString readOnly_;
    bool superuser_ = false;
    bool ok_ = false;
    QList<Owner> owners_;
};

} // namespace testing_support
