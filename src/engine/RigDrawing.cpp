/*
 * Draws figures, weapons and simple shapes as flat polygons and circles appended to a display
 * list. DrawRig turns the animator's state and time into a pose, then draws the figure from back
 * to front in local units, feet near y = 0 and facing +x. A pen carries each local point through
 * lean, shift, mirroring and the world transform to the screen. DrawWorldSprite uses the same pen
 * for single sprites and picks weapon, selection ring, unit shape, rectangle or image by name.
 * Pens hold references, so their matrix, view and list must outlive them.
 */
#include "engine/RigDrawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/DisplayList.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"

namespace tf {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg = kPi / 180.f;

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color Gold() { return {0.95f, 0.78f, 0.25f, 1}; }

// Maps figure-local points (posed, mirrored) to the screen.
struct Pen {
    const Mat4& toWorld;
    const WorldView& view;
    DisplayList& out;
    float flip = 1;            // -1 mirrors the figure
    float lean = 0;            // radians, about the feet, counter-clockwise
    Vec2 shift{};              // after the lean
    Color tint{1, 1, 1, 0};    // the material's "_Color"
    float pixelsPerUnit = 1;   // along the figure's x axis

    // The order matters: the lean turns about the local origin at the feet, the drop follows it,
    // and mirroring comes last so that a flipped figure leans and drops as its mirror image.
    Vec2 Map(Vec2 q) const {
        if (lean != 0) {
            const float c = std::cos(lean), s = std::sin(lean);
            q = {q.x * c - q.y * s, q.x * s + q.y * c};
        }
        q = q + shift;
        q.x *= flip;
        return view.ToScreen(toWorld.TransformPoint({q.x, q.y, 0}));
    }
    // The tint's alpha says how far to move towards its colour: 0, the default, changes nothing
    // and 1 replaces the colour. The part's own alpha is kept.
    Color Tint(Color c) const {
        const float a = std::clamp(tint.a, 0.f, 1.f);
        return {Lerp(c.r, tint.r, a), Lerp(c.g, tint.g, a), Lerp(c.b, tint.b, a), c.a};
    }
    void Poly(Color c, std::initializer_list<Vec2> pts) const {
        out.BeginPolygon(Tint(c));
        for (Vec2 p : pts) out.AddPoint(Map(p));
    }
    // A disc stays round whatever the transform, since only its centre is mapped; the radius uses
    // the x-axis scale.
    void Disc(Color c, Vec2 at, float r) const { out.AddCircle(Map(at), r * pixelsPerUnit, Tint(c)); }
    // A tapered limb from `joint`, `degrees` from straight down (positive swings forward).
    Vec2 Limb(Color c, Vec2 joint, float degrees, float length, float w0, float w1) const {
        // 0 degrees gives (0, -1) and 90 gives (1, 0). `side` is perpendicular to `dir`, so half
        // of each width goes to either side; the returned end is where the caller puts the foot or
        // hand.
        const Vec2 dir{std::sin(degrees * kDeg), -std::cos(degrees * kDeg)};
        const Vec2 side{-dir.y, dir.x};
        const Vec2 end = joint + dir * length;
        Poly(c, {joint + side * (w0 * 0.5f), end + side * (w1 * 0.5f), end - side * (w1 * 0.5f), joint - side * (w0 * 0.5f)});
        return end;
    }
};

struct Pose {
    float bob = 0;             // upper body up/down
    float legFront = 0, legBack = 0;
    float armFront = 30, armBack = -10;
    float lean = 0;            // degrees counter-clockwise about the feet: positive leans back
    float drop = 0;
    bool eyesClosed = false;
};

float Smooth(float u) { return u * u * (3 - 2 * u); }

Pose PoseFor(const Animator* a) {
    Pose p;
    if (!a) return p;
    const std::string& s = a->CurrentState();
    const float t = a->StateTime();
    if (s == AnimState::walking) {
        // One full stride per state length. A quarter of the way in, the sine is 1: front leg 28,
        // back leg -28, front arm 12, back arm 8 and the bob at 0.04. Taking the absolute value
        // makes the body rise twice per stride, once for each step.
        const float ph = 2 * kPi * t / a->StateLength(s);
        p.legFront = 28 * std::sin(ph);
        p.legBack = -p.legFront;
        p.armFront = 30 - 18 * std::sin(ph);
        p.armBack = -10 + 18 * std::sin(ph);
        p.bob = 0.04f * std::fabs(std::sin(ph));
    } else if (s == AnimState::slashing) {
        const float len = a->StateLength(s);
        // Position within a repeating swing, 0 to 1. The arm rises from 30 to 160 degrees, sweeps
        // down to -20 and returns to 30; each part starts at the angle where the previous one
        // ended, so there is no jump. At 0.475, halfway through the sweep, it is at 70.
        const float u = std::fmod(t, len) / len;
        if (u < 0.35f)
            p.armFront = Lerp(30, 160, Smooth(u / 0.35f));
        else if (u < 0.6f)
            p.armFront = Lerp(160, -20, Smooth((u - 0.35f) / 0.25f));
        else
            p.armFront = Lerp(-20, 30, Smooth((u - 0.6f) / 0.4f));
        p.lean = u > 0.35f && u < 0.8f ? -6.f : 0.f;  // into the strike
        p.legFront = 12;
        p.legBack = -10;
    } else if (s == AnimState::hurt) {
        const float u = std::min(t / a->StateLength(s), 1.f);
        p.lean = 14 * std::sin(kPi * u);
        p.armFront = 50;
        p.armBack = -40;
    } else if (s == AnimState::dying) {
        // The clamp holds the fallen pose once the state's length is over. The eyes test the eased
        // value, so they close at about 71% of the time, not 80%.
        const float u = Smooth(std::min(t / a->StateLength(s), 1.f));
        p.lean = 88 * u;
        p.drop = -0.05f * u;
        p.armFront = Lerp(30, 100, u);
        p.armBack = Lerp(-10, 80, u);
        p.eyesClosed = u > 0.8f;
    } else {  // Idle, Idle Blinking, unknown
        const float ph = 2 * kPi * t / a->StateLength(s.empty() ? AnimState::idle : s);
        p.bob = 0.02f * std::sin(ph);
        p.armFront = 30 + 3 * std::sin(ph);
        p.armBack = -10 - 3 * std::sin(ph);
        if (s == AnimState::idleBlinking) {
            // The eyes shut for the middle tenth of each cycle: with a length of 2 seconds, from
            // 0.9 to 1.1.
            const float u = std::fmod(t / a->StateLength(s), 1.f);
            p.eyesClosed = u > 0.45f && u < 0.55f;
        }
    }
    return p;
}

// Parts are appended from back to front, so moving a call changes what covers what. Any look other
// than wizard or archer is drawn as a warrior.
void DrawFigure(const Pen& pen, const Pose& pose, const RigColors& c, std::string_view look) {
    const bool wizard = look == "wizard", archer = look == "archer", warrior = !wizard && !archer;
    const float b = pose.bob;
    const Vec2 hipFront{0.08f, 0.72f}, hipBack{-0.08f, 0.72f};
    // Shoulders take the bob and hips do not, so the torso stretches a little while the legs stay
    // planted.
    const Vec2 shoulderFront{0.18f, 1.3f + b}, shoulderBack{-0.16f, 1.3f + b};
    const Color boots = Shade(c.secondary, 0.8f);
    const Color sleeve = Shade(c.primary, 0.85f);

    if (archer)  // quiver on the back
        pen.Poly(Shade(c.secondary, 1.1f), {{-0.34f, 0.95f + b}, {-0.22f, 0.9f + b}, {-0.12f, 1.55f + b}, {-0.24f, 1.6f + b}});

    // Back limbs first, a shade darker.
    Vec2 foot = pen.Limb(Shade(c.secondary, 0.75f), hipBack, pose.legBack, 0.66f, 0.17f, 0.13f);
    pen.Disc(Shade(boots, 0.8f), foot + Vec2{0.04f, 0}, 0.08f);
    Vec2 hand = pen.Limb(Shade(sleeve, 0.8f), shoulderBack, pose.armBack, 0.52f, 0.13f, 0.1f);
    pen.Disc(Shade(c.skin, 0.85f), hand, 0.065f);
    foot = pen.Limb(c.secondary, hipFront, pose.legFront, 0.66f, 0.17f, 0.13f);
    pen.Disc(boots, foot + Vec2{0.04f, 0}, 0.08f);

    // Body.
    if (wizard) {
        pen.Poly(c.primary, {{-0.36f, 0.1f}, {0.38f, 0.1f}, {0.27f, 1.38f + b}, {-0.27f, 1.38f + b}});
        pen.Poly(Shade(c.primary, 0.8f), {{-0.04f, 0.1f}, {0.06f, 0.1f}, {0.04f, 1.36f + b}, {-0.02f, 1.36f + b}});
    } else {
        pen.Poly(c.primary, {{-0.24f, 0.64f}, {0.24f, 0.64f}, {0.28f, 1.38f + b}, {-0.28f, 1.38f + b}});
    }
    // Trim adds gold in steps: from 1 the belt and a helmet or hat ornament, from 2 the chest
    // emblem as well.
    const Color belt = c.trim >= 1 ? Gold() : c.secondary;
    const float beltY = wizard ? 0.86f : 0.66f;
    pen.Poly(belt, {{-0.26f, beltY + b * 0.5f}, {0.26f, beltY + b * 0.5f}, {0.265f, beltY + 0.1f + b * 0.5f},
                    {-0.265f, beltY + 0.1f + b * 0.5f}});
    if (c.trim >= 2)  // an emblem on the chest
        pen.Poly(Gold(), {{0.05f, 1.02f + b}, {0.14f, 1.13f + b}, {0.05f, 1.24f + b}, {-0.04f, 1.13f + b}});

    // Head.
    const Vec2 head{0.03f, 1.62f + b};
    if (archer)  // hood behind the head
        pen.Disc(Shade(c.primary, 0.9f), head + Vec2{-0.03f, 0.02f}, 0.29f);
    pen.Disc(c.skin, head, 0.24f);
    if (wizard)  // beard
        pen.Poly(Color{0.88f, 0.88f, 0.9f, 1}, {{-0.02f, 1.56f + b}, {0.26f, 1.56f + b}, {0.16f, 1.3f + b}});
    if (pose.eyesClosed)
        pen.Poly(Color{0.15f, 0.1f, 0.1f, 1}, {{0.1f, 1.655f + b}, {0.2f, 1.655f + b}, {0.2f, 1.675f + b}, {0.1f, 1.675f + b}});
    else
        pen.Disc(Color{0.12f, 0.1f, 0.12f, 1}, {0.15f, 1.665f + b}, 0.035f);

    if (warrior) {  // helmet: a dome with a nose guard
        const Color steel = Shade(c.primary, 1.15f);
        // Poly takes a fixed list, so the curved dome is opened by hand and must apply the tint
        // itself. Eleven points 18 degrees apart run from front to back; the polygon's closing
        // edge forms the straight rim.
        pen.out.BeginPolygon(pen.Tint(steel));
        for (int i = 0; i <= 10; ++i) {
            const float a = kPi * i / 10.f;
            pen.out.AddPoint(pen.Map(head + Vec2{0.27f * std::cos(a), 0.04f + 0.26f * std::sin(a)}));
        }
        pen.Poly(steel, {{0.16f, 1.68f + b}, {0.21f, 1.68f + b}, {0.2f, 1.54f + b}, {0.17f, 1.54f + b}});
        if (c.trim >= 1) pen.Disc(Gold(), head + Vec2{0, 0.31f}, 0.05f);
        pen.Disc(steel, shoulderFront + Vec2{-0.02f, 0.02f}, 0.11f);
    } else if (wizard) {  // pointed hat
        pen.Poly(Shade(c.primary, 0.9f), {{-0.34f, 1.76f + b}, {0.4f, 1.76f + b}, {0.36f, 1.84f + b}, {-0.3f, 1.84f + b}});
        pen.Poly(c.primary, {{-0.2f, 1.82f + b}, {0.26f, 1.82f + b}, {-0.08f, 2.36f + b}});
        if (c.trim >= 1) pen.Disc(Gold(), {0.03f, 1.98f + b}, 0.045f);
    } else {  // hood over the head
        pen.out.BeginPolygon(pen.Tint(Shade(c.primary, 0.9f)));
        for (int i = 0; i <= 10; ++i) {
            // Starts at 18 degrees instead of 0, which raises the front end of the closing edge
            // and keeps it above the eye.
            const float a = kPi * (0.1f + 0.9f * i / 10.f);
            pen.out.AddPoint(pen.Map(head + Vec2{0.29f * std::cos(a) - 0.03f, 0.02f + 0.29f * std::sin(a)}));
        }
    }

    // Front arm last: it holds the weapon.
    hand = pen.Limb(sleeve, shoulderFront, pose.armFront, 0.52f, 0.13f, 0.1f);
    pen.Disc(c.skin, hand, 0.07f);
}

void Ellipse(const Pen& pen, Color color, Vec2 center, Vec2 radii, int segments, float lineWidth) {
    DrawItem& it = pen.out.BeginPolygon(color);
    it.lineWidth = lineWidth;
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * i / segments;
        pen.out.AddPoint(pen.Map(center + Vec2{radii.x * std::cos(a), radii.y * std::sin(a)}));
    }
}

void DrawWeapon(const Pen& pen, std::string_view kind, Color metal) {
    const Color wood{0.5f, 0.32f, 0.18f, 1};
    if (kind == "weapon_warrior") {
        pen.Poly(wood, {{-0.03f, -0.16f}, {0.03f, -0.16f}, {0.03f, 0.05f}, {-0.03f, 0.05f}});
        pen.Poly(Shade(metal, 0.75f), {{-0.13f, 0.05f}, {0.13f, 0.05f}, {0.13f, 0.11f}, {-0.13f, 0.11f}});
        pen.Poly(metal, {{-0.045f, 0.11f}, {0.045f, 0.11f}, {0.045f, 0.8f}, {0.f, 0.92f}, {-0.045f, 0.8f}});
    } else if (kind == "weapon_archer") {
        const Color bow{wood.r * metal.r, wood.g * metal.g, wood.b * metal.b, metal.a};
        // The arc's centre lies behind the origin: a radius of 0.46 puts the middle of the bow at
        // x = 0.14 and its tips at about x = -0.16, 0.43 above and below.
        const Vec2 c{-0.32f, 0.f};
        const float r = 0.46f;
        Vec2 prev{};
        for (int i = 0; i <= 8; ++i) {
            const float a = (-70.f + 140.f * i / 8.f) * kDeg;
            const Vec2 p = c + Vec2{r * std::cos(a), r * std::sin(a)};
            if (i > 0) {
                const Vec2 d = p - prev;
                const float len = std::hypot(d.x, d.y);
                const Vec2 n{-d.y / len * 0.03f, d.x / len * 0.03f};
                pen.Poly(bow, {prev + n, p + n, p - n, prev - n});
            }
            prev = p;
        }
        const Vec2 top = c + Vec2{r * std::cos(70 * kDeg), r * std::sin(70 * kDeg)};
        const Vec2 bottom{top.x, -top.y};
        pen.Poly(Color{0.9f, 0.9f, 0.85f, 1}, {bottom + Vec2{-0.006f, 0}, top + Vec2{-0.006f, 0}, top + Vec2{0.006f, 0},
                                              bottom + Vec2{0.006f, 0}});
    } else {  // a staff with an orb
        pen.Poly(wood, {{-0.03f, -0.75f}, {0.03f, -0.75f}, {0.035f, 0.7f}, {-0.035f, 0.7f}});
        pen.Disc(Color{metal.r, metal.g, metal.b, 0.3f * metal.a}, {0, 0.8f}, 0.17f);
        pen.Disc(metal, {0, 0.8f}, 0.1f);
    }
}

float Degrees(Vec2 d) { return std::atan2(d.y, d.x) / kDeg; }

}  // namespace

WorldView MakeWorldView(const Camera& camera, const Screen& screen) {
    WorldView v;
    v.cameraAt = camera.transform().position().xy();
    v.width = static_cast<float>(screen.width);
    v.height = static_cast<float>(screen.height);
    // orthographicSize is half the visible height in world units: a 720-pixel screen at size 5
    // gives 72 pixels per unit. A size of 0 or less falls back to 1 and avoids dividing by zero.
    v.pixelsPerUnit = camera.orthographicSize > 0 ? screen.height / (2.f * camera.orthographicSize) : 1.f;
    return v;
}

RigColors DefaultRigColors(std::string_view look) {
    RigColors c;
    if (look == "archer") {
        c.primary = {0.27f, 0.5f, 0.28f, 1};
        c.secondary = {0.42f, 0.3f, 0.18f, 1};
    } else if (look == "wizard") {
        c.primary = {0.38f, 0.26f, 0.62f, 1};
        c.secondary = {0.3f, 0.22f, 0.4f, 1};
        c.weapon = {0.45f, 0.8f, 1.f, 1};
    }
    return c;
}

// Writes a shape that fits a box from -0.5 to 0.5 on both axes and returns the number of points,
// never more than `max`. 0 means the name is no known shape, which DrawWorldSprite takes as a
// rectangle or an image.
int UnitShape(std::string_view name, Vec2* out, int max) {
    auto put = [&](std::initializer_list<Vec2> pts) {
        int n = 0;
        for (Vec2 p : pts)
            if (n < max) out[n++] = p;
        return n;
    };
    if (name == ShapeSprite::circle || name == "shadow" || name == "selection") {
        const int n = std::min(max, 32);
        for (int i = 0; i < n; ++i) {
            const float a = 2 * kPi * i / n;
            out[i] = {0.5f * std::cos(a), 0.5f * std::sin(a)};
        }
        return n;
    }
    if (name == ShapeSprite::triangle) return put({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.f, 0.5f}});
    if (name == ShapeSprite::diamond) return put({{0.f, -0.5f}, {0.5f, 0.f}, {0.f, 0.5f}, {-0.5f, 0.f}});
    if (name == ShapeSprite::star) {
        const int n = std::min(max, 10);
        for (int i = 0; i < n; ++i) {
            const float a = kPi / 2 + 2 * kPi * i / 10.f;
            const float r = i % 2 == 0 ? 0.5f : 0.2f;
            out[i] = {r * std::cos(a), r * std::sin(a)};
        }
        return n;
    }
    return 0;
}

void DrawRig(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
             const WorldView& view, DisplayList& out) {
    Pen pen{toWorld, view, out};
    pen.flip = rig.flipX ? -1.f : 1.f;
    pen.tint = rig.material.color;
    const Pose pose = PoseFor(animator);
    pen.lean = pose.lean * kDeg;
    pen.shift = {0, pose.drop};
    // Measures one local x unit on screen; taking the difference cancels position and drop. Discs
    // need this scale, so it is set before DrawFigure runs.
    const Vec2 o = pen.Map({0, 0}), x = pen.Map({1, 0});
    pen.pixelsPerUnit = std::hypot(x.x - o.x, x.y - o.y);
    if (pen.pixelsPerUnit < 0.05f) return;  // scaled to nothing
    DrawFigure(pen, pose, colors, rig.look);
}

void DrawWorldSprite(const SpriteRenderer& sprite, const Mat4& toWorld, const WorldView& view, DisplayList& out) {
    Pen pen{toWorld, view, out};
    const Vec2 o = pen.Map({0, 0}), ax = pen.Map({1, 0}) - o, ay = pen.Map({0, 1}) - o;
    pen.pixelsPerUnit = std::hypot(ax.x, ax.y);
    const Vec2 px{pen.pixelsPerUnit * std::fabs(sprite.size.x), std::hypot(ay.x, ay.y) * std::fabs(sprite.size.y)};
    if (px.x < 0.05f || px.y < 0.05f || sprite.color.a <= 0) return;
    const std::string_view name = sprite.sprite;
    if (name.starts_with("weapon_")) {
        // Weapon shapes are drawn in units of the sprite's size.
        Mat4 scaled = toWorld * Mat4::TRS({}, {}, {sprite.size.x, sprite.size.y, 1});
        // The size is baked into the matrix, so this pen needs its own scale: a sprite twice as
        // wide doubles the orb's radius. The pen refers to `scaled`, which must stay alive until
        // the drawing is done.
        Pen wpen{scaled, view, out};
        const Vec2 wo = wpen.Map({0, 0}), wx = wpen.Map({1, 0});
        wpen.pixelsPerUnit = std::hypot(wx.x - wo.x, wx.y - wo.y);
        DrawWeapon(wpen, name, sprite.color);
        return;
    }
    if (name == "selection") {
        // Five percent of a unit but at least 2 pixels: 72 pixels per unit give 3.6, while 30
        // would give 1.5 and are raised to 2.
        Ellipse(pen, sprite.color, {}, sprite.size * 0.5f, 32, std::max(2.f, 0.05f * pen.pixelsPerUnit));
        return;
    }
    Vec2 shape[kMaxShapePoints];
    if (const int n = UnitShape(name, shape, kMaxShapePoints); n > 0) {
        out.BeginPolygon(sprite.color);
        for (int i = 0; i < n; ++i) out.AddPoint(pen.Map({shape[i].x * sprite.size.x, shape[i].y * sprite.size.y}));
        return;
    }
    // Rectangles and images take one angle instead of mapped corners, so the direction of the
    // local x axis on screen stands for the whole rotation.
    const float rotation = Degrees(ax);  // y down: clockwise on screen
    if (name.empty())
        out.AddRect(o, px, sprite.color, rotation);
    else
        out.AddImage(name, o, px, sprite.color, rotation);
}

}  // namespace tf
