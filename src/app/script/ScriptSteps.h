#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/FakeRewardedVideo.h"

namespace tf::script {

class ScriptGame;

enum class StepKind {
    prefs, set, resource, clock, clockShift, elapse, internet, http, video,           // the world around the game
    start, quit, background, foreground, wait, frames, until, call, tap, input, slide, key,  // running
    screen, read, field, label, screenshot                                                    // reading
};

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

// "2026-12-23 10:00:00" with an optional offset from universal time, "+02:00" or "-05:30".
struct ClockSetting {
    DateTime local;
    int64_t utcOffsetSeconds = 0;
};
std::optional<ClockSetting> ParseClockSetting(const std::string& text);
// "reward", "failLoad", "failShow", "closeEarly".
std::optional<FakeRewardedVideo::Outcome> VideoOutcome(const nlohmann::ordered_json& v);

}  // namespace tf::script
