/*
 * Places interface objects on the screen and sends pointer input to them. CanvasRootFrame makes
 * the frame of a root canvas and ChildFrame derives a child's from its parent's, so frames are
 * worked out from the root down, in y-up pixels. UiPointer works from the hit targets of the list
 * that was shown, which are y-down, so its points are flipped by the list's height first. Route
 * reads one frame's input and keeps the pressed, dragged and focused objects between calls.
 */
#include "engine/Layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/DisplayList.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Counterclockwise with y up: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Where a child of a RowLayout lies along the row (x; in a column, -y from the top): its
// pivot relative to the parent's rect centre.
float RowPosition(const SceneObject& parent, const RowLayout& row, const SceneObject& child, const RectLayout& own,
                  bool portrait, bool column) {
    float total = 0, before = 0;
    int shown = 0;
    for (const SceneObject* c : parent.Children()) {
        const auto* l = c->GetComponent<RectLayout>();
        // Hidden children take no room in the row, but the child asked about is measured as if it
        // were shown.
        if (!l || (!c->activeSelf() && c != &child)) continue;
        if (c == &child) before = total + (shown > 0 ? row.spacing : 0);
        const Vec2 size = l->Size(portrait);
        total += (shown > 0 ? row.spacing : 0) + (column ? size.y : size.x);
        ++shown;
    }
    const Vec2 size = own.Size(portrait);
    // Two children 100 wide with spacing 20 and pivots in the middle make a total of 220: the
    // first lies at -110 + 0 + 50 = -60, the second at -110 + 120 + 50 = 60. A column measures
    // down from the top, hence 1 - pivot.y.
    return -total * 0.5f + before + (column ? (1 - own.pivot.y) * size.y : own.pivot.x * size.x);
}

}  // namespace

// Scale comes before rotation, so an uneven scale stretches along the widget's own axes.
Vec2 UiFrame::Map(Vec2 local) const { return origin + Rotate({local.x * scale.x, local.y * scale.y}, angle); }

bool UiFrame::Visible() const { return std::fabs(scale.x) > 1e-6f && std::fabs(scale.y) > 1e-6f; }

float CanvasScaleFactor(const Screen& screen, const Canvas& canvas) {
    Vec2 ref = canvas.referenceResolution;
    if (!canvas.scaleWithScreen || ref.x <= 0 || ref.y <= 0 || screen.width <= 0 || screen.height <= 0) return 1.f;
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    // Turns the reference to the screen's orientation, so a landscape design isn't squeezed into a
    // portrait screen's width.
    if (canvas.compactShortSide > 0 && (h > w) != (ref.y > ref.x)) ref = {ref.y, ref.x};
    float s = std::min(w / ref.x, h / ref.y);
    // Keeps small screens legible: with a reference of 1920 by 1080 and compactShortSide 600, a
    // screen of 844 by 390 would scale by 0.36, but 390 / 600 raises it to 0.65. The inner min
    // keeps this from raising the scale above 1.
    if (canvas.compactShortSide > 0) s = std::max(s, std::min(1.f, std::min(w, h) / canvas.compactShortSide));
    return s > 0 ? s : 1.f;
}

bool CanvasRootFrame(const World& world, const SceneObject& object, const Canvas& canvas, UiFrame& f) {
    f = UiFrame{};
    if (!canvas.worldSpace) {
        const float s = CanvasScaleFactor(world.screen, canvas);
        // The rectangle is in canvas units and covers the screen once scaled: 1600 pixels at scale
        // 0.8 are 2000 units, from -1000 to 1000.
        const Vec2 size{world.screen.width / s, world.screen.height / s};
        f.origin = {world.screen.width * 0.5f, world.screen.height * 0.5f};
        f.scale = {s, s};
        f.rectMin = size * -0.5f;
        f.rectMax = size * 0.5f;
        f.portrait = world.screen.height > world.screen.width;
        return true;
    }
    const Camera* cam = world.mainCamera;
    if (!cam || cam->orthographicSize <= 0) return false;
    const Vec3 p = cam->WorldToScreenPoint(object.transform.position());
    const float pixelsPerUnit = cam->PixelsPerUnit(world.screen);
    const float unitsPerPixel = canvas.worldUnitsPerPixel > 0 ? canvas.worldUnitsPerPixel : 0.01f;
    const Vec3 lossy = object.transform.lossyScale();
    // Never mirrored: a unit turned to face left still shows its bars and numbers readable.
    const float k = unitsPerPixel * pixelsPerUnit;
    f.origin = p.xy();
    f.scale = {k * std::fabs(lossy.x), k * std::fabs(lossy.y)};
    // Child positions under a world canvas are in world units; at 0.01 units per pixel, one of
    // them is 100 canvas pixels.
    f.positionUnit = 1.f / unitsPerPixel;
    if (const auto* l = object.GetComponent<RectLayout>()) {
        f.rectMin = {-l->pivot.x * l->size.x, -l->pivot.y * l->size.y};
        f.rectMax = {(1 - l->pivot.x) * l->size.x, (1 - l->pivot.y) * l->size.y};
    }
    return true;
}

UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child) {
    UiFrame f;
    const Transform& t = child.transform;
    const Vec2 local = t.localPosition.xy() * parent.positionUnit;
    Vec2 pivotAt;
    if (const auto* l = child.GetComponent<RectLayout>()) {
        const bool portrait = parent.portrait;
        const Vec2 ps = parent.Size();
        Vec2 size = l->Size(portrait);
        // When stretching, the layout's size is added to the parent's: -40 in a parent 300 wide
        // gives 260.
        if (l->stretchWidth) size.x += ps.x;
        if (l->stretchHeight) size.y += ps.y;
        const Vec2 anchor = l->Anchor(portrait);
        const Vec2 anchorAt{parent.rectMin.x + anchor.x * ps.x, parent.rectMin.y + anchor.y * ps.y};
        pivotAt = anchorAt + l->Offset(portrait) + local;
        const SceneObject* up = child.parent();
        // The row replaces anchor and offset along its direction, and a column replaces them on
        // both axes. A child with stretchWidth keeps its anchored place.
        if (const RowLayout* row = up ? up->GetComponent<RowLayout>() : nullptr; row && !l->stretchWidth) {
            const Vec2 mid = (parent.rectMin + parent.rectMax) * 0.5f;
            if (portrait && row->columnInPortrait)
                pivotAt = {mid.x + local.x, mid.y - RowPosition(*up, *row, child, *l, portrait, true) + local.y};
            else
                pivotAt.x = mid.x + RowPosition(*up, *row, child, *l, portrait, false) + local.x;
        }
        // The rectangle is relative to the pivot, which becomes the frame's origin, so rotation
        // and scale act around the pivot.
        f.rectMin = {-l->pivot.x * size.x, -l->pivot.y * size.y};
        f.rectMax = {(1 - l->pivot.x) * size.x, (1 - l->pivot.y) * size.y};
    } else {
        // Without a RectLayout the child takes over the parent's rectangle, moved by its own
        // position.
        pivotAt = local;
        f.rectMin = parent.rectMin;
        f.rectMax = parent.rectMax;
    }
    f.origin = parent.Map(pivotAt);
    f.angle = parent.angle + t.localEulerAngles.z;
    // A half turn about x or y mirrors the flat widget.
    const float mirrorX = std::cos(t.localEulerAngles.y * kDegToRad);
    // The cosine is -1 at a half turn, which mirrors, and nearly 0 at a quarter turn, where
    // Visible hides the edge-on widget at ordinary scales.
    const float mirrorY = std::cos(t.localEulerAngles.x * kDegToRad);
    f.scale = {parent.scale.x * t.localScale.x * mirrorX, parent.scale.y * t.localScale.y * mirrorY};
    f.positionUnit = parent.positionUnit;
    f.portrait = parent.portrait;
    return f;
}

ScreenRect RectOf(const UiFrame& f) {
    ScreenRect r;
    r.center = f.Map((f.rectMin + f.rectMax) * 0.5f);
    const Vec2 size = f.Size();
    // A mirrored frame has a negative scale, but the size stays positive.
    r.size = {std::fabs(size.x * f.scale.x), std::fabs(size.y * f.scale.y)};
    r.rotation = f.angle;
    return r;
}

// Keeps overwriting on the way up, so the outermost canvas wins, matching what the display list
// builder treats as a root.
SceneObject* RootCanvasOf(const SceneObject& object) {
    SceneObject* root = nullptr;
    for (SceneObject* o = const_cast<SceneObject*>(&object); o; o = o->parent())
        if (o->GetComponent<Canvas>()) root = o;
    return root;
}

bool ResolveFrame(const World& world, const SceneObject& object, UiFrame& out) {
    SceneObject* root = RootCanvasOf(object);
    if (!root) return false;
    std::array<const SceneObject*, 64> path;
    std::size_t depth = 0;
    // Stores the path from the object up to, but not including, the root. It is then read
    // backwards, because ChildFrame needs the parent's frame first.
    for (const SceneObject* o = &object; o != root && depth < path.size(); o = o->parent()) path[depth++] = o;
    if (!CanvasRootFrame(world, *root, *root->GetComponent<Canvas>(), out)) return false;
    while (depth > 0) out = ChildFrame(out, *path[--depth]);
    return true;
}

bool ResolveRect(const World& world, const SceneObject& object, ScreenRect& out) {
    UiFrame f;
    if (!ResolveFrame(world, object, f)) return false;
    out = RectOf(f);
    return true;
}

// ---- pointer routing

namespace {

constexpr float kCwToLocal = -1.f;

// Stored rotations are clockwise on a y-down screen, so turning by the negative undoes them. The
// result is relative to the target's centre, still y-down.
Vec2 ToLocal(const HitTarget& t, Vec2 yDown) { return Rotate(yDown - t.center, kCwToLocal * t.rotation); }

const HitTarget* TargetAt(const DisplayList& shown, Vec2 screenPoint) {
    const Vec2 yDown{screenPoint.x, shown.height - screenPoint.y};
    // Later targets were drawn over earlier ones, so the search runs from the back. Objects
    // destroyed or hidden since the list was built let the point through to what lies beneath.
    for (auto it = shown.hitTargets.rbegin(); it != shown.hitTargets.rend(); ++it) {
        SceneObject* o = it->object.Get();
        if (o && o->activeInHierarchy() && it->Contains(yDown)) return &*it;
    }
    return nullptr;
}

const HitTarget* TargetOf(const DisplayList& shown, const SceneObject* o) {
    for (const HitTarget& t : shown.hitTargets)
        if (t.object.Get() == o) return &t;
    return nullptr;
}

}  // namespace

bool HitTarget::Contains(Vec2 yDown) const {
    const Vec2 p = ToLocal(*this, yDown);
    return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

SceneObject* UiPointer::HitTest(const DisplayList& shown, Vec2 screenPoint) {
    const HitTarget* t = TargetAt(shown, screenPoint);
    return t ? t->object.Get() : nullptr;
}

InputField* UiPointer::Focused() const {
    SceneObject* o = focused.Get();
    return o ? o->GetComponent<InputField>() : nullptr;
}

void UiPointer::Unfocus(bool endEdit) {
    InputField* field = Focused();
    // Cleared before the callbacks run, so a handler that asks for the focused field finds none.
    focused = {};
    if (!field) return;
    field->focused = false;
    if (endEdit && field->onEndEdit) field->onEndEdit(field->text);
    if (field->onDeselect) field->onDeselect(field->text);
}

void UiPointer::PressBack(const DisplayList& shown) {
    for (auto it = shown.hitTargets.rbegin(); it != shown.hitTargets.rend(); ++it) {
        SceneObject* o = it->object.Get();
        Button* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b || !b->pressedByBack || !b->enabled || !b->interactable || !o->activeInHierarchy()) continue;
        // Tests what lies on top at the button's centre. The button itself or one of its
        // descendants counts as uncovered; a dialog over it makes the search go on to the next
        // button.
        const HitTarget* top = TargetAt(shown, {it->center.x, shown.height - it->center.y});
        const SceneObject* hit = top ? top->object.Get() : nullptr;
        while (hit && hit != o) hit = hit->parent();
        if (!hit) continue;  // covered
        b->Click();
        return;
    }
}

void UiPointer::Route(World& world, const DisplayList& shown) {
    const Input& in = world.input;
    pressOnWidget = false;
    if (in.BackPressed()) PressBack(shown);
    // Press is handled before release, and each uses its own position, so a quick tap that begins
    // and ends in one frame still clicks.
    if (in.GetMouseButtonDown()) {
        SceneObject* hit = HitTest(shown, in.pressPosition());
        pressed = hit;
        pressOnWidget = hit != nullptr;
        InputField* field = hit ? hit->GetComponent<InputField>() : nullptr;
        // Pressing elsewhere, empty space included, ends the edit; pressing the focused field
        // again leaves it alone.
        if (Focused() && Focused() != field) Unfocus(true);
        if (field && field->enabled && !Focused()) {
            focused = hit;
            field->focused = true;
            if (field->onSelect) field->onSelect(field->text);
        }
        dragging = hit && hit->GetComponent<Slider>() ? hit : nullptr;
    }
    // Runs before the release below clears `dragging`, so the position at release still sets the
    // value.
    if (SceneObject* o = dragging.Get(); o && (in.GetMouseButton() || in.GetMouseButtonUp())) {
        Slider* slider = o->GetComponent<Slider>();
        const HitTarget* t = TargetOf(shown, o);
        if (slider && slider->enabled && slider->interactable && t && t->size.x > 0) {
            const Vec2 at = in.GetMouseButton() ? in.mousePosition() : in.releasePosition();
            const Vec2 local = ToLocal(*t, {at.x, shown.height - at.y});
            // On a slider 200 wide, a point 50 right of the centre gives 0.75, so a range of 0 to
            // 10 gets 7.5. Dragging past the ends stays at 0 or 1.
            const float u = std::clamp(local.x / t->size.x + 0.5f, 0.f, 1.f);
            slider->SetValue(slider->minValue + u * (slider->maxValue - slider->minValue));
        }
    }
    if (in.GetMouseButtonUp()) {
        SceneObject* hit = HitTest(shown, in.releasePosition());
        // Sliding off the pressed object before letting go cancels the click.
        if (hit && hit == pressed.Get())
            if (Button* b = hit->GetComponent<Button>(); b && b->enabled) b->Click();
        pressed = {};
        dragging = {};
    }
}

void UiPointer::TypeText(std::string_view utf8) {
    if (InputField* f = Focused()) f->SetText(f->text + std::string(utf8));
}

void UiPointer::Backspace() {
    InputField* f = Focused();
    if (!f || f->text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so a whole code point goes: for C3 A9
    // the cut moves from A9 to C3 and both bytes are removed.
    std::size_t cut = f->text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(f->text[cut]) & 0xC0) == 0x80) --cut;
    f->SetText(f->text.substr(0, cut));
}

// Confirming ends the edit just as pressing elsewhere does, with both callbacks.
void UiPointer::Submit() { Unfocus(true); }

}  // namespace tf
