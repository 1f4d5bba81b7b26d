#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace common {

// Pictures and other files handed out on disks may come compressed one by one in
// the "SZDD" format (the last letter of the extension replaced by "_"): a 14-byte
// header, then an LZSS stream over a 4096-byte window. Expanding works on bytes only, so
// that it can be checked without files, and it never trusts the input: every
// read and write is bounded by the buffers and by the length the header declares.

enum class SzddFailure {
    None,
    BadHeader,       // no "SZDD" signature, or a header shorter than 14 bytes
    UnsupportedMode, // a compression mode other than 'A'
    TruncatedToken,  // the stream ends inside a two-byte match
    TooLong,         // the stream expands beyond the declared length
    TooShort,        // the stream ends before the declared length is reached
};

struct SzddExpansion {
    SzddFailure failure = SzddFailure::None;
    QByteArray data;            // the expanded bytes; empty after a failure
    char lastExtensionChar = 0; // the letter the compressed file's name replaced by "_"

    bool ok() const { return failure == SzddFailure::None; }
};

// True when the bytes begin with the SZDD signature (the header may still be bad).
bool isSzdd(QByteArrayView bytes);

SzddExpansion expandSzdd(QByteArrayView compressed);

} // namespace common
