#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "app/script/ScriptSteps.h"

namespace tf {
struct GameContent;
}

namespace tf::script {

struct ScriptSettings;

// Runs checked steps in order and writes the JSON lines to `out`. Returns 0 when every
// step worked, 1 when one failed (its line says why; nothing after it runs).
int RunSteps(const std::vector<Step>& steps, const GameContent& content, const ScriptSettings& settings,
             std::FILE* out);

}  // namespace tf::script
