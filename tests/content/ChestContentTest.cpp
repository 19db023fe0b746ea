#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "content/EconomyWindows.h"
#include "content/GameContent.h"
#include "economy/Chests.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

bool Said(const ContentMessages& m, const std::string& part) {
    for (const std::string& l : m.lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

// What the chests are made from is checked when the scene is built: names that are no hero
// leave their pool, counts that cannot be shown or drawn give no cards, each with a line.
TEST(ChestContent, PoolsAndCountsThatCannotBeDrawnOrShownAreRefusedWithALine) {
    Log quiet;
    quiet.SetQuiet(true);
    Resources resources(&quiet);
    GameContent content = LoadGameContent(resources);
    ASSERT_GE(content.roster.allCommonHeroes.size(), 2u);
    const std::string hero = content.roster.allCommonHeroes[0];
    content.roster.allCommonHeroes = {hero, "Nobody In Particular"};
    content.roster.allEpicHeroes.clear();

    World world;
    TestServices sv;
    BattleScene scene = BuildBattleScene(world, sv.services, content);
    Chests& chests = *scene.menu->Part<Chests>();
    EXPECT_EQ(scene.menu->allCommonHeroes, std::vector<std::string>{hero});
    EXPECT_TRUE(Said(scene.messages, "Nobody In Particular"));
    // Kinds 2 and 3 draw an epic card from the now empty pool.
    EXPECT_EQ(chests.cardsFromChest_epic, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(Said(scene.messages, "chest kind 3"));
    EXPECT_EQ(chests.cardsFromChest_common, (std::vector<int>{2, 2, 3, 4}));

    // More cards than the seven slots, and a negative count that would hide eight more.
    chests.cardsFromChest_common = {9, 8, 2};
    chests.cardsFromChest_rare = {0, -1, 1};
    ContentMessages messages;
    ApplyChestContent(content.roster, *scene.menu, messages);
    EXPECT_EQ(chests.cardsFromChest_common, (std::vector<int>{0, 0, 2, 0}));
    EXPECT_EQ(chests.cardsFromChest_rare, (std::vector<int>{0, 0, 1, 0}));
    EXPECT_TRUE(Said(messages, "8 cards for 7 card slots"));
    EXPECT_TRUE(Said(messages, "9 cards for 7 card slots"));
    EXPECT_TRUE(Said(messages, "-1 cards"));
}

}  // namespace
}  // namespace tf
