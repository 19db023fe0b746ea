/*
 * Turns a request to move, scale, turn, tint or zoom something into a callable that Tweens runs
 * with the eased progress. The start value is read once, at the call, and each run writes a fresh
 * mix of start and target, so changes made to that value by other code meanwhile are overwritten.
 * The callables hold raw pointers, so each tween is bound to its scene object, which Tweens looks
 * up before it calls them from Step.
 */
#include "engine/TweenHelpers.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {

namespace {

// In a world that is not drawn, StartLook has already applied the end value and returns 0, so an
// id from a helper given TweenUse::looks need not belong to a running tween.
uint64_t Begin(Tweens& tweens, SceneObject* target, float duration, Ease ease, TweenUse use,
               std::function<void(float)> apply) {
    if (use == TweenUse::looks) return tweens.StartLook(target, duration, ease, std::move(apply));
    return tweens.Start(target, duration, ease, std::move(apply));
}

}  // namespace

float DeltaAngle(float from, float to) {
    // fmod leaves a value between -360 and 360, so one correction is enough: 350 to 10 gives -340,
    // then 20. Exactly 180 or -180 stays as it is.
    float d = std::fmod(to - from, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

// Both ends are world positions and the position is set anew on each run, so a parent that moves
// meanwhile does not shift the path.
uint64_t TweenMove(SceneObject& obj, Vec3 worldTarget, float duration, Ease ease) {
    const Vec3 from = obj.transform.position();
    SceneObject* o = &obj;  // the tween ends before it could outlive the object
    return obj.world().tweens.Start(o, duration, ease,
                                    [o, from, worldTarget](float t) { o->transform.SetPosition(Lerp(from, worldTarget, t)); });
}

// Writes y alone, so x and z stay free for other code while this runs.
uint64_t TweenLocalMoveY(SceneObject& obj, float y, float duration, Ease ease, TweenUse use) {
    const float from = obj.transform.localPosition.y;
    SceneObject* o = &obj;
    return Begin(obj.world().tweens, o, duration, ease, use,
                 [o, from, y](float t) { o->transform.localPosition.y = Lerp(from, y, t); });
}

uint64_t TweenScale(SceneObject& obj, Vec3 target, float duration, Ease ease, TweenUse use) {
    const Vec3 from = obj.transform.localScale;
    SceneObject* o = &obj;
    return Begin(obj.world().tweens, o, duration, ease, use,
                 [o, from, target](float t) { o->transform.localScale = Lerp(from, target, t); });
}

uint64_t TweenScale(SceneObject& obj, float target, float duration, Ease ease, TweenUse use) {
    return TweenScale(obj, Vec3{target, target, target}, duration, ease, use);
}

uint64_t TweenRotateZ(SceneObject& obj, float degrees, float duration, Ease ease, bool longWay) {
    float from = obj.transform.localEulerAngles.z;
    float to;
    if (longWay) {
        // fmod keeps the sign, hence the added 360: a start of -90 becomes 270, and a target of
        // 720 then turns by 450 degrees, a turn and a quarter.
        from = std::fmod(from, 360.f);
        if (from < 0) from += 360.f;
        to = degrees;
    } else {
        // The end is counted from the start angle and not brought back into 0..360: from 350 to 10
        // the angle runs up to 370 and stays there.
        to = from + DeltaAngle(from, degrees);
    }
    SceneObject* o = &obj;
    return obj.world().tweens.Start(o, duration, ease,
                                    [o, from, to](float t) { o->transform.localEulerAngles.z = Lerp(from, to, t); });
}

namespace {

// Bound to the widget's game object, so Tweens::KillAllOn with that object stops it as well.
template <class W>
uint64_t ColorTween(W& widget, Color target, float duration, Ease ease, TweenUse use) {
    const Color from = widget.color;
    W* w = &widget;
    return Begin(widget.world().tweens, &widget.gameObject(), duration, ease, use,
                 [w, from, target](float t) { w->color = Lerp(from, target, t); });
}

// Changes only color.a, so the other channels may be set by others during the fade. A ColorTween
// on the same widget writes alpha too; when both run in a frame, the one started later has the
// last word.
template <class W>
uint64_t FadeTween(W& widget, float alpha, float duration, Ease ease, TweenUse use) {
    const float from = widget.color.a;
    W* w = &widget;
    return Begin(widget.world().tweens, &widget.gameObject(), duration, ease, use,
                 [w, from, alpha](float t) { w->color.a = Lerp(from, alpha, t); });
}

}  // namespace

uint64_t TweenColor(Picture& picture, Color target, float duration, Ease ease, TweenUse use) {
    return ColorTween(picture, target, duration, ease, use);
}
uint64_t TweenColor(Label& label, Color target, float duration, Ease ease, TweenUse use) {
    return ColorTween(label, target, duration, ease, use);
}
uint64_t TweenFade(Picture& picture, float alpha, float duration, Ease ease, TweenUse use) {
    return FadeTween(picture, alpha, duration, ease, use);
}
uint64_t TweenFade(Label& label, float alpha, float duration, Ease ease, TweenUse use) {
    return FadeTween(label, alpha, duration, ease, use);
}

// Goes to Start directly, so the zoom takes its full time even in a world that is not drawn.
uint64_t TweenCameraZoom(Camera& camera, float size, float duration, Ease ease) {
    const float from = camera.orthographicSize;
    Camera* c = &camera;
    return camera.world().tweens.Start(&camera.gameObject(), duration, ease,
                                       [c, from, size](float t) { c->orthographicSize = Lerp(from, size, t); });
}

}  // namespace tf
