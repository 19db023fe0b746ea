#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

class World;
class SceneObject;
struct ContentTemplates;
struct GameContent;

// Moves one part of an effect while it is shown: it grows in, turns, throbs and rises
// (looping), from the rest pose the template gave it. Starts over each time the effect is
// shown again from the pool.
struct EffectMotion : ComponentOf<EffectMotion> {
    EffectMotion() { wantsUpdate = true; }
    void Update() override;

    float spin = 0;         // degrees per second about the depth axis
    float pulse = 0;        // how far the size swings (0.1: 10 %)
    float pulseSpeed = 6;   // radians per second
    float rise = 0;         // local units per second upward, looping every `loop` seconds, fading as it goes
    float loop = 1;
    float orbit = 0;        // radius of a circle the part runs round (stun stars), flattened like the ground
    float grow = 0.18f;     // seconds to grow in from nothing
    float delay = 0;        // seconds before the part appears
    Vec3 restPosition{}, restScale{1, 1, 1};
    float restAlpha = 1;

private:
    float age = 0;
    int64_t lastFrame = -2;
};

// The effect templates: one per look, each a never-shown object tagged "Ability" (so that
// the battle returns shown copies to the pool when the field is cleared) whose children
// are procedural sprites with their motion. Named "Effect_" + the look: Frost, Fire,
// Poison, Stun, Kick, Strike, Shockwave, Lightning, Sparks, Shield, Rage, Berserk,
// Evasion, Thorns, Motivation, Mirror, Astral, Heal, Fear, Blind, Weakness, Hypnosis,
// Provocation, Taunt, Teleport, Summon, Raise, Revive.
std::vector<const SceneObject*> BuildEffectTemplates(World& world);

// The effect template a unit kind shows when its content names none ("Arrow" for the
// kind whose ability template is the arrow it shoots); empty when the kind shows nothing.
std::string_view DefaultEffectFor(std::string_view kind, std::string_view field = "abilityPrebab");

// Gives every unit template whose content names no effect the one of its kind.
void AssignDefaultEffects(const GameContent& content, const ContentTemplates& templates);

}  // namespace tf
