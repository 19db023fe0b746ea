#include "units/BattleContext.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

// Lower and further left is nearer the camera; the dead lie behind the living.
Routine HeroLogic::SetupZPoz() {
    while (true) {
        SceneObject& o = gameObject();
        if (o.parent()) {
            Vec3 p = o.transform.position();
            p.z = p.y - 15.f + 0.1f * p.x + (isLife ? 0.f : 1.f);
            o.transform.SetPosition(p);
        } else {
            // A root's world position is its own: only its depth changes.
            Vec3& p = o.transform.localPosition;
            p.z = p.y - 15.f + 0.1f * p.x + (isLife ? 0.f : 1.f);
        }
        co_await Wait(0.1);
    }
}

Routine HeroLogic::StartAnimation() {
    co_await Wait(world().random.Range(0.f, 0.2f));
    if (anim) {
        anim->Play(AnimState::idle);
        anim->speed = world().random.Range(0.5f, 1.f);
    }
    StartRoutine(StartIdleAnimation());
}

Routine HeroLogic::StartIdleAnimation() {
    while (!(battle && battle->RoundIsRunning())) {
        const int r = world().random.Range(0, 100);
        if (anim) anim->Play(r < 90 ? AnimState::idle : AnimState::idleBlinking);
        const float s = anim ? anim->speed : 1.f;
        co_await Wait(s > 0 ? 0.6 / s : 0.6);
    }
}

void HeroLogic::FlipSpritesZ() {
    for (SpriteRenderer* s : allSprites) s->transform().localPosition.z = -s->transform().localPosition.z;
}

}  // namespace tf
