#include <string>

#include "content/menu/MenuWidgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

enum class Point { down, up, left, right };

// One tutorial screen: a card with a line of what to do, and an arrow at the control the
// moment is about. Places are canvas units from the middle of a 1280x720 screen.
struct TutorScreen {
    const char* english;
    Vec2 card;
    Point arrow;
    float arrowAlong;  // the arrow's offset along the card's side
};

// Indexed by screen number. The controls: Campaign at (0, 110), the mode buttons beside
// it, the feature buttons along the bottom, a battle's start button at the bottom middle,
// the result windows' buttons under their middle, the chest shop's Free chest at (130, -90).
const TutorScreen kScreens[30] = {
    /* 0 */ {"Welcome! Tap Campaign to fight your first battle.", {0, 270}, Point::down, 0},
    /* 1 */ {"Victory! Take your reward.", {0, 280}, Point::down, 0},
    /* 2 */ {"A new hero joined you! Open Heroes to meet your team.", {-300, -140}, Point::down, 0},
    /* 3 */ {"This is your collection. Tap the Human filter to find your new hero.", {0, -200}, Point::up, -200},
    /* 4 */ {"Add the hero to your squad.", {260, -200}, Point::down, 120},
    /* 5 */ {"Tap the hero in your squad to open their card.", {-260, 200}, Point::down, -120},
    /* 6 */ {"This is the hero's card. Level the hero up with gold.", {0, 250}, Point::down, 160},
    /* 7 */ {"Stronger already! Close the card and the heroes window.", {0, 250}, Point::up, 300},
    /* 8 */ {"Now tap Campaign for the next battle.", {0, 270}, Point::down, 0},
    /* 9 */ {"Another victory! Take your reward.", {0, 280}, Point::down, 0},
    /* 10 */ {"You won an item! Open the Inventory.", {-100, -140}, Point::down, 0},
    /* 11 */ {"Your items are kept here. Tap an item to look at it.", {0, 250}, Point::down, -200},
    /* 12 */ {"Equip the item on a hero of your squad.", {0, 250}, Point::down, 200},
    /* 13 */ {"Levelled up! Higher levels mean higher stats.", {0, 250}, Point::down, 200},
    /* 14 */ {"Equipped! Now level the item up.", {0, 250}, Point::down, 200},
    /* 15 */ {"Well equipped. On to the next battle: tap Campaign.", {0, 270}, Point::down, 0},
    /* 16 */ {"Open the Inventory again: the forge is waiting.", {-100, -140}, Point::down, 0},
    /* 17 */ {"Choose an item to raise its rarity.", {0, 250}, Point::down, -200},
    /* 18 */ {"Open the forge for the chosen item.", {0, 250}, Point::down, 200},
    /* 19 */ {"Pay crystals to raise the chance, then forge.", {0, 260}, Point::down, 0},
    /* 20 */ {"Success! A rarer item gives bigger bonuses.", {0, 260}, Point::down, 0},
    /* 21 */ {"Close the forge and the inventory when you are done.", {0, 260}, Point::up, 300},
    /* 22 */ {"Ready for more: tap Campaign.", {0, 270}, Point::down, 0},
    /* 23 */ {"Chests hold new heroes. Open the chests.", {100, -140}, Point::down, 0},
    /* 24 */ {"Your first chest is free: tap Free chest!", {0, -285}, Point::up, 130},
    /* 25 */ {"New heroes for your collection! Close the chest shop.", {0, 262}, Point::down, 0},
    /* 26 */ {"Tap Campaign to keep going.", {0, 270}, Point::down, 0},
    /* 27 */ {"The roulette is open! Tap Roulette to spin for prizes.", {330, 120}, Point::down, 0},
    /* 28 */ {"Tap Spin: every prize goes straight to you.", {0, 260}, Point::down, 0},
    /* 29 */ {"Drag your hero onto a cell, then tap Start to fight.", {0, -120}, Point::down, 0},
};

constexpr Vec2 kCard{520, 120};

void Arrow(World& world, SceneObject& card, Point at, float along) {
    const float d = 44;
    Vec2 offset;
    float turn = 0;  // the triangle points up unturned
    switch (at) {
        case Point::down: offset = {along, -kCard.y * 0.5f - d}; turn = 180; break;
        case Point::up: offset = {along, kCard.y * 0.5f + d}; break;
        case Point::left: offset = {-kCard.x * 0.5f - d, along}; turn = 90; break;
        case Point::right: offset = {kCard.x * 0.5f + d, along}; turn = -90; break;
    }
    Picture& p = Ui::Image(world, card, "Arrow", {{0.5f, 0.5f}, offset, {56, 56}}, Ui::Look::gold, ShapeSprite::triangle);
    p.gameObject().transform.localEulerAngles.z = turn;
}

}  // namespace

void BuildTutorialScreens(World& world, SceneObject& layer, MainMenu& menu) {
    Services* s = menu.services;
    menu.tutorWindows.clear();
    for (int i = 0; i < 30; ++i) {
        const TutorScreen& screen = kScreens[i];
        // The screen is the card: its picture fades in, its children grow in.
        SceneObject& card = Ui::Node(world, layer, "Tutor" + std::to_string(i), {{0.5f, 0.5f}, screen.card, kCard});
        auto& face = card.AddComponent<Picture>();
        face.color = Color::White();
        face.cornerRadius = 18;
        Label& text = Ui::Text(world, card, "Text", {{0.5f, 0.5f}, {-40, 0}, {kCard.x - 130, kCard.y - 20}}, "", 22,
                               {0.13f, 0.1f, 0.16f, 1});
        text.shrinkToFit = true;
        Ui::Translated(text, "Localization.tutor_" + std::to_string(i), s);
        Arrow(world, card, screen.arrow, screen.arrowAlong);
        // TutorScreen 20 leads on to 21; every other card can be put away.
        if (i == 20)
            Ui::TranslatedButton(world, card, "Next", {{1.f, 0.5f}, {-62, 0}, {100, 56}}, "Next", "Localization.next",
                                 [m = &menu] { m->OpenTutors(21); }, s);
        else
            Ui::TranslatedButton(world, card, "Ok", {{1.f, 0.5f}, {-62, 0}, {100, 56}}, "OK", "Localization.ok",
                                 [m = &menu] { m->CloseTutors(); }, s);
        card.SetActive(false);
        menu.tutorWindows.push_back(&card);
    }
}

}  // namespace tf
