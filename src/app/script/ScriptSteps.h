#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tf::script {

class ScriptGame;

enum class StepKind { prefs, set, start, quit, background, foreground, wait, frames, until, call, tap, key, read, field, label, elapse, clockShift, screen, screenshot };

struct Step {
    StepKind kind = StepKind::start;
    nlohmann::ordered_json value;  // what the step's key holds
    nlohmann::ordered_json args = nlohmann::ordered_json::array();  // call
    double max = 60;                                // until: seconds of real time
};

struct StepsResult {
    std::vector<Step> steps;
    std::string error;  // one line; empty when the file is good
};

// Reads a script and checks every step before anything runs: the shape of each step,
// saved keys against the catalogue, members against the tables of `probe` (a game built
// for checking), values and arguments against their kinds.
StepsResult ReadSteps(std::string_view text, ScriptGame& probe);

const char* StepName(StepKind kind);

}  // namespace tf::script
