#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "content/GameContent.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"

namespace tf::battletest {

// The game's own scene (BuildBattleScene) over a content small enough to read: twelve melee
// heroes, one enemy template per campaign group ("Group<g>", melee) and per prison group
// ("Prison<g>", archers), and cells on plain coordinates. Units are built to stand still
// (long delays, no speed) so rounds end only when a test says so. The controllers' creation
// steps run on the first frame or when a test calls them, after it has written the profile.
class BattleFixture : public ::testing::Test {
protected:
    BattleFixture() {
        using namespace SaveKeys;
        world.log.SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        scene = BuildBattleScene(world, ts.services, Content(), /*initialise=*/false);
        battle = scene.battle;
        menu = scene.menu;
        Write(prefs(), isTutorEnd, 1);
    }

    GameContent Content() {
        ContentTexts texts;
        auto shipped = [&](const char* file) {
            auto asset = world.resources.LoadText(file);
            return asset ? asset->text : std::string();
        };
        texts.scene = shipped(ContentFiles::scene);
        texts.effects = shipped(ContentFiles::effects);
        std::string heroes, enemies, campaign, prison;
        for (const char* name : {"Avenger", "Assassin", "Archer", "Mage", "Knight", "Monk", "Rogue", "Paladin",
                                 "Druid", "Ranger", "Bard", "Cleric"})
            heroes += (heroes.empty() ? "" : ",") + Unit(name, "melee");
        for (int g = 0; g < 10; ++g) {
            const std::string group = "Group" + std::to_string(g), cell = "Prison" + std::to_string(g);
            enemies += (enemies.empty() ? "" : ",") + Unit(group, "melee") + "," + Unit(cell, "archer");
            campaign += (g ? ",[\"" : "[\"") + group + "\"]";
            prison += (g ? ",[\"" : "[\"") + cell + "\"]";
        }
        texts.heroes = "{\"heroes\": [" + heroes + "]}";
        texts.enemies = "{\"enemies\": [" + enemies + "]}";
        texts.tables = "{\"campaign\": [" + campaign + "], \"prison\": [" + prison + "]}";
        GameContent content = ParseGameContent(texts);
        SceneValues& v = content.scene;
        v.cellBattle.clear();
        v.cellEnemyMelee.clear();
        v.cellEnemyDistance.clear();
        for (int i = 0; i < 14; ++i) v.cellBattle.push_back({-10.f + static_cast<float>(i), 2.f});
        for (int i = 0; i < 10; ++i) {
            v.cellEnemyMelee.push_back({10.f + static_cast<float>(i), 1.f});
            v.cellEnemyDistance.push_back({10.f + static_cast<float>(i), 5.f});
        }
        return content;
    }
    static std::string Unit(const std::string& name, const std::string& type) {
        return "{\"name\": \"" + name + "\", \"fields\": {\"personName\": \"" + name + "\", \"typeHero\": \"" + type +
               "\", \"speed\": 0, \"attackDelay\": 1000, \"abilityDelay\": 1000, \"allLife\": 100, "
               "\"attackDamageMax\": 10, \"abilityDamage\": 20}}";
    }

    PreferenceStore& prefs() { return ts.prefs; }

    // The saved squad: slot j holds heroes[j], each owned at the given level.
    void SaveSquad(const std::vector<std::pair<std::string, int>>& heroes) {
        using namespace SaveKeys;
        Write(prefs(), CountSquad, static_cast<int>(heroes.size()));
        for (std::size_t j = 0; j < heroes.size(); ++j) {
            Write(prefs(), HeroName(static_cast<int>(j)), heroes[j].first);
            Write(prefs(), SlotHeroLvl(static_cast<int>(j)), heroes[j].second);
            Write(prefs(), HeroLvl(heroes[j].first), heroes[j].second);
        }
    }

    // Initialise, set the level up and run until the field is revealed.
    void SetUpLevel() {
        battle->Initialise();
        battle->SetupLevel();
        world.RunFor(menu->isArena ? 3.1 : 0.6);
    }

    void Kill(HeroLogic* unit) {
        unit->isLife = false;
        unit->Death();
    }
    void KillAll(std::vector<HeroLogic*> side) {
        for (HeroLogic* u : side) Kill(u);
    }

    int Events(const std::string& name) const { return ts.stats.Count(name); }
    bool Logged(const std::string& line) const {
        for (const auto& l : logLines)
            if (l == line) return true;
        return false;
    }

    // Declared so that the world goes first: its objects refer to the services.
    std::vector<std::string> logLines;
    TestServices ts;
    World world;
    BattleScene scene;
    MainMenu* menu = nullptr;
    BattleLogic* battle = nullptr;
};

}  // namespace tf::battletest
