#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/ContentMessages.h"
#include "content/EffectLooks.h"
#include "content/EnemyTables.h"
#include "content/RosterContent.h"
#include "content/SceneValues.h"
#include "content/UnitContent.h"

namespace tf {

class Resources;
class World;

// The content files, relative to the assets folder.
namespace ContentFiles {
inline constexpr const char* heroes = "content/heroes.json";
inline constexpr const char* enemies = "content/enemies.json";
inline constexpr const char* tables = "content/enemy_tables.json";
inline constexpr const char* scene = "content/scene.json";
inline constexpr const char* roster = "content/roster.json";  // optional: derived from the heroes when absent
inline constexpr const char* effects = "content/effects.json";  // the effect each unit kind shows
}  // namespace ContentFiles

// Everything the content files say, checked: the parts that were broken are replaced by
// safe values and described in `messages`.
struct GameContent {
    std::vector<UnitContent> heroes;  // roster order
    std::vector<UnitContent> enemies;
    EnemyTables tables;
    SceneValues scene;
    RosterContent roster;  // hero cards, pools, item pictures
    DefaultEffects effects;
    ContentMessages messages;
};

// The texts of the files; an empty text stands for a missing file.
struct ContentTexts {
    std::string heroes, enemies, tables, scene;
    std::string roster;
    std::string effects;
};

GameContent ParseGameContent(const ContentTexts& texts);
// Reads the shipped files through the resources (assets/content/...).
GameContent LoadGameContent(Resources& resources);

// The unit templates built in a world, and the enemy tables as templates.
struct ContentTemplates {
    std::vector<const SceneObject*> heroes;  // roster order
    std::vector<const SceneObject*> enemies;
    EnemiesInGame campaign, prison;
    const SceneObject* demon = nullptr;
    const SceneObject* skeleton = nullptr;
    std::vector<const SceneObject*> shared;  // projectiles, floating number

    // A unit template by name.
    const SceneObject* Find(std::string_view name) const;
    // Any template by name: units and the shared ones.
    const SceneObject* FindAny(std::string_view name) const;
};

// Builds every template of the content; refused fields add messages to `msgs`.
ContentTemplates BuildContentTemplates(World& world, const GameContent& content, ContentMessages& msgs);

}  // namespace tf
