/*
 * Turns the scene into draw items in two passes. BuildDisplayList first has Builder::Collect walk
 * the object tree, which draws nothing and just fills the scratch vectors with world drawables and
 * canvas roots. Both vectors are then sorted, and the Emit methods append items in that order, so
 * a later item covers an earlier one. Interface objects carry a UiFrame down the tree, in y-up
 * pixels, and Screen flips points to the list's y-down ones. Hit targets are pushed during the
 * same walk, so their order follows the drawing order too.
 */
#include "engine/DisplayListBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Layout.h"
#include "engine/RichText.h"
#include "engine/Shapes.h"
#include "engine/TextMetrics.h"
#include "engine/TypedText.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

using WorldThing = DisplayListScratch::WorldThing;
using CanvasRoot = DisplayListScratch::CanvasRoot;

enum class Role : uint8_t { other, canvas, sprite, rig, animator, picture, slider, label, field, button };

// Remembers the answer per concrete type, so the chain of dynamic_casts runs once for a type and
// later components of it cost one map lookup. The map lives in the list's scratch, not in Builder,
// which is made anew for each build.
Role RoleOf(std::unordered_map<const std::type_info*, uint8_t>& roles, const Component& c) {
    const std::type_info* type = &typeid(c);
    if (auto it = roles.find(type); it != roles.end()) return static_cast<Role>(it->second);
    const Component* p = &c;
    Role r = Role::other;
    // The first match decides: a class that derived from two of these types would get the role
    // tested earlier. Whatever matches nothing is stored as `other`, so it isn't tested again
    // either.
    if (dynamic_cast<const Canvas*>(p)) r = Role::canvas;
    else if (dynamic_cast<const SpriteRig*>(p)) r = Role::rig;
    else if (dynamic_cast<const SpriteRenderer*>(p)) r = Role::sprite;
    else if (dynamic_cast<const Animator*>(p)) r = Role::animator;
    else if (dynamic_cast<const Picture*>(p)) r = Role::picture;
    else if (dynamic_cast<const Slider*>(p)) r = Role::slider;
    else if (dynamic_cast<const Label*>(p)) r = Role::label;
    else if (dynamic_cast<const InputField*>(p)) r = Role::field;
    else if (dynamic_cast<const Button*>(p)) r = Role::button;
    roles.emplace(type, static_cast<uint8_t>(r));
    return r;
}

struct Builder {
    World& world;
    DisplayList& out;
    const Painters& painters;
    float height;
    // Holds the stripped text of a rich label while EmitLabel measures it through a string_view.
    std::string plain;

    // ---- collecting

    Role RoleOf(const Component& c) { return tf::RoleOf(out.scratch.roles, c); }

    // Gives the first component with the role. T must be the class RoleOf tests for that role,
    // since the cast is unchecked. `enabled` is not looked at, so callers that care must test it
    // themselves.
    template <class T>
    const T* Find(const SceneObject& o, Role role) {
        for (const auto& comp : o.Components())
            if (RoleOf(*comp) == role) return static_cast<const T*>(comp.get());
        return nullptr;
    }

    // An inactive object ends the walk for its whole subtree, so activeSelf is enough and no
    // parent has to be asked again.
    void Collect(const SceneObject& o, bool withCamera) {
        if (!o.activeSelf()) return;
        if (const Canvas* c = Find<Canvas>(o, Role::canvas)) {
            // Its whole subtree is interface, drawn with the canvas (a disabled one draws nothing).
            if (c->enabled) out.scratch.canvases.push_back({&o, c, c->sortingOrder, o.transform.position().z, o.CreationSerial()});
            // Stopping here also means a canvas nested in another is not collected as a root;
            // EmitTree reaches its object as an ordinary child.
            return;
        }
        if (withCamera)
            for (const auto& comp : o.Components()) {
                if (!comp->enabled) continue;
                const Component* drawable = comp.get();
                // Rigs keep order 0, so a sprite with sortingOrder -1 lies behind every rig and
                // one with 1 lies in front, whatever their z.
                int order = 0;
                bool rig = false;
                const Role role = RoleOf(*drawable);
                if (role == Role::rig) {
                    rig = true;
                } else if (role == Role::sprite) {
                    order = static_cast<const SpriteRenderer*>(drawable)->sortingOrder;
                } else {
                    continue;
                }
                WorldThing& t = out.scratch.world.emplace_back();
                t.object = &o;
                t.drawable = drawable;
                t.rig = rig;
                t.order = order;
                t.toWorld = o.transform.WorldMatrix();
                t.z = t.toWorld.m[14];
                t.serial = o.CreationSerial();
            }
        for (const SceneObject* ch : o.Children()) Collect(*ch, withCamera);
    }

    // Serves both WorldThing and CanvasRoot, which share the fields order, z and serial. With
    // equal order, z 5 is drawn before z 2.
    template <class T>
    static bool BackToFront(const T& a, const T& b) {
        if (a.order != b.order) return a.order < b.order;
        // Compared exactly: a tolerance would make "equal" non-transitive, and std::sort needs a
        // strict weak ordering.
        if (a.z != b.z) return a.z > b.z;
        // std::sort promises nothing about equal elements, so the serial keeps two objects at the
        // same depth from swapping places between frames.
        return a.serial < b.serial;
    }

    // ---- world things

    void EmitWorld(const WorldView& view) {
        for (const WorldThing& t : out.scratch.world) {
            if (t.rig) {
                const auto& rig = static_cast<const SpriteRig&>(*t.drawable);
                // A rig whose look has no painter draws nothing; there is no fallback as there is
                // for sprites.
                if (const FigurePainter* paint = painters.FigureFor(rig.look))
                    (*paint)({*t.object, rig, Find<Animator>(*t.object, Role::animator), t.toWorld, view, out});
            } else {
                EmitSprite(static_cast<const SpriteRenderer&>(*t.drawable), t.toWorld, view);
            }
        }
    }

    // Tries four ways in turn: a painter registered for the sprite's name, a unit shape as a
    // polygon, a plain rectangle when the name is empty, and last an image of that name.
    void EmitSprite(const SpriteRenderer& sprite, const Mat4& toWorld, const WorldView& view) {
        draw::Pen pen{toWorld, view, out};
        // Mapping the origin and the two unit axes yields the pixel length of one unit along x and
        // y, with parent scale and rotation already in it. At 50 pixels per unit, a sprite of size
        // 2 by 1 gets px 100 by 50.
        const Vec2 o = pen.Map({0, 0}), ax = pen.Map({1, 0}) - o, ay = pen.Map({0, 1}) - o;
        pen.pixelsPerUnit = draw::Length(ax);
        const Vec2 px{pen.pixelsPerUnit * std::fabs(sprite.size.x), draw::Length(ay) * std::fabs(sprite.size.y)};
        // Below a twentieth of a pixel in either direction there is nothing to see; this also
        // catches objects scaled to zero.
        if (px.x < 0.05f || px.y < 0.05f || sprite.color.a <= 0) return;

        if (const SpritePainter* paint = painters.SpriteFor(sprite.sprite)) {
            // The painter gets two pens: `pen` works in the object's units, `sized` has the
            // sprite's size folded in, so 1 there spans the whole sprite. With size.x 2 at 50
            // pixels per unit, its pixelsPerUnit is 100.
            const Mat4 scaled = toWorld * Mat4::TRS({}, {}, {sprite.size.x, sprite.size.y, 1});
            draw::Pen sized{scaled, view, out};
            sized.pixelsPerUnit = draw::Length(sized.Map({1, 0}) - sized.Map({0, 0}));
            (*paint)({sprite, pen, sized});
            return;
        }
        Vec2 shape[kMaxShapePoints];
        if (const int n = UnitShape(sprite.sprite, shape, kMaxShapePoints); n > 0) {
            out.BeginPolygon(sprite.color);
            // The signed size is used here, not the absolute px, so a negative size mirrors the
            // shape.
            for (int i = 0; i < n; ++i) out.AddPoint(pen.Map({shape[i].x * sprite.size.x, shape[i].y * sprite.size.y}));
            return;
        }
        const float rotation = std::atan2(ax.y, ax.x) / draw::kDeg;  // y down: clockwise on screen
        if (sprite.sprite.empty())
            out.AddRect(o, px, sprite.color, rotation);
        else
            out.AddImage(sprite.sprite, o, px, sprite.color, rotation);
    }

    // ---- interface

    Vec2 Screen(Vec2 yUp) const { return {yUp.x, height - yUp.y}; }

    // The object comes before its children, so children cover it and later siblings cover earlier
    // ones. A frame that is not visible drops the subtree, because child scales are multiplied
    // onto it. The caller has already checked that `o` is active.
    void EmitTree(const SceneObject& o, const UiFrame& f) {
        if (!f.Visible()) return;
        EmitWidgets(o, f);
        for (const SceneObject* ch : o.Children())
            if (ch->activeSelf()) EmitTree(*ch, ChildFrame(f, *ch));
    }

    // Pictures, sliders and rigs are emitted in component order as the loop meets them, while text
    // is held back until the end. Disabled components neither draw nor make the object
    // interactive.
    void EmitWidgets(const SceneObject& o, const UiFrame& f) {
        const ScreenRect r = RectOf(f);
        const Vec2 center = Screen(r.center);
        // Frame angles run counterclockwise with y up; flipping y reverses the sense of a turn,
        // hence the minus.
        const float rotation = -r.rotation;
        // Corner radii follow the smaller of the two scales: under a scale of 2 by 3, a radius of
        // 4 becomes 8 pixels.
        const float unit = std::min(std::fabs(f.scale.x), std::fabs(f.scale.y));
        bool interactive = false;
        // Of several enabled labels the last one found is drawn, and a label takes precedence over
        // an input field on the same object.
        const Label* label = nullptr;
        const InputField* field = nullptr;
        for (const auto& comp : o.Components()) {
            if (!comp->enabled) continue;
            const Component* c = comp.get();
            switch (RoleOf(*c)) {
                case Role::picture: {
                    const auto* pic = static_cast<const Picture*>(c);
                    EmitPicture(*pic, f, r, center, rotation, unit);
                    if (pic->takesTaps) interactive = true;
                    break;
                }
                case Role::slider:
                    EmitSlider(*static_cast<const Slider*>(c), f, r);
                    interactive = true;
                    break;
                case Role::label: label = static_cast<const Label*>(c); break;
                case Role::field:
                    field = static_cast<const InputField*>(c);
                    interactive = true;
                    break;
                case Role::button: interactive = true; break;
                case Role::rig: EmitInterfaceRig(*static_cast<const SpriteRig*>(c), o, f); break;
                default: break;
            }
        }
        // Text goes over the object's own pictures and slider.
        if (label) EmitLabel(*label, r, center, rotation, f);
        else if (field) EmitField(*field, r, center, rotation, f);
        // One target per object, however many of its components react. It is pushed even if the
        // picture was skipped as transparent, so an invisible picture with takesTaps still catches
        // taps. UiPointer searches these from the back, relying on the order of this walk.
        if (interactive) out.hitTargets.push_back({ObjectRef(&o), center, r.size, rotation});
    }

    // A figure inside an interface (a card, a slot of a row): its feet at the object's
    // pivot, one figure unit as many pixels as the frame's scale.
    void EmitInterfaceRig(const SpriteRig& rig, const SceneObject& o, const UiFrame& f) {
        // Builds the figure's matrix from the frame instead of the object's transform, so canvas
        // scaling and layout apply to it.
        const Mat4 toPixels = Mat4::TRS({f.origin.x, f.origin.y, 0}, {0, 0, f.angle}, {f.scale.x, f.scale.y, 1});
        WorldView pixels;  // y-up pixels to the list's y-down ones
        pixels.cameraAt = {0, 0};
        pixels.pixelsPerUnit = 1;
        pixels.width = 0;
        // The camera point sits in the middle of a view, so width 0 and twice the height put the
        // y-up origin at the bottom left: with a height of 800, y 0 lands on 800 and y 100 on 700,
        // as Screen would give.
        pixels.height = 2 * height;
        if (const FigurePainter* paint = painters.FigureFor(rig.look))
            (*paint)({o, rig, Find<Animator>(o, Role::animator), toPixels, pixels, out});
    }

    void EmitPicture(const Picture& pic, const UiFrame& f, const ScreenRect& r, Vec2 center, float rotation, float unit) {
        if (pic.color.a <= 0 || r.size.x <= 0 || r.size.y <= 0) return;
        // An empty fill draws nothing, while with FillMethod::none the amount plays no part in
        // this test.
        if (pic.fill != FillMethod::none && pic.fillAmount <= 0) return;
        const float fill = std::clamp(pic.fillAmount, 0.f, 1.f);
        if (pic.sprite.empty()) {
            DrawItem& it = out.AddRect(center, r.size, pic.color, rotation, pic.cornerRadius * unit);
            it.fill = pic.fill;
            it.fillAmount = fill;
            return;
        }
        // A box square to within half a pixel becomes a true circle, such as 40 by 40.3. At 40 by
        // 60 it goes on to the cases below.
        if (pic.sprite == ShapeSprite::circle && std::fabs(r.size.x - r.size.y) < 0.5f) {
            DrawItem& it = out.AddCircle(center, r.size.x * 0.5f, pic.color);
            it.fill = pic.fill;
            it.fillAmount = fill;
            return;
        }
        Vec2 shape[kMaxShapePoints];
        if (const int n = UnitShape(pic.sprite, shape, kMaxShapePoints); n > 0) {
            const Vec2 mid = (f.rectMin + f.rectMax) * 0.5f, size = f.Size();
            out.BeginPolygon(pic.color);
            // The points go through the frame rather than through center and rotation, so a
            // mirrored or unevenly scaled frame shapes the polygon too.
            for (int i = 0; i < n; ++i) out.AddPoint(Screen(f.Map({mid.x + shape[i].x * size.x, mid.y + shape[i].y * size.y})));
            return;
        }
        // The painter gets the game time in seconds, wrapped every 1000 s so that a float still
        // resolves well under a millisecond: 1,234,500,000 microseconds arrive as 234.5.
        // Animations driven by it jump at the wrap unless their period divides 1000 s. If no
        // painter takes the name, it is drawn as an image.
        if (painters.DrawPicture(pic.sprite, center, r.size, pic.color,
                                 static_cast<float>(world.time.NowMicros() % 1000000000) * 1e-6f, out))
            return;
        DrawItem& it = out.AddImage(pic.sprite, center, r.size, pic.color, rotation);
        it.cornerRadius = pic.cornerRadius * unit;
        it.fill = pic.fill;
        it.fillAmount = fill;
    }

    // Positions are worked out in frame units and mapped, so they follow rotation, while sizes
    // come from r in pixels. With a track 200 wide and u 0.25, the fill is 50 wide, centred 25
    // from the left end, and the knob sits at 50.
    void EmitSlider(const Slider& s, const UiFrame& f, const ScreenRect& r) {
        if (r.size.x <= 0 || r.size.y <= 0) return;
        const float u = s.Normalized();
        const float rotation = -r.rotation;
        const float h = r.size.y;
        out.AddRect(Screen(r.center), r.size, s.trackColor, rotation, h * 0.5f);
        const Vec2 size = f.Size();
        const float left = f.rectMin.x, midY = (f.rectMin.y + f.rectMax.y) * 0.5f;
        // At 0 the fill would have no width, so just the track and the knob are drawn.
        if (u > 0) {
            const Vec2 fillCenter = Screen(f.Map({left + size.x * u * 0.5f, midY}));
            out.AddRect(fillCenter, {r.size.x * u, h}, s.fillColor, rotation, h * 0.5f);
        }
        out.AddCircle(Screen(f.Map({left + size.x * u, midY})), h * 0.8f, s.knobColor);
    }

    DrawItem& BeginText(const ScreenRect& r, Vec2 center, float rotation, float fontSize, Color color, bool bold,
                        TextAlign align) {
        // Callers finish this item's settings first and append the text with AddRun afterwards.
        DrawItem& it = out.BeginText(center, r.size, fontSize, color);
        it.rotation = rotation;
        it.bold = bold;
        it.align = align;
        return it;
    }

    void EmitLabel(const Label& l, const ScreenRect& r, Vec2 center, float rotation, const UiFrame& f) {
        float k = std::fabs(f.scale.y);
        // Raises k itself, not just the size, so the least font size and the outline below grow
        // with it. Font size 20 at k 0.4 would be 8 pixels; with minPixelSize 12, k becomes 0.6
        // and the size 12.
        if (l.minPixelSize > 0 && l.fontSize * k < l.minPixelSize && l.fontSize > 0) k = l.minPixelSize / l.fontSize;
        float size = l.fontSize * k;
        if (l.text.empty() || l.color.a <= 0 || size < 1) return;
        if (l.shrinkToFit && l.typed) {
            // One line: smaller down to the least size, then cut.
            const std::string shown = TypedLine(l.text);
            // The least size is capped at the starting size, so the loop can't enlarge the text.
            // It shrinks by 6% a step (40, 37.6, 35.3 and so on) until the line fits or lands
            // exactly on `least`, which ends it.
            const float least = std::min(size, l.minFontSize * k);
            while (size > least && TextWidth(shown, size, l.bold) > r.size.x) size = std::max(least, size * 0.94f);
        } else if (l.shrinkToFit) {
            // The stripped text is stored in the member because the view must stay valid through
            // FitFontSize; a temporary string would be gone by then.
            const std::string_view shown = l.richText ? std::string_view(plain = RichTextPlain(l.text)) : l.text;
            size = FitFontSize(shown, size, std::min(size, l.minFontSize * k), l.bold, r.size.x, r.size.y);
        }
        DrawItem& it = BeginText(r, center, rotation, size, l.color, l.bold, l.align);
        if (l.outline > 0 && l.outlineColor.a > 0) {
            // Scaled with the text but at least one pixel, so a thin outline doesn't vanish on
            // small screens.
            it.outlineWidth = std::max(1.f, l.outline * k);
            it.outlineColor = l.outlineColor;
            // The outline fades along with the text: alpha 0.8 on a label at 0.5 gives 0.4.
            it.outlineColor.a *= l.color.a;
        }
        // Typed text is tested first, so it goes in as one run and its markup is not interpreted
        // even if richText is set. Here TypedLine also gets the final size and width, so the cut
        // matches the size chosen above.
        if (l.typed)
            out.AddRun(TypedLine(l.text, size, l.bold, r.size.x), l.color);
        else if (l.richText)
            ForEachRichPiece(l.text, l.color, [this](std::string_view piece, Color c) { out.AddRun(piece, c); });
        else
            out.AddRun(l.text, l.color);
    }

    void EmitField(const InputField& in, const ScreenRect& r, Vec2 center, float rotation, const UiFrame& f) {
        float size = in.fontSize * std::fabs(f.scale.y);
        // An empty field still goes on while focused, because the caret has to show.
        if (size < 1 || (in.text.empty() && !in.focused)) return;
        // As written on one line (marks that reorder text show as such); a long entry gets
        // smaller rather than running out of its field.
        const std::string shown = TypedLine(in.text);
        // The caret is counted even when it isn't drawn, so the text keeps its size when the field
        // gains or loses focus.
        const float width = TextWidth(shown + "|", size);
        // Scales in proportion: text 250 wide at size 20 in a field of 200 comes down to size 16,
        // and no lower than 1.
        if (width > r.size.x && width > 0) size = std::max(1.f, size * r.size.x / width);
        BeginText(r, center, rotation, size, in.textColor, false, TextAlign::left);
        out.AddRun(shown, in.textColor);
        if (in.focused) out.AddRun("|", in.textColor);
    }

    // World canvases: those with a negative order (`behind`) or the others. Still canvases
    // at the very start make the list's still items.
    void EmitCanvases(bool worldSpace, bool behind = false) {
        // Relies on the vector being sorted already. `behind` matters for world canvases alone;
        // screen canvases skip that test.
        for (const CanvasRoot& c : out.scratch.canvases) {
            if (c.canvas->worldSpace != worldSpace) continue;
            if (worldSpace && (c.order < 0) != behind) continue;
            // Holds just while everything emitted so far is still. If two still canvases give 10
            // and 5 items, stillItems goes to 10, then 15; after a moving canvas adds 3, the size
            // is 18 and later still canvases no longer count.
            const bool still = c.canvas->still && out.stillItems == out.items.size();
            UiFrame f;
            // A world canvas without a usable camera gets no frame and draws nothing.
            if (CanvasRootFrame(world, *c.object, *c.canvas, f)) EmitTree(*c.object, f);
            if (still) out.stillItems = static_cast<uint32_t>(out.items.size());
        }
    }
};

}  // namespace

void BuildDisplayList(World& world, DisplayList& out, const Painters& painters) {
    out.Clear();
    // Clearing keeps the vectors' capacity for the next frame. It must happen before Collect,
    // which only appends.
    out.scratch.world.clear();
    out.scratch.canvases.clear();
    out.width = world.screen.width;
    out.height = world.screen.height;
    const Camera* cam = world.mainCamera;
    // Taken even from a disabled camera, although withCamera below then leaves out everything in
    // the world.
    if (cam) out.clearColor = cam->background;

    Builder b{world, out, painters, static_cast<float>(world.screen.height), {}};
    const bool withCamera = cam && cam->enabled && cam->gameObject().activeInHierarchy();
    world.ForEachRoot([&](const SceneObject& root) { b.Collect(root, withCamera); });

    auto& things = out.scratch.world;
    std::sort(things.begin(), things.end(), Builder::BackToFront<WorldThing>);
    auto& canvases = out.scratch.canvases;
    // World canvases sort like world things, by order, depth and serial. Screen canvases have no
    // depth, so z is left out for them.
    std::sort(canvases.begin(), canvases.end(), [](const CanvasRoot& a, const CanvasRoot& b) {
        if (a.canvas->worldSpace != b.canvas->worldSpace) return a.canvas->worldSpace;  // world ones first
        if (a.canvas->worldSpace) return Builder::BackToFront(a, b);
        if (a.order != b.order) return a.order < b.order;
        return a.serial < b.serial;
    });

    // EmitWorld sits between the two canvas passes so that canvases with a negative order end up
    // under the units and the rest over them.
    if (withCamera) {
        b.EmitCanvases(true, true);
        b.EmitWorld(MakeWorldView(*cam, world.screen));
        b.EmitCanvases(true);
    }
    // Screen canvases need no camera, so menus still appear in a scene without one.
    b.EmitCanvases(false);
}

}  // namespace tf
