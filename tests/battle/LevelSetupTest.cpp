/*
 * Builds battle levels from a hand-written profile and checks what comes out: enemy count, level,
 * group, places, labels, usage events and the enemies' copy of the worn items. The level tests
 * write preferences first, let SetUpLevel initialise and run the battle, then read the battle's
 * lists or the preferences back. Level tests that loop over cases share one battle and one
 * profile, so they return to the main menu and run a second before the next case. The item-copy
 * tests skip the level and give the battle single enemies directly.
 */
#include "BattleFixture.h"

namespace tf::battletest {
namespace {

using namespace SaveKeys;

// Heroes past `inSquad` are owned but have no squad slot: OwnHeroes({20, 30}, 1) owns two and
// fields one. Tests use that gap to tell rules about owned heroes from rules about the squad. Give
// at most twelve levels, the number of heroes in the fixture's content.
class LevelSetupTest : public BattleFixture {
protected:
    // Owns the first `owned` heroes of the roster at the given levels; the first
    // `inSquad` of them form the squad.
    void OwnHeroes(const std::vector<int>& levels, int inSquad) {
        std::vector<std::pair<std::string, int>> squad;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string& name = battle->allHeroesInGame[i]->name;
            Write(prefs(), HeroLvl(name), levels[i]);
            if (static_cast<int>(i) < inSquad) squad.push_back({name, levels[i]});
        }
        SaveSquad(squad);
    }
};

// The hundreds are dropped and the groups repeat: 1234 has the tens digit 3, and 100 starts again
// at group 0. A negative level must still give a usable index, so -4 maps to 0.
TEST(CampaignGroup, TensDigitPicksTheGroup) {
    const std::pair<int, int> cases[] = {{0, 0},   {9, 0},   {10, 1},  {19, 1},  {25, 2},  {99, 9},
                                         {100, 0}, {109, 0}, {110, 1}, {119, 1}, {1234, 3}, {-4, 0}};
    for (auto [level, group] : cases) EXPECT_EQ(CampaignGroupIndex(level), group) << level;
}

// Level 112 has the tens digit 1, hence Group1. The saved level counts from zero while both labels
// count from one, so they show 113.
TEST_F(LevelSetupTest, EnemiesComeFromTheLevelsGroup) {
    OwnHeroes({5}, 1);
    Write(prefs(), Level, 112);
    SetUpLevel();
    ASSERT_EQ(battle->allEnemies.size(), 1u);
    EXPECT_EQ(battle->allEnemies[0]->gameObject().name, "Group1");
    EXPECT_EQ(battle->nameEnemy->text, "Raid #113");
    EXPECT_EQ(battle->roundInSettings->text, "RAID 113");
}

TEST_F(LevelSetupTest, FirstTutorialBattle) {
    // The fixture marks the tutorial as finished, so this has to be undone before the first
    // Initialise.
    Write(prefs(), isTutorEnd, 0);
    battle->Initialise();  // the first-run profile: Avenger at level 1
    SetUpLevel();
    ASSERT_EQ(battle->allHeroes.size(), 1u);
    ASSERT_EQ(battle->allEnemies.size(), 1u);
    HeroLogic* enemy = battle->allEnemies[0];
    EXPECT_EQ(enemy->level, 1);
    EXPECT_EQ(battle->nameEnemy->text, "Raid #1");
    EXPECT_EQ(ts.stats.events.front().name, "StartLevel");
    EXPECT_EQ(ts.stats.events.front().intValue, 0);
    EXPECT_FALSE(battle->nextRound->activeSelf());
    EXPECT_FALSE(battle->settingsRound->activeSelf());
    EXPECT_TRUE(battle->repeatRound->activeSelf());
    EXPECT_TRUE(menu->tutorWindows[29]->activeSelf());
    // The canvas's first child is hidden by a zero scale, not by deactivation, so activeSelf would
    // not show it.
    EXPECT_EQ(menu->canvas->GetChild(0).localScale, (Vec3{0, 0, 0}));

    // The same enemy without the tutorial halving.
    SceneObject& copy = world.Instantiate(*battle->allEnemiesInGame.enemiesInGame[0].enemiesOnLevel[0], {}, {});
    // A bare copy of the template has not been through the battle's set-up, so its side, level and
    // 10 percent growth rates are filled in by hand before SetupLevels. It then serves as the
    // unhalved reference for the tutorial enemy.
    HeroLogic* full = copy.GetComponent<HeroLogic>();
    full->battle = battle;
    full->heroSide = HeroLogic::Person::enemy;
    full->level = 1;
    full->percentDamageForLevel = 10;
    full->percentLifeForLevel = 10;
    full->SetupLevels(battle->colorLifeEnemy, battle->colorBackLifeEnemy);
    EXPECT_EQ(enemy->allLife, full->allLife / 2);
    EXPECT_EQ(enemy->curLife, full->allLife / 2);
    EXPECT_EQ(enemy->attackDamageMax, full->attackDamageMax / 2);
    EXPECT_EQ(enemy->abilityDamage, full->abilityDamage / 2);
    // The side's life total has to be taken after the halving, or the bar would start above what
    // its one enemy has.
    EXPECT_EQ(battle->enemyLife.total, enemy->allLife);
    EXPECT_EQ(battle->enemyLife.label->text, std::to_string(enemy->allLife));
}

TEST_F(LevelSetupTest, SquadStandsAtItsSavedPlacesAndEverySideIsLinked) {
    OwnHeroes({3, 4}, 2);
    battle->Initialise();  // writes the default placement first
    Write(prefs(), HeroPositionX(1), -2.5f);
    Write(prefs(), HeroPositionY(1), 1.5f);
    // SetUpLevel runs Initialise a second time. The checks below need that run to leave the saved
    // position of slot 1 alone.
    SetUpLevel();
    ASSERT_EQ(battle->allHeroes.size(), 2u);
    HeroLogic* second = battle->allHeroes[1];
    EXPECT_EQ(second->countHero, 1);
    EXPECT_EQ(second->gameObject().tag, "Hero");
    EXPECT_EQ(second->startPosition, (Vec2{-2.5f, 1.5f}));
    EXPECT_EQ(second->gameObject().transform.localScale, (Vec3{0.6f, 0.6f, 0.6f}));
    EXPECT_EQ(battle->heroLife.total, battle->allHeroes[0]->allLife + second->allLife);
    for (HeroLogic* h : battle->allHeroes) {
        // Each unit's lists are relative to its own side: for an enemy, allHeroes holds the other
        // enemies and allEnemies holds the player's squad.
        EXPECT_EQ(h->allHeroes, battle->allHeroes);
        EXPECT_EQ(h->allEnemies, battle->allEnemies);
    }
    for (HeroLogic* e : battle->allEnemies) {
        EXPECT_EQ(e->heroSide, HeroLogic::Person::enemy);
        EXPECT_EQ(e->allHeroes, battle->allEnemies);
        EXPECT_EQ(e->allEnemies, battle->allHeroes);
        EXPECT_EQ(e->startPosition.y, 1.f);  // melee enemies stand on the melee cells
    }
}

// Twelve heroes are owned and three are in the squad. The campaign answers with ten enemies, so
// its count does not follow the squad, and the arena with three. The arena case comes last because
// its menu flag is not reset.
TEST_F(LevelSetupTest, EnemyCountByMode) {
    struct Case {
        bool arena;
        std::size_t enemies;
    } cases[] = {{false, 10}, {true, 3}};
    for (const Case& c : cases) {
        OwnHeroes({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3);
        menu->isArena = c.arena;
        SetUpLevel();
        EXPECT_EQ(battle->allEnemies.size(), c.enemies) << (c.arena ? "arena" : "campaign");
        if (c.arena) {
            EXPECT_FALSE(battle->nextRound->activeSelf());
            EXPECT_FALSE(battle->repeatRound->activeSelf());
            EXPECT_EQ(Events("StartArena"), 1);
        }
        // The next case sets up on the same battle, so this one must be left and given time to
        // clear first.
        battle->ToMainMenu();
        world.RunFor(1);
    }
}

// The squad holds just the level 20 hero, yet the expected levels centre on the average of both
// owned heroes, and two enemies appear. Bounds are used where the level may vary by one either
// way, as in 20 to 22.
TEST_F(LevelSetupTest, CampaignEnemyLevelsFollowTheStreaks) {
    // Strongest heroes 20 and 30: a = 25.
    struct Case {
        int level, winStreak, loseStreak, lo, hi;
    } cases[] = {
        {12, 6, 0, 31, 31},  // six straight wins
        {8, 6, 0, 20, 22},   // the win streak counts from level 10
        {12, 0, 0, 20, 22},
        {12, 0, 2, 19, 21},
        {12, 7, 3, 18, 20},  // the losing streak is tested last
    };
    for (const Case& c : cases) {
        OwnHeroes({20, 30}, 1);
        Write(prefs(), Level, c.level);
        Write(prefs(), WinStreak, c.winStreak);
        Write(prefs(), LoseStreak, c.loseStreak);
        SetUpLevel();
        ASSERT_EQ(battle->allEnemies.size(), 2u);
        for (HeroLogic* e : battle->allEnemies) {
            EXPECT_GE(e->level, c.lo) << c.level << "/" << c.winStreak << "/" << c.loseStreak;
            EXPECT_LE(e->level, c.hi) << c.level << "/" << c.winStreak << "/" << c.loseStreak;
        }
        battle->ToMainMenu();
        world.RunFor(1);
    }
}

// Seven enemies appear against a squad of one and three owned heroes, so neither number sets the
// count. Their level has no spread: 11 matches the strongest owned hero, 9, plus the stored 2.
TEST_F(LevelSetupTest, PrisonLevelAndCountFromLevelPrison) {
    OwnHeroes({4, 9, 2}, 1);
    menu->isPrison = true;
    Write(prefs(), LevelPrison, 2);
    SetUpLevel();
    ASSERT_EQ(battle->allEnemies.size(), 7u);
    for (HeroLogic* e : battle->allEnemies) {
        EXPECT_EQ(e->level, 11);
        EXPECT_EQ(e->gameObject().name, "Prison2");
        EXPECT_EQ(e->startPosition.y, 5.f);  // ranged enemies stand on the ranged cells
    }
    EXPECT_EQ(battle->nameEnemy->text, "Prison #3");
    EXPECT_EQ(Events("StartPrison"), 1);
}

// The buttons are hidden at exactly 9, not from 9 upwards: 12 shows them again. The group is held
// at the last entry instead of reading past the ten prison groups.
TEST_F(LevelSetupTest, TheTenthPrisonLevelOffersNoNextOrRepeatAndACountPastTheTableMeetsTheLastGroup) {
    struct Case {
        int levelPrison;
        bool nextAndRepeat;
        const char* group;
    } cases[] = {{8, true, "Prison8"}, {9, false, "Prison9"}, {12, true, "Prison9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelPrison);
        OwnHeroes({4}, 1);
        menu->isPrison = true;
        Write(prefs(), LevelPrison, c.levelPrison);
        SetUpLevel();
        EXPECT_EQ(battle->nextRound->activeSelf(), c.nextAndRepeat);
        EXPECT_EQ(battle->repeatRound->activeSelf(), c.nextAndRepeat);
        ASSERT_FALSE(battle->allEnemies.empty());
        EXPECT_EQ(battle->allEnemies[0]->gameObject().name, c.group);
        battle->ToMainMenu();
        world.RunFor(1);
    }
    // Log lines pile up over the whole test, so checking after the loop still finds the one from
    // the last case.
    EXPECT_TRUE(Logged("LevelPrison 12 is past the prison table: group 9 is used"));
}

// The first set-up copies the worn rarity 2 into slot 0, item 3. Replays then work on that stored
// copy: it falls 1, 0, -1 although the hero now wears rarity 4. Going below zero is allowed, and
// the item stays marked as present.
TEST_F(LevelSetupTest, ItemMirrorIsBuiltThenReplayedAndWornDownByLosses) {
    OwnHeroes({5}, 1);
    Write(prefs(), WornItem("Avenger", 3), 1);
    Write(prefs(), WornRarity("Avenger", 3), 2);
    Write(prefs(), IsItem(0, 0), 1);  // a stale entry the fresh mirror clears
    SetUpLevel();
    EXPECT_EQ(Read(prefs(), IsItem(0, 0)), 0);
    EXPECT_EQ(Read(prefs(), IsItem(0, 3)), 1);
    EXPECT_EQ(Read(prefs(), TempRarityItem(0, 3)), 2);
    EXPECT_EQ(Read(prefs(), TempEnemyCount(0, 3)), 0);

    // A losing streak of 4 gives a chance of 120 %: every replay lowers the copy.
    Write(prefs(), NewSetupEnemies, 1);
    Write(prefs(), LoseStreak, 4);
    Write(prefs(), WornRarity("Avenger", 3), 4);  // the replay keeps the stored rarity
    for (int expected : {1, 0, -1}) {
        battle->TakeRewardAndRepeat();
        // The repeat needs time to set the level up again before the preferences are read.
        world.RunFor(1);
        EXPECT_EQ(Read(prefs(), TempRarityItem(0, 3)), expected);
        EXPECT_EQ(Read(prefs(), IsItem(0, 3)), 1);
    }
    // The longest streak a profile can hold is as sure a loss, not a chance that wraps.
    Write(prefs(), LoseStreak, INT32_MAX);
    battle->TakeRewardAndRepeat();
    world.RunFor(1);
    EXPECT_EQ(Read(prefs(), TempRarityItem(0, 3)), -2);

    // The counter past 5 starts a fresh mirror.
    Write(prefs(), NewSetupEnemies, 6);
    Write(prefs(), LoseStreak, 0);
    battle->TakeRewardAndRepeat();
    world.RunFor(1);
    EXPECT_EQ(Read(prefs(), NewSetupEnemies), 0);
    // The worn-down -2 is gone and the rarity is read from the hero again, which is why the 4
    // written earlier shows up now.
    EXPECT_EQ(Read(prefs(), TempRarityItem(0, 3)), 4);
}

// Enemy() puts a unit with round figures (life 100, damage 10, delay 5) at the end of tempEnemies,
// the list that SetupItemsValueOnEnemy indexes.
class ItemCopyTest : public BattleFixture {
protected:
    HeroLogic* Enemy() {
        SceneObject& o = world.Instantiate(*battle->allEnemiesInGame.enemiesInGame[0].enemiesOnLevel[0], {}, {});
        HeroLogic* e = o.GetComponent<HeroLogic>();
        e->allLife = 100;
        e->attackDamageMax = 10;
        e->abilityDelay = 5;
        battle->tempEnemies.push_back(e);
        return e;
    }
};

// At rarity 0 the first draw picks one stat: 2 picks the delay, and 0.153 takes 5 down to 4.85.
// Rarity 2 with draws 70 and 20 raises life to 170 and damage to 30 and cuts the delay by 0.1. The
// floor also lifts a delay that starts too low: 0.05 becomes 0.1 with no draw at all.
TEST_F(ItemCopyTest, CopyAddsByRarity) {
    struct Case {
        int rarity, level;
        std::initializer_list<double> draws;
        float delayBefore;
        int life, damage;
        float delay;
    } cases[] = {
        {0, 5, {1}, 5, 100, 10, 5},           // DMG(0, 0) adds nothing
        {0, 5, {0}, 5, 100, 10, 5},           // HP(0, 0) adds nothing
        {0, 5, {2, 0.153}, 5, 100, 10, 4.85f},
        {2, 12, {70, 20}, 5, 170, 30, 4.9f},
        {4, 12, {100, 40}, 5, 200, 50, 4.8f},
        {3, 12, {2, 50}, 0.15f, 150, 10, 0.1f},  // the delay never falls below 0.1
        {-1, 12, {}, 0.05f, 100, 10, 0.1f},      // worn below Common: only the floor
    };
    for (const Case& c : cases) {
        Write(prefs(), Level, c.level);
        HeroLogic* e = Enemy();
        e->abilityDelay = c.delayBefore;
        world.random.Script(c.draws);
        // Enemies of earlier cases stay in the list, so the newest one is addressed by size minus
        // one.
        battle->SetupItemsValueOnEnemy(c.rarity, static_cast<int>(battle->tempEnemies.size()) - 1);
        // Nothing left over means the code took every scripted draw. A changed number of draws
        // would shift later random results.
        EXPECT_EQ(world.random.ScriptedLeft(), 0u);
        EXPECT_EQ(e->allLife, c.life) << "rarity " << c.rarity;
        EXPECT_EQ(e->attackDamageMax, c.damage) << "rarity " << c.rarity;
        EXPECT_FLOAT_EQ(e->abilityDelay, c.delay) << "rarity " << c.rarity;
    }
}

// With one enemy in the list, 1 is just past the end and -1 is before the start. Both must return
// before any random draw, so that an ignored copy does not disturb the sequence.
TEST_F(ItemCopyTest, CopyForAMissingEnemyIsIgnored) {
    HeroLogic* e = Enemy();
    battle->SetupItemsValueOnEnemy(4, 1);
    battle->SetupItemsValueOnEnemy(4, -1);
    EXPECT_EQ(e->allLife, 100);
    EXPECT_EQ(world.random.DrawCount(), 0u);
}

}  // namespace
}  // namespace tf::battletest
