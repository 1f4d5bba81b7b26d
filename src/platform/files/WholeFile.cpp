#include "platform/files/WholeFile.h"

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace platform::files {

namespace {

InjectedFailure& injected()
{
    static InjectedFailure failure = InjectedFailure::None;
    return failure;
}

} // namespace

// Hands every write on to the file and notes one that the file took only in
// part: the file's own error tells of a write refused whole, not of one cut
// short, and writers such as the PDF writer never look at what was taken.
class WholeFile::CheckedWrites : public QIODevice {
public:
    explicit CheckedWrites(QSaveFile& file) : file_(file) { open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    bool cutShort() const { return systemError_ != 0; }
    // The system's error number of the first write cut short.
    int systemError() const { return systemError_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (injected() == InjectedFailure::IoAtWrite) {
            note(EIO);
            return -1;
        }
        errno = 0;
        const qint64 written = file_.write(data, length);
        if (written != length)
            note(errno);
        return written;
    }

private:
    void note(int number)
    {
        if (systemError_ == 0)
            systemError_ = number != 0 ? number : EIO;
    }

    QSaveFile& file_;
    int systemError_ = 0;
};

WholeFile::WholeFile(const QString& path) : path_(path), file_(path), writes_(std::make_unique<CheckedWrites>(file_))
{
    // A file that cannot be renamed over (a device, or a folder that takes no new
    // file) is not written through instead: that is where a file is cut short.
    file_.setDirectWriteFallback(false);
}

WholeFile::~WholeFile() = default;

QIODevice& WholeFile::device()
{
    return *writes_;
}

bool WholeFile::open()
{
    if (injected() == InjectedFailure::ReadOnlyFolder)
        return fail(QFileDevice::PermissionsError, "Kansioon ei voi kirjoittaa");
    if (!file_.open(QIODevice::WriteOnly))
        return fail(file_.error(), file_.errorString());
    return true;
}

bool WholeFile::commit()
{
    if (!file_.isOpen())
        return error_ == QFileDevice::NoError ? fail(QFileDevice::OpenError, "Tiedosto ei ole auki") : false;
    // What is still buffered is written now, and all of it made to reach the
    // disk: the save file's own commit looks at neither failure.
    int systemError = writes_->systemError();
    if (systemError == 0 && injected() == InjectedFailure::DiskFull)
        systemError = ENOSPC;
    errno = 0;
    if (systemError == 0 && !file_.flush())
        systemError = errno != 0 ? errno : EIO;
    if (systemError == 0 && injected() == InjectedFailure::IoAtLastFlush)
        systemError = EIO;
    if (systemError == 0 && ::fsync(file_.handle()) != 0)
        systemError = errno;
    if (systemError != 0) {
        file_.cancelWriting();
        file_.commit();
        return failWrite(systemError);
    }
    if (!file_.commit())
        return fail(file_.error(), file_.errorString());
    return true;
}

bool WholeFile::failWrite(int systemError)
{
    // A file larger than the user may write meets a limit as a full disk does.
    if (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG)
        return fail(QFileDevice::ResourceError, "Levyllä ei ole tilaa");
    return fail(QFileDevice::WriteError, "Levyn luku- tai kirjoitusvirhe");
}

bool WholeFile::fail(QFileDevice::FileError error, const QString& text)
{
    if (error_ == QFileDevice::NoError) {
        error_ = error == QFileDevice::NoError ? QFileDevice::WriteError : error;
        errorString_ = text;
    }
    return false;
}

InjectedFailure setInjectedFailure(InjectedFailure failure)
{
    return std::exchange(injected(), failure);
}

InjectedFailure injectedFailure()
{
    return injected();
}

} // namespace platform::files
