#include "abilities/AbilityEffect.h"

#include <utility>

#include "units/effects/DestroyAfterTime.h"
#include "units/effects/ObjectPool.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

SceneObject* AbilityEffects::Spawn(const HeroLogic& by, const SceneObject* effect, Vec3 position, Vec3 rotation) {
    if (!effect) return nullptr;
    return &ObjectPool::Spawn(by.world(), ObjectPool::Of(by.battle), *effect, position, rotation);
}

void AbilityEffects::ReturnAfter(SceneObject& effect, float seconds) { DestroyAfterTime::Start(effect, seconds); }

// ---- effects shown on a unit, mirror-aware

void HeroLogic::SetupAbilityEffect(HeroLogic* fromWho, const SceneObject* effect, Vec3 normalPos, Vec3 returnPos,
                                   Vec3 rotation) {
    HeroLogic* on = this;
    HeroLogic* caster = fromWho;
    Vec3 at = normalPos;
    // A mirror sends the effect back to a caster without one; with the pair exchanged the
    // test fails at once, since the new caster is the mirroring unit.
    if (on->nowIsMirror && caster && !caster->nowIsMirror) {
        std::swap(on, caster);
        at = returnPos;
    }
    SceneObject* o = AbilityEffects::Spawn(*this, effect, at, rotation);
    if (!o) return;
    o->SetParent(&on->gameObject());
    o->transform.localPosition.z -= 0.1f;  // in front of the unit
    on->StartRoutine(on->UnspawnAbility(ObjectRef(o)));
}

Routine HeroLogic::UnspawnAbility(ObjectRef effect) {
    co_await NextFrame();
    if (SceneObject* o = effect.Get()) AbilityEffects::ReturnAfter(*o, 2.f);
}

}  // namespace tf
