#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// Plays named animation states ("Idle", "Walking", "Slashing", "Hurt", "Dying", ...).
// The state's clock runs on game time times `speed`; frontends pose rigs from it.
struct Animator : ComponentOf<Animator> {
    Animator() { wantsUpdate = true; }
    void Play(const std::string& state);
    const std::string& CurrentState() const { return state; }
    float StateTime() const { return stateTime; }  // seconds into the state, scaled by speed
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

// The renderer of a procedural figure (body, head, limbs, weapon) with its material.
struct SpriteRig : ComponentOf<SpriteRig> {
    std::string look;  // which figure to draw (a template's looks), read by the frontends
    Material material;
    bool flipX = false;
};

// A single sprite of a unit (shadow, weapon, effect sprite); drawn in world space.
struct SpriteRenderer : ComponentOf<SpriteRenderer> {
    std::string sprite;
    Color color = Color::White();
    Vec2 size{1, 1};
    int sortingOrder = 0;
};

}  // namespace tf
