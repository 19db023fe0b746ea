/*
 * Builds the thirty tutorial cards under one layer and lists them in the menu by screen number.
 * Each row of kScreens becomes an inactive card with a translated line, an arrow, one button and a
 * TutorCard, whose target callback passes the row's control to Find. Nothing is looked up while
 * building: Find searches the scene anew at each call, so windows and list entries may appear,
 * move or go away later. It returns an object in view or null, never a hidden one.
 */
#include <string>
#include <string_view>

#include "content/menu/MenuWidgets.h"
#include "content/menu/TutorCard.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// Both sizes are copied into every TutorCard built here and replace that class's own defaults, so
// changing the defaults alone does not resize these cards.
constexpr Vec2 kWide{520, 120};     // the card on a screen wider than high
constexpr Vec2 kUpright{500, 130};  // and on one held upright

// The control a moment is about: a shown object named `control` (one of several names split
// by '|', the first shown one) inside the shown object `window`, or anywhere when no window
// is named.
struct Control {
    // Must not be null: Find reads its first character to learn whether a window is named.
    const char* window;
    // The names "@newestSlot" and "@firstItem" are worked out by Find instead of being compared
    // with object names. A row using one must also name a window, because those branches search
    // under it without testing for null.
    const char* control;
};

// Indexed by screen number: the line and the control the arrow points at.
struct TutorScreen {
    const char* english;
    Control at;
};

// The position in the array is the screen number. It also forms the object name and the text key
// ("Tutor7", "Localization.tutor_7"), and the Next button of 20 opens 21 by number, so a row
// inserted in the middle shifts all of these for the rows after it.
const TutorScreen kScreens[30] = {
    /* 0 */ {"Welcome! Tap Campaign to fight your first battle.", {"", "BtnCampaign"}},
    /* 1 */ {"Victory! Take your reward.", {"WindowWin", "Take"}},
    /* 2 */ {"A new hero joined you! Open Heroes to meet your team.", {"", "BtnHeroes"}},
    /* 3 */ {"This is your collection. Tap the Human filter to find your new hero.", {"WindowHeroes", "TabHuman"}},
    /* 4 */ {"Add the hero to your squad.", {"WindowHeroes", "AddToSquad"}},
    /* 5 */ {"Tap the hero in your squad to open their card.", {"WindowHeroes", "@newestSlot"}},
    /* 6 */ {"This is the hero's card. Level the hero up with gold.", {"WindowHeroes", "BtnUpdateOn|BtnUpdateOff"}},
    /* 7 */ {"Stronger already! Close the card and the heroes window.", {"WindowHeroes", "Close"}},
    /* 8 */ {"Now tap Campaign for the next battle.", {"", "BtnCampaign"}},
    /* 9 */ {"Another victory! Take your reward.", {"WindowWin", "Take"}},
    /* 10 */ {"You won an item! Open the Inventory.", {"", "BtnInventory"}},
    /* 11 */ {"Your items are kept here. Tap an item to look at it.", {"WindowInventory", "@firstItem"}},
    /* 12 */ {"Equip the item on a hero of your squad.", {"WindowInventory", "Equip"}},
    /* 13 */ {"Levelled up! Higher levels mean higher stats.", {"WindowInventory", "Statistic2"}},
    /* 14 */ {"Equipped! Now level the item up.", {"WindowInventory", "LevelUp|LevelUpNoMoney"}},
    /* 15 */ {"Well equipped. On to the next battle: tap Campaign.", {"", "BtnCampaign"}},
    /* 16 */ {"Open the Inventory again: the forge is waiting.", {"", "BtnInventory"}},
    /* 17 */ {"Choose an item to raise its rarity.", {"WindowInventory", "@firstItem"}},
    /* 18 */ {"Open the forge for the chosen item.", {"WindowInventory", "Update_1|Update_2|Update_3|Update_4"}},
    /* 19 */ {"Pay crystals to raise the chance, then forge.",
              {"WindowRarityItem", "Update_1|Update_2|Update_3|Update_4|UpdateNone"}},
    /* 20 */ {"Success! A rarer item gives bigger bonuses.", {"WindowRarityItem", "Result"}},
    /* 21 */ {"Close the forge and the inventory when you are done.", {"WindowRarityItem", "Close"}},
    /* 22 */ {"Ready for more: tap Campaign.", {"", "BtnCampaign"}},
    /* 23 */ {"Chests hold new heroes. Open the chests.", {"", "BtnChests"}},
    /* 24 */ {"Your first chest is free: tap Free chest!", {"WindowShopChest", "FreeChest"}},
    /* 25 */ {"New heroes for your collection! Close the chest shop.", {"WindowShopChest", "Close"}},
    /* 26 */ {"Tap Campaign to keep going.", {"", "BtnCampaign"}},
    /* 27 */ {"The roulette is open! Tap Roulette to spin for prizes.", {"", "BtnRoulette"}},
    /* 28 */ {"Tap Spin: every prize goes straight to you.", {"WindowRoulet", "BtnSpin"}},
    /* 29 */ {"Drag your hero onto a cell, then tap Start to fight.", {"", "StartBattle"}},
};

// Being active is not enough: CardGrid hides rows by setting their scale to zero and leaves them
// active. A zero scale on any ancestor hides the object too, so the walk goes from the object
// itself up to the topmost parent.
bool InView(const SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->transform.localScale.x == 0 || p->transform.localScale.y == 0) return false;
    return true;
}

// The first object in view under `root` (itself included) that `wanted` accepts, depth first.
template <class F>
SceneObject* FirstInView(SceneObject& root, const F& wanted) {
    // An object out of view ends the search of its whole branch, since nothing below it can be in
    // view either.
    if (!InView(root)) return nullptr;
    if (wanted(root)) return &root;
    // Children are searched in order and to their full depth, so a match deep under an earlier
    // child wins over a later sibling.
    for (SceneObject* c : root.Children())
        if (SceneObject* f = FirstInView(*c, wanted)) return f;
    return nullptr;
}

// Tries the '@' names first and then the '|' list. Null means that the window is absent or out of
// view, or that no wanted control is shown in it.
SceneObject* Find(World& world, MainMenu& menu, const Control& at) {
    SceneObject* root = nullptr;
    if (*at.window) {
        // This only finds the window by name; whether it is in view is tested by FirstInView,
        // which starts with the root itself.
        root = world.Find(at.window);
        if (!root) return nullptr;
    }
    const std::string_view name = at.control;
    if (name == "@newestSlot") {
        // The squad slot the hero just added went to.
        const int n = Read(*menu.services->prefs, SaveKeys::CountSquad);
        // With no hero in the squad the name below would become "Slot-1".
        if (n < 1) return nullptr;
        // Slots are numbered from zero: a squad of 3 gives "Slot2".
        const std::string slot = "Slot" + std::to_string(n - 1);
        return FirstInView(*root, [&](const SceneObject& o) { return o.name == slot; });
    }
    if (name == "@firstItem") {
        // The first entry of the item list in view.
        SceneObject* list = FirstInView(*root, [](const SceneObject& o) { return o.name == "Content"; });
        if (!list) return nullptr;
        // Only direct children of the list count as entries, and those hidden or scaled to zero
        // are passed over.
        for (SceneObject* entry : list->Children())
            if (InView(*entry)) return entry;
        return nullptr;
    }
    // The order of the names is their priority: "LevelUp|LevelUpNoMoney" tries the second only
    // when no "LevelUp" is in view.
    std::string_view rest = name;
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        const std::string one(rest.substr(0, bar));
        // The test for npos ends the loop after the last name. Without it npos + 1 would wrap
        // round to 0, and the same name would be tried forever.
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
        if (!root) {
            // Without a window, just the one object World::Find gives for a name is tested; if it
            // is out of view, the next name is tried.
            if (SceneObject* o = world.Find(one); o && InView(*o)) return o;
            continue;
        }
        if (SceneObject* o = FirstInView(*root, [&](const SceneObject& c) { return c.name == one; })) return o;
    }
    return nullptr;
}

}  // namespace

void BuildTutorialScreens(World& world, SceneObject& layer, MainMenu& menu) {
    Services* s = menu.services;
    // Emptied first so that an index in tutorWindows equals the screen number, even if the cards
    // are built again.
    menu.tutorWindows.clear();
    for (int i = 0; i < 30; ++i) {
        const TutorScreen& screen = kScreens[i];
        // The screen is the card: its picture fades in, its children grow in.
        SceneObject& card = Ui::Node(world, layer, "Tutor" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, kWide});
        auto& face = card.AddComponent<Picture>();
        face.color = Color::White();
        face.cornerRadius = 18;
        // The line fills the card left of its button, whatever size the card takes.
        Label& text = Ui::Stretch(Ui::Text(world, card, "Text", {{0.5f, 0.5f}, {-45, 0}, {-140, -20}}, "", 22,
                                           {0.13f, 0.1f, 0.16f, 1}),
                                  true, true);
        // Translations differ in length, while the box is only 520 - 140 = 380 units wide on the
        // wide card, so the text may shrink from size 22, but not below 17.
        text.shrinkToFit = true;
        text.minFontSize = 17;
        Ui::Translated(text, "Localization.tutor_" + std::to_string(i), s);
        Picture& arrow = Ui::Image(world, card, "Arrow", {{0.5f, 0.5f}, {0, 0}, {0, 0}}, Ui::Look::gold, ShapeSprite::triangle);
        TutorCard& pointer = card.AddComponent<TutorCard>();
        pointer.arrow = &arrow.gameObject();
        pointer.wide = kWide;
        pointer.upright = kUpright;
        // The Control is copied and its strings are literals, so the callback does not depend on
        // the loop's variables. The world and the menu are held by address and must outlive the
        // card.
        pointer.target = [w = &world, m = &menu, at = screen.at] { return Find(*w, *m, at); };
        // TutorScreen 20 leads on to 21; every other card can be put away.
        if (i == 20)
            Ui::TranslatedButton(world, card, "Next", {{1.f, 0.5f}, {-62, 0}, {100, 64}}, "Next", "Localization.next",
                                 [m = &menu] { m->OpenTutors(21); }, s);
        else
            Ui::BackButton(Ui::TranslatedButton(world, card, "Ok", {{1.f, 0.5f}, {-62, 0}, {100, 64}}, "OK",
                                                "Localization.ok", [m = &menu] { m->CloseTutors(); }, s));
        card.SetActive(false);
        menu.tutorWindows.push_back(&card);
    }
}

}  // namespace tf
