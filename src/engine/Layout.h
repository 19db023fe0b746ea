#pragma once
#include <string_view>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace tf {

class World;
struct Screen;
struct Canvas;
struct Button;
struct Slider;
struct InputField;
struct DisplayList;

// Where a UI object lies: its pivot at `origin` (screen pixels, origin bottom left, y up),
// turned by `angle` (degrees counter-clockwise), `scale` screen pixels per canvas unit on
// each axis; its rect spans rectMin..rectMax in canvas units around the pivot.
struct UiFrame {
    Vec2 origin{};
    float angle = 0;
    Vec2 scale{1, 1};
    Vec2 rectMin{}, rectMax{};
    // Canvas units per unit of a child's transform local position: 1 on a screen canvas;
    // 1 / worldUnitsPerPixel on a world canvas, where local positions are world units.
    float positionUnit = 1;
    // On a screen canvas taller than wide: portrait places of layouts apply.
    bool portrait = false;

    Vec2 Size() const { return rectMax - rectMin; }
    Vec2 Map(Vec2 local) const;  // canvas units around the pivot -> screen pixels
    bool Visible() const;        // false once scaled to nothing (a hidden panel)
};

// A resolved rectangle in screen pixels (y up): centre, size, counter-clockwise rotation.
struct ScreenRect {
    Vec2 center{};
    Vec2 size{};
    float rotation = 0;
    Vec2 Min() const { return center - size * 0.5f; }
    Vec2 Max() const { return center + size * 0.5f; }
};

// Pixels per canvas unit of a screen canvas at this screen size.
float CanvasScaleFactor(const Screen& screen, const Canvas& canvas);
// The frame of a canvas that starts a layer. A screen canvas spans the screen; a world
// canvas sits where the camera shows its object (false without a main camera).
bool CanvasRootFrame(const World& world, const SceneObject& object, const Canvas& canvas, UiFrame& out);
UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child);
ScreenRect RectOf(const UiFrame& frame);
// The topmost canvas above (or on) the object, or null when it is under none.
SceneObject* RootCanvasOf(const SceneObject& object);
// The object's rectangle on screen; false when it is under no canvas or its world canvas
// has no camera. Shown flags are not consulted.
bool ResolveRect(const World& world, const SceneObject& object, ScreenRect& out);
bool ResolveFrame(const World& world, const SceneObject& object, UiFrame& out);

// Routes pointer input to the widgets the player saw: call once per frame before
// World::Frame, after the frontend fed world.input, with the previous frame's list.
// A press and release on the same button clicks it; a press on a slider drags it; a press
// on an input field focuses it and a press anywhere else ends the editing.
class UiPointer {
public:
    void Route(World& world, const DisplayList& shown);
    // The widget under a point (screen pixels, y up) in `shown`, topmost first; null if none.
    static SceneObject* HitTest(const DisplayList& shown, Vec2 screenPoint);

    InputField* Focused() const;
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();  // ends editing: onEndEdit, then onDeselect
    // The back key presses the back button of what lies on top: the last drawn, shown,
    // interactable button marked `pressedByBack` that nothing covers (a window's dimming
    // covers everything under it). Route does it when the back key is down this frame.
    void PressBack(const DisplayList& shown);
    // The press of this frame landed on a widget (so world code may want to ignore it).
    bool PressOnWidget() const { return pressOnWidget; }

private:
    void Unfocus(bool endEdit);
    ObjectRef pressed;
    ObjectRef dragging;
    ObjectRef focused;
    bool pressOnWidget = false;
};

}  // namespace tf
