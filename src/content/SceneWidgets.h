#pragma once
#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

class World;

// Small builders for the scene's user interface. Every widget gets a RectLayout:
// its centre is `anchor` (0..1 of the parent's rect) plus `offset` pixels.
namespace Ui {

struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 40};
};

// A screen canvas: the root of one layer of the interface.
SceneObject& ScreenCanvas(World& world, std::string name, int sortingOrder, SceneObject* parent = nullptr);
// Whether the parts that only dress a widget (a button's face and shine, a window's faces
// and title band) are built: nothing but the painter reads them, so a world that is never
// drawn goes without them. Every object a part, a member or a rule refers to is built.
bool Dressed(const World& world);
// A laid-out empty node.
SceneObject& Node(World& world, SceneObject& parent, std::string name, Place place);
Picture& Image(World& world, SceneObject& parent, std::string name, Place place, Color color,
               std::string sprite = "");
Label& Text(World& world, SceneObject& parent, std::string name, Place place, std::string text,
            float fontSize = 24, Color color = Color::White());
// A plain button with a caption as its first child (the kit's buttons: content/ui/WindowKit.h).
SceneObject& ButtonWith(World& world, SceneObject& parent, std::string name, Place place, std::string caption,
                        std::function<void()> onClick, Color color = {0.22f, 0.45f, 0.78f, 1});
// Makes a widget's axes span its parent's length plus its layout size on that axis, so it
// follows its parent through landscape and portrait places.
template <class W>
W& Stretch(W& widget, bool width = true, bool height = false) {
    auto* l = widget.gameObject().template GetComponent<RectLayout>();
    l->stretchWidth = width;
    l->stretchHeight = height;
    return widget;
}
inline SceneObject& Stretch(SceneObject& o, bool width = true, bool height = false) {
    if (auto* l = o.GetComponent<RectLayout>()) {
        l->stretchWidth = width;
        l->stretchHeight = height;
    }
    return o;
}

// Windows, kit buttons, icons and amounts: content/ui/WindowKit.h.

}  // namespace Ui
}  // namespace tf
