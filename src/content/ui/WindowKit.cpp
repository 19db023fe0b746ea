/*
 * Builds the shared window and button shapes out of scene nodes, pictures and labels. Parts are
 * stretched to their parent, with negative sizes as insets, so resizing the outer object carries
 * them along. Later access goes by structure: PanelOf takes a window's first child, while TitleOf
 * and CaptionOf search direct children by name, so the child order and those names must be kept.
 * When Dressed is false the decorative layers are left out, but the title, the caption and the tap
 * handling are still made.
 */
#include "content/ui/WindowKit.h"

#include <algorithm>

#include "engine/TextMetrics.h"
#include "engine/World.h"

namespace tf::Ui {
namespace {

// Width of the golden border: the face is inset by this much on each side of the panel.
constexpr float kEdge = 4;
// Used both to work out a button's wanted width and to inset its caption, so a button that grew to
// that width fits the text at full size.
constexpr float kCaptionPadding = 18;

// Scales the colour and keeps alpha: at 0.55 a green of 0.63 becomes about 0.35.
Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }


Picture& Face(World& world, SceneObject& parent, const char* name, Place place, Color color, float radius) {
    Picture& p = Image(world, parent, name, place, color);
    p.cornerRadius = radius;
    return p;
}

}  // namespace

SceneObject& Window(World& world, SceneObject& parent, std::string name, Vec2 panelSize, std::string title,
                    Vec2 portraitSize) {
    // Exactly its parent's rect (the screen, for a window on a canvas), so panels may also be
    // anchored to the screen's edges.
    SceneObject& window = Stretch(Node(world, parent, std::move(name), {{0.5f, 0.5f}, {0, 0}, {0, 0}}), true, true);
    auto& dim = window.AddComponent<Picture>();
    // Starts fully transparent, yet takes taps from the moment the window is active.
    dim.color = Color::Black(0);
    dim.takesTaps = true;

    // Must stay the first child of the window, since PanelOf looks for it there.
    SceneObject& panel = Node(world, window, "Panel", {{0.5f, 0.5f}, {0, 0}, panelSize});
    if (portraitSize.x > 0) Portrait(panel, {{0.5f, 0.5f}, {0, 0}, portraitSize});
    auto& edge = panel.AddComponent<Picture>();
    edge.color = Look::panelEdge;
    edge.cornerRadius = 20;
    // The parts stretch with the panel, so its portrait size is all a window needs to give.
    const Place band{{0.5f, 1.f}, {0, -kEdge - Look::titleHeight * 0.5f}, {-2 * kEdge, Look::titleHeight}};
    if (Dressed(world)) {
        Stretch(Face(world, panel, "Face", {{0.5f, 0.5f}, {0, 0}, {-2 * kEdge, -2 * kEdge}}, Look::panel, 17), true,
                true);
        // For a panel 490 high this is 398 high and sits 32 below the centre: 78 from the top,
        // clear of the band that ends at 68, and 14 from the bottom.
        Stretch(Face(world, panel, "Inner", {{0.5f, 0.5f}, {0, -Look::titleHeight * 0.5f},
                                               {-4 * kEdge - 16, -Look::titleHeight - 4 * kEdge - 12}},
                       Look::panelInner, 12),
                  true, true);
        Stretch(Face(world, panel, "TitleBand", band, Look::titleBand, 14), true, false);
    }
    // Made whether or not the window is dressed, under the name TitleOf searches for.
    Label& t = Text(world, panel, "Title", {band.anchor, band.offset, {-48, Look::titleHeight - 8}}, std::move(title), 34,
                    Look::gold);
    Stretch(t, true, false);
    t.bold = true;
    t.outline = 2;
    t.shrinkToFit = true;
    t.minFontSize = 20;
    window.SetActive(false);
    return window;
}

// Writes just the portrait fields, so the landscape place stays as it was. A second call replaces
// the first.
void Portrait(SceneObject& o, Place place) {
    auto* l = o.GetComponent<RectLayout>();
    if (!l) l = &o.AddComponent<RectLayout>();
    l->hasPortrait = true;
    l->portraitAnchor = place.anchor;
    l->portraitOffset = place.offset;
    l->portraitSize = place.size;
}

// Valid only for an object made by Window; the first child is used without a check.
SceneObject& PanelOf(SceneObject& window) { return *window.GetChild(0); }

Label* TitleOf(SceneObject& window) {
    SceneObject& panel = PanelOf(window);
    for (SceneObject* c : panel.Children())
        if (c->name == "Title") return c->GetComponent<Label>();
    return nullptr;
}

SceneObject& Row(World& world, SceneObject& parent, std::string name, Place place, float spacing) {
    SceneObject& row = Node(world, parent, std::move(name), place);
    row.AddComponent<RowLayout>().spacing = spacing;
    return row;
}

SceneObject& KitButton(World& world, SceneObject& parent, std::string name, Place place, std::string caption,
                       std::function<void()> onClick, ButtonKind kind, float maxWidth) {
    const Color face = kind == ButtonKind::primary ? Look::primary : kind == ButtonKind::video ? Look::video : Look::secondary;
    if (maxWidth > 0) {
        const float wanted = TextWidth(caption, Look::captionSize, true) + 2 * kCaptionPadding;
        // Grows the button within bounds: with a place of 150, a wanted 236 and a maximum of 220
        // the width is 220. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp requires; a maximum under the place's width changes nothing.
        place.size.x = std::clamp(wanted, place.size.x, std::max(place.size.x, maxWidth));
    }
    // The name is moved away here, so the back key check below reads it from the object.
    SceneObject& o = Node(world, parent, std::move(name), place);
    auto& shadow = o.AddComponent<Picture>();
    shadow.color = Shade(face, 0.55f);
    shadow.cornerRadius = 14;
    auto& button = o.AddComponent<Button>();
    button.onClick = std::move(onClick);
    // A window's Close is what the back key presses while the window is on top.
    button.pressedByBack = o.name == "Close" || o.name == "BtnClose";
    // The parts stretch with the button, so a portrait place is all it needs.
    if (Dressed(world)) {
        // The face is 6 shorter than the button and raised by 3: its top is flush and a strip of 6
        // of the darker shade shows at the bottom.
        SceneObject& top = Node(world, o, "Face", {{0.5f, 0.5f}, {0, 3}, {0, -6}});
        Stretch(top.AddComponent<Picture>(), true, true).color = face;
        top.GetComponent<Picture>()->cornerRadius = 13;
        Stretch(Face(world, top, "Shine", {{0.5f, 1.f}, {0, -8}, {-20, 8}}, {1, 1, 1, 0.16f}, 4), true, false);
    }
    // A child of the button itself, not of the face, so CaptionOf finds it in undressed buttons
    // too.
    Label& l = Text(world, o, "Caption", {{0.5f, 0.5f}, {0, 3}, {-2 * kCaptionPadding, -12}}, std::move(caption),
                    Look::captionSize, Look::text);
    Stretch(l, true, true);
    l.bold = true;
    l.outline = 1.5f;
    l.outlineColor = Color::Black(0.5f);
    l.shrinkToFit = true;
    l.minFontSize = 17;
    return o;
}

// Returns the same object so the call can wrap a button's creation. An object without a Button is
// left unchanged.
SceneObject& BackButton(SceneObject& button) {
    if (auto* b = button.GetComponent<Button>()) b->pressedByBack = true;
    return button;
}

Label* CaptionOf(SceneObject& button) {
    for (SceneObject* c : button.Children())
        if (c->name == "Caption") return c->GetComponent<Label>();
    return nullptr;
}

// There is no default case, so compilers can warn when a new Reward lacks a sprite. The final
// return is reached only by a value outside the enumerators.
const char* RewardSprite(Reward r) {
    switch (r) {
        case Reward::gold: return "Icons/Gold";
        case Reward::crystal: return "Icons/Crystal";
        case Reward::spinToken: return "Icons/SpinToken";
        case Reward::chest: return "Icons/Chest";
        case Reward::heroCard: return "Icons/HeroCard";
        case Reward::item: return "Icons/Item";
    }
    return "";
}

Picture& RewardIcon(World& world, SceneObject& parent, std::string name, Place place, Reward r) {
    Picture& p = Image(world, parent, std::move(name), place, Color::White(), RewardSprite(r));
    p.cornerRadius = 0;
    return p;
}

Label& OutlinedNumber(World& world, SceneObject& parent, std::string name, Place place, std::string text,
                      float fontSize, Color color) {
    Label& l = Text(world, parent, std::move(name), place, std::move(text), fontSize, color);
    l.bold = true;
    // Scales with the text but never below 1.5: size 30 gives about 2.1, and sizes up to 21 stay
    // at 1.5.
    l.outline = std::max(1.5f, fontSize / 14);
    l.shrinkToFit = true;
    return l;
}

// Example for a plate of 200 by 48: the icon is 40 wide and spans 4 to 44, the number spans 54 to
// 190 at size 28.8, and the corner radius of 24 rounds the ends fully.
Label& Amount(World& world, SceneObject& parent, std::string name, Place place, Reward r, std::string text,
              Color color) {
    SceneObject& plate = Node(world, parent, std::move(name), place);
    auto& back = plate.AddComponent<Picture>();
    back.color = Color::Black(0.35f);
    back.cornerRadius = place.size.y * 0.5f;
    const float icon = place.size.y - 8;
    RewardIcon(world, plate, "Icon", {{0.f, 0.5f}, {4 + icon * 0.5f, 0}, {icon, icon}}, r);
    // The number fills the plate right of the icon, whatever the plate's width.
    Label& l = Stretch(OutlinedNumber(world, plate, "Amount", {{0.5f, 0.5f}, {icon * 0.5f + 2, 0}, {-icon - 24, -4}},
                                      std::move(text), place.size.y * 0.6f, color),
                       true, true);
    l.align = TextAlign::left;
    return l;
}

}  // namespace tf::Ui
