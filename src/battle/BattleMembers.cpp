/*
 * Binds the state and operations of one BattleLogic to the names under which a MemberRegistry
 * offers them. Unit lists go in as computed values that turn units into object names, plain data
 * goes in as the address of the field, and operations go in as lambdas that forward to the
 * controller. The registry thus gets pointers and references into the controller, which must
 * outlive any use of the entries. When a field moves inside the controller, the address here
 * changes while the registered string can stay.
 */
#include "battle/BattleMembers.h"

#include "battle/BattleLogic.h"
#include "engine/Members.h"
#include "units/HeroLogic.h"

namespace tf {
namespace {

// A list of units as the names of their objects.
void UnitList(MemberRegistry& m, const char* name, std::vector<HeroLogic*>* list) {
    // The lambda captures the pointer to the vector and not its contents, so each call walks the
    // list as it stands at that moment.
    m.Computed(name, MemberKind::list, [list] {
        MemberValue a = MemberValue::array();
        // A null entry becomes a default value instead of being skipped, so positions in the
        // result match positions in the list: unit, null, unit gives three entries.
        for (const HeroLogic* h : *list) a.push_back(h ? MemberValue(h->gameObject().name) : MemberValue());
        return a;
    });
}

}  // namespace

void RegisterBattleMembers(BattleLogic& b, MemberRegistry& m) {
    UnitList(m, "allHeroes", &b.allHeroes);
    UnitList(m, "allEnemies", &b.allEnemies);
    UnitList(m, "allDiePersons", &b.allDiePersons);
    UnitList(m, "allDieHeroes", &b.allDieHeroes);
    UnitList(m, "allDieEnemies", &b.allDieEnemies);
    // The registered names differ from the C++ members and are easy to swap: lifeHero is the
    // total, allHeroLife the maximum, and allLifeHero further down is the label.
    m.Field("lifeHero", &b.heroLife.total);
    m.Field("lifeEnemy", &b.enemyLife.total);
    m.Field("allHeroLife", &b.heroLife.maximum);
    m.Field("allEnemyLife", &b.enemyLife.maximum);
    // StartBattle copies curSecondsOnLevel into secondsOnLevel, and BattleTimer counts the latter
    // down. Their difference is the elapsed time given to the observer: 60 and 45 mean 15.
    m.Field("secondsOnLevel", &b.secondsOnLevel);
    m.Field("curSecondsOnLevel", &b.curSecondsOnLevel);
    // BattleTimer loops on this flag and tests it after ShowTime, so clearing it during a wait
    // still lets one more second be counted.
    m.Field("roundIsTrue", &b.roundIsTrue);
    m.Field("isBattleStart", &b.isBattleStart);
    // While this is set, ShowTime does not call RoundLose when the clock reaches zero.
    m.Field("isWinOrLose", &b.isWinOrLose);
    // OpenWindowRoutine saves the time scale here and CloseWindowRoutine puts it back, so a value
    // written between the two becomes the speed after closing.
    m.Field("tempTimeScale", &b.tempTimeScale);
    m.Field("OpenWindowColor", &b.OpenWindowColor);
    m.Field("OpenWindowTime", &b.OpenWindowTime);
    m.Field("rndBackground", &b.rndBackground);
    m.Field("percentCrystal", &b.percentCrystal);
    m.Field("percentHero", &b.percentHero);
    m.Field("percentHeroRare", &b.percentHeroRare);
    m.Field("percentHeroEpic", &b.percentHeroEpic);
    m.Field("percentItem", &b.percentItem);
    m.Field("percentItemMagic", &b.percentItemMagic);
    m.Field("percentItemRare", &b.percentItemRare);
    m.Field("percentItemEpic", &b.percentItemEpic);
    m.Field("percentItemLegendary", &b.percentItemLegendary);
    m.Field("rndHero", &b.rndHero);
    m.Field("rndItem", &b.rndItem);

    m.Field("allLifeHero", &b.heroLife.label);
    m.Field("allLifeEnemy", &b.enemyLife.label);
    m.Field("allLifeHeroImg", &b.heroLife.bar);
    m.Field("allLifeEnemyImg", &b.enemyLife.bar);
    m.Field("windowWin", &b.windowWin);
    m.Field("windowLose", &b.windowLose);
    m.Field("windowSettings", &b.windowSettings);
    m.Field("canvasLevel", &b.canvasLevel);
    m.Field("startBattleBtn", &b.startBattleBtn);
    m.Field("timeBattleBtn", &b.timeBattleBtn);
    m.Field("timeBattle", &b.timeBattle);
    m.Field("nextRound", &b.nextRound);
    m.Field("repeatRound", &b.repeatRound);
    m.Field("settingsRound", &b.settingsRound);
    m.Field("rewardButtonAd_1", &b.rewardButtonAd_1);
    m.Field("rewardButtonAd_2", &b.rewardButtonAd_2);
    m.Field("rewardGold_win", &b.rewardGold_win);
    m.Field("rewardGold_lose", &b.rewardGold_lose);
    m.Field("rewardCrystal_win", &b.rewardCrystal_win);
    m.Field("rewardCrystalObject_win", &b.rewardCrystalObject_win);
    m.Field("rewardHero", &b.rewardHero);
    m.Field("rewardItem", &b.rewardItem);
    m.Field("nameEnemy", &b.nameEnemy);
    m.Field("nameHero", &b.nameHero);
    m.Field("roundInSettings", &b.roundInSettings);
    m.Field("heroBackground", &b.heroBackground);
    m.Field("heroIcon", &b.heroIcon);
    m.Field("itemBackground", &b.itemBackground);
    m.Field("itemIcon", &b.itemIcon);
    m.Field("itemBorder", &b.itemBorder);
    m.Field("allItemsHelms", &b.allItemsHelms);
    m.Field("allItemsArmor", &b.allItemsArmor);
    m.Field("allItemsBoots", &b.allItemsBoots);
    m.Field("allItemsWeapons", &b.allItemsWeapons);
    m.Field("allItemsGloves", &b.allItemsGloves);
    m.Field("allItemsRings", &b.allItemsRings);

    m.Operation("StartBattle", [&b] { b.StartBattle(); });
    m.Operation("DoubleSpeedRound", [&b] { b.DoubleSpeedRound(); });
    // RoundWin and RoundLose share the roundDecided guard, so calling both in one round starts the
    // ending of the first one alone.
    m.Operation("RoundWin", [&b] { b.RoundWin(); });
    m.Operation("RoundLose", [&b] { b.RoundLose(); });
    m.Operation("TakeReward", [&b] { b.TakeReward(); });
    m.Operation("CloseReward", [&b] { b.CloseReward(); });
    m.Operation("TakeRewardAndNextRound", [&b] { b.TakeRewardAndNextRound(); });
    m.Operation("TakeRewardAndRepeat", [&b] { b.TakeRewardAndRepeat(); });
    m.Operation("Restart", [&b] { b.Restart(); });
    m.Operation("ToMainMenu", [&b] { b.ToMainMenu(); });
    m.Operation("OpenSettings", [&b] { b.OpenSettings(); });
    m.Operation("CloseSettings", [&b] { b.CloseSettings(); });
    m.Operation("SetupLevel", [&b] { b.SetupLevel(); });
    m.Operation("TakeRewardAds", [&b] { b.TakeRewardAds(); });
    m.Operation("SetupReward", [&b] { b.SetupReward(); });
    m.Operation("SetupHeroReward", [&b] { b.SetupHeroReward(); });
    m.Operation("SetupItemReward", [&b] { b.SetupItemReward(); });
    m.Operation("SetupItem", [&b](int rarity) { b.SetupItem(rarity); });
    m.Operation("SetupLoseGold", [&b] { b.SetupLoseGold(); });
    m.Operation("TakeRewarding", [&b] { b.TakeRewarding(); });
    m.Operation("SetupDoubleReward", [&b] { b.SetupDoubleReward(); });
    // The window is passed straight on; OpenWindow and CloseWindow return at once on null.
    m.Operation("OpenWindow", [&b](SceneObject* w) { b.OpenWindow(w); });
    m.Operation("CloseWindow", [&b](SceneObject* w) { b.CloseWindow(w); });
}

}  // namespace tf
