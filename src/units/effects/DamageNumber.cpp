#include "units/effects/DamageNumber.h"

#include "units/effects/ObjectPool.h"
#include "units/effects/RemapComponent.h"
#include "engine/SceneObject.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {

void DamageNumber::Awake() {
    if (!textDamage) textDamage = gameObject().GetComponentInChildren<Label>();
}

void DamageNumber::RemapReferences(const CloneMap& map) { textDamage = RemapComponent(textDamage, map); }

Routine DamageNumber::Move() {
    // The rise and the fade are only drawn; where nothing is, the number just waits out its time.
    if (world().drawn) {
        if (textDamage) {
            Color faded = textDamage->color;
            faded.a = 0;
            TweenColor(*textDamage, faded, timeMove, Ease::inOutQuad, TweenUse::looks);
        }
        TweenLocalMoveY(gameObject(), hightMove, timeMove, Ease::inOutQuad, TweenUse::looks);
    }
    co_await Wait(timeMove);
    ObjectPool::Unspawn(gameObject());
}

}  // namespace tf
