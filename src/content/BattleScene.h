#pragma once
#include "content/ContentMessages.h"
#include "content/GameContent.h"
#include "engine/Members.h"

namespace tf {

class World;
class BattleLogic;
class BuiltTemplates;
class MainMenu;
struct Camera;
struct Services;

// The main scene as one builder shared by the program, the tests, the battle lab and
// the benchmarks: camera, field, the battle controller with its interface and windows,
// the menu controller with what the battle reads of it, and the unit templates.
struct BattleScene {
    Camera* camera = nullptr;
    BattleLogic* battle = nullptr;
    MainMenu* menu = nullptr;
    ContentTemplates templates;
    RosterContent roster;      // cards, pools and item pictures for the menu and the rewards
    ContentMessages messages;  // loading and building problems (also written to the log)
};

// Builds the scene from loaded content. The battle controller's creation steps (the
// first-run reset, the default placement) and then the menu's run at the end, once
// everything is wired; with `initialise` false the caller runs them (InitialiseBattleScene)
// after changing scene data.
BattleScene BuildBattleScene(World& world, Services& services, const GameContent& content, bool initialise = true);
// The same with templates built once for many scenes: the scene copies its units,
// projectiles and effects from them and builds none of its own. `menuMembers` none: a scene
// no tool reaches into (the battle lab's) keeps no member table for its menu.
BattleScene BuildBattleScene(World& world, Services& services, const GameContent& content,
                             const BuiltTemplates& templates, bool initialise = true,
                             MemberTable menuMembers = MemberTable::kept);
void InitialiseBattleScene(BattleScene& scene);
// Loads the shipped content through the world's resources, then builds.
BattleScene BuildBattleScene(World& world, Services& services);

}  // namespace tf
