#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/Screen.h"

namespace tf {

// Screens print as their size in test names and messages.
inline void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

// The name of a test run on one screen: its size ("1280x720").
inline std::string ScreenTestName(const ::testing::TestParamInfo<Screen>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace tf
