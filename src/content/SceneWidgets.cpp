/*
 * Builds the basic pieces of the interface, each as a new scene object with a RectLayout. Image,
 * Text and ButtonWith go through Node for the object and its place, then add what is drawn or
 * clicked. ScreenCanvas lays out its own object, since a canvas takes its size from the screen and
 * not from a Place.
 */
#include "content/SceneWidgets.h"

#include "engine/World.h"

namespace tf::Ui {
namespace {

// Adds a layout without looking for an existing one, so it is meant for an object that has just
// been created.
RectLayout& Layout(SceneObject& o, Place p) {
    auto& l = o.AddComponent<RectLayout>();
    l.anchor = p.anchor;
    l.offset = p.offset;
    l.size = p.size;
    return l;
}

// Below this short side (pixels) a canvas unit stays larger than the plain fit would make
// it: on a 390-pixel phone side one unit is 0.72 pixels, so 17-unit text is 12 pixels and a
// 62-unit button 44.
constexpr float kCompactShortSide = 540;

}  // namespace

SceneObject& ScreenCanvas(World& world, std::string name, int sortingOrder, SceneObject* parent) {
    SceneObject& o = world.Create(std::move(name), parent);
    auto& canvas = o.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.compactShortSide = kCompactShortSide;
    // The size is the screen's at the moment of the call: on a 1280 by 720 screen the canvas is a
    // centred 1280 by 720 rect.
    Layout(o, {{0.5f, 0.5f}, {0, 0}, {static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)}});
    return o;
}

bool Dressed(const World& world) { return world.drawn; }

SceneObject& Node(World& world, SceneObject& parent, std::string name, Place place) {
    SceneObject& o = world.Create(std::move(name), &parent);
    Layout(o, place);
    return o;
}

Picture& Image(World& world, SceneObject& parent, std::string name, Place place, Color color, std::string sprite) {
    SceneObject& o = Node(world, parent, std::move(name), place);
    auto& p = o.AddComponent<Picture>();
    p.color = color;
    p.sprite = std::move(sprite);
    p.cornerRadius = 8;
    return p;
}

Label& Text(World& world, SceneObject& parent, std::string name, Place place, std::string text, float fontSize,
            Color color) {
    SceneObject& o = Node(world, parent, std::move(name), place);
    auto& l = o.AddComponent<Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.color = color;
    return l;
}

SceneObject& ButtonWith(World& world, SceneObject& parent, std::string name, Place place, std::string caption,
                        std::function<void()> onClick, Color color) {
    SceneObject& o = Node(world, parent, std::move(name), place);
    auto& p = o.AddComponent<Picture>();
    p.color = color;
    p.cornerRadius = 10;
    o.AddComponent<Button>().onClick = std::move(onClick);
    // The caption's box is the whole button, so a 200 by 64 button centres its text in 200 by 64.
    Text(world, o, "Caption", {{0.5f, 0.5f}, {0, 0}, place.size}, std::move(caption), 22);
    return o;
}

}  // namespace tf::Ui
