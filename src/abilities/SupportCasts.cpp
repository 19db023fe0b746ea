/*
 * Helps support abilities place effects, choose targets and size heals. AbilityTargetChoice is a
 * polling loop: each pass asks the given pick function for a unit, stores it through
 * SetAbilityTarget and turns the caster with Face. The list helpers filter or scan candidate
 * units, so a pick function can be built from them.
 */
#include "abilities/SupportCasts.h"

#include <algorithm>

#include "abilities/AbilityEffect.h"
#include "units/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/Repeats.h"

namespace tf {

Vec3 SupportCasts::TemplateRotation(const SceneObject* effect) {
    return effect ? effect->transform.localEulerAngles : Vec3{};
}

SceneObject* SupportCasts::Show(const HeroLogic& by, const SceneObject* effect, Vec3 at, Vec3 rotation, HeroLogic* on) {
    SceneObject* o = AbilityEffects::Spawn(by, effect, at, rotation);
    if (o && on) o->SetParent(&on->gameObject());
    return o;
}

Vec3 SupportCasts::LifeBackPosition(const HeroLogic& u) {
    SceneObject* back = u.canvasLife ? u.canvasLife->GetChild(0) : nullptr;
    return back ? back->transform.position() : u.transform().position();
}

Routine SupportCasts::AbilityTargetChoice(HeroLogic& u, std::function<HeroLogic*()> pick) {
    while (!ChoiceEnds(u)) {
        // A null pick leaves the previous target and facing as they were. Face runs even for an
        // unchanged target, because either unit may have moved to the other side.
        if (HeroLogic* t = pick()) {
            SetAbilityTarget(u, t);
            Face(u, t);
        }
        co_await Wait(0.1);
    }
}

bool SupportCasts::ChoiceEnds(const HeroLogic& u) {
    return !u.isLife || u.nowIsStun || u.nowIsHypnosis || u.nowIsProvocation;
}

void SupportCasts::Face(HeroLogic& u, const HeroLogic* t) {
    if (!t || !u.body) return;
    const float y = u.body->localEulerAngles.y;
    bool turned = false;
    if (u.transform().position().x > t->transform().position().x) {
        // Both spellings of the half turn count as already turned. Negating z twice would restore
        // the old sprite depths, so it must happen just once per real turn.
        if (y != 180.f && y != -180.f) {
            u.body->localEulerAngles = {0, 180, 0};
            turned = true;
        }
    } else if (y != 0.f) {
        u.body->localEulerAngles = {0, 0, 0};
        turned = true;
    }
    if (turned)
        for (SpriteRenderer* s : u.allSprites) s->transform().localPosition.z = -s->transform().localPosition.z;
}

void SupportCasts::SetAbilityTarget(HeroLogic& u, HeroLogic* t) {
    // Returning early keeps the observer from being told about a target that did not change.
    if (u.targetAbility.Get() == t) return;
    u.targetAbility = t;
    if (BattleObserver* o = u.Observer()) o->OnTarget(u);
}

std::vector<HeroLogic*> SupportCasts::LivingOnce(const std::vector<HeroLogic*>& list) {
    std::vector<HeroLogic*> out;
    out.reserve(list.size());
    for (HeroLogic* u : list)
        if (HeroLogic::IsAlive(u)) out.push_back(u);
    // The common case ends here; the quadratic search below runs when a unit is listed twice, and
    // keeps its first place.
    if (!HasRepeats(out)) return out;  // the sides' lists hold each unit once
    out.clear();
    for (HeroLogic* u : list)
        if (HeroLogic::IsAlive(u) && std::find(out.begin(), out.end(), u) == out.end()) out.push_back(u);
    return out;
}

HeroLogic* SupportCasts::RandomOf(World& world, const std::vector<HeroLogic*>& units) {
    if (units.empty()) return nullptr;
    const int n = static_cast<int>(units.size());
    // The clamp keeps the index valid even if the draw returned its upper bound n.
    return units[static_cast<std::size_t>(std::clamp(world.random.Range(0, n), 0, n - 1))];
}

int SupportCasts::LifeShare(const HeroLogic& u) {
    // A unit without maximum life counts as full: nothing to heal.
    return u.allLife > 0 ? u.curLife / u.allLife : 1;
}

HeroLogic* SupportCasts::LowestLifeShare(const std::vector<HeroLogic*>& candidates) {
    return LowestLifeShare(candidates, [](const HeroLogic&) { return true; });
}

HeroLogic* SupportCasts::StickyNearest(const HeroLogic& self, const std::vector<HeroLogic*>& candidates, float& best) {
    HeroLogic* taken = nullptr;
    for (HeroLogic* u : candidates) {
        if (u == &self || !HeroLogic::IsAlive(u)) continue;
        const float d = self.DistanceTo(*u);
        // A later unit must be at least a tenth closer to win. Starting from best 10, distances
        // 9.5, 8 and 7.5 give the unit at 8: 9.5 is above 9, 8 is taken, and 7.5 is above 7.2. The
        // result therefore depends on list order.
        if (d <= 0.9f * best) {
            best = d;
            taken = u;
        }
    }
    return taken;
}

// The division is done in integers first: 3 percent of 250 is 3 * 2 = 6, and a maximum below 100
// gives 0.
float SupportCasts::PercentOfLife(float percent, int allLife) { return percent * static_cast<float>(allLife / 100); }

}  // namespace tf
