#include "platform/files/WholeFile.h"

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
    bool cutShort() const { return cutShort_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (injected() == InjectedFailure::IoAtWrite) {
            cutShort_ = true;
            return -1;
        }
        const qint64 written = file_.write(data, length);
        if (written != length)
            cutShort_ = true;
        return written;
    }

private:
    QSaveFile& file_;
    bool cutShort_ = false;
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
    // What is still buffered is written now: the save file's own commit does not
    // look at a failure of that last write.
    const bool flushed = file_.flush();
    if (injected() == InjectedFailure::IoAtWrite || injected() == InjectedFailure::IoAtLastFlush) {
        file_.cancelWriting();
        file_.commit();
        return fail(QFileDevice::WriteError, "Levyn luku- tai kirjoitusvirhe");
    }
    if (!flushed || injected() == InjectedFailure::DiskFull || writes_->cutShort()) {
        file_.cancelWriting();
        file_.commit();
        return fail(QFileDevice::ResourceError, "Levyllä ei ole tilaa");
    }
    if (!file_.commit())
        return fail(file_.error(), file_.errorString());
    return true;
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
