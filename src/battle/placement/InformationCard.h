#pragma once

namespace tf {

class World;
class SceneObject;
class BattleLogic;
class MenuLink;
class MoveBeforeBattle;
struct Camera;

// Sprite names of the card's pictures (painted by the frontends' icon looks).
namespace CardIcons {
inline constexpr const char* bow = "Icons/Bow";
inline constexpr const char* sword = "Icons/Sword";
inline constexpr const char* staff = "Icons/Staff";
inline constexpr const char* starFull = "Icons/StarFull";
inline constexpr const char* starEmpty = "Icons/StarEmpty";
}  // namespace CardIcons

// The placement of the scene: a cell detector with its trigger area on every placement
// cell of the battle controller, and the placement controller on `host`, disabled until a
// level is set up. The battle interface lends it the pause and speed buttons and the side
// panels ("Settings", "DoubleSpeed", "HeroesLife" under the battle canvas) to hide while
// the card is open. The card window itself is built by the scene (content/ui/UnitCard.h).
MoveBeforeBattle& BuildPlacement(World& world, SceneObject& host, BattleLogic& battle, MenuLink& menu, Camera& camera);

}  // namespace tf
