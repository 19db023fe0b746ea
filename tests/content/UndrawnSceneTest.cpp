#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "battle/BattleMembers.h"
#include "content/BattleScene.h"
#include "engine/Members.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/Translate.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

struct Built {
    World world;
    TestServices services;
    BattleScene scene;
    MemberRegistry battleMembers{"BattleLogic"};

    explicit Built(bool drawn) {
        world.drawn = drawn;
        world.log.SetQuiet(true);
        scene = BuildBattleScene(world, services.services);
        RegisterBattleMembers(*scene.battle, battleMembers);
    }
    std::size_t Translates() const {
        std::size_t n = 0;
        std::vector<const SceneObject*> stack;
        world.ForEachRoot([&](SceneObject& root) { stack.push_back(&root); });
        while (!stack.empty()) {
            const SceneObject* o = stack.back();
            stack.pop_back();
            n += o->GetComponent<Translate>() != nullptr;
            for (const SceneObject* c : o->Children()) stack.push_back(c);
        }
        return n;
    }
};

// A scene built where nothing is ever drawn goes without the widgets' dressing and the
// translations, and without anything else: every field, list and object the menu's and the
// battle's member tables reach reads the same as in a drawn scene.
TEST(UndrawnScene, LeavesOutOnlyWhatNothingRefersTo) {
    Built drawn(true), bare(false);
    EXPECT_GT(drawn.world.ObjectCount(), bare.world.ObjectCount() + 500);  // faces, shines, card badges
    EXPECT_GT(drawn.Translates(), 100u);
    EXPECT_EQ(bare.Translates(), 0u);

    const std::pair<const MemberRegistry*, const MemberRegistry*> tables[] = {
        {&drawn.scene.menu->members, &bare.scene.menu->members}, {&drawn.battleMembers, &bare.battleMembers}};
    int compared = 0;
    for (const auto& [a, b] : tables) {
        ASSERT_EQ(a->Names(), b->Names());
        for (const std::string& name : a->Names()) {
            const auto ma = a->Find(name), mb = b->Find(name);
            ASSERT_TRUE(ma && mb) << name;
            if (ma->kind == MemberKind::operation || !ma->get) continue;
            EXPECT_EQ(ma->get(), mb->get()) << a->Owner() << "." << name;
            ++compared;
        }
    }
    EXPECT_GT(compared, 300);
}

}  // namespace
}  // namespace tf
