#pragma once
// Parser tests read the log through a capture; the lines need not reach stderr too.

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace pelmora {

class QuietLogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStandardErrorEnabled(false); }
    void TearDown() override { Log::SetStandardErrorEnabled(true); }

    LogCapture capture;
};

}  // namespace pelmora
