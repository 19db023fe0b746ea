#pragma once
#include <vector>

namespace tf {

class World;
class MainMenu;
class SceneObject;
struct RosterContent;

// The heroes window's sounds: select, equip (into the squad), remove, then the level-up
// variants. The names say what they sound like (content/BattleSounds.h).
inline constexpr const char* kHeroesWindowClips[] = {"Sounds/SelectClick", "Sounds/EquipShield", "Sounds/RemoveHeavy",
                                                     "Sounds/LevelUpReward", "Sounds/LevelUpHeal"};

// The heroes window of the menu and its button: five faction tabs over the card grid, the
// hero panel (figure, identity, ability, stats, item bonuses, level-up, add or remove), the
// ten-slot squad strip with the bonus picture and the faction help, wired into the menu's
// heroes part. `shell` is the menu's own object (hidden with it during a battle).
void BuildHeroesWindow(World& world, SceneObject& shell, MainMenu& menu, const RosterContent& roster,
                       const std::vector<const SceneObject*>& heroTemplates);

}  // namespace tf
