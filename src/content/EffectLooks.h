#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

class World;
class SceneObject;
struct ContentMessages;
struct ContentTemplates;
struct GameContent;

// Moves one part of an effect while it is shown: it grows in, turns, throbs and rises
// (looping), from the rest pose the template gave it. Starts over each time the effect is
// shown again from the pool.
struct EffectMotion : ComponentOf<EffectMotion> {
    EffectMotion() {
        wantsUpdate = true;
        updatesOnlyLooks = true;
    }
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

// The effect template each unit kind shows when its content names none, by the template
// field it fills ("abilityPrebab", "provocationPrebab"): the data of content/effects.json.
struct DefaultEffects {
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> byField;

    // "Arrow" for the kind whose ability template is the arrow it shoots; empty when the
    // kind shows nothing.
    std::string_view For(std::string_view kind, std::string_view field = "abilityPrebab") const;
};
// The template fields an effect of a kind may fill.
inline constexpr const char* kEffectFields[] = {"abilityPrebab", "provocationPrebab"};

// Reads effects.json: { field: { kind: template } }. An unknown field or kind, or a value
// that is not a name, is left out with a message.
void ParseDefaultEffects(std::string_view file, std::string_view text, DefaultEffects& out, ContentMessages& msgs);

// Gives every unit template whose content names no effect the one of its kind; a name with
// no template adds a message.
void AssignDefaultEffects(const GameContent& content, const ContentTemplates& templates, ContentMessages& msgs);

}  // namespace tf
