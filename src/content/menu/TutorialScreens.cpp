#include <string>

#include "content/menu/MenuWidgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

enum class Point { down, up, left, right };

constexpr Vec2 kWide{520, 120};     // the card on a screen wider than high
constexpr Vec2 kUpright{500, 130};  // and on one held upright
constexpr float kArrowGap = 44;     // card edge to the arrow's middle
constexpr float kArrowHalf = 28;

// Where a card lies on one screen shape, its size, and where its arrow points from it.
struct Spot {
    Vec2 anchor;
    Vec2 offset;
    Point arrow;
    float along;  // the arrow's offset along the card's side
    Vec2 card;
};

// A card standing over a control (the arrow's tip just above its top edge at `topY`), or
// under it; x is the card's, `targetX` the control's, all from the same anchor.
constexpr Spot Above(Vec2 anchor, float targetX, float topY, float x, Vec2 card) {
    return {anchor, {x, topY + 4 + kArrowHalf + kArrowGap + card.y * 0.5f}, Point::down, targetX - x, card};
}
constexpr Spot Below(Vec2 anchor, float targetX, float bottomY, float x, Vec2 card) {
    return {anchor, {x, bottomY - 4 - kArrowHalf - kArrowGap - card.y * 0.5f}, Point::up, targetX - x, card};
}
// A card to the right of a control whose right edge is at `rightX`, level with its middle.
constexpr Spot RightOf(Vec2 anchor, float rightX, float y, Vec2 card) {
    return {anchor, {rightX + 4 + kArrowHalf + kArrowGap + card.x * 0.5f, y}, Point::left, 0, card};
}

constexpr Vec2 kMiddle{0.5f, 0.5f}, kBottom{0.5f, 0.f}, kTop{0.5f, 1.f};

// The home screen's controls (content/MenuShell.cpp) and the battle's start button, as the
// cards point at them: canvas units from the control's anchor.
constexpr Spot kCampaignWide = Below(kMiddle, 0, 75, 0, kWide);
constexpr Spot kCampaignUpright = Below(kMiddle, 0, 268, 0, kUpright);
constexpr Spot kHeroesWide = Above(kBottom, -483, 84, -320, kWide);
constexpr Spot kHeroesUpright = Above(kBottom, -130, 228, 0, kUpright);
constexpr Spot kItemsWide = Above(kBottom, -297, 84, -300, kWide);
constexpr Spot kItemsUpright = Above(kBottom, 130, 228, 0, kUpright);
constexpr Spot kChestsWide = Above(kBottom, 4, 84, 0, kWide);
constexpr Spot kChestsUpright = Above(kBottom, -128, 128, 0, kUpright);
constexpr Spot kRouletteWide = Above(kMiddle, 330, -30, 320, kWide);
constexpr Spot kRouletteUpright = Above(kMiddle, 0, 24, 0, kUpright);
// The chest shop's Free chest, at (130, -90) from the middle (-110 upright): the card over
// the shop.
constexpr Spot kFreeChestWide = Above(kMiddle, 130, -58, 0, kWide);
constexpr Spot kFreeChestUpright = Above(kMiddle, 130, -78, 0, kUpright);
// The chest shop's Close, 200 wide at -174 from the middle (-204 upright). On a wide screen
// the space under the shop is too low for a card and the one over Close holds the shop's
// buttons, so a narrower card stands beside it; upright there is room below.
constexpr Vec2 kBesideClose{380, 140};
constexpr Spot kShopCloseWide = RightOf(kMiddle, 100, -174, kBesideClose);
constexpr Spot kShopCloseUpright = Below(kMiddle, 0, -236, 0, kUpright);
constexpr Spot kStartWide = Above(kBottom, -190, 101, -190, kWide);
constexpr Spot kStartUpright = Above(kBottom, 0, 205, 0, kUpright);
// Inside a window the card stands at the top of the screen, over the window's title, its
// arrow down toward the part of the panel the moment is about.
constexpr Spot kWindowUpright{kTop, {0, -110}, Point::down, 0, kUpright};
constexpr Spot Window(float x, float along) { return {kTop, {x, -76}, Point::down, along, kWide}; }

// One tutorial screen: a card with a line of what to do, and an arrow at the control the
// moment is about.
struct TutorScreen {
    const char* english;
    Spot wide;
    Spot upright;
};

// Indexed by screen number.
const TutorScreen kScreens[30] = {
    /* 0 */ {"Welcome! Tap Campaign to fight your first battle.", kCampaignWide, kCampaignUpright},
    /* 1 */ {"Victory! Take your reward.", Window(0, 0), kWindowUpright},
    /* 2 */ {"A new hero joined you! Open Heroes to meet your team.", kHeroesWide, kHeroesUpright},
    /* 3 */ {"This is your collection. Tap the Human filter to find your new hero.", Window(0, -200), kWindowUpright},
    /* 4 */ {"Add the hero to your squad.", Window(260, 120), kWindowUpright},
    /* 5 */ {"Tap the hero in your squad to open their card.", Window(-260, -120), kWindowUpright},
    /* 6 */ {"This is the hero's card. Level the hero up with gold.", Window(0, 160), kWindowUpright},
    /* 7 */ {"Stronger already! Close the card and the heroes window.", Window(0, 200), kWindowUpright},
    /* 8 */ {"Now tap Campaign for the next battle.", kCampaignWide, kCampaignUpright},
    /* 9 */ {"Another victory! Take your reward.", Window(0, 0), kWindowUpright},
    /* 10 */ {"You won an item! Open the Inventory.", kItemsWide, kItemsUpright},
    /* 11 */ {"Your items are kept here. Tap an item to look at it.", Window(0, -200), kWindowUpright},
    /* 12 */ {"Equip the item on a hero of your squad.", Window(0, 200), kWindowUpright},
    /* 13 */ {"Levelled up! Higher levels mean higher stats.", Window(0, 200), kWindowUpright},
    /* 14 */ {"Equipped! Now level the item up.", Window(0, 200), kWindowUpright},
    /* 15 */ {"Well equipped. On to the next battle: tap Campaign.", kCampaignWide, kCampaignUpright},
    /* 16 */ {"Open the Inventory again: the forge is waiting.", kItemsWide, kItemsUpright},
    /* 17 */ {"Choose an item to raise its rarity.", Window(0, -200), kWindowUpright},
    /* 18 */ {"Open the forge for the chosen item.", Window(0, 200), kWindowUpright},
    /* 19 */ {"Pay crystals to raise the chance, then forge.", Window(0, 0), kWindowUpright},
    /* 20 */ {"Success! A rarer item gives bigger bonuses.", Window(0, 0), kWindowUpright},
    /* 21 */ {"Close the forge and the inventory when you are done.", Window(0, 200), kWindowUpright},
    /* 22 */ {"Ready for more: tap Campaign.", kCampaignWide, kCampaignUpright},
    /* 23 */ {"Chests hold new heroes. Open the chests.", kChestsWide, kChestsUpright},
    /* 24 */ {"Your first chest is free: tap Free chest!", kFreeChestWide, kFreeChestUpright},
    /* 25 */ {"New heroes for your collection! Close the chest shop.", kShopCloseWide, kShopCloseUpright},
    /* 26 */ {"Tap Campaign to keep going.", kCampaignWide, kCampaignUpright},
    /* 27 */ {"The roulette is open! Tap Roulette to spin for prizes.", kRouletteWide, kRouletteUpright},
    /* 28 */ {"Tap Spin: every prize goes straight to you.", Window(0, 0), kWindowUpright},
    /* 29 */ {"Drag your hero onto a cell, then tap Start to fight.", kStartWide, kStartUpright},
};

Ui::Place ArrowPlace(const Spot& spot, Vec2 card) {
    switch (spot.arrow) {
        case Point::down: return {{0.5f, 0.5f}, {spot.along, -card.y * 0.5f - kArrowGap}, {56, 56}};
        case Point::up: return {{0.5f, 0.5f}, {spot.along, card.y * 0.5f + kArrowGap}, {56, 56}};
        case Point::left: return {{0.5f, 0.5f}, {-card.x * 0.5f - kArrowGap, spot.along}, {56, 56}};
        case Point::right: return {{0.5f, 0.5f}, {card.x * 0.5f + kArrowGap, spot.along}, {56, 56}};
    }
    return {};
}

// The triangle points up unturned.
float Turn(Point at) {
    switch (at) {
        case Point::down: return 180;
        case Point::up: return 0;
        case Point::left: return 90;
        case Point::right: return -90;
    }
    return 0;
}

// One arrow for each shape of screen; on the other shape it has no size and draws nothing.
void Arrows(World& world, SceneObject& card, const TutorScreen& screen) {
    const Ui::Place wide = ArrowPlace(screen.wide, screen.wide.card);
    const Ui::Place upright = ArrowPlace(screen.upright, screen.upright.card);
    Picture& a = Ui::Image(world, card, "Arrow", wide, Ui::Look::gold, ShapeSprite::triangle);
    Ui::Portrait(a.gameObject(), {upright.anchor, upright.offset, {0, 0}});
    a.gameObject().transform.localEulerAngles.z = Turn(screen.wide.arrow);
    Picture& b = Ui::Image(world, card, "ArrowUpright", {wide.anchor, wide.offset, {0, 0}}, Ui::Look::gold,
                           ShapeSprite::triangle);
    Ui::Portrait(b.gameObject(), upright);
    b.gameObject().transform.localEulerAngles.z = Turn(screen.upright.arrow);
}

}  // namespace

void BuildTutorialScreens(World& world, SceneObject& layer, MainMenu& menu) {
    Services* s = menu.services;
    menu.tutorWindows.clear();
    for (int i = 0; i < 30; ++i) {
        const TutorScreen& screen = kScreens[i];
        // The screen is the card: its picture fades in, its children grow in.
        const Vec2 wide = screen.wide.card, upright = screen.upright.card;
        SceneObject& card =
            Ui::Node(world, layer, "Tutor" + std::to_string(i), {screen.wide.anchor, screen.wide.offset, wide});
        Ui::Portrait(card, {screen.upright.anchor, screen.upright.offset, upright});
        auto& face = card.AddComponent<Picture>();
        face.color = Color::White();
        face.cornerRadius = 18;
        Label& text = Ui::Text(world, card, "Text", {{0.5f, 0.5f}, {-40, 0}, {wide.x - 130, wide.y - 20}}, "", 22,
                               {0.13f, 0.1f, 0.16f, 1});
        Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {-40, 0}, {upright.x - 130, upright.y - 20}});
        text.shrinkToFit = true;
        Ui::Translated(text, "Localization.tutor_" + std::to_string(i), s);
        Arrows(world, card, screen);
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
