#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "abilities/AllKinds.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "platform/MemoryPreferenceStore.h"
#include "profile/SaveKeys.h"
#include "units/BattleObserver.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"
#include "units/TestBattle.h"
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
    std::vector<std::string> deaths;
    void OnDamage(const HeroLogic& u, const HeroLogic* from, int amount, bool visible) override {
        hits.push_back({u.gameObject().name, from ? from->gameObject().name : "", amount, visible});
    }
    void OnDeath(const HeroLogic& u) override { deaths.push_back(u.gameObject().name); }
};

using Fields = std::map<std::string, FieldValue>;

// A round of two sides as units see it (a TestBattle: no battle controller, no menu), a
// camera, and units of any kind made from unit templates as the game makes them. Units are
// placed with their fields exactly as given.
class UnitFixture : public ::testing::Test {
protected:
    // Declared before the world, which goes first: its units refer to them.
    MemoryPreferenceStore store;
    RecordingObserver observer;
    TestBattle round;
    TestBattle* battle = &round;
    std::vector<std::string> logLines;
    World world;
    Camera* cam = nullptr;

    UnitFixture() {
        RegisterAllKinds();
        world.log.SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
        SceneObject& camObject = world.Create("Camera");
        camObject.transform.localPosition = {0, 0, -10};
        cam = &camObject.AddComponent<Camera>();
        battle->prefs = &store;
        battle->observer = &observer;
        SceneObject& lives = world.Create("Lives");
        battle->heroLife.label = &world.Create("HeroLife", &lives).AddComponent<Label>();
        battle->enemyLife.label = &world.Create("EnemyLife", &lives).AddComponent<Label>();
        battle->heroLife.bar = &world.Create("HeroBar", &lives).AddComponent<Picture>();
        battle->enemyLife.bar = &world.Create("EnemyBar", &lives).AddComponent<Picture>();
    }

    PreferenceStore& prefs() { return store; }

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
        battle->AddUnit(u, u.heroSide);
        return u;
    }

    // Spawns and sets the unit up for battle, then puts the given fields back so the test
    // starts from exact values. Presentation routines are stopped so that they draw no
    // random numbers behind the test's back.
    HeroLogic& Place(const std::string& name, bool hero, Vec3 at, const Fields& fields = {},
                     const std::string& kind = "HeroLogic") {
        HeroLogic& u = Spawn(name, hero, at, fields, kind);
        u.SetupLevels(battle->LifeColor(u.heroSide), battle->BackLifeColor(u.heroSide));
        u.StopAllRoutines();
        for (const auto& [field, value] : fields) EXPECT_TRUE(SetField(u, field, value).ok()) << field;
        if (!fields.count("curLife")) u.curLife = u.allLife;
        return u;
    }

    // Fills every unit's side lists and starts both side totals from the units' life, as
    // the level set-up does.
    void Link() {
        int heroes = 0, enemies = 0;
        for (HeroLogic* u : battle->allHeroes) {
            u->allHeroes = battle->allHeroes;
            u->allEnemies = battle->allEnemies;
            heroes += u->curLife;
        }
        for (HeroLogic* u : battle->allEnemies) {
            u->allHeroes = battle->allEnemies;
            u->allEnemies = battle->allHeroes;
            enemies += u->curLife;
        }
        battle->heroLife.Reset(heroes);
        battle->enemyLife.Reset(enemies);
    }
};

}  // namespace tf::test
