// libFuzzer entry point for the laboratory result file reader.
#include "Tulostiedostokokeilu.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    testing_support::KokeileTulostiedosto(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
