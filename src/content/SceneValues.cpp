/*
 * Supplies the battle scene's settings: built-in values first, then overrides from a JSON text.
 * The SceneValues constructor fills in cells, enemy positions and backgrounds, and
 * ParseSceneValues then changes single values of that object, so it must be given one that already
 * holds usable values. Cells, backgrounds and addresses are read into copies and stored only after
 * their checks pass, so a refused entry leaves the earlier value in place.
 */
#include "content/SceneValues.h"

#include "content/JsonEntry.h"
#include "platform/Device.h"

namespace tf {
namespace {

// Gives every layer two pictures, numbered 0 and 1, such as "Backgrounds/Arena/", the layer's name
// and "_0". The equal counts meet the rule that ReadBackgrounds sets for lists from the file.
BackgroundSet DefaultBackgrounds(std::string_view mode) {
    BackgroundSet set;
    for (std::size_t l = 0; l < kBackgroundLayers.size(); ++l)
        for (int k = 0; k < 2; ++k)
            set.layers[l].push_back("Backgrounds/" + std::string(mode) + "/" + std::string(kBackgroundLayers[l]) +
                                    "_" + std::to_string(k));
    return set;
}

void ReadBackgrounds(JsonEntry& scene, std::string_view mode, BackgroundSet& out) {
    const Json* all = scene.Find("backgrounds");
    // Returns without a message when the whole entry is absent or of the wrong type.
    // ParseSceneValues reports the wrong type once, where this function, called for three modes,
    // would do it three times.
    if (!all || !all->is_object()) return;
    auto it = all->find(std::string(mode));
    if (it == all->end()) return;
    JsonEntry entry(*it, scene.File(), "backgrounds." + std::string(mode), scene.Messages());
    if (!it->is_object()) {
        entry.Problem("", "expected an object of five picture lists; the built-in backgrounds are used");
        return;
    }
    // Works on a copy, so that a mode is replaced completely or not at all; the returns below
    // simply drop what was read so far.
    BackgroundSet read = out;
    for (std::size_t l = 0; l < kBackgroundLayers.size(); ++l) {
        const std::string layer(kBackgroundLayers[l]);
        if (!entry.Has(layer.c_str())) {
            entry.Problem(layer, "missing; the built-in backgrounds are used");
            return;
        }
        entry.TextList(layer.c_str(), read.layers[l]);
    }
    // Compares each layer with the first. Four layers of three pictures and one of two are
    // refused, and an empty first layer is caught by the empty test, although its size equals
    // itself.
    for (const auto& layer : read.layers) {
        if (layer.empty() || layer.size() != read.layers[0].size()) {
            entry.Problem("", "the five layers need the same number of pictures, at least one; the built-in "
                              "backgrounds are used");
            return;
        }
    }
    entry.RejectUnknown({kBackgroundLayers.begin(), kBackgroundLayers.end()});
    out = std::move(read);
}

}  // namespace

SceneValues::SceneValues() {
    // Player cells: three columns of five, front column first; enemy positions mirror
    // them on the right, melee in front of the ranged ones.
    const float rows[5] = {2.2f, 3.9f, 5.6f, 7.3f, 9.0f};
    // Cells are stored column by column, so the index is column times five plus row: index 4 is
    // (26.5, 9.0) and index 5 is (24.5, 2.2). Fifteen cells result.
    for (float x : {26.5f, 24.5f, 22.5f})
        for (float y : rows) cellBattle.push_back({x, y});
    // Two columns of five give ten melee positions, and the ranged ones below are laid out the
    // same way farther right.
    for (float x : {33.5f, 35.0f})
        for (float y : rows) cellEnemyMelee.push_back({x, y});
    for (float x : {36.8f, 38.3f})
        for (float y : rows) cellEnemyDistance.push_back({x, y});
    backgroundLevel = DefaultBackgrounds("Level");
    backgroundArena = DefaultBackgrounds("Arena");
    backgroundPrison = DefaultBackgrounds("Prison");
}

// Does not reset `v`: keys that are absent leave their members as the caller passed them, and a
// text that cannot be parsed or is not an object changes nothing.
void ParseSceneValues(std::string_view file, std::string_view text, SceneValues& v, ContentMessages& msgs) {
    std::optional<Json> root = ParseJsonFile(file, text, msgs);
    if (!root) return;
    JsonEntry scene(*root, file, "scene", msgs);
    if (!root->is_object()) {
        scene.Problem("", "expected an object of scene values; the built-in values are used");
        return;
    }
    // The upper bound is one day, 86400 seconds.
    scene.Int("secondsOnLevel", v.secondsOnLevel, 1, 24 * 3600);
    // The bounds from here to percentItemLegendary apply to each percentage alone; their sum is
    // not checked here.
    scene.Int("percentCrystal", v.percentCrystal, 0, 100);
    scene.Int("percentHero", v.percentHero, 0, 100);
    scene.Int("percentHeroRare", v.percentHeroRare, 0, 100);
    scene.Int("percentHeroEpic", v.percentHeroEpic, 0, 100);
    scene.Int("percentItem", v.percentItem, 0, 100);
    scene.Int("percentItemMagic", v.percentItemMagic, 0, 100);
    scene.Int("percentItemRare", v.percentItemRare, 0, 100);
    scene.Int("percentItemEpic", v.percentItemEpic, 0, 100);
    scene.Int("percentItemLegendary", v.percentItemLegendary, 0, 100);
    scene.Float("OpenWindowColor", v.OpenWindowColor, 0.f, 1.f);
    scene.Float("OpenWindowTime", v.OpenWindowTime, 0.f, 10.f);
    scene.Float("cameraSize", v.cameraSize, 0.5f, 100.f);
    scene.Point("cameraPosition", v.cameraPosition);

    // Read into a copy because the list can still be refused after Points accepts it. The test
    // looks at cells[4], so kMinBattleCells must not go below 5. In the built-in layout that cell
    // has x = 26.5.
    std::vector<Vec2> cells = v.cellBattle;
    if (scene.Points("cellBattle", cells, kMinBattleCells)) {
        // Slot 0's saved x of exactly 0.0 means "no placement yet", so its default cell must not be at x = 0.
        if (cells[4].x == 0.f)
            scene.Problem("cellBattle[4]", "x must not be 0 (it would reset slot 0's placement on every start); "
                                           "the built-in cells are used");
        else
            v.cellBattle = std::move(cells);
    }
    scene.Points("cellEnemyMelee", v.cellEnemyMelee, kEnemyPositions);
    scene.Points("cellEnemyDistance", v.cellEnemyDistance, kEnemyPositions);
    scene.Float("cellSize", v.cellSize, 0.1f, 20.f);

    scene.Color("colorLifeHero", v.colorLifeHero);
    scene.Color("colorBackLifeHero", v.colorBackLifeHero);
    scene.Color("colorLifeEnemy", v.colorLifeEnemy);
    scene.Color("colorBackLifeEnemy", v.colorBackLifeEnemy);

    if (const Json* bg = scene.Find("backgrounds"); bg && !bg->is_object())
        scene.Problem("backgrounds", "expected an object with \"Level\", \"Arena\" and \"Prison\"");
    ReadBackgrounds(scene, "Level", v.backgroundLevel);
    ReadBackgrounds(scene, "Arena", v.backgroundArena);
    ReadBackgrounds(scene, "Prison", v.backgroundPrison);
    // Checks the mode names once for the whole object, since ReadBackgrounds looks only at the
    // keys inside its own mode.
    if (const Json* bg = scene.Find("backgrounds"); bg && bg->is_object()) {
        JsonEntry bgs(*bg, file, "backgrounds", msgs);
        bgs.RejectUnknown({"Level", "Arena", "Prison"});
    }

    for (auto [key, url] : {std::pair{"storePageUrl", &v.storePageUrl}, {"privacyStoreUrl", &v.privacyStoreUrl},
                            {"privacyStatisticsUrl", &v.privacyStatisticsUrl}, {"privacyAdsUrl", &v.privacyAdsUrl},
                            {"privacyEngineUrl", &v.privacyEngineUrl}, {"rankingDateUrl", &v.rankingDateUrl}}) {
        // The address goes into a local copy first, so one that fails the check does not overwrite
        // the built-in one. This `text` hides the parameter of the same name, which has been
        // parsed by now.
        std::string text = *url;
        if (!scene.Text(key, text)) continue;
        if (Device::IsWebAddress(text)) *url = text;
        else scene.Problem(key, "expected an http or https address; the built-in one is used");
    }

    // Has to list every key read above. A new setting that is read but not added here would be
    // treated as unknown.
    scene.RejectUnknown({"storePageUrl", "privacyStoreUrl", "privacyStatisticsUrl", "privacyAdsUrl", "privacyEngineUrl", "rankingDateUrl",
                         "secondsOnLevel", "percentCrystal", "percentHero", "percentHeroRare", "percentHeroEpic", "percentItem", "percentItemMagic", "percentItemRare", "percentItemEpic", "percentItemLegendary", "OpenWindowColor", "OpenWindowTime", "cameraSize", "cameraPosition",
                         "cellBattle", "cellEnemyMelee", "cellEnemyDistance", "cellSize", "colorLifeHero",
                         "colorBackLifeHero", "colorLifeEnemy", "colorBackLifeEnemy", "backgrounds"});
}

}  // namespace tf
