#pragma once

namespace tf {
// The version text shown in the settings window and logged at start-up.
const char* BuildVersion();
}  // namespace tf
