// libFuzzer entry point for the background bitmap of a map: the checks made
// before its pixels are read, then the reading and the smaller copies drawn
// from it, as the map window does with a bitmap handed in from outside.
#include "platform/mapcad/ui/BackgroundImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The file the bitmap is written to: the reader reads files, not bytes.
const QString& bitmapPath()
{
    static const QTemporaryDir folder(QDir::tempPath() + "/taustakartta-fuzz-XXXXXX");
    static const QString path = folder.filePath("tausta.bmp");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = bitmapPath();
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    using platform::mapcad::ui::BackgroundImage;
    const auto probed = BackgroundImage::probe(path);
    const auto image = BackgroundImage::read(path);
    // What the probe let through is read, and at the size it gave.
    if (image && probed && image->size() != *probed)
        std::abort();
    if (image)
        BackgroundImage background(*image);
    return 0;
}
