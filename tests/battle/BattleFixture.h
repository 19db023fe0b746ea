#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"
#include "units/UnitTemplate.h"

namespace tf::battletest {

// A battle scene small enough to read: a menu, a battle controller with the labels,
// windows and cells it touches, hero templates and one enemy template per group.
// Units are built to stand still (long delays, no speed) so rounds end only when a test
// says so.
class BattleFixture : public ::testing::Test {
protected:
    BattleFixture() {
        using namespace SaveKeys;
        world.log.SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });

        SceneObject& menuObj = world.Create("Menu");
        menu = &menuObj.AddComponent<MainMenu>();
        menu->services = &ts.services;
        SceneObject& canvas = world.Create("MenuCanvas");
        world.Create("MenuRoot", &canvas);
        menu->canvas = &canvas.transform;
        menu->windowLoading = Hidden("Loading");
        menu->btnArena = Hidden("BtnArena");
        menu->btnRanking = Hidden("BtnRanking");
        menu->btnPrison = Hidden("BtnPrison");
        menu->btnMissions = Hidden("BtnMissions");
        menu->btnRoulette = Hidden("BtnRoulette");
        menu->prisonCountMain = MakeLabel("PrisonCountMain");
        menu->prisonCount = MakeLabel("PrisonCount");
        for (int i = 0; i < 30; ++i) menu->tutorWindows.push_back(Hidden("Tutor" + std::to_string(i)));

        SceneObject& battleObj = world.Create("Battle");
        battle = &battleObj.AddComponent<BattleLogic>();
        battle->services = &ts.services;
        battle->menu = menu;
        menu->startBattleLogic = battle;
        battle->timeBattle = MakeLabel("TimeBattle");
        battle->heroLife.label = MakeLabel("LifeHero");
        battle->enemyLife.label = MakeLabel("LifeEnemy");
        battle->nameEnemy = MakeLabel("NameEnemy");
        battle->nameHero = MakeLabel("NameHero");
        battle->roundInSettings = MakeLabel("RoundInSettings");
        battle->rewardGold_lose = MakeLabel("GoldLose");
        battle->heroLife.bar = &world.Create("LifeHeroBar").AddComponent<Picture>();
        battle->enemyLife.bar = &world.Create("LifeEnemyBar").AddComponent<Picture>();
        battle->windowWin = Window("WindowWin");
        battle->windowLose = Window("WindowLose");
        battle->windowSettings = Window("WindowSettings");
        battle->canvasLevel = Hidden("CanvasLevel");
        battle->startBattleBtn = Hidden("StartBattle");
        battle->timeBattleBtn = Hidden("TimeBattle");
        battle->nextRound = Hidden("NextRound");
        battle->repeatRound = Hidden("RepeatRound");
        battle->settingsRound = Hidden("SettingsRound");
        battle->rewardButtonAd_1 = Hidden("Ad1");
        battle->rewardButtonAd_2 = Hidden("Ad2");
        for (int i = 0; i < 14; ++i) battle->cellBattle.push_back(Cell("Cell", -10.f + i, 2.f));
        for (int i = 0; i < 10; ++i) {
            battle->cellEnemyMelee.push_back(Cell("Melee", 10.f + i, 1.f));
            battle->cellEnemyDistance.push_back(Cell("Distance", 10.f + i, 5.f));
        }
        for (const char* name : {"Avenger", "Assassin", "Archer", "Mage", "Knight", "Monk", "Rogue", "Paladin",
                                 "Druid", "Ranger", "Bard", "Cleric"})
            battle->allHeroesInGame.push_back(UnitTemplate(name, "melee"));
        for (int g = 0; g < 10; ++g) {
            battle->allEnemiesInGame.enemiesInGame.push_back({{UnitTemplate("Group" + std::to_string(g), "melee")}});
            battle->allEnemiesInPrison.enemiesInGame.push_back(
                {{UnitTemplate("Prison" + std::to_string(g), "archer")}});
        }
        Write(prefs(), isTutorEnd, 1);
    }

    PreferenceStore& prefs() { return ts.prefs; }

    SceneObject* Hidden(const std::string& name) {
        SceneObject& o = world.Create(name);
        o.SetActive(false);
        return &o;
    }
    Label* MakeLabel(const std::string& name) { return &world.Create(name).AddComponent<Label>(); }
    SceneObject* Window(const std::string& name) {
        SceneObject* w = Hidden(name);
        w->AddComponent<Picture>();
        world.Create(name + "Panel", w);
        return w;
    }
    SceneObject* Cell(const std::string& name, float x, float y) {
        SceneObject& c = world.Create(name);
        c.transform.localPosition = {x, y, 0};
        return &c;
    }
    const SceneObject* UnitTemplate(const std::string& name, const std::string& type) {
        UnitTemplateSpec recipe;
        recipe.name = name;
        recipe.fields = {{"personName", name}, {"typeHero", type},     {"speed", 0.f},
                       {"attackDelay", 1000.f}, {"abilityDelay", 1000.f}, {"allLife", 100},
                       {"attackDamageMax", 10}, {"abilityDamage", 20}};
        return BuildUnitTemplate(world, recipe).templ;
    }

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
    MainMenu* menu = nullptr;
    BattleLogic* battle = nullptr;
};

}  // namespace tf::battletest
