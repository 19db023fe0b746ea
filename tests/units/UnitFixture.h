#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AllKinds.h"
#include "battle/BattleLogic.h"
#include "units/BattleObserver.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"
#include "units/UnitKinds.h"
#include "units/UnitTemplate.h"

namespace tf::test {

struct Hit {
    std::string unit, from;
    int amount;
    bool visible;
};

struct RecordingObserver : BattleObserver {
    std::vector<Hit> hits;
    std::vector<std::string> deaths, rounds;
    void OnDamage(const HeroLogic& u, const HeroLogic* from, int amount, bool visible) override {
        hits.push_back({u.gameObject().name, from ? from->gameObject().name : "", amount, visible});
    }
    void OnDeath(const HeroLogic& u) override { deaths.push_back(u.gameObject().name); }
    void OnRound(bool win, int) override { rounds.push_back(win ? "win" : "lose"); }
};

using Fields = std::map<std::string, FieldValue>;

// A battle controller with its side labels and bars, a camera, and units of two sides
// built from unit templates. Units are placed with their fields exactly as given.
class UnitFixture : public ::testing::Test {
protected:
    World world;
    TestServices services;
    RecordingObserver observer;
    BattleLogic* battle = nullptr;
    MainMenu* menu = nullptr;
    Camera* cam = nullptr;

    UnitFixture() {
        RegisterAllKinds();
        world.log.SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        SceneObject& camObject = world.Create("Camera");
        camObject.transform.localPosition = {0, 0, -10};
        cam = &camObject.AddComponent<Camera>();
        SceneObject& root = world.Create("Battle");
        battle = &root.AddComponent<BattleLogic>();
        battle->services = &services.services;
        battle->observer = &observer;
        battle->Initialise();  // the first-run reset happens now, before the tests write keys
        menu = &world.Create("Menu").AddComponent<MainMenu>();
        menu->services = &services.services;
        battle->menu = menu;
        menu->startBattleLogic = battle;
        battle->heroLife.label = &world.Create("HeroLife", &root).AddComponent<Label>();
        battle->enemyLife.label = &world.Create("EnemyLife", &root).AddComponent<Label>();
        battle->heroLife.bar = &world.Create("HeroBar", &root).AddComponent<Picture>();
        battle->enemyLife.bar = &world.Create("EnemyBar", &root).AddComponent<Picture>();
    }

    PreferenceStore& prefs() { return services.prefs; }

    // Builds the unit from a template and wires it as the level set-up does, not yet set up.
    HeroLogic& Spawn(const std::string& name, bool hero, Vec3 at, const Fields& fields = {},
                     const std::string& kind = "HeroLogic") {
        UnitTemplateResult r = BuildUnitTemplate(world, {name, kind, fields, {}});
        EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors.front());
        SceneObject& o = world.Instantiate(*r.templ, at, {});
        o.tag = hero ? "Hero" : "Enemy";
        HeroLogic& u = *o.GetComponent<HeroLogic>();
        u.battle = battle;
        u.cam = cam;
        u.heroSide = hero ? HeroLogic::Person::hero : HeroLogic::Person::enemy;
        (hero ? battle->allHeroes : battle->allEnemies).push_back(&u);
        (hero ? battle->allHeroesGO : battle->allEnemiesGO).push_back(&o);
        return u;
    }

    // Spawns and sets the unit up for battle, then puts the given fields back so the test
    // starts from exact values. Presentation routines are stopped so that they draw no
    // random numbers behind the test's back.
    HeroLogic& Place(const std::string& name, bool hero, Vec3 at, const Fields& fields = {},
                     const std::string& kind = "HeroLogic") {
        HeroLogic& u = Spawn(name, hero, at, fields, kind);
        u.SetupLevels(battle->colorLifeHero, battle->colorBackLifeHero);
        u.StopAllRoutines();
        for (const auto& [field, value] : fields) EXPECT_TRUE(SetField(u, field, value).ok()) << field;
        if (!fields.count("curLife")) u.curLife = u.allLife;
        return u;
    }

    // Fills every unit's side lists and the side totals, as the level set-up does.
    void Link() {
        battle->heroLife.total = battle->heroLife.maximum = 0;
        battle->enemyLife.total = battle->enemyLife.maximum = 0;
        for (HeroLogic* u : battle->allHeroes) {
            u->allHeroes = battle->allHeroes;
            u->allEnemies = battle->allEnemies;
            battle->heroLife.total = battle->heroLife.maximum += u->curLife;
        }
        for (HeroLogic* u : battle->allEnemies) {
            u->allHeroes = battle->allEnemies;
            u->allEnemies = battle->allHeroes;
            battle->enemyLife.total = battle->enemyLife.maximum += u->curLife;
        }
    }

    std::vector<std::string> logLines;
};

}  // namespace tf::test
