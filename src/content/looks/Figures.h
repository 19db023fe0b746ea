#pragma once
#include <cstdint>
#include <string_view>

#include "engine/Math.h"
#include "engine/WorldView.h"

namespace tf {

struct Animator;
struct DisplayList;
struct SpriteRig;

// The heroes' figures. They are procedural: a body with head,
// arms, legs and a held weapon (local units: feet at the origin, about 2 tall, facing
// +x), posed by the animator's state and its time in the state, and tinted by the rig
// material's "_Color" (alpha 0 leaves the colours, higher alpha blends toward the colour).

// Conditions a figure shows on itself (bits of RigColors::marks).
namespace RigMark {
inline constexpr uint32_t stun = 1u << 0;        // stars circling the head
inline constexpr uint32_t cold = 1u << 1;        // frosted blue, ice at the feet
inline constexpr uint32_t fire = 1u << 2;        // flames licking up the body
inline constexpr uint32_t poison = 1u << 3;      // sickly green, rising bubbles
inline constexpr uint32_t shield = 1u << 4;      // a glassy bubble around the figure
inline constexpr uint32_t rage = 1u << 5;        // a red glow behind the figure
inline constexpr uint32_t mirror = 1u << 6;      // a silver ring that turns
inline constexpr uint32_t astral = 1u << 7;      // see-through, violet
inline constexpr uint32_t hypnosis = 1u << 8;    // a spiral over the head
inline constexpr uint32_t provoked = 1u << 9;    // a red mark over the head
inline constexpr uint32_t fear = 1u << 10;       // pale, a drop of sweat
inline constexpr uint32_t weakness = 1u << 11;   // greyed, an arrow down
inline constexpr uint32_t motivation = 1u << 12; // a gold arrow up
inline constexpr uint32_t evasion = 1u << 13;    // a faint after-image
inline constexpr uint32_t damageBack = 1u << 14; // spikes around the figure
inline constexpr uint32_t berserk = 1u << 15;    // an orange glow behind the figure
}  // namespace RigMark

enum class FigureFaction {
    human,
    undead,   // a skull face
    demon,    // horns and a tail
    neutral,  // pointed ears
};

struct RigColors {
    Color skin{0.93f, 0.78f, 0.64f, 1};
    Color primary{0.6f, 0.6f, 0.65f, 1};     // armour / robe / tunic
    Color secondary{0.35f, 0.25f, 0.2f, 1};  // trim, belt, boots, hair
    Color weapon{0.8f, 0.8f, 0.85f, 1};
    int trim = 0;     // 0 common, 1 rare, 2 epic: gold trim, then a cape and an emblem
    FigureFaction faction = FigureFaction::human;
    uint32_t marks = 0;  // RigMark bits
    float time = 0;      // seconds, for the marks' motion
};
// Colours for a figure known only by its look ("warrior", "archer", "wizard", other).
RigColors DefaultRigColors(std::string_view look);

// The figure of one rig; `animator` may be null (standing pose). `toWorld` is the rig
// object's world matrix. A weapon sprite ("weapon_...") on a child of the rig object is
// drawn in the figure's hand, in that sprite's colour.
void DrawRig(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
             const WorldView& view, DisplayList& out);
// The same with the figure of another body ("warrior", "archer", "wizard") than rig.look.
void DrawRigAs(std::string_view body, const SpriteRig& rig, const Animator* animator, const RigColors& colors,
               const Mat4& toWorld, const WorldView& view, DisplayList& out);

}  // namespace tf
