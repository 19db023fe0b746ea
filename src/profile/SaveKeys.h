#pragma once
#include <algorithm>
#include <concepts>
#include <limits>
#include <type_traits>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace tf {

// A saved key with its value kind and the value read when it is absent. Every key of
// the profile is named in SaveKeys below; nothing else composes key texts.
// Numbers carry the range the game's rules can hold: a value outside it (a damaged or
// edited profile) reads as the nearest value inside (CheckSavedRanges says so at start-up).
template <class T>
struct SaveKey {
    std::string name;
    T absent{};
};
template <class T>
    requires std::is_arithmetic_v<T>
struct SaveKey<T> {
    std::string name;
    T absent{};
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();
    // NaN and the like are out of every range; they read as the absent value.
    T Clamp(T v) const {
        if (!(v >= min && v <= max)) return v > max ? max : v < min ? min : absent;
        return v;
    }
};
using IntKey = SaveKey<int32_t>;
using FloatKey = SaveKey<float>;
using TextKey = SaveKey<std::string>;

inline int32_t Read(const PreferenceStore& s, const IntKey& k) { return k.Clamp(s.GetInt(k.name, k.absent)); }
inline float Read(const PreferenceStore& s, const FloatKey& k) { return k.Clamp(s.GetFloat(k.name, k.absent)); }
inline std::string Read(const PreferenceStore& s, const TextKey& k) { return s.GetString(k.name, k.absent); }

inline void Write(PreferenceStore& s, const IntKey& k, int32_t v) { s.SetInt(k.name, v); }
inline void Write(PreferenceStore& s, const FloatKey& k, float v) { s.SetFloat(k.name, v); }
inline void Write(PreferenceStore& s, const TextKey& k, const std::string& v) { s.SetString(k.name, v); }
// A fraction written to an int key is a mistake of kind, not a rounding wish.
template <std::floating_point V>
void Write(PreferenceStore&, const IntKey&, V) = delete;

// Adds to an int key and returns the new value; the sum stops at the key's range.
inline int32_t Add(PreferenceStore& s, const IntKey& k, int32_t delta) {
    const int64_t sum = static_cast<int64_t>(Read(s, k)) + delta;
    const int32_t v = static_cast<int32_t>(std::clamp<int64_t>(sum, k.min, k.max));
    Write(s, k, v);
    return v;
}

namespace SaveKeys {

// The ranges of the numbers the rules keep (far beyond play, well inside what the unit
// arithmetic can carry).
inline constexpr int32_t kMaxHeroLevel = 100'000;
inline constexpr int32_t kMaxItemStat = 1'000'000;
inline constexpr float kMaxItemAbility = 1000.f;
inline constexpr float kMaxPosition = 10'000.f;

// ---- progress and currencies
inline const IntKey isTutorEnd{"isTutorEnd", 0, 0, 1};
inline const IntKey Level{"Level", 0, 0, 1'000'000};
inline const IntKey LevelPrison{"LevelPrison", 0, 0, 1'000'000};
inline const IntKey AllGold{"AllGold", 0, 0, INT32_MAX};
inline const IntKey AllCrystal{"AllCrystal", 0, 0, INT32_MAX};
inline const IntKey AllSpins{"AllSpins", 0, 0, 1'000'000};

// ---- squad: slots n = 0..9
inline constexpr int kSquadSlots = 10;
inline const IntKey CountSquad{"CountSquad", 0, 0, 10};
TextKey HeroName(int n);      // "{n}_HeroName"
IntKey SlotHeroLvl(int n);    // "{n}_HeroLvl": the level copy kept in the slot
TextKey HeroFaction(int n);   // "{n}_HeroFaction"
TextKey HeroRarity(int n);    // "{n}_HeroRarity"
TextKey HeroType(int n);      // "{n}_HeroType"
FloatKey HeroPositionX(int n);  // "{n}_HeroPositionX": belongs to the slot, not the hero
FloatKey HeroPositionY(int n);  // "{n}_HeroPositionY"
inline const TextKey SquadBonus{"SquadBonus"};

// ---- hero collection
IntKey HeroLvl(std::string_view heroName);  // "{name}_lvl": 0 = not owned
IntKey HeroLvl(int) = delete;               // a slot number is not a hero name

// ---- items: inventory records i = 0..CountItems-1 ("Item" + field + "_" + i)
inline const IntKey CountItems{"CountItems", 0, 0, 10'000};
TextKey ItemSprite(int i);
IntKey ItemRarity(int i);
IntKey ItemBody(int i);
IntKey ItemLvl(int i);
IntKey ItemHp(int i);
IntKey ItemDamage(int i);
IntKey ItemPhys(int i);
IntKey ItemMag(int i);
FloatKey ItemAbility(int i);

// ---- items worn by hero `name` in body slot s = 0..5 (name + field + "_" + s)
inline constexpr int kBodySlots = 6;
IntKey WornItem(std::string_view heroName, int s);  // "{name}Item_{s}": 1 = worn
TextKey WornSprite(std::string_view heroName, int s);
IntKey WornRarity(std::string_view heroName, int s);
IntKey WornLvl(std::string_view heroName, int s);
IntKey WornHp(std::string_view heroName, int s);
IntKey WornDamage(std::string_view heroName, int s);
IntKey WornPhys(std::string_view heroName, int s);
IntKey WornMag(std::string_view heroName, int s);
FloatKey WornAbility(std::string_view heroName, int s);

// One item record under a prefix: the inventory ("Item", index) or a hero (name, slot).
struct ItemRecordKeys {
    TextKey Sprite;
    IntKey Rarity, Body, Lvl, Hp, Damage, Phys, Mag;
    FloatKey Ability;
};
ItemRecordKeys InventoryRecord(int i);
ItemRecordKeys WornRecord(std::string_view heroName, int s);

// ---- the enemies' copy of the squad's worn items: squad slot n, body slot s, one
// digit each written one after the other ("isItem_03")
IntKey IsItem(int n, int s);
IntKey TempRarityItem(int n, int s);
IntKey TempEnemyCount(int n, int s);

// ---- battle statistics
inline const IntKey WinStreak{"WinStreak", 0, 0, INT32_MAX};
inline const IntKey LoseStreak{"LoseStreak", 0, 0, INT32_MAX};
inline const IntKey NewSetupEnemies{"NewSetupEnemies", 0, 0, INT32_MAX};
inline const IntKey ArenaPoints{"ArenaPoints", 0, 0, INT32_MAX};
inline const IntKey isUpdateRanking{"isUpdateRanking", 0, 0, 1};
inline const IntKey WinRound{"WinRound", 0, 0, INT32_MAX};
inline const IntKey LoseRound{"LoseRound", 0, 0, INT32_MAX};
inline const IntKey RoundTime{"RoundTime", 0, 0, INT32_MAX};
inline const IntKey EndRound{"EndRound", 0, 0, INT32_MAX};

// ---- meta game
inline const IntKey DailyCount{"DailyCount", 0, 0, 1'000'000};
IntKey Mission(int k);        // "Mission_{k}"
IntKey MissionStatus(int k);  // "MissionStatus_{k}"
inline const IntKey MissionReward{"MissionReward", 0, 0, 1};
inline const IntKey AddArena{"AddArena", 0, 0, 1'000'000};
inline const IntKey AddCrystal{"AddCrystal", 0, 0, 1'000'000};
inline const IntKey AddRoulet{"AddRoulet", 0, 0, 1'000'000};
inline const IntKey AddDoubleReward{"AddDoubleReward", 0, 0, 1'000'000};

// Waiting periods: the start marker (empty while none runs) and the end time (64-bit
// decimal text; the only keys whose absent value is not the empty text).
inline const TextKey AdsArenaStart{"AdsArenaStart"};
inline const TextKey AdsChestStart{"AdsChestStart"};
inline const TextKey AdsCrystalStart{"AdsCrystalStart"};
inline const TextKey AdsDailyStart{"AdsDailyStart"};
inline const TextKey AdsDoubleRewardStart{"AdsDoubleRewardStart"};
inline const TextKey AdsMissionStart{"AdsMissionStart"};
inline const TextKey AdsPigStart{"AdsPigStart"};
inline const TextKey AdsPrisonStart{"AdsPrisonStart"};
inline const TextKey AdsRouletStart{"AdsRouletStart"};
inline const TextKey AdsArena{"AdsArena", "0"};
inline const TextKey AdsChest{"AdsChest", "0"};
inline const TextKey AdsCrystal{"AdsCrystal", "0"};
inline const TextKey AdsDaily{"AdsDaily", "0"};
inline const TextKey AdsDoubleReward{"AdsDoubleReward", "0"};
inline const TextKey AdsMission{"AdsMission", "0"};
inline const TextKey AdsPig{"AdsPig", "0"};
inline const TextKey AdsPrison{"AdsPrison", "0"};
inline const TextKey AdsRoulet{"AdsRoulet", "0"};

// ---- settings and player
inline const FloatKey Music{"Music", 0.f, 0.f, 1.f};
inline const FloatKey Sound{"Sound", 0.f, 0.f, 1.f};
inline const IntKey IsPush{"IsPush"};  // 0 = notifications on
inline const TextKey Language{"Language"};
inline const TextKey PlayerName{"PlayerName"};
inline const IntKey IsPrivacyRead{"IsPrivacyRead", 0, 0, 1};
inline const IntKey IsRate{"IsRate", 0, 0, 1};
inline const TextKey Notif_mission{"Notif_mission"};

}  // namespace SaveKeys
}  // namespace tf
