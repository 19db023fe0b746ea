/*
 * Assembles a battle scene in a World: camera, background, placement cells, the battle and menu
 * controllers, their windows and the object pool. The two content-taking overloads of
 * BuildBattleScene differ in where the unit templates come from; both then pass through
 * BuildAroundTemplates. That function links the controllers early, because later builders hand
 * over their results by writing pointers and values into BattleLogic and MainMenu. Order matters:
 * the menu shell comes before the windows hung on its canvas, and caption translation and the pool
 * come after them. Initialising the controllers comes last and can be left to the caller.
 */
#include "content/BattleScene.h"

#include <algorithm>
#include <string_view>

#include "battle/BattleLogic.h"
#include "units/effects/ObjectPool.h"
#include "battle/placement/InformationCard.h"
#include "battle/placement/MoveBeforeBattle.h"
#include "content/BattleInterface.h"
#include "content/BuiltTemplates.h"
#include "content/EconomyWindows.h"
#include "content/EffectLooks.h"
#include "content/HeroesScene.h"
#include "content/InventoryWindow.h"
#include "content/ModeWindows.h"
#include "content/menu/MenuWidgets.h"
#include "items/Inventory.h"
#include "content/SceneWidgets.h"
#include "content/SharedTemplates.h"
#include "content/ui/FloatingNumberLook.h"
#include "content/ui/UnitCard.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Physics2D.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/Translate.h"
#include "modes/ArenaRanking.h"

namespace tf {
namespace {

Camera& BuildCamera(World& world, const SceneValues& v) {
    SceneObject& o = world.Create("Main Camera");
    // Depths used here: camera -100, enemy anchors 0, cells 40, field 50. Something added to the
    // scene has to fit between these to keep its place in front of the field.
    o.transform.localPosition = {v.cameraPosition.x, v.cameraPosition.y, -100};
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = v.cameraSize;
    cam.minAspect = 1.6f;  // both sides' cells stay in view on tall and square screens
    world.mainCamera = &cam;
    return cam;
}

// The five background layers on a world-space canvas far behind the units.
void BuildField(World& world, BattleLogic& battle, const SceneValues& v) {
    SceneObject& field = world.Create("Field");
    field.transform.localPosition = {v.cameraPosition.x, v.cameraPosition.y, 50};
    auto& canvas = field.AddComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.still = true;
    canvas.sortingOrder = -100;
    // The layer size is worked out in world units and turned into canvas pixels. With a cameraSize
    // of 5 and 0.01 world units per pixel, ppu is 100 and each layer measures 2000 by 1000 pixels,
    // twice as wide as high.
    const float ppu = 1.f / canvas.worldUnitsPerPixel;
    const Vec2 size{v.cameraSize * 4.f * ppu, v.cameraSize * 2.f * ppu};
    Picture* layers[5];
    for (int l = 0; l < 5; ++l) {  // painted by content/Backgrounds from their sprite names
        layers[l] = &Ui::Image(world, field, "Background" + std::string(kBackgroundLayers[l]),
                               {{0.5f, 0.5f}, {0, 0}, size}, Color::White());
        layers[l]->cornerRadius = 0;
    }
    // The index is a contract: 0 back decor, 1 back land, 2 battleground, 3 front decor, 4 ground
    // decor. The three list tables below and BackgroundSet::layers are matched by the same index,
    // so a change of order has to be made in all of them.
    battle.backgroundBackDecor = layers[0];
    battle.backgroundBackLand = layers[1];
    battle.backgroundBattleground = layers[2];
    battle.backgroundFrontDecor = layers[3];
    battle.backgroundGroundDecor = layers[4];

    // Copies one set of sprite names into five separate lists of the battle. Earlier contents are
    // replaced, and the battle keeps its own strings.
    auto copy = [](const BackgroundSet& set, std::vector<std::string>* lists[5]) {
        for (int l = 0; l < 5; ++l) *lists[l] = set.layers[l];
    };
    std::vector<std::string>* level[5] = {&battle.backgroundBackDecorLevel, &battle.backgroundBackLandLevel,
                                          &battle.backgroundBattlegroundLevel, &battle.backgroundFrontDecorLevel,
                                          &battle.backgroundGroundDecorLevel};
    std::vector<std::string>* arena[5] = {&battle.backgroundBackDecorArena, &battle.backgroundBackLandArena,
                                          &battle.backgroundBattlegroundArena, &battle.backgroundFrontDecorArena,
                                          &battle.backgroundGroundDecorArena};
    std::vector<std::string>* prison[5] = {&battle.backgroundBackDecorPrison, &battle.backgroundBackLandPrison,
                                           &battle.backgroundBattlegroundPrison, &battle.backgroundFrontDecorPrison,
                                           &battle.backgroundGroundDecorPrison};
    copy(v.backgroundLevel, level);
    copy(v.backgroundArena, arena);
    copy(v.backgroundPrison, prison);
}

// Placement cells carry a trigger area the dragged hero is tested against; enemy
// positions are plain anchors.
void BuildCells(World& world, BattleLogic& battle, const SceneValues& v) {
    SceneObject& cells = world.Create("Cells");
    for (std::size_t i = 0; i < v.cellBattle.size(); ++i) {
        SceneObject& c = world.Create("Cell" + std::to_string(i), &cells);
        c.transform.localPosition = {v.cellBattle[i].x, v.cellBattle[i].y, 40};
        auto& look = c.AddComponent<SpriteRenderer>();
        look.sprite = "cell";
        look.color = {1, 1, 1, 0.25f};
        // The picture is half as high as the trigger area: a cellSize of 2 draws a 2 by 1 sprite,
        // but the area tested is 2 by 2.
        look.size = {v.cellSize, v.cellSize * 0.5f};
        auto& area = c.AddComponent<Collider2D>();
        area.size = {v.cellSize, v.cellSize};
        area.SetTrigger(true);
        // Appended in content order, so index i in the battle's list is point i of the scene
        // values as long as the list starts empty.
        battle.cellBattle.push_back(&c);
    }
    // The name serves both the group and, with a number added, its points: "EnemyMelee" holds
    // EnemyMelee0, EnemyMelee1 and so on. An empty point list still creates the group.
    auto anchors = [&](const char* name, const std::vector<Vec2>& points, std::vector<SceneObject*>& into) {
        SceneObject& group = world.Create(name);
        for (std::size_t i = 0; i < points.size(); ++i) {
            SceneObject& p = world.Create(std::string(name) + std::to_string(i), &group);
            p.transform.localPosition = {points[i].x, points[i].y, 0};
            into.push_back(&p);
        }
    };
    anchors("EnemyMelee", v.cellEnemyMelee, battle.cellEnemyMelee);
    anchors("EnemyDistance", v.cellEnemyDistance, battle.cellEnemyDistance);
}

void ApplySceneValues(BattleLogic& battle, MainMenu& menu, const SceneValues& v) {
    battle.secondsOnLevel = v.secondsOnLevel;
    battle.percentCrystal = v.percentCrystal;
    battle.percentHero = v.percentHero;
    battle.percentHeroRare = v.percentHeroRare;
    battle.percentHeroEpic = v.percentHeroEpic;
    battle.percentItem = v.percentItem;
    battle.percentItemMagic = v.percentItemMagic;
    battle.percentItemRare = v.percentItemRare;
    battle.percentItemEpic = v.percentItemEpic;
    battle.percentItemLegendary = v.percentItemLegendary;
    // Battle windows and menu windows open with the same colour and time; the chained assignment
    // keeps the two copies equal.
    battle.OpenWindowColor = menu.OpenWindowColor = v.OpenWindowColor;
    battle.OpenWindowTime = menu.OpenWindowTime = v.OpenWindowTime;
    battle.colorLifeHero = v.colorLifeHero;
    battle.colorBackLifeHero = v.colorBackLifeHero;
    battle.colorLifeEnemy = v.colorLifeEnemy;
    battle.colorBackLifeEnemy = v.colorBackLifeEnemy;
    menu.storePageUrl = v.storePageUrl;
    menu.privacyStoreUrl = v.privacyStoreUrl;
    menu.privacyStatisticsUrl = v.privacyStatisticsUrl;
    menu.privacyAdsUrl = v.privacyAdsUrl;
    menu.privacyEngineUrl = v.privacyEngineUrl;
    // The ranking is an optional part of the menu. Without it the address has no holder and is
    // left out.
    if (auto* ranking = menu.Part<ArenaRanking>()) ranking->rankingDateUrl = v.rankingDateUrl;
}

// Fixed captions and titles the window builders write in English: each label showing one of
// them gets its Translate component, keyed by the English text. Labels the rules write are
// never among them. Kept in byte order, so a label's text is looked up by halving.
constexpr std::string_view kFixedCaptions[] = {
    "Ability", "All", "Armour", "Auto play", "Back", "Boots", "Close", "Continue", "Damage", "Defeat",
    "Equip", "Fight!", "Forge", "Gloves", "Heroes", "Inventory", "Level", "Level up", "Life", "Magic",
    "Magic resistance", "Main menu", "Menu", "Next", "OK", "Pause", "Physical resistance", "Repeat", "Restart",
    "Take", "Take off", "Victory!", "Your name", "x2 reward (video)",
};
// The binary search below gives wrong answers on an unsorted table, so a caption inserted out of
// order stops the build. Byte order puts capitals before small letters, which is why "x2 reward
// (video)" follows "Your name".
static_assert(std::is_sorted(std::begin(kFixedCaptions), std::end(kFixedCaptions)));

// The whole text has to match, including case: "Level" is found, "Level 3" is not.
bool IsFixedCaption(std::string_view text) { return std::binary_search(std::begin(kFixedCaptions), std::end(kFixedCaptions), text); }

// Walks the object and everything below it. A label that already has a Translate component is
// passed over, so a second walk adds nothing and a key set by a builder stays.
void TranslateFixedCaptions(SceneObject& o, Services& services) {
    Label* label = o.GetComponent<Label>();
    if (label && IsFixedCaption(label->text) && !o.GetComponent<Translate>()) {
        // A copy of its own, so the key stays the English text even if the label's text changes
        // during the call.
        const std::string key = label->text;
        Ui::Translated(*label, key, &services);
    }
    for (SceneObject* child : o.Children()) TranslateFixedCaptions(*child, services);
}

void TranslateFixedCaptions(World& world, Services& services) {
    if (!world.drawn) return;  // the caption is its own key: an undrawn label stays as it is
    world.ForEachRoot([&](SceneObject& root) {
        // Only roots with these names are searched. They must equal the names the screen canvases
        // are created with; a new canvas with fixed captions needs its name added here.
        for (const char* ui : {"MenuCanvas", "MenuOverlays", "CanvasLevel", "BattleWindows", "PlacementCard"})
            if (root.name == ui) TranslateFixedCaptions(root, services);
    });
}

// Everything but the templates, which `scene` holds already.
void BuildAroundTemplates(World& world, Services& services, const GameContent& content, BattleScene& scene,
                          MemberTable menuMembers = MemberTable::kept) {
    const SceneValues& v = content.scene;

    scene.camera = &BuildCamera(world, v);
    SceneObject& controllers = world.Create("Controllers");
    MainMenu& menu = controllers.AddComponent<MainMenu>(menuMembers);
    BattleLogic& battle = controllers.AddComponent<BattleLogic>();
    scene.menu = &menu;
    scene.battle = &battle;
    // Both controllers get their links to each other and to the services before a builder receives
    // either of them.
    battle.menu = &menu;
    menu.startBattleLogic = &battle;
    battle.services = menu.services = &services;
    battle.cam = scene.camera;

    // The template lists must be complete by now, since they are handed to the battle here and the
    // shared ones fill the pool further down.
    battle.allHeroesInGame = scene.templates.heroes;
    battle.allEnemiesInGame = scene.templates.campaign;
    battle.allEnemiesInPrison = scene.templates.prison;
    scene.roster = content.roster;
    // The position in itemPictures decides the kind of item: 0 helms, 1 armour, 2 boots, 3
    // weapons, 4 gloves, 5 rings.
    const auto& items = content.roster.itemPictures;
    battle.allItemsHelms = items[0];
    battle.allItemsArmor = items[1];
    battle.allItemsBoots = items[2];
    battle.allItemsWeapons = items[3];
    battle.allItemsGloves = items[4];
    battle.allItemsRings = items[5];
    menu.levelPrison = content.roster.levelPrison;
    menu.allCommonHeroes = content.roster.allCommonHeroes;
    menu.allRareHeroes = content.roster.allRareHeroes;
    menu.allEpicHeroes = content.roster.allEpicHeroes;
    menu.allEpicNeutralHeroes = content.roster.allEpicNeutralHeroes;
    ApplySceneValues(battle, menu, v);

    BuildField(world, battle, v);
    BuildCells(world, battle, v);
    // Has to run before the next builders: it provides menu.canvas, whose first child is the
    // parent they attach their windows and buttons to.
    BuildMenuShell(world, menu);
    BuildInventoryButton(world, menu.canvas->GetChild(0).object(), menu);
    BuildHeroesWindow(world, menu.canvas->GetChild(0).object(), menu, scene.roster, scene.templates.heroes);
    BuildInventoryWindow(world, menu.canvas->GetChild(0).object(), menu);
    ApplyChestContent(content.roster, menu, scene.messages);
    BuildModeWindows(world, menu.canvas->GetChild(0).object(), menu);
    ArrangeHomeScreen(menu);
    // Sets battle.canvasLevel, which the pool's floating numbers refer to below.
    BuildBattleInterface(world, battle, menu);
    MoveBeforeBattle& placement = BuildPlacement(world, controllers, battle, menu, *scene.camera);
    // Order 15 lies between CanvasLevel at 10 and BattleWindows at 20.
    BuildUnitCard(world, Ui::ScreenCanvas(world, "PlacementCard", 15), placement);
    // Runs once all the canvases it looks for exist; labels created later are not reached.
    TranslateFixedCaptions(world, services);

    ObjectPool& pool = controllers.AddComponent<ObjectPool>();
    pool.battle = &battle;
    for (const SceneObject* t : scene.templates.shared) {
        // The reference is used only within this pass of the loop, so adding the next cache cannot
        // leave it dangling.
        ObjectCache& cache = pool.caches.emplace_back(t, kSharedPoolSize);
        // The floating numbers keep under the bars of this interface; the template may be
        // shared by other scenes, so each copy is told as it is made.
        if (t->GetComponent<FloatingNumberLook>())
            cache.prepare = [bars = ObjectRef(battle.canvasLevel)](SceneObject& copy) {
                if (auto* look = copy.GetComponent<FloatingNumberLook>()) look->bars = bars;
            };
    }
    if (const Inventory* inv = menu.Part<Inventory>(); inv && inv->inventoryItem)
        pool.caches.emplace_back(inv->inventoryItem, 40);  // the inventory's list entries
    // The menu's one-shot sound players and flying icons come from the pool too.
    for (const SceneObject* t : {menu.soundPlayer, menu.flyGold, menu.flyCrystal})
        if (t) pool.caches.emplace_back(t, kMenuPoolSize);
    // Called after the last cache is added and the prepare hooks are set, so the pool starts with
    // its full list.
    pool.Initialise();

    scene.messages.WriteTo(world.log);
}

}  // namespace

BattleScene BuildBattleScene(World& world, Services& services, const GameContent& content, bool initialise) {
    BattleScene scene;
    scene.messages = content.messages;
    scene.templates = BuildContentTemplates(world, content, scene.messages);
    // Works on the finished templates and has to precede BuildAroundTemplates, which passes them
    // on to the battle and the pool.
    AssignDefaultEffects(content, scene.templates, scene.messages);
    BuildAroundTemplates(world, services, content, scene);
    if (initialise) InitialiseBattleScene(scene);
    return scene;
}

// Copies the ready template lists instead of building them, then joins the messages: two lines
// from the content and one from the templates give three, content first.
BattleScene BuildBattleScene(World& world, Services& services, const GameContent& content,
                             const BuiltTemplates& templates, bool initialise, MemberTable menuMembers) {
    BattleScene scene;
    scene.messages = content.messages;
    scene.templates = templates.templates();
    const ContentMessages& refused = templates.messages();
    scene.messages.lines.insert(scene.messages.lines.end(), refused.lines.begin(), refused.lines.end());
    scene.messages.unplayable.insert(scene.messages.unplayable.end(), refused.unplayable.begin(),
                                     refused.unplayable.end());
    BuildAroundTemplates(world, services, content, scene, menuMembers);
    if (initialise) InitialiseBattleScene(scene);
    return scene;
}

// Needs a scene returned by BuildBattleScene, as neither pointer is checked for null. With
// `initialise` true that function has already made this call.
void InitialiseBattleScene(BattleScene& scene) {
    // The menu's creation follows the battle controller's (its first-run reset first).
    scene.battle->Initialise();
    scene.menu->Initialise();
}

BattleScene BuildBattleScene(World& world, Services& services) {
    // Leaves `initialise` at its default, so the returned scene has already been initialised.
    return BuildBattleScene(world, services, LoadGameContent(world.resources));
}

}  // namespace tf
