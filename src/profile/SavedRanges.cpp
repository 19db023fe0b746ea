/*
 * Goes through the ranged numbers of a profile and replaces each stored value outside its key's
 * range with the one Read would give, logging a warning. Fixed keys come first, then squad slots,
 * missions, inventory records and the named heroes. Each key goes through the same check, which
 * also counts the replacements.
 */
#include "profile/SavedRanges.h"

#include <cmath>

#include "engine/Log.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

struct Checker {
    PreferenceStore& prefs;
    Log& log;
    int replaced = 0;

    template <class T>
    void Check(const SaveKey<T>& k) {
        // An absent key is left absent, so the check does not fill the store with default values.
        if (!prefs.HasKey(k.name)) return;
        const T stored = std::is_same_v<T, float> ? static_cast<T>(prefs.GetFloat(k.name, k.absent))
                                                  : static_cast<T>(prefs.GetInt(k.name, k.absent));
        const T used = k.Clamp(stored);
        // NaN never equals itself, so the second test is needed to leave a NaN alone when the
        // clamped value is NaN too. With an absent value of 0, a stored NaN is replaced by 0.
        if (used == stored || (std::isnan(static_cast<double>(stored)) && std::isnan(static_cast<double>(used)))) return;
        log.Warning("Profile: " + k.name + " holds " + std::to_string(stored) + ", outside " + std::to_string(k.min) +
                    ".." + std::to_string(k.max) + "; " + std::to_string(used) + " is used");
        // Written back, so the next run finds the value in range and does not warn again.
        if constexpr (std::is_same_v<T, float>) prefs.SetFloat(k.name, used);
        else prefs.SetInt(k.name, used);
        ++replaced;
    }
    void Record(const SaveKeys::ItemRecordKeys& r) {
        // Rarity and Body are left out; they have no range and IsSoundItem judges them.
        for (const IntKey* k : {&r.Lvl, &r.Hp, &r.Damage, &r.Phys, &r.Mag}) Check(*k);
        Check(r.Ability);
    }
};

}  // namespace

int CheckSavedRanges(PreferenceStore& prefs, const std::vector<std::string>& heroNames, Log& log) {
    using namespace SaveKeys;
    Checker c{prefs, log};
    for (const IntKey* k : {&isTutorEnd, &Level, &LevelPrison, &AllGold, &AllCrystal, &AllSpins, &CountSquad,
                            &CountItems, &WinStreak, &LoseStreak, &NewSetupEnemies, &ArenaPoints, &isUpdateRanking,
                            &WinRound, &LoseRound, &RoundTime, &EndRound, &DailyCount, &MissionReward, &AddArena,
                            &AddCrystal, &AddRoulet, &AddDoubleReward, &IsPrivacyRead, &IsRate, &IsPush})
        c.Check(*k);
    c.Check(Music);
    c.Check(Sound);
    for (int n = 0; n < kSquadSlots; ++n) {
        c.Check(SlotHeroLvl(n));
        c.Check(HeroPositionX(n));
        c.Check(HeroPositionY(n));
        for (int s = 0; s < kBodySlots; ++s) {  // the items the last battle mirrored onto enemies
            c.Check(IsItem(n, s));
            c.Check(TempEnemyCount(n, s));
        }
    }
    for (int k = 0; k < 9; ++k) c.Check(Mission(k));
    // Read after CountItems was checked above, so the loop covers at most 10'000 records.
    const int items = Read(prefs, CountItems);
    for (int i = 0; i < items; ++i) c.Record(InventoryRecord(i));
    for (const std::string& name : heroNames) {
        // Skipping a hero without keys saves composing and looking up 43 names: the level, and
        // seven for each of six slots.
        if (!prefs.MayHoldKeysStartingWith(name)) continue;  // every key of a hero begins with its name
        c.Check(HeroLvl(name));
        for (int s = 0; s < kBodySlots; ++s) {
            c.Check(WornItem(name, s));
            c.Record(WornRecord(name, s));
        }
    }
    return c.replaced;
}

}  // namespace tf
