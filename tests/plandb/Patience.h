#pragma once

namespace testing_support {

// A bound on waiting for a helper program, only so that a broken helper fails the
// test instead of hanging it; nothing is decided by time.
inline constexpr int Patience = 60000;

} // namespace testing_support
