#pragma once

// Every usage event the game sends and its parameter name: the wire names towards the
// statistics service, used exactly as written ("BuyRoulet" is the tutorial screens' event,
// "OpenGooglePlay" the store page's, whatever the store).
namespace tf::UsageEvents {

// ---- battles
inline constexpr const char* StartLevel = "StartLevel";
inline constexpr const char* LevelNumber = "LevelNumber";  // parameter: Level (int)
inline constexpr const char* StartArena = "StartArena";
inline constexpr const char* StartPrison = "StartPrison";
inline constexpr const char* WinLevel = "WinLevel";
inline constexpr const char* WinArena = "WinArena";
inline constexpr const char* WinPrison = "WinPrison";
inline constexpr const char* LoseLevel = "LoseLevel";
inline constexpr const char* LoseArena = "LoseArena";
inline constexpr const char* LosePrison = "LosePrison";
inline constexpr const char* DoubleSpeed = "DoubleSpeed";
inline constexpr const char* NewHero = "NewHero";
inline constexpr const char* NewHeroRarity = "NewHeroRarity";  // parameter: "Common", "Rare", "Epic"
inline constexpr const char* NewItem = "NewItem";
inline constexpr const char* NewItemRarity = "NewItemRarity";  // parameter: "Common" .. "Legendary"

// ---- heroes and items
inline constexpr const char* AddToSquad = "AddToSquad";
inline constexpr const char* RemoveFromSquad = "RemoveFromSquad";
inline constexpr const char* HeroName = "HeroName";  // parameter of both: the hero's name
inline constexpr const char* LevelUpHero = "LevelUpHero";
inline constexpr const char* levelHero = "levelHero";  // parameter: the new level (int)
inline constexpr const char* LevelUpHeroName = "LevelUpHeroName";
inline constexpr const char* levelHeroName = "levelHeroName";  // parameter: the hero's name
inline constexpr const char* LevelUpItem = "LevelUpItem";
inline constexpr const char* levelItem = "levelItem";  // parameter: the item's new level (int)
inline constexpr const char* IncreaseRarity = "IncreaseRarity";
inline constexpr const char* NewRarityItem = "NewRarityItem";  // parameter: the new rarity from 1 (int)

// ---- rewards
inline constexpr const char* MissionCompleted = "MissionCompleted";
inline constexpr const char* numberMission = "numberMission";  // parameter: the mission kind (int)
inline constexpr const char* DailyCompleted = "DailyCompleted";
inline constexpr const char* StartRoulet = "StartRoulet";
inline constexpr const char* AdsFreeChest = "AdsFreeChest";
inline constexpr const char* AdsFreeCrystal = "AdsFreeCrystal";
inline constexpr const char* AdsFreePig = "AdsFreePig";
inline constexpr const char* AdsFreeRoulet = "AdsFreeRoulet";
inline constexpr const char* AdsDoubleReward = "AdsDoubleReward";

// ---- the menu shell
inline constexpr const char* BuyRoulet = "BuyRoulet";    // a tutorial screen opens
inline constexpr const char* OpenTutor = "OpenTutor";    // parameter: the screen number (int)
inline constexpr const char* PushOn = "PushOn";          // the notification switch set to on
inline constexpr const char* PushOff = "PushOff";
inline constexpr const char* OpenGooglePlay = "OpenGooglePlay";  // the rating request's store link
inline constexpr const char* CloseRateUs = "CloseRateUs";

}  // namespace tf::UsageEvents
