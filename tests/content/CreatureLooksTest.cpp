/*
 * Checks which creature look the enemy templates carry and whether drawing a creature reacts to
 * its animation state. The first test builds the battle scene and compares the look in the rig of
 * each listed enemy's body with a table keyed by enemy name. The second needs no scene: it sets a
 * look on a bare rig, plays a state, lets the world run and compares the collected shapes.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/BattleScene.h"
#include "content/looks/CreatureDrawing.h"
#include "engine/Animator.h"
#include "engine/World.h"
#include "platform/TestServices.h"
#include "units/HeroLogic.h"
#include "units/UnitLooks.h"

namespace tf {
namespace {

// The beasts and monsters of the content are drawn as what they are named.
TEST(CreatureLooks, TheNamedEnemiesAreTheirCreatures) {
    World world;
    TestServices ts;
    const BattleScene scene = BuildBattleScene(world, ts.services);
    const std::map<std::string, std::string> expected = {
        {"Giant Rat", "rat"},          {"Dire Wolf", "wolf"},       {"Venom Spider", "spider"},
        {"Ash Drake", "drake"},        {"Gargoyle", "gargoyle"},    {"Fire Elemental", "elemental"},
        {"Cave Troll", "troll"},       {"Frost Giant", "giant"},    {"Wailing Ghost", "ghost"}};
    int found = 0;
    for (const SceneObject* t : scene.templates.enemies) {
        const auto it = expected.find(t->name);
        if (it == expected.end()) continue;
        ++found;
        const SceneObject* body = t->GetChild(UnitParts::body);
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->GetComponent<SpriteRig>()->look, it->second) << t->name;
    }
    // Enemies missing from the table are skipped above, so only this count notices a listed one
    // that was renamed or dropped: nine rows, nine finds.
    EXPECT_EQ(found, 9);
}

// Every creature draws in every state, and its strike and death look unlike its rest.
TEST(CreatureLooks, EveryCreatureHasItsPoses) {
    World world;
    SceneObject& o = world.Create("creature");
    auto& rig = o.AddComponent<SpriteRig>();
    auto& animator = o.AddComponent<Animator>();
    const WorldView view;
    for (const std::string name : {"rat", "wolf", "spider", "drake", "gargoyle", "elemental", "ghost", "troll", "giant"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(IsCreature(name));
        rig.look = name;
        std::map<std::string, std::vector<Vec2>> shapes;
        for (const char* state : {AnimState::idle, AnimState::walking, AnimState::slashing, AnimState::hurt, AnimState::dying}) {
            animator.Play(state);
            // Twenty frames of 1/60 s bring the animator a third of a second into the state before
            // drawing.
            for (int i = 0; i < 20; ++i) world.Frame(1.0 / 60);
            DisplayList list;
            ASSERT_TRUE(DrawCreature(rig, &animator, RigColors{}, Mat4{}, view, list));
            EXPECT_GE(list.items.size(), 6u) << state;
            // Shape points and item centres both count as the pose. Colours do not, so a state
            // that only changed colour would still equal idle.
            std::vector<Vec2> points = list.points;
            for (const DrawItem& it : list.items) points.push_back(it.center);
            shapes[state] = points;
        }
        EXPECT_NE(shapes[AnimState::slashing], shapes[AnimState::idle]);
        EXPECT_NE(shapes[AnimState::dying], shapes[AnimState::idle]);
    }
    EXPECT_FALSE(IsCreature("warrior"));
}

}  // namespace
}  // namespace tf
