
/*
 * Prepares a battle round, from the buttons and titles to the units standing on both sides.
 * SetupLevel starts one coroutine that dresses the screen, creates the saved squad, calls the
 * mode's enemy generator, then links and places the units and fills the two life totals before its
 * first wait. The order matters: linking finds units by the tags the Join methods set, placing
 * walks the linked enemy list, and the totals must follow the tutorial's halving of the enemies.
 * The mode comes from the menu; without a menu the round is a campaign level.
 */
#include <algorithm>
#include <string>

#include "battle/BattleLogic.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "platform/NameGenerator.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "platform/Statistics.h"
#include "profile/FirstRun.h"
#include "profile/LocalText.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"
#include "units/Repeats.h"

namespace tf {

namespace {

void SetShown(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(Label* label, const std::string& text) {
    if (label) label->text = text;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// AddOnce of every item of `from` in turn: a plain copy while the list is empty and `from`
// names no unit twice, as when a battle first links its units.
template <class T>
void AddEachOnce(std::vector<T*>& list, const std::vector<T*>& from) {
    // Both ways give the same list; the copy spares AddOnce's search through the list for every
    // item.
    if (list.empty() && !HasRepeats(from)) {
        list = from;
        return;
    }
    for (T* item : from) AddOnce(list, item);
}

// Mode lists of the five background layers, in the order of the five pictures.
struct BackgroundLists {
    // Pointers to BattleLogic's own lists, so no strings are copied. Index i here belongs to
    // pictures[i] in SetupButtonsAndTitles.
    const std::vector<std::string>* layers[5];
};

}  // namespace

void BattleLogic::SetupLevel() {
    // Two set-ups at once would create the squad twice.
    if (setupRoutine.IsRunning()) {
        world().log.Info("SetupLevel is already running");
        return;
    }
    // The handle is kept for the check above. The routine counts as running through its waits too,
    // so a second call during the arena's 3 seconds is refused.
    setupRoutine = StartRoutine(SetupLevelRoutine());
}

// Puts the screen into its state before the battle. Arena is tested before prison throughout, so
// it wins if the menu reports both. It has to run before PlaceEnemies, which uses up the cell
// lists filled here.
void BattleLogic::SetupButtonsAndTitles() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    const bool arena = menu && menu->IsArena();
    const bool prison = menu && menu->IsPrison();
    const int level = Read(prefs, Level);
    const int levelPrison = Read(prefs, LevelPrison);

    for (SceneObject* cell : cellBattle) SetShown(cell, true);
    if (arena) {
        SetShown(nextRound, false);
        SetShown(repeatRound, false);
        SetShown(settingsRound, false);
    } else {
        // Until the saved flag is 1, the repeat button is the only one of these five that is
        // shown.
        const bool tutorEnd = Read(prefs, isTutorEnd) == 1;
        SetShown(nextRound, tutorEnd);
        SetShown(rewardButtonAd_1, tutorEnd);
        SetShown(rewardButtonAd_2, tutorEnd);
        SetShown(settingsRound, tutorEnd);
        SetShown(repeatRound, true);
        // The tenth prison level is the period's last: no next level and no repeat (a repeat
        // would set up an eleventh).
        if (prison && levelPrison == 9) {
            SetShown(nextRound, false);
            SetShown(repeatRound, false);
        }
    }

    // PlaceEnemies erases each cell it draws, so every set-up starts from a fresh copy of the Temp
    // lists.
    cellEnemyMelee = cellEnemyMeleeTemp;
    cellEnemyDistance = cellEnemyDistanceTemp;

    if (arena) {
        std::string name = services && services->names ? services->names->Next(Rng()) : std::string("Enemy");
        // A name is data, not markup: where the label reads rich text, the name is escaped so that
        // its characters are not taken as tags.
        if (nameEnemy && nameEnemy->richText && !nameEnemy->typed) name = EscapeRichText(name);
        SetText(nameEnemy, name);
        SetText(roundInSettings, name);
    } else if (prison) {
        // Saved levels count from zero and titles from one: a stored 9 reads "Prison #10".
        SetText(nameEnemy, LocalText(services, "Prison #") + std::to_string(levelPrison + 1));
        SetText(roundInSettings, LocalText(services, "Prison ") + std::to_string(levelPrison + 1));
    } else {
        SetText(nameEnemy, LocalText(services, "Raid #") + std::to_string(level + 1));
        SetText(roundInSettings, LocalText(services, "RAID ") + std::to_string(level + 1));
    }

    const BackgroundLists lists =
        arena ? BackgroundLists{{&backgroundBackDecorArena, &backgroundBackLandArena, &backgroundBattlegroundArena,
                                 &backgroundFrontDecorArena, &backgroundGroundDecorArena}}
        : prison ? BackgroundLists{{&backgroundBackDecorPrison, &backgroundBackLandPrison,
                                    &backgroundBattlegroundPrison, &backgroundFrontDecorPrison,
                                    &backgroundGroundDecorPrison}}
                 : BackgroundLists{{&backgroundBackDecorLevel, &backgroundBackLandLevel, &backgroundBattlegroundLevel,
                                    &backgroundFrontDecorLevel, &backgroundGroundDecorLevel}};
    Picture* pictures[5] = {backgroundBackDecor, backgroundBackLand, backgroundBattleground, backgroundFrontDecor,
                            backgroundGroundDecor};
    // One index is drawn for all five layers, so the pictures belong together. The first list sets
    // the range, and a layer with a shorter list keeps its old sprite: with 4 back decors the draw
    // is 0 to 3, and a layer of 3 pictures is left alone on a 3. If the first list is empty, no
    // picture changes.
    const int count = static_cast<int>(lists.layers[0]->size());
    if (count > 0) {
        rndBackground = RandomInclusive(0, count - 1);
        for (int i = 0; i < 5; ++i) {
            const auto& layer = *lists.layers[i];
            if (pictures[i] && rndBackground < static_cast<int>(layer.size()))
                pictures[i]->sprite = layer[static_cast<std::size_t>(rndBackground)];
        }
    }

    if (arena) {
        LogEvent("StartArena");
    } else if (prison) {
        LogEvent("StartPrison");
    } else if (services && services->stats) {
        // The event carries the stored level, one less than the number in the title.
        services->stats->LogEvent("StartLevel", "LevelNumber", level);
    }

    std::string playerName = Read(prefs, PlayerName);
    if (nameHero && nameHero->richText && !nameHero->typed) playerName = EscapeRichText(playerName);
    SetText(nameHero, playerName);
    if (moveHero) moveHero->enabled = true;
    SetShown(startBattleBtn, true);
    SetShown(timeBattleBtn, false);
    SetShown(windowLose, false);
    SetShown(windowWin, false);
    SetShown(canvasLevel, true);
    // The scale is noted here because SetupLevelRoutine hides the menu canvas later, after its
    // wait. GetChild(0) needs the childCount test before it.
    if (menu && menu->Canvas() && menu->Canvas()->childCount() > 0) startCanvas = menu->Canvas()->GetChild(0).localScale;
}

// Rebuilds the squad from the saved records, each of which names a template and a position. A slot
// with no name or an unknown one is skipped, and the later slots keep their own numbers: if slot 1
// of three is empty, the units carry 0 and 2.
void BattleLogic::CreateSquad() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    // A saved count above the number of slots is cut to kSquadSlots; zero or less creates nobody.
    const int count = std::min(Read(prefs, CountSquad), kSquadSlots);
    for (int j = 0; j < count; ++j) {
        const std::string name = Read(prefs, HeroName(j));
        if (name.empty()) continue;
        auto found = std::find_if(allHeroesInGame.begin(), allHeroesInGame.end(),
                                  [&](const SceneObject* t) { return t && t->name == name; });
        if (found == allHeroesInGame.end()) continue;
        const Vec3 position{Read(prefs, HeroPositionX(j)), Read(prefs, HeroPositionY(j)), 0};
        SceneObject& obj = world().Instantiate(**found, position, Vec3{0, 0, 0});
        HeroLogic* unit = obj.GetComponent<HeroLogic>();
        if (!unit) {
            world().log.Info("Hero template without a unit: " + name);
            // The object already exists in the world at this point, so it has to be destroyed
            // before the slot is given up.
            world().Destroy(&obj);
            continue;
        }
        JoinSquad(*unit, j);
    }
}

// Turns a created object into a unit of the player's side. The battle, slot, camera and side are
// filled in before SetupLevels is called, and the tag is what LinkUnits searches for. `slot` is
// the index of the unit's saved record.
void BattleLogic::JoinSquad(HeroLogic& unit, int slot) {
    SceneObject& obj = unit.gameObject();
    obj.transform.localScale = {0.6f, 0.6f, 0.6f};
    unit.battle = this;
    unit.countHero = slot;
    unit.cam = cam;
    unit.heroSide = HeroLogic::Person::hero;
    obj.tag = "Hero";
    unit.SetupLevels(colorLifeHero, colorBackLifeHero);
}

// The enemy counterpart of JoinSquad, but without the SetupLevels call: PlaceEnemies makes that
// once the unit has been given its place.
void BattleLogic::JoinEnemySide(HeroLogic& unit) {
    SceneObject& obj = unit.gameObject();
    obj.transform.localScale = {0.6f, 0.6f, 0.6f};
    unit.heroSide = HeroLogic::Person::enemy;
    unit.cam = cam;
    unit.battle = this;
    obj.tag = "Enemy";
}

// Sums the full lives of both sides and restarts the two life counters from them; an empty side
// counts 0. SatAdd is used instead of + so that very large lives do not overflow int.
void BattleLogic::ResetSideLives() {
    int lifeHero = 0;
    for (HeroLogic* unit : allHeroes) lifeHero = SatAdd(lifeHero, unit->allLife);
    int lifeEnemy = 0;
    for (HeroLogic* unit : allEnemies) lifeEnemy = SatAdd(lifeEnemy, unit->allLife);
    heroLife.Reset(lifeHero);
    enemyLife.Reset(lifeEnemy);
}

// Creates one enemy and returns it, or null when the template has no HeroLogic, so callers must
// check the result.
HeroLogic* BattleLogic::CreateEnemy(const SceneObject& unitTemplate) {
    // All enemies start at this one point. PlaceEnemies moves them to their cells later, and one
    // that gets no cell stays here.
    SceneObject& obj = world().Instantiate(unitTemplate, Vec3{38.25f, 8.76f, 0}, Vec3{0, 0, 0});
    HeroLogic* unit = obj.GetComponent<HeroLogic>();
    if (!unit) {
        world().log.Info("Enemy template without a unit: " + unitTemplate.name);
        world().Destroy(&obj);
        return nullptr;
    }
    AddOnce(tempEnemies, unit);
    JoinEnemySide(*unit);
    return unit;
}

// Gathers the units of both sides by tag and gives each unit its own lists of friends and
// opponents. Items already listed are not added again, so a repeated call makes no doubles.
void BattleLogic::LinkUnits() {
    // Units of the cleared round may still wait for their deferred destroy.
    for (SceneObject* o : world().FindObjectsWithTag("Hero")) {
        if (o->IsDestroyRequested()) continue;
        if (std::find(allHeroesGO.begin(), allHeroesGO.end(), o) == allHeroesGO.end()) allHeroesGO.push_back(o);
        // The object list takes everything with the tag, the unit list only objects that carry a
        // HeroLogic.
        if (HeroLogic* unit = o->GetComponent<HeroLogic>()) AddOnce(allHeroes, unit);
    }
    for (SceneObject* o : world().FindObjectsWithTag("Enemy")) {
        if (o->IsDestroyRequested()) continue;
        if (std::find(allEnemiesGO.begin(), allEnemiesGO.end(), o) == allEnemiesGO.end()) allEnemiesGO.push_back(o);
        if (HeroLogic* unit = o->GetComponent<HeroLogic>()) AddOnce(allEnemies, unit);
    }
    for (HeroLogic* unit : allHeroes) {
        AddEachOnce(unit->allHeroes, allHeroes);
        AddEachOnce(unit->allEnemies, allEnemies);
    }
    // A unit's lists are seen from its own side, so they are crossed here: an enemy's allEnemies
    // holds the squad and its allHeroes holds the enemies, itself included.
    for (HeroLogic* unit : allEnemies) {
        AddEachOnce(unit->allEnemies, allHeroes);
        AddEachOnce(unit->allHeroes, allEnemies);
    }
}

// Gives each enemy a random free cell of its kind, melee or distance. A drawn cell is erased so
// that it is not drawn again: with 3 melee cells the picks run over 0 to 2, then 0 to 1, then 0,
// and a fourth melee enemy is logged and stays where it is. SetupLevels runs for every enemy,
// placed or not.
void BattleLogic::PlaceEnemies() {
    for (HeroLogic* unit : allEnemies) {
        auto& cells = unit->typeHero == HeroLogic::heroType::melee ? cellEnemyMelee : cellEnemyDistance;
        if (cells.empty()) {
            world().log.Info("No free enemy position for " + unit->gameObject().name);
        } else {
            const int pick = RandomInclusive(0, static_cast<int>(cells.size()) - 1);
            const auto at = cells.begin() + pick;
            // An unset cell is used up like any other, but the unit is not moved.
            if (*at) unit->gameObject().transform.SetPosition((*at)->transform.position());
            cells.erase(at);
        }
        unit->SetupLevels(colorLifeEnemy, colorBackLifeEnemy);
    }
}

Routine BattleLogic::SetupLevelRoutine() {
    using namespace SaveKeys;
    PreferenceStore& prefs = Prefs();
    const bool arena = menu && menu->IsArena();
    const bool prison = menu && menu->IsPrison();
    const bool bot = menu && menu->IsBot();

    SetupButtonsAndTitles();
    // Automatic play writes its placement first, because CreateSquad reads the squad from those
    // same records.
    if (bot) WriteDefaultPlacement(prefs, cellBattle);
    CreateSquad();

    // CreateEnemy adds to this list, so the last round's enemies must be gone before a generator
    // runs.
    tempEnemies.clear();
    if (arena)
        GenerateArenaEnemies();
    else if (prison)
        GeneratePrisonEnemies();
    else
        GenerateCampaignEnemies();

    LinkUnits();
    PlaceEnemies();

    // While the tutorial is unfinished the enemies have half their life and damage. This must come
    // before ResetSideLives, so that the total counts the halved values: lives of 300 and 200 give
    // 250.
    if (Read(prefs, isTutorEnd) == 0) {
        for (HeroLogic* unit : allEnemies) {
            unit->curLife /= 2;
            unit->allLife /= 2;
            unit->abilityDamage /= 2;
            unit->attackDamageMax /= 2;
        }
    }

    ResetSideLives();

    // The units are already in place during this wait; the menu canvas is hidden only after it, 3
    // seconds later in the arena and half a second later elsewhere.
    co_await Wait(arena ? 3.0 : 0.5);

    HideMenuCanvas(true);
    if (menu) {
        menu->InstMusicLevel();
        if (Read(prefs, Level) == 0) menu->OpenTutors(29);
    }
    allDiePersons.clear();
    allDieHeroes.clear();
    allDieEnemies.clear();

    // The menu is asked again instead of using `bot`, which was read before the wait, so a change
    // made in between counts.
    if (menu && menu->IsBot()) {
        if (Read(prefs, Level) <= 9999) StartBattle();
        co_await Wait(0.1);
    }
}

}  // namespace tf
