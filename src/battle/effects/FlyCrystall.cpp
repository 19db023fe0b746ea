/*
 * Moves an icon in one of two ways. SetPath leaves the move to tweens and hides the icon when
 * their time is up; SetPathMoney steps a wobbling flight frame by frame, pulses the target and
 * returns the icon to the pool.
 */
#include "battle/effects/FlyCrystall.h"

#include <cmath>

#include "units/effects/ObjectPool.h"
#include "engine/TweenHelpers.h"
#include "engine/World.h"

namespace tf {

namespace {
constexpr float kDegrees = 180.f / 3.14159265358979f;
}

// Points partRotate at the clone's own part if that part was cloned too; parent and target are
// left as they are.
void FlyCrystall::RemapReferences(const CloneMap& map) {
    if (!partRotate) return;
    auto it = map.find(&partRotate->object());
    if (it != map.end()) partRotate = &it->second->transform;
}

void FlyCrystall::SetPath(float timeToSetUpMission) {
    for (SceneObject* child : gameObject().Children()) child->SetActive(false);
    if (parent) gameObject().SetParent(&parent->object());
    TweenScale(gameObject(), 0.7f, timeToSetUpMission);
    if (target) TweenMove(gameObject(), target->position(), timeToSetUpMission);
    StartRoutine(HideAfter(timeToSetUpMission));
}

Routine FlyCrystall::HideAfter(float time) {
    co_await Wait(time);
    gameObject().SetActive(false);
}

// A negative `by` shrinks the icon, while the part turns the same way in both cases.
void FlyCrystall::ScaleStep(float by) {
    const float s = transform().localScale.x + by;
    transform().localScale = {s, s, s};
    if (partRotate) partRotate->localEulerAngles.z += speedRotate;
}

Routine FlyCrystall::SetPathMoney() {
    Random& random = world().random;
    freq = random.Range(1.f, 10.f);
    speedRotate = random.Range(speedRotateMin, speedRotateMax);
    speed = random.Range(speedMin, speedMax);
    transform().localScale = {0, 0, 0};
    if (!target) co_return;
    {
        const Vec3 own = transform().position(), aim = target->position();
        startPosX = aim.x - own.x;
        startPosY = aim.y - own.y;
    }
    bool firstCheck = true;
    bool arrived = false;
    while (target && !arrived) {
        const Vec3 aim = target->position();
        Vec3 own = transform().position();
        // The flight goes on while either coordinate is short of 99% of the target's: for a target
        // at (10, 5) it ends at x 9.9 and y 4.95 or beyond.
        if (!(own.x < 0.99f * aim.x || own.y < 0.99f * aim.y)) break;
        if (!firstCheck) ampl = random.Range(0.01f, 0.1f);
        firstCheck = false;

        // Turned toward the target in the plane of the screen only: its elevation angle.
        const Vec3 d = aim - own;
        const float pitch = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * kDegrees;
        transform().localEulerAngles = {0, 0, pitch};
        // Where the description's test would never be met (a target left of or below the
        // origin) the icon ends once a step lands on the target.
        arrived = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= speed;
        own = MoveTowards(own, aim, speed);
        const float wobble = std::sin(static_cast<float>(world().time.time()) * freq + 1.f) * ampl;
        const float a = pitch / kDegrees;
        // The wobble pushes at right angles to the pitch: at pitch 0 it is straight up or down.
        own = own + Vec3{-std::sin(a), std::cos(a), 0} * wobble;
        transform().SetPosition(own);

        // startPosX is the signed distance at the start: from x 0 to a target at 10, the first
        // half lasts while x is below 5. Normally the icon grows there and then shrinks at half
        // the rate; isBack swaps the two and shrinks at a quarter.
        const bool firstHalf = own.x < aim.x - 0.5f * startPosX;
        const float scale = transform().localScale.x;
        if (firstHalf != isBack) {
            if (scale < maxCsale) ScaleStep(speedScale);
        } else if (scale > 0) {
            ScaleStep(-(isBack ? 0.25f : 0.5f) * speedScale);
        }
        co_await NextFrame();
    }

    transform().localScale = {0, 0, 0};
    if (target) {
        SceneObject& t = target->object();
        TweenScale(t, 1.2f, 0.02f);
        co_await Wait(0.02);
        if (target) TweenScale(t, 1.f, 0.02f);
        co_await Wait(0.02);
    }
    // The icon is returned only after the target's pulse, because this routine, which runs on the
    // icon, drives that pulse.
    ObjectPool::Unspawn(gameObject());
}

}  // namespace tf
