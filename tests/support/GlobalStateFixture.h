#pragma once

#include "state/GLOBAL.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace testing_support {

// A test that starts from a fresh program state and records what it shows.
class GlobalStateFixture : public ::testing::Test {
protected:
    GlobalStateFixture() { GLOBAL::reset(); }
    ~GlobalStateFixture() override { GLOBAL::reset(); }

    GLOBAL::State& state() { return GLOBAL::state(); }
    RecordingPresenter boxes;
};

} // namespace testing_support
