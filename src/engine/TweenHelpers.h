#pragma once
#include <cstdint>

#include "engine/Math.h"
#include "engine/Tweens.h"

namespace tf {

class SceneObject;
struct Picture;
struct Label;
struct Camera;

// The tweens the game uses, each from the value at the moment it starts to the target
// over `duration` seconds of game time. They return the id that Tweens::Kill takes.
// A tween whose object is destroyed ends quietly. Those given TweenUse::looks land at once
// where nothing is drawn (Tweens::StartLook).

// World position.
uint64_t TweenMove(SceneObject& obj, Vec3 worldTarget, float duration, Ease ease = Ease::inOutQuad);
// Local height (local y) only.
uint64_t TweenLocalMoveY(SceneObject& obj, float y, float duration, Ease ease = Ease::inOutQuad,
                         TweenUse use = TweenUse::rules);
// Local scale.
uint64_t TweenScale(SceneObject& obj, Vec3 target, float duration, Ease ease = Ease::inOutQuad,
                    TweenUse use = TweenUse::rules);
uint64_t TweenScale(SceneObject& obj, float target, float duration, Ease ease = Ease::inOutQuad,
                    TweenUse use = TweenUse::rules);
// Local rotation about z to `degrees`. The short way turns by at most half a turn; the
// long way turns from the current angle (read as 0..360) through every full turn up to
// `degrees` as written, so -1800 from 0 is five whole turns.
uint64_t TweenRotateZ(SceneObject& obj, float degrees, float duration, Ease ease = Ease::inOutQuad,
                      bool longWay = false);
// Colour (all four channels) and opacity alone.
uint64_t TweenColor(Picture& picture, Color target, float duration, Ease ease = Ease::inOutQuad,
                    TweenUse use = TweenUse::rules);
uint64_t TweenColor(Label& label, Color target, float duration, Ease ease = Ease::inOutQuad,
                    TweenUse use = TweenUse::rules);
uint64_t TweenFade(Picture& picture, float alpha, float duration, Ease ease = Ease::inOutQuad,
                   TweenUse use = TweenUse::rules);
uint64_t TweenFade(Label& label, float alpha, float duration, Ease ease = Ease::inOutQuad,
                   TweenUse use = TweenUse::rules);
// Orthographic size.
uint64_t TweenCameraZoom(Camera& camera, float size, float duration, Ease ease = Ease::inOutQuad);

// The signed difference from one angle to another, wrapped to -180..180 degrees.
float DeltaAngle(float from, float to);

}  // namespace tf
