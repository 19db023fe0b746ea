#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lab/LabScenario.h"
#include "content/BuiltTemplates.h"
#include "content/GameContent.h"

namespace tf::lab {

// A scenario made ready to run any number of times.
struct LabPlan {
    Scenario scenario;
    // The shipped content plus one enemy template per unit that has a kind or base
    // settings of its own; those are built by the scene builder like every other template.
    GameContent content;
    std::vector<int> ownTemplate;  // per unit: index among the added templates, or -1
    // The templates of `content`, built once for every battle of the plan.
    std::shared_ptr<const BuiltTemplates> templates;
    double frameTime = 1.0 / 60.0;
    double maxSeconds = 150;
};

LabPlan MakePlan(Scenario scenario, GameContent content);

// Everything the content refused, as the game finds it: what its files hold, and what only
// shows when the scene is built from them (template fields, effects, chest pools).
std::vector<std::string> ContentProblems(const GameContent& content);

enum class BattleResult { win, lose, undecided };
const char* ResultName(BattleResult r);

struct BattleOutcome {
    BattleResult result = BattleResult::undecided;
    int64_t micros = 0;  // game time from StartBattle to the end
    std::string failure;  // the battle could not be set up (nothing was fought)
    std::vector<std::string> warnings;  // things in the scenario that probably are not meant
};

// Runs one battle: a fresh world, scene and memory store, seeded with `seed`. Writes the
// event log to `log` when it is given.
BattleOutcome RunBattle(const LabPlan& plan, uint64_t seed, std::FILE* log);

// Runs `n` battles one after another in one world, seeded once with `seed`, as a long
// session fights them: after each the controller goes back to the menu and the saved state
// is put back as the scenario set it. `each` gets every battle's outcome and the processor
// seconds it took; it returns false to stop.
void RunBattlesInOneWorld(const LabPlan& plan, uint64_t seed, long n,
                          const std::function<bool(const BattleOutcome&, double)>& each);

}  // namespace tf::lab
