#pragma once
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "units/HeroLogic.h"

namespace tf {

class SceneObject;
class World;

// Pieces shared by the buff, heal, debuff and summon kinds: their effect objects and
// their own target choices.
namespace SupportCasts {

// The rotation an effect template was made with.
Vec3 TemplateRotation(const SceneObject* effect);
// An effect object from the pool (`by` is the caster) at `at` with `rotation`, parented to `on` (keeping its
// world position) when given. Null without a template. The caller starts its removal.
SceneObject* Show(const HeroLogic& by, const SceneObject* effect, Vec3 at, Vec3 rotation, HeroLogic* on);
// The position of a unit's life-bar background (child 0 of its life canvas); the unit's
// own position when it has none.
Vec3 LifeBackPosition(const HeroLogic& u);

// An own target choice ends at the start of a pass when the unit is dead, stunned,
// hypnotised or provoked.
bool ChoiceEnds(const HeroLogic& u);
// Turns the unit to face `t` as the ordinary choice turns it to its attack target: body
// at 180 degrees when the unit stands right of `t`, else 0; sprites' local z negated
// whenever the body turns. Nothing to face without `t` or a body.
void Face(HeroLogic& u, const HeroLogic* t);

// Sets the unit's ability target, reporting a change to the battle's observer.
void SetAbilityTarget(HeroLogic& u, HeroLogic* t);
// An own target choice that sets only the ability target (the unit gets no attack target
// of its own): every 0.1 s, until `ChoiceEnds`, the unit takes and faces what `pick`
// returns (nothing when it returns null).
Routine AbilityTargetChoice(HeroLogic& u, std::function<HeroLogic*()> pick);

// The living units of `list`, each once, in list order.
std::vector<HeroLogic*> LivingOnce(const std::vector<HeroLogic*>& list);
// A random one of `units` (a draw from 0 to count - 1); null and no draw when empty.
HeroLogic* RandomOf(World& world, const std::vector<HeroLogic*>& units);
// curLife / allLife in whole numbers: 0 below full life, 1 at full life.
int LifeShare(const HeroLogic& u);
// The life-share rule of the ally choices: best value 999, a living candidate is taken
// when the best value is greater than its share. So: the first living candidate below
// full life, else the first living one; null when none lives.
HeroLogic* LowestLifeShare(const std::vector<HeroLogic*>& candidates);
// The same over the units of `list` that `keep` keeps.
template <class Keep>
HeroLogic* LowestLifeShare(const std::vector<HeroLogic*>& list, Keep keep) {
    int best = 999;
    HeroLogic* taken = nullptr;
    for (HeroLogic* u : list) {
        if (!HeroLogic::IsAlive(u) || !keep(*u)) continue;
        const int share = LifeShare(*u);
        if (best > share) {
            best = share;
            taken = u;
        }
    }
    return taken;
}
// The ordinary sticky scan (0.9 x the best distance so far) over `candidates`, skipping
// `self` and the dead; returns the unit taken last and leaves its distance in `best`.
HeroLogic* StickyNearest(const HeroLogic& self, const std::vector<HeroLogic*>& candidates, float& best);

// A heal of `percent` of a maximum life in whole hundredths: percent x floor(allLife / 100).
float PercentOfLife(float percent, int allLife);

}  // namespace SupportCasts

}  // namespace tf
