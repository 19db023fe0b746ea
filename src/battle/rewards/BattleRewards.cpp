/*
 * Works out, shows and books what a battle round pays. SetupReward prepares a win and
 * SetupLoseGold a loss. Heroes and items are written to the save as soon as they are rolled, while
 * gold and crystals exist only as label text until TakeRewarding reads it back and books it.
 * SetupDoubleReward can rewrite those texts once, and has to run before the booking. Both setups
 * reset rewardPending and rewardDoubled, which keep a round from being booked or doubled twice.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>

#include "battle/BattleLogic.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/RewardedVideo.h"
#include "platform/Services.h"
#include "platform/Statistics.h"
#include "profile/ItemRecord.h"
#include "profile/ItemStatRoll.h"
#include "profile/SaveKeys.h"

namespace tf {

namespace {

// Both tables are indexed by hero rarity, 0 to 2, and must keep the same order.
constexpr std::array<const char*, 3> kPortraitFolders{"StaticSprites/1_Common/", "StaticSprites/2_Rare/",
                                                      "StaticSprites/3_Epic/"};
constexpr std::array<const char*, 3> kCardRarityNames{"Common", "Rare", "Epic"};
// The prison's real length: ten fights a period, whatever the scene's total says.
constexpr int kPrisonFights = 10;

void SetShown(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

bool IsShown(const SceneObject* o) { return o && o->activeSelf(); }

}  // namespace

void BattleLogic::ApplyRewardChances() {
    // Up to level 49 the chances are raised, from 50 on they stay as set. The additions pile up,
    // so a second call would raise them again.
    if (Read(Prefs(), SaveKeys::Level) > 49) return;
    percentHero += 10;
    percentHeroRare += 5;
    percentItem += 10;
    percentItemMagic += 10;
    percentItemRare += 10;
}

const std::string* BattleLogic::RandomName(HeroPool pool, const char* listName) {
    // Null stands for a missing menu or an empty pool; callers must check it before showing a card
    // or writing a level.
    if (!menu || menu->HeroNames(pool).empty()) {
        world().log.Info(std::string("SetupReward: ") + listName + " is empty, no hero given");
        return nullptr;
    }
    const auto& names = menu->HeroNames(pool);
    return &names[static_cast<std::size_t>(RandomInclusive(0, static_cast<int>(names.size()) - 1))];
}

void BattleLogic::ShowHeroCard(int rarity, const std::string& name) {
    if (heroBackground && menu) heroBackground->sprite = menu->HeroFrame(rarity);
    if (heroIcon) heroIcon->sprite = std::string(kPortraitFolders[static_cast<std::size_t>(rarity)]) + name;
}

void BattleLogic::ShowItemLook(int rarity) {
    const int look = ItemLookRarity(rarity);
    if (itemBorder && menu) itemBorder->sprite = menu->ItemBorder(look);
    if (itemBackground)
        itemBackground->color = menu ? menu->ItemColour(look) : kItemDefaultColours[static_cast<std::size_t>(look)];
}

void BattleLogic::SetupReward() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    SetShown(rewardCrystalObject_win, false);
    SetShown(rewardHero, false);
    SetShown(rewardItem, false);
    // Opens the round for one booking and one doubling.
    rewardPending = true;
    rewardDoubled = false;

    const int level = Read(prefs, Level);
    const int forLevel = menu ? menu->ForLevel() : 25;
    // With 25 per level, level 10 pays 25 * 10 + 500 = 750. The sum is made in 64 bits and then
    // limited to the int range.
    if (rewardGold_win) rewardGold_win->text = std::to_string(SaturateInt(int64_t{forLevel} * level + 500));

    const bool tutorEnd = Read(prefs, isTutorEnd) == 1;
    const bool arena = menu && menu->IsArena();
    const bool prison = menu && menu->IsPrison();
    // The roll has 100 equal outcomes, so a percentCrystal of 30 is met by 0 to 29, which is 30
    // percent.
    if (tutorEnd && RandomInclusive(0, 99) < percentCrystal) {
        SetShown(rewardCrystalObject_win, true);
        // Level 27 gives 5 crystals in the arena and 2 elsewhere. Outside the arena a level below
        // 10 still gives 1; in the arena a level below 5 shows 0.
        int crystals = arena ? level / 5 : level / 10;
        if (!arena && crystals == 0) crystals = 1;
        if (rewardCrystal_win) rewardCrystal_win->text = std::to_string(crystals);
    }

    rndHero = RandomInclusive(0, 99);
    rndItem = RandomInclusive(0, 99);

    if (prison) {
        // The hero of the prison comes with the win that completes the period's fights.
        const int last = std::min(menu->LevelPrisonTotal(), kPrisonFights);
        // The count must match exactly. A scene total of 12 is cut to 10, while a total of 8 stays
        // 8. Gold and crystals are already set by now, so the other prison wins still pay those.
        if (Read(prefs, LevelPrison) != last) return;
        const std::string* name = RandomName(HeroPool::epicNeutral, "allEpicNeutralHeroes");
        if (!name) return;
        SetShown(rewardHero, true);
        ShowHeroCard(2, *name);
        Add(prefs, HeroLvl(*name), 1);
        return;
    }

    if (tutorEnd) {
        // The arena gives neither hero nor item. Elsewhere the two rolls are independent, so one
        // win can bring both.
        if (arena) return;
        if (rndHero < percentHero) SetupHeroReward();
        if (rndItem < percentItem) SetupItemReward();
        return;
    }

    // During the tutorial the rewards are fixed by level: a hero at 1, an item at 2 and 3, nothing
    // beyond gold at others.
    if (level == 1) {
        SetShown(rewardHero, true);
        ShowHeroCard(0, "Assassin");
        // Given once by the tutorial; a level the hero already has is kept.
        const IntKey assassin = HeroLvl("Assassin");
        if (Read(prefs, assassin) < 1) Write(prefs, assassin, 1);
    } else if (level == 2 || level == 3) {
        SetupItemReward();
    }
}

void BattleLogic::SetupHeroReward() {
    SetShown(rewardHero, true);
    // Rolled afresh, because the earlier value was already used to decide whether a hero comes at
    // all.
    rndHero = RandomInclusive(0, 99);
    int rarity = -1;
    const std::string* name = nullptr;
    // Later picks replace earlier ones. With rare at 30 and epic at 10, a roll of 50 stays common,
    // 20 becomes rare and 5 becomes epic. If a higher pool is empty, the lower pick remains.
    if (const std::string* n = RandomName(HeroPool::common, "allCommonHeroes")) name = n, rarity = 0;
    if (rndHero < percentHeroRare)
        if (const std::string* n = RandomName(HeroPool::rare, "allRareHeroes")) name = n, rarity = 1;
    if (rndHero < percentHeroEpic)
        if (const std::string* n = RandomName(HeroPool::epic, "allEpicHeroes")) name = n, rarity = 2;
    if (!name) {
        SetShown(rewardHero, false);
        return;
    }
    ShowHeroCard(rarity, *name);
    if (services && services->stats)
        services->stats->LogEvent("NewHero", "NewHeroRarity", kCardRarityNames[static_cast<std::size_t>(rarity)]);
    // Adds to the stored level, so drawing a hero again raises it by one.
    Add(Prefs(), SaveKeys::HeroLvl(*name), 1);
}

void BattleLogic::SetupItemReward() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    // The current count is the index of the new record. It is raised only at the end, after all
    // fields are written, and SetupItem depends on reading the same value.
    const int n = InventoryCount(prefs);
    SetShown(rewardItem, true);
    int kind = 1;
    if (Read(prefs, isTutorEnd) == 1) {
        rndItem = RandomInclusive(0, 99);
        kind = RandomInclusive(0, 5);
    } else {
        // The tutorial item is always kind 1, from the armor list, and 99 misses every threshold
        // up to 99, which leaves its rarity at 0.
        rndItem = 99;
    }
    const std::array<const std::vector<std::string>*, 6> pictures{&allItemsHelms,   &allItemsArmor,
                                                                  &allItemsBoots,   &allItemsWeapons,
                                                                  &allItemsGloves,  &allItemsRings};
    const std::vector<std::string>& list = *pictures[static_cast<std::size_t>(kind)];
    // Nothing has been written yet, so leaving here keeps the inventory unchanged.
    if (list.empty()) {
        world().log.Info("SetupItemReward: no item pictures of kind " + std::to_string(kind) + ", no item given");
        SetShown(rewardItem, false);
        return;
    }

    ShowItemLook(0);
    Write(prefs, ItemBody(n), kind);
    const std::string& picture = list[static_cast<std::size_t>(RandomInclusive(0, static_cast<int>(list.size()) - 1))];
    if (itemIcon) itemIcon->sprite = ItemPicturePath(kind, picture);

    // Resets the record first, so that values left under this index do not carry over.
    Write(prefs, ItemHp(n), 0);
    Write(prefs, ItemDamage(n), 0);
    Write(prefs, ItemAbility(n), 0.f);
    Write(prefs, ItemPhys(n), 0);
    Write(prefs, ItemMag(n), 0);
    Write(prefs, ItemRarity(n), 0);

    int rarity = 0;
    const std::array<int, 4> thresholds{percentItemMagic, percentItemRare, percentItemEpic, percentItemLegendary};
    for (int r = 1; r <= 4; ++r) {
        // The loop goes on after a hit, so the highest rarity met wins. With thresholds 40, 20, 10
        // and 2, a roll of 7 passes the first three and ends at rarity 3.
        if (rndItem >= thresholds[static_cast<std::size_t>(r - 1)]) continue;
        rarity = r;
        ShowItemLook(r);
        Write(prefs, ItemRarity(n), r);
    }
    SetupItem(rarity);

    if (services && services->stats) services->stats->LogEvent("NewItem", "NewItemRarity", std::string(ItemRarityName(rarity)));
    Write(prefs, ItemSprite(n), picture);
    Write(prefs, ItemLvl(n), 1);
    Write(prefs, CountItems, n + 1);
}

void BattleLogic::SetupItem(int randomRarityItem) {
    PreferenceStore& prefs = Prefs();
    // Must run before CountItems is raised, or the stats would go to the next record.
    const int n = InventoryCount(prefs);
    RollItemStats(prefs, SaveKeys::InventoryRecord(n), randomRarityItem, Read(prefs, SaveKeys::Level), Rng());
}

namespace {

int LabelAmount(const Label* label, Log& log, const char* name) {
    if (!label) return 0;
    int v = 0;
    const std::string& t = label->text;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text has to be a number that fits an int: "750 " or an empty label counts as 0.
    // Negative amounts are cut to 0 below.
    if (ec != std::errc() || end != t.data() + t.size()) {
        log.Info(std::string("TakeRewarding: ") + name + " holds \"" + t + "\", not a whole number; 0 booked");
        return 0;
    }
    return std::max(0, v);
}

}  // namespace

void BattleLogic::SetupLoseGold() {
    rewardPending = true;
    rewardDoubled = false;
    if (!rewardGold_lose) return;
    const int forLevel = menu ? menu->ForLevel() : 25;
    // Half of the level's amount plus 100, rounded down: at 25 per level, level 1 gives 125 / 2 =
    // 62.
    rewardGold_lose->text = std::to_string(SaturateInt((int64_t{forLevel} * Read(Prefs(), SaveKeys::Level) + 100) / 2));
}

void BattleLogic::TakeRewarding() {
    using namespace SaveKeys;
    PlaySound(MenuSound::click);
    if (!rewardPending) {
        world().log.Info("TakeRewarding: the round's reward is already booked");
        return;
    }
    rewardPending = false;
    PreferenceStore& prefs = Prefs();
    // The visible window decides which label is booked, so the win window must still be open at
    // this point.
    if (IsShown(windowWin)) {
        const int gold = LabelAmount(rewardGold_win, world().log, "rewardGold_win");
        Add(prefs, AllGold, gold);
        if (menu) menu->NewValueMissions(0, gold);
        // A hidden crystal object means none were won this round; its label may still hold an
        // older amount.
        if (IsShown(rewardCrystalObject_win)) {
            const int crystals = LabelAmount(rewardCrystal_win, world().log, "rewardCrystal_win");
            Add(prefs, AllCrystal, crystals);
            if (menu) menu->NewValueMissions(1, crystals);
        }
    } else {
        const int gold = LabelAmount(rewardGold_lose, world().log, "rewardGold_lose");
        Add(prefs, AllGold, gold);
        if (menu) menu->NewValueMissions(0, gold);
    }
    if (menu) menu->SetupGoldAndCrystal();
}

void BattleLogic::TakeRewardAds() {
    // Without a loaded video the button does nothing, not even click.
    if (!services || !services->ads || !services->ads->IsLoaded()) return;
    PlaySound(MenuSound::click);
    if (menu) menu->ShowBattleRewardVideo();
    else services->ads->Show();
}

void BattleLogic::SetupDoubleReward() {
    // The buttons go away even when the doubling is refused below.
    SetShown(rewardButtonAd_1, false);
    SetShown(rewardButtonAd_2, false);
    if (rewardDoubled || !rewardPending) {
        world().log.Info("SetupDoubleReward: the round's reward is already doubled or booked");
        return;
    }
    rewardDoubled = true;
    // All three labels are doubled whichever window is open, since TakeRewarding picks the ones
    // that count. "750" becomes "1500", and an unreadable text becomes "0".
    for (Label* label : {rewardGold_win, rewardGold_lose, rewardCrystal_win}) {
        if (!label) continue;
        label->text = std::to_string(2 * LabelAmount(label, world().log, "reward label"));
    }
}

}  // namespace tf
