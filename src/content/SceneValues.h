#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentMessages.h"
#include "engine/Math.h"

namespace tf {

// The five background layers of the field, in the order the controller names them.
inline constexpr std::array<std::string_view, 5> kBackgroundLayers{"BackDecor", "BackLand", "Battleground",
                                                                   "FrontDecor", "GroundDecor"};
// Picture lists per layer for one mode; entry k of every layer belongs together.
struct BackgroundSet {
    std::array<std::vector<std::string>, 5> layers;
    std::size_t Count() const { return layers[0].size(); }
};

// Values the scene gives the battle: field geometry, colours, timings, backgrounds.
// The built-in values are a complete, playable set; the content file overrides them.
struct SceneValues {
    SceneValues();

    int secondsOnLevel = 120;
    // Reward chances in percent (a draw of 0..99 below the value wins); the battle raises
    // some of them once at creation while the campaign is young.
    int percentCrystal = 35;
    int percentHero = 10, percentHeroRare = 20, percentHeroEpic = 5;
    int percentItem = 25, percentItemMagic = 35, percentItemRare = 12, percentItemEpic = 4, percentItemLegendary = 1;
    float OpenWindowColor = 0.5f;
    float OpenWindowTime = 0.5f;

    float cameraSize = 6.f;
    Vec2 cameraPosition{30.f, 6.f};

    std::vector<Vec2> cellBattle;  // cell i + 4 is the default of squad slot i
    std::vector<Vec2> cellEnemyMelee, cellEnemyDistance;
    float cellSize = 1.6f;

    Color colorLifeHero{0.30f, 0.85f, 0.35f, 1};
    Color colorBackLifeHero{0.08f, 0.22f, 0.10f, 1};
    Color colorLifeEnemy{0.92f, 0.26f, 0.22f, 1};
    Color colorBackLifeEnemy{0.25f, 0.07f, 0.06f, 1};

    BackgroundSet backgroundLevel, backgroundArena, backgroundPrison;

    // The game's page (the rating request) and the four sections of the privacy page.
    std::string storePageUrl = "https://example.org/tenfold/";
    std::string privacyStoreUrl = "https://example.org/tenfold/privacy#store";
    std::string privacyStatisticsUrl = "https://example.org/tenfold/privacy#statistics";
    std::string privacyAdsUrl = "https://example.org/tenfold/privacy#videos";
    std::string privacyEngineUrl = "https://example.org/tenfold/privacy#engine";
    // Any https page whose answer carries a correct "date" header: the arena ranking's day.
    std::string rankingDateUrl = "https://example.org/";
};

inline constexpr std::size_t kMinBattleCells = 14;
inline constexpr std::size_t kEnemyPositions = 10;

// Reads scene values from a content file's text onto `values` (which keeps whatever a
// field does not replace).
void ParseSceneValues(std::string_view file, std::string_view text, SceneValues& values, ContentMessages& msgs);

}  // namespace tf
