#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// The animation states of a unit body.
namespace AnimState {
inline constexpr const char* idle = "Idle";
inline constexpr const char* idleBlinking = "Idle Blinking";
inline constexpr const char* walking = "Walking";
inline constexpr const char* slashing = "Slashing";
inline constexpr const char* hurt = "Hurt";
inline constexpr const char* dying = "Dying";
}  // namespace AnimState

// Plays named animation states. The state's clock runs on game time times `speed`;
// frontends pose rigs from it. A disabled animator holds its pose (its clock stands).
struct Animator : ComponentOf<Animator> {
    // The state's clock is read only by the painters.
    Animator() {
        wantsUpdate = true;
        wantsStart = false;
        updatesOnlyLooks = true;
    }
    // Starts `state` from its beginning, also when it is already playing.
    // (Views: the callers' names are mostly the constants above, measured where they are written.)
    void Play(std::string_view state);
    const std::string& CurrentState() const { return state; }
    bool IsPlaying(std::string_view s) const { return !state.empty() && state == s; }
    float StateTime() const { return stateTime; }  // seconds into the state, scaled by speed
    // Progress through the state in lengths: 0 at the start, 1 after one pass; looping
    // states count on (2.5 is halfway through the third pass).
    float NormalizedTime() const;
    // Seconds of one pass of a state at speed 1 (fixed per state; 1 for unknown names).
    float StateLength(const std::string& s) const;
    void Update() override;

    float speed = 1.f;

private:
    std::string state;
    float stateTime = 0;
};

// A material of the body: a shader with colour properties. "_Color" tints the body;
// alpha 0 shows it unchanged, a higher alpha blends toward the colour.
struct Material {
    std::string shader;
    Color color{1, 1, 1, 0};
    void SetColor(const std::string& property, Color c) {
        if (property == "_Color") color = c;
    }
    Color GetColor(const std::string& property) const { return property == "_Color" ? color : Color{}; }
};

// The renderer of a procedural figure, drawn by the painter its look names, with its material.
struct SpriteRig : ComponentOf<SpriteRig> {
    SpriteRig() { wantsStart = false; }
    std::string look;  // which figure: the name of its painter (Painters::AddFigure)
    Material material;
    bool flipX = false;
};

// A single sprite drawn in world space: a shape, a painter's name or a picture path.
struct SpriteRenderer : ComponentOf<SpriteRenderer> {
    SpriteRenderer() { wantsStart = false; }
    std::string sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    int sortingOrder = 0;
};

}  // namespace tf
