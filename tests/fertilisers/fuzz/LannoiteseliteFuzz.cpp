// libFuzzer entry point for the downloaded catalogue's description text
// ("selite_lannoitteet.txt"), shown on the fertiliser card: a text in UTF-8
// reads as written, anything else as Latin-1, one character a byte.
#include "fertilisers/LannoitteetNetistaMalli.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = LannoitteetNetistaMalli::selitteenTeksti(bytes);
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray again = text.toUtf8();
    const bool asUtf8 = again == bytes || (bytes.startsWith(bom) && bom + again == bytes);
    const bool asLatin1 = text.size() == bytes.size() && text.toLatin1() == bytes;
    if (!asUtf8 && !asLatin1)
        std::abort();
    return 0;
}
