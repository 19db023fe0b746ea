/*
 * Shows the stored gold, crystals, spins and prison progress in the menu's labels, and runs the
 * flights of icons that go with a reward. A flight changes no balance: it launches pooled icons
 * one after another and finally has SetupGoldAndCrystal read the store again. Whoever starts one
 * must therefore have saved the new amount before the flight ends, or the labels show the old one.
 */
#include <string>

#include "battle/BattleLogic.h"
#include "battle/effects/FlyCrystall.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/PreferenceStore.h"
#include "profile/LocalText.h"
#include "units/effects/ObjectPool.h"

namespace tf {

void MainMenu::SetupGoldAndCrystal() {
    if (!Prefs()) return;
    if (allGold) allGold->text = std::to_string(Read(*Prefs(), SaveKeys::AllGold));
    if (allCrystal) allCrystal->text = std::to_string(Read(*Prefs(), SaveKeys::AllCrystal));
    if (allSpins) allSpins->text = std::to_string(Read(*Prefs(), SaveKeys::AllSpins));
}

// `scaleSpeed` is not used for gold: every caller flies gold at the icons' own speed.
Routine MainMenu::SetupFlyGold(int count, Vec3 startPos, Transform* targetFly, float) {
    InstSound(gold_receiving);
    for (int i = 0; i < count; ++i) {
        if (flyGold) {
            SceneObject& icon = ObjectPool::Spawn(world(), ObjectPool::Of(startBattleLogic), *flyGold, startPos, {});
            // Both flights write this one field, so it holds the icon launched last, whichever
            // flight that came from.
            tempFlyObject = &icon;
            if (canvas) icon.SetParent(&canvas->object());
            // Set after the parent, so the icon ends at scale 1 under the canvas whatever
            // reparenting did to it.
            icon.transform.localScale = {1, 1, 1};
            if (FlyCrystall* fly = icon.GetComponent<FlyCrystall>()) {
                // The target is set before the path routine starts, and the routine is started on
                // the icon, not on the menu.
                fly->target = targetFly;
                fly->StartRoutine(fly->SetPathMoney());
            }
        }
        // The wait also follows the last icon and runs even without a template: a count of 5
        // refreshes the labels after about 0.25 seconds.
        co_await Wait(0.05);
    }
    SetupGoldAndCrystal();
}

Routine MainMenu::SetupFlyCrystal(int count, Vec3 startPos, Transform* targetFly, float scaleSpeed) {
    InstSound(gems_receiving);
    for (int i = 0; i < count; ++i) {
        if (flyCrystal) {
            SceneObject& icon = ObjectPool::Spawn(world(), ObjectPool::Of(startBattleLogic), *flyCrystal, startPos, {});
            tempFlyObject = &icon;
            if (canvas) icon.SetParent(&canvas->object());
            icon.transform.localScale = {1, 1, 1};
            if (FlyCrystall* fly = icon.GetComponent<FlyCrystall>()) {
                fly->speedMin *= scaleSpeed;
                fly->speedMax *= scaleSpeed;
                fly->target = targetFly;
                fly->StartRoutine(fly->SetPathMoney());
            }
        }
        co_await Wait(0.05);
    }
    // Gives the last icons time to travel before the numbers change; with 5 crystals the refresh
    // comes after about 0.75 seconds.
    co_await Wait(0.5);
    SetupGoldAndCrystal();
}

void MainMenu::ClearMemory() { world().resources.ReleaseUnused(); }

void MainMenu::SetupPrisonCounters() {
    // A part that has set the hook takes over both labels completely; the code below serves only
    // until then.
    if (hooks.SetupPrisonCounters) {
        hooks.SetupPrisonCounters();
        return;
    }
    if (!Prefs()) return;
    const std::string done = std::to_string(Read(*Prefs(), SaveKeys::LevelPrison));
    const std::string total = std::to_string(levelPrison);
    if (prisonCountMain) prisonCountMain->text = done + " / " + total;
    // The colon and the space belong to the lookup key. With 3 levels done of 20, the main label
    // reads "3 / 20" and this one puts the translated words in front.
    if (prisonCount) prisonCount->text = LocalText(services, "Completed levels: ") + done + " / " + total;
}

}  // namespace tf
