#include <algorithm>

#include "units/BattleContext.h"
#include "units/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

Routine HeroLogic::StartBattle() {
    if (canvasLife) canvasLife->SetActive(true);
    if (canvasTime) canvasTime->SetActive(true);
    if (!nowIsStun) StartRoutine(Moving());

    while (isLife) {
        co_await Wait(0.1);
        if (!isLife) break;
        if (!nowIsStun) {
            curAbilityDelay += 0.1f;
            curAttackDelay += 0.1f;
        }
        if (battle && battle->RoundIsRunning() && !nowIsStun) {
            if (curAbilityDelay >= abilityDelay && isCanAttackCast) {
                StartRoutine(UseAbility());
            } else if (isCanAttackCast && curAttackDelay >= attackDelay && !isDamage) {
                StartRoutine(typeHero == heroType::melee ? UseAttack() : UseDistanceAttack());
            }
        }
        if (timeAttack) timeAttack->fillAmount = curAttackDelay / attackDelay;
        if (timeCast) timeCast->fillAmount = curAbilityDelay / abilityDelay;
    }
}

namespace {

// The sticky nearest of a list: a later candidate wins only when it is more than 10 % closer
// than the one taken so far, so the whole list is looked at in its order.
struct StickyChoice {
    float best = 999;
    GroundLimit reach{0.9f * best};
    HeroLogic* taken = nullptr;
    // A gap beyond the reach cannot win; skipping it is the same choice without the root.
    bool MayTake(const GroundGap& gap) const { return !reach.SurelyBeyond(gap); }
    // True when `u` is taken.
    bool Offer(HeroLogic* u, float d) {
        if (!(d <= reach.limit)) return false;
        best = d;
        reach = GroundLimit(0.9f * best);
        taken = u;
        return true;
    }
};

}  // namespace

HeroLogic::HeldTargets HeroLogic::ChooseTargets(HeldTargets before) {
    // The chooser's own position is read once; when both targets come from the same list
    // (as for most units) one pass measures each candidate once for both.
    const Vec3 here = Position();
    const bool abilityAtEnemies = targetForAbility == TargetCast::enemy;
    const bool attackAtEnemies = targetForAttack == TargetCast::enemy;
    const std::vector<HeroLogic*>& abilityList = abilityAtEnemies ? allEnemies : allHeroes;
    const std::vector<HeroLogic*>& attackList = attackAtEnemies ? allEnemies : allHeroes;
    StickyChoice ability, attack;
    if (abilityAtEnemies && attackAtEnemies) {
        // Both skip the chooser and the dead of the same list under the same rule: one choice is both.
        for (HeroLogic* u : allEnemies) {
            if (u == this || !IsAlive(u)) continue;
            const GroundGap gap(here, u->Position());
            if (attack.MayTake(gap)) attack.Offer(u, gap.Length());
        }
        ability = attack;
    } else if (&abilityList == &attackList) {
        // Both at the own side, where only the ability may take the chooser itself. Most
        // candidates are beyond both reaches: one comparison with the wider one settles them.
        double beyondBoth = std::max(ability.reach.beyond, attack.reach.beyond);
        for (HeroLogic* u : attackList) {
            if (!IsAlive(u)) continue;
            const bool self = u == this;
            const GroundGap gap(here, u->Position());
            if (gap.squares > beyondBoth) continue;
            const bool forAbility = ability.MayTake(gap), forAttack = !self && attack.MayTake(gap);
            if (!forAbility && !forAttack) continue;
            const float d = gap.Length();
            bool taken = forAbility && ability.Offer(u, d);
            taken = (forAttack && attack.Offer(u, d)) || taken;
            if (taken) beyondBoth = std::max(ability.reach.beyond, attack.reach.beyond);
        }
    } else {
        for (HeroLogic* u : abilityList) {
            if ((abilityAtEnemies && u == this) || !IsAlive(u)) continue;
            const GroundGap gap(here, u->Position());
            if (ability.MayTake(gap)) ability.Offer(u, gap.Length());
        }
        for (HeroLogic* u : attackList) {
            if (u == this || !IsAlive(u)) continue;
            const GroundGap gap(here, u->Position());
            if (attack.MayTake(gap)) attack.Offer(u, gap.Length());
        }
    }
    // A reference is only made anew for a target that changes: most ticks keep both.
    HeldTargets now = before;
    if (ability.taken && ability.taken != before.ability) targetAbility = now.ability = ability.taken;
    if (attack.taken) {
        if (attack.taken != before.attack) targetAttack = now.attack = attack.taken;
        if (attackAtEnemies) isHalfDamage = typeHero != heroType::melee && attack.best <= distanceToHalfDamage;
    }
    distanceTarget = attack.best;
    return now;
}

Routine HeroLogic::SetupTarget() {
    while (true) {
        if (allEnemies.empty() || !isLife || nowIsProvocation || nowIsHypnosis || nowIsStun) co_return;
        const HeldTargets before{targetAbility.Get(), targetAttack.Get()};
        const HeldTargets now = ChooseTargets(before);
        FaceToward(now.attack);
        if (!(now == before))
            if (BattleObserver* o = Observer()) o->OnTarget(*this);
        co_await Wait(0.1);
    }
}

void HeroLogic::FaceTarget() { FaceToward(targetAttack.Get()); }

void HeroLogic::FaceToward(const HeroLogic* t) {
    if (!t || !body) return;  // nothing to face yet
    const float y = body->localEulerAngles.y;
    if (Position().x > t->Position().x) {
        if (y != 180.f && y != -180.f) {
            body->localEulerAngles = {0, 180, 0};
            FlipSpritesZ();
        }
    } else if (y != 0.f) {
        body->localEulerAngles = {0, 0, 0};
        FlipSpritesZ();
    }
}

void HeroLogic::StartSetupTarget() {
    if (!allEnemies.empty()) BeginTargetChoice();
}

void HeroLogic::BeginTargetChoice() {
    targetChoice.Stop();
    targetChoice = StartRoutine(SetupTarget());
}

Routine HeroLogic::Moving() {
    while (isLife) {
        HeroLogic* t = targetAttack.Get();
        if (!nowIsStun && t) {
            if (DistanceTo(*t) > attackDistance) {
                MoveToTarget(*t);
            } else if (isCanAttackCast && !isDamage) {
                if (anim) anim->speed = 1;
                if (!isIdle) {
                    isIdle = true;
                    StartRoutine(StartIdle());
                }
            }
        }
        co_await NextFrame();
    }
}

void HeroLogic::MoveToTarget(const HeroLogic& target) {
    if (anim) anim->speed = nowIsCold ? 0.35f : 1.f;
    if (isDamage) return;
    // Playing restarts a state; keep the walk cycle running while already walking.
    if (anim && !anim->IsPlaying(AnimState::walking)) anim->Play(AnimState::walking);
    step = speed * gameObject().world().time.deltaTime();
    gameObject().transform.SetPosition(MoveTowards(Position(), target.Position(), step));
}

Routine HeroLogic::StartIdle() {
    if (isCanAttackCast && !isDamage) {
        const int r = world().random.Range(0, 100);
        if (anim) anim->Play(r < 90 ? AnimState::idle : AnimState::idleBlinking);
    }
    const float s = anim ? anim->speed : 1.f;
    co_await Wait(s > 0 ? 0.6 / s : 0.6);
    isIdle = false;
}

void HeroLogic::LateUpdate() {
    if (!battle || !battle->BattleIsStarted() || !cam || !transformCached) return;
    const Screen& screen = gameObject().world().screen;
    const Vec3 at = Position();
    // Most units stand on the screen: nothing to move. (A NaN anywhere goes the long way,
    // which writes the position back as it always has.)
    if (at.z == at.z && cam->OnScreen(at, screen)) return;
    BringOnScreen(at, screen);
}

void HeroLogic::BringOnScreen(Vec3 at, const Screen& screen) {
    const Vec3 screenPos = cam->WorldToScreenPoint(at, screen);
    Vec3 p = at;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    if (screenPos.x > w) p.x = cam->ScreenToWorldPoint({w, screenPos.y, screenPos.z}).x;
    else if (screenPos.x < 0) p.x = cam->ScreenToWorldPoint({0, screenPos.y, screenPos.z}).x;
    if (screenPos.y > h) p.y = cam->ScreenToWorldPoint({screenPos.x, h, screenPos.z}).y;
    else if (screenPos.y < 0) p.y = cam->ScreenToWorldPoint({screenPos.x, 0, screenPos.z}).y;
    if (!(p == at)) gameObject().transform.SetPosition(p);
}

}  // namespace tf
