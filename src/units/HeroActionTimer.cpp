#include <algorithm>
#include <cstdint>

#include "units/BattleContext.h"
#include "units/BattleObserver.h"
#include "engine/GroundSquares.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

namespace {

// The routine being run, for a look at whether it has been asked to stop (it then ends at its
// next wait). Awaiting it does not suspend.
struct ThisRoutine {
    Routine::promise_type* promise = nullptr;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) noexcept {
        promise = &h.promise();
        return false;
    }
    Routine::promise_type& await_resume() const noexcept { return *promise; }
};

constexpr int64_t kNever = INT64_MAX;

// The look of a pause at rest: mostly plain, now and then a blink. Out of line: it is rare,
// and keeps the name's string out of the walk's frame.
[[gnu::noinline]] void BeginPause(HeroLogic& u) {
    u.isIdle = true;
    const int r = u.world().random.Range(0, 100);
    if (u.anim) u.anim->Play(r < 90 ? AnimState::idle : AnimState::idleBlinking);
}

}  // namespace

// Inline: the walk's step is most of what the routine below does each frame.
[[gnu::always_inline]] inline bool HeroLogic::WalkStep() {
    HeroLogic* t = targetAttack.Get();
    if (nowIsStun || !t) return false;
    if (DistanceTo(*t) > attackDistance) {
        MoveToTarget(*t);
        return false;
    }
    if (!isCanAttackCast || isDamage) return false;
    if (anim) anim->speed = 1;
    if (isIdle) return false;
    BeginPause(*this);
    return true;
}

// The action timer and the walk. They are one routine because the walk always ran right after
// the timer: the timer started it at once as its first step, so no routine ever came between
// the two. Each frame the tick comes first (when its tenth of a second is up), then the step,
// then the end of a pause at rest that is over.
Routine HeroLogic::StartBattle() {
    Routine::promise_type& self = co_await ThisRoutine{};
    if (canvasLife) canvasLife->SetActive(true);
    if (canvasTime) canvasTime->SetActive(true);
    const GameTime& clock = world().time;
    const int64_t tickMicros = GameTime::ToMicros(0.1);
    // A pause lasts 0.6 s at the animator's speed, which the step has just set to 1.
    const int64_t idleMicros = GameTime::ToMicros(0.6);

    int64_t now = clock.NowMicros();
    int64_t idleEnds = kNever;          // when the pause at rest ends (isIdle)
    bool walks = !nowIsStun && isLife;  // a unit stunned as the battle starts never walks
    if (walks && WalkStep()) idleEnds = now + idleMicros;
    int64_t tickAt = isLife ? now + tickMicros : kNever;

    while (walks) {
        co_await NextFrame();
        now = clock.NowMicros();
        if (tickAt <= now) {
            const bool acted = isLife && ActionTick();
            tickAt = isLife ? now + tickMicros : kNever;
            // An action may stop this unit's routines, the walk with them: the wait ends this one.
            if (acted && self.Root().stopRequested) continue;
        }
        if (!isLife) walks = false;
        else if (WalkStep()) idleEnds = now + idleMicros;
        if (idleEnds <= now) {
            isIdle = false;
            idleEnds = kNever;
        }
    }
    // Without the walk: the timer's ticks, and the end of a pause begun before.
    while (true) {
        const int64_t next = std::min(tickAt, idleEnds);
        if (next == kNever) co_return;
        co_await WaitAwaiter::Make(next - now, false);
        now = clock.NowMicros();
        if (tickAt <= now) {
            const bool acted = isLife && ActionTick();
            tickAt = isLife ? now + tickMicros : kNever;
            if (acted && self.Root().stopRequested) continue;
        }
        if (idleEnds <= now) {
            isIdle = false;
            idleEnds = kNever;
        }
    }
}

bool HeroLogic::ActionTick() {
    if (!nowIsStun) {
        curAbilityDelay += 0.1f;
        curAttackDelay += 0.1f;
    }
    bool acted = false;
    if (battle && battle->RoundIsRunning() && !nowIsStun) {
        if (curAbilityDelay >= abilityDelay && isCanAttackCast) {
            StartRoutine(UseAbility());
            acted = true;
        } else if (isCanAttackCast && curAttackDelay >= attackDelay && !isDamage) {
            StartRoutine(typeHero == heroType::melee ? UseAttack() : UseDistanceAttack());
            acted = true;
        }
    }
    if (timeAttack) timeAttack->fillAmount = curAttackDelay / attackDelay;
    if (timeCast) timeCast->fillAmount = curAbilityDelay / abilityDelay;
    return acted;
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

// Whether `u`, a unit at the root as every unit is, stands surely beyond the reach whose
// squares end at `beyond` (GroundLimit); the few others are measured in full by the caller.
bool Beyond(const GroundFrom& from, const HeroLogic& u, double beyond) {
    const SceneObject& o = u.gameObject();
    return !o.parent() && from.SquaresTo(o.transform.localPosition) > beyond;
}

}  // namespace

HeroLogic::HeldTargets HeroLogic::ChooseTargets(HeldTargets before) {
    // The chooser's own position is read once; when both targets come from the same list
    // (as for most units) one pass measures each candidate once for both.
    const Vec3 here = Position();
    const bool abilityAtEnemies = targetForAbility == TargetCast::enemy;
    const bool attackAtEnemies = targetForAttack == TargetCast::enemy;
    const std::vector<HeroLogic*>& abilityList = abilityAtEnemies ? allEnemies : allHeroes;
    const std::vector<HeroLogic*>& attackList = attackAtEnemies ? allEnemies : allHeroes;
    const GroundFrom from(here);
    StickyChoice ability, attack;
    if (abilityAtEnemies && attackAtEnemies) {
        // Both skip the chooser and the dead of the same list under the same rule: one choice is both.
        for (HeroLogic* u : allEnemies) {
            // Most are beyond the reach; the dead are few and the chooser is never beyond, so
            // those questions wait for the others.
            if (!u || Beyond(from, *u, attack.reach.beyond) || !u->isLife || u == this) continue;
            const GroundGap gap(here, u->Position());
            if (attack.MayTake(gap)) attack.Offer(u, gap.Length());
        }
        ability = attack;
    } else if (&abilityList == &attackList) {
        // Both at the own side, where only the ability may take the chooser itself. Most
        // candidates are beyond both reaches: one comparison with the wider one settles them.
        double beyondBoth = std::max(ability.reach.beyond, attack.reach.beyond);
        for (HeroLogic* u : attackList) {
            if (!u || Beyond(from, *u, beyondBoth) || !u->isLife) continue;
            const bool self = u == this;
            const GroundGap gap(here, u->Position());
            const bool forAbility = ability.MayTake(gap), forAttack = !self && attack.MayTake(gap);
            if (!forAbility && !forAttack) continue;
            const float d = gap.Length();
            bool taken = forAbility && ability.Offer(u, d);
            taken = (forAttack && attack.Offer(u, d)) || taken;
            if (taken) beyondBoth = std::max(ability.reach.beyond, attack.reach.beyond);
        }
    } else {
        for (HeroLogic* u : abilityList) {
            if (!u || Beyond(from, *u, ability.reach.beyond) || !u->isLife || (abilityAtEnemies && u == this)) continue;
            const GroundGap gap(here, u->Position());
            if (ability.MayTake(gap)) ability.Offer(u, gap.Length());
        }
        for (HeroLogic* u : attackList) {
            if (!u || Beyond(from, *u, attack.reach.beyond) || !u->isLife || u == this) continue;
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

void HeroLogic::MoveToTarget(const HeroLogic& target) {
    if (anim) anim->speed = nowIsCold ? 0.35f : 1.f;
    if (isDamage) return;
    // Playing restarts a state; keep the walk cycle running while already walking.
    if (anim && !anim->IsPlaying(AnimState::walking)) anim->Play(AnimState::walking);
    step = speed * gameObject().world().time.deltaTime();
    gameObject().transform.SetPosition(MoveTowards(Position(), target.Position(), step));
}

void HeroLogic::LateUpdate() {
    if (!battle || !cam || !transformCached) return;
    // Most units stand on the screen, seen through the view of the last frame: nothing to move.
    // This path calls nothing, so it costs no saving of registers.
    const SceneObject& o = gameObject();
    const Vec3& at = o.transform.localPosition;
    if (!o.parent() && at.z == at.z && cam->SurelyOnScreen(at, o.world().screen)) return;
    KeepOnScreen();
}

void HeroLogic::KeepOnScreen() {
    const SceneObject& o = gameObject();
    const Screen& screen = o.world().screen;
    // A NaN anywhere goes the long way, which writes the position back as it always has. Only
    // the battle keeps units on the screen once it has started.
    const Vec3 at = Position();
    if (at.z == at.z && cam->OnScreen(at, screen)) return;
    if (battle->BattleIsStarted()) BringOnScreen(at, screen);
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
