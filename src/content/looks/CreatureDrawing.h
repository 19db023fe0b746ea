#pragma once
#include <span>
#include <string>
#include <string_view>

#include "content/looks/Figures.h"
#include "engine/DisplayList.h"

namespace tf {

// Creatures painted procedurally like the heroes, chosen by an enemy's looks ("creature"
// in the content): "rat" and "wolf" on four legs, "spider", "drake" with wings,
// "gargoyle" (a winged stone figure), "elemental" (a living flame), "ghost", and "troll"
// and "giant", larger than a man. Each has its idle, walk, strike, hurt and death poses
// from the animator's state. Feet at the origin, facing +x, like every figure.
bool IsCreature(std::string_view name);
std::span<const char* const> CreatureLooks();
std::string CreatureNames();  // "rat, wolf, ..." for content messages
// Draws the rig when its look names a creature; false for the heroes' bodies.
bool DrawCreature(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
                  const WorldView& view, DisplayList& out);

}  // namespace tf
