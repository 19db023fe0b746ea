/*
 * Paints a hero-like figure from code as flat shapes sent through a Pen into a display list.
 * DrawRigAs ties it together: the look name picks a body type, PoseFor turns the animator's state
 * and time into a Pose of angles and offsets, and Figure draws the parts from that pose and the
 * rig's colors. Nothing is kept between calls, so motion comes from the animator's clock and the
 * time in RigColors. Depth is purely a matter of drawing order, later shapes covering earlier
 * ones, so the sequence of calls matters as much as the coordinates. Marks for conditions go
 * partly behind the figure and partly over it.
 */
#include "content/looks/Figures.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Pen.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

using namespace draw;

namespace {

Color Gold() { return {0.98f, 0.8f, 0.28f, 1}; }

// Maps weapon-local points (grip at the origin, +y along the weapon) into figure units.
struct Grip {
    // The hand's position in figure units; weapon shapes are laid out around it as their origin.
    Vec2 at{};
    float angle = 0;  // radians counter-clockwise from +y
    // Rotates before translating, so the point turns about the grip and not about the figure's
    // feet.
    Vec2 operator()(Vec2 p) const { return at + Rotate(p, angle); }
};
// The grip for a weapon whose +y axis points `degrees` from straight down.
inline Grip GripAt(Vec2 at, float degrees) { return {at, (degrees - 180.f) * kDeg}; }


enum class Body { warrior, archer, wizard };

// A look that is neither "archer" nor "wizard", the empty one included, gets the warrior's body,
// so drawing never fails on an unknown name.
Body BodyOf(std::string_view look) {
    if (look == "archer") return Body::archer;
    if (look == "wizard") return Body::wizard;
    return Body::warrior;
}

enum class Eyes { open, closed, crossed };

// Angles in degrees from straight down, positive swinging forward (+x).
struct Pose {
    // Added to the head, shoulders and upper torso only. Hips and hems ignore it, so the feet stay
    // put while the figure breathes.
    float bob = 0;  // upper body up/down
    float legFront = 6, legBack = -6;
    float armFront = 25, armBack = -15;
    // Applied by the pen to the whole drawing and not by the separate parts, as are lift and step.
    float lean = 0;  // counter-clockwise about the feet: positive leans back
    float lift = 0;  // the whole figure up (a body lying on its back)
    float step = 0;  // the whole figure forward (a lunge into a blow)
    // Runs on to 2 after the blow: 0..1 grows the swoosh and 1..2 fades it, while exactly 0 means
    // none is drawn.
    float arc = 0;   // 0..1: the blade's swoosh through the blow
    // Degrees, used for the sword and the staff; the bow takes its angle from the front arm alone.
    float weaponTurn = 0;  // extra turn of the held weapon
    float bowDraw = 0;     // 0..1: how far the string is pulled
    float glow = 0;        // 0..1: a wizard's orb flaring
    Eyes eyes = Eyes::open;
};

Pose IdlePose(float t, bool blinking, float length) {
    Pose p;
    // One sine wave per loop of the state, so the end of a loop meets its start. At t = 0 the arms
    // are at 25 and -15, the neutral stance.
    const float ph = 2 * kPi * t / length;
    p.bob = 0.02f * std::sin(ph);
    p.armFront = 25 + 4 * std::sin(ph);
    p.armBack = -15 - 4 * std::sin(ph);
    if (blinking) {
        // The fraction of the current loop, so blinking repeats however long the state runs. The
        // eyes are shut for the middle 16 percent: with a length of 2, from 0.84 to 1.16.
        const float u = std::fmod(t / length, 1.f);
        if (u > 0.42f && u < 0.58f) p.eyes = Eyes::closed;
    }
    return p;
}

Pose WalkPose(float t, float length) {
    Pose p;
    const float ph = 2 * kPi * t / length;
    // The legs mirror each other and the arms swing against them. A quarter into the loop the
    // front leg is at 30 and the back leg at -30, while the front arm has gone back to 1 and the
    // back arm forward to 9.
    p.legFront = 30 * std::sin(ph);
    p.legBack = -p.legFront;
    p.armFront = 25 - 24 * std::sin(ph);
    p.armBack = -15 + 24 * std::sin(ph);
    // The absolute value gives two rises per loop, one for each step, where a plain sine would
    // sink the body on the second.
    p.bob = 0.05f * std::fabs(std::sin(ph));
    p.lean = -3;
    return p;
}

// One pass of the attack; after it the figure holds its recovered pose.
Pose AttackPose(Body body, float u) {
    Pose p;
    p.legFront = 14;
    p.legBack = -12;
    if (body == Body::warrior) {
        // Wind up, then lunge into the blow (a long step toward the target with the blade's
        // swoosh in front), then step back: at the reach of a melee hit the blow lands.
        if (u < 0.35f) {
            const float k = Smooth(u / 0.35f);
            p.armFront = Lerp(25, 165, k);
            p.lean = 5 * k;
            p.step = -0.1f * k;
        } else if (u < 0.55f) {
            // Maps the stage's own span to 0..1: at u = 0.45 the inner value is (0.45 - 0.35) /
            // 0.2 = 0.5, halfway through the blow.
            const float k = Smooth((u - 0.35f) / 0.2f);
            p.armFront = Lerp(165, -25, k);
            p.lean = Lerp(5, -14, k);
            p.legFront = Lerp(14, 42, k);
            p.legBack = Lerp(-12, -30, k);
            // Two whole units forward, more than the figure's own height to the top of the head.
            // The recovery stage brings it back to 0, so the attack ends where it began.
            p.step = Lerp(-0.1f, 2.f, k);
            p.arc = k;
        } else {
            const float k = Smooth((u - 0.55f) / 0.45f);
            p.armFront = Lerp(-25, 25, k);
            p.lean = Lerp(-14, 0, k);
            p.legFront = Lerp(42, 14, k);
            p.legBack = Lerp(-30, -12, k);
            p.step = Lerp(2.f, 0, k);
            // The fade takes only the first third of the recovery: at u = 0.625 the arc is 1.5,
            // half faded, and from 0.7 on it is 0, which stops the swoosh from being drawn.
            p.arc = u < 0.7f ? 1.f + (u - 0.55f) / 0.15f : 0.f;  // 1..2: the swoosh fades
        }
        p.armBack = -30;
    } else if (body == Body::archer) {
        // The bow arm is level by u = 0.3, while the string goes on being drawn until 0.55, so the
        // archer aims before reaching full draw.
        const float raise = Smooth(std::min(u / 0.3f, 1.f));
        p.armFront = Lerp(25, 90, raise);
        if (u < 0.55f) {
            p.bowDraw = Smooth(u / 0.55f);
        } else if (u < 0.62f) {
            // The string snaps back at once instead of easing, and the small backward lean appears
            // in the same frame as the recoil of the shot.
            p.bowDraw = 0;
            p.lean = 4;
        } else {
            const float k = Smooth((u - 0.62f) / 0.38f);
            p.armFront = Lerp(90, 25, k);
            p.lean = Lerp(4, 0, k);
        }
        // The drawing arm rises together with the bow arm to 95, close to the bow arm's 90, which
        // puts the hand behind the grip where the string is pulled. From 0.55 the factor is 0 and
        // the arm drops straight back to -15.
        p.armBack = Lerp(-15, 95, raise * (u < 0.55f ? 1.f : 0.f));
    } else {
        if (u < 0.4f) {
            const float k = Smooth(u / 0.4f);
            p.armFront = Lerp(25, 150, k);
            // Positive turns tip the staff's head backward and negative ones forward, so going
            // from 20 to -35 in the next stage swings the orb toward the target.
            p.weaponTurn = Lerp(0, 20, k);
            p.glow = k;
            p.lean = 4 * k;
        } else if (u < 0.6f) {
            const float k = Smooth((u - 0.4f) / 0.2f);
            p.armFront = Lerp(150, 80, k);
            p.weaponTurn = Lerp(20, -35, k);
            p.glow = 1;
            p.lean = Lerp(4, -8, k);
        } else {
            const float k = Smooth((u - 0.6f) / 0.4f);
            p.armFront = Lerp(80, 25, k);
            p.weaponTurn = Lerp(-35, 0, k);
            p.glow = 1 - k;
            p.lean = Lerp(-8, 0, k);
        }
        // Must come after the stages, as it reads the glow they set: the free hand rises to 40 as
        // the orb flares and sinks as it dims.
        p.armBack = Lerp(-15, 40, p.glow);
    }
    return p;
}

// Chooses the pose from the animator's state. States not named here, and an empty one, fall
// through to the idle pose.
Pose PoseFor(const Animator* a, Body body) {
    if (!a) return {};
    const std::string& s = a->CurrentState();
    const float t = a->StateTime();
    // An empty state name has no length of its own, so idle's is asked for, matching the pose it
    // will get.
    const float length = a->StateLength(s.empty() ? std::string(AnimState::idle) : s);
    // Clamped so that one-shot states such as attack, hurt and death hold their last pose once
    // time runs past the end. Walking and idling take the raw time instead, because they repeat.
    const float u = std::clamp(t / length, 0.f, 1.f);
    if (s == AnimState::walking) return WalkPose(t, length);
    if (s == AnimState::slashing) return AttackPose(body, u);
    if (s == AnimState::hurt) {
        Pose p;
        // Half a sine wave: the figure rocks back to 16 degrees midway and is upright again at the
        // end, while the arms stay flung out throughout.
        p.lean = 16 * std::sin(kPi * u);
        p.armFront = 70;
        p.armBack = -55;
        p.legFront = 10;
        p.eyes = Eyes::closed;
        return p;
    }
    if (s == AnimState::dying) {
        Pose p;
        const float k = Smooth(u);
        // A full quarter turn about the feet lays the body on its back. The lift grows in step
        // with it, so the lying body is raised by 0.2 rather than centered on the ground line.
        p.lean = 90 * k;
        p.lift = 0.2f * k;
        p.armFront = Lerp(25, 120, k);
        p.armBack = Lerp(-15, 70, k);
        p.legFront = Lerp(6, 25, k);
        p.legBack = Lerp(-6, 10, k);
        // The eyes go from closed to crossed once the body is more than halfway down.
        p.eyes = k > 0.5f ? Eyes::crossed : Eyes::closed;
        return p;
    }
    return IdlePose(t, s == AnimState::idleBlinking, length);
}

// ---- the parts of a figure

struct Figure {
    const Pen& pen;
    const Pose& pose;
    const RigColors& c;
    Body body;
    Color weaponColor;
    bool holdsWeapon;

    float b() const { return pose.bob; }
    Vec2 Head() const { return {0.04f, 1.43f + b()}; }
    Vec2 ShoulderFront() const { return {0.13f, 1.05f + b()}; }
    Vec2 ShoulderBack() const { return {-0.12f, 1.06f + b()}; }
    // Derived from the secondary color, so recoloring a rig carries over to its boots, belt and
    // hair without separate settings.
    Color Boots() const { return Shade(c.secondary, 0.7f); }
    Color Sleeve() const { return body == Body::wizard ? c.primary : Shade(c.primary, 0.9f); }

    void Cape() const {
        const Color cape = Shade(c.faction == FigureFaction::demon ? Color{0.55f, 0.1f, 0.12f, 1} : c.secondary, 0.9f);
        // Only the lower two corners sway; the upper two follow the bob, keeping the cape fixed to
        // the shoulders.
        const float sway = 0.04f * std::sin(c.time * 2.3f);
        pen.Poly(cape, {{-0.12f, 1.12f + b()}, {0.08f, 1.12f + b()}, {-0.2f + sway, 0.18f}, {-0.5f + sway, 0.26f}});
        pen.Flat(Gold(), {{-0.16f, 1.13f + b()}, {0.1f, 1.13f + b()}, {0.08f, 1.07f + b()}, {-0.16f, 1.07f + b()}});
    }

    void Tail() const {
        const Color red = Shade(c.skin, 0.8f);
        const float w = 0.05f * std::sin(c.time * 3.1f);
        // The root stays still, while the middle and the end share one offset, so the tail swings
        // from its base and the spike moves with the end.
        const Vec2 a{-0.18f, 0.55f}, m{-0.42f, 0.42f + w}, e{-0.55f, 0.62f + w};
        pen.Segment(red, a, m, 0.07f, 0.05f);
        pen.Segment(red, m, e, 0.05f, 0.035f);
        pen.Poly(red, {e + Vec2{-0.05f, -0.03f}, e + Vec2{0.06f, -0.02f}, e + Vec2{-0.01f, 0.1f}});
    }

    void Quiver() const {
        const Color leather = Shade(c.secondary, 1.15f);
        pen.Poly(leather, {{-0.36f, 0.72f + b()}, {-0.24f, 0.68f + b()}, {-0.08f, 1.24f + b()}, {-0.2f, 1.28f + b()}});
        for (int i = 0; i < 3; ++i) {
            // Fans the arrow ends out: the three stand at x = -0.17, -0.12 and -0.07, each 0.03
            // higher than the one before.
            const Vec2 tip{-0.17f + 0.05f * i, 1.3f + 0.03f * i + b()};
            pen.Poly(Color{0.92f, 0.9f, 0.85f, 1}, {tip, tip + Vec2{0.05f, 0.12f}, tip + Vec2{-0.03f, 0.1f}}, false);
        }
    }

    void Leg(float degrees, bool back) const {
        // The hip takes no bob, so a standing leg keeps its foot on the ground. Hanging straight
        // down, a leg of 0.46 ends at 0.52 - 0.46 = 0.06, and the boot's half height of 0.065
        // brings the sole to about 0.
        const Vec2 hip{back ? -0.08f : 0.08f, 0.52f};
        const Color trousers = back ? Shade(c.secondary, 0.75f) : c.secondary;
        const Vec2 foot = pen.Limb(trousers, hip, degrees, 0.46f, 0.17f, 0.13f);
        const Color boots = back ? Shade(Boots(), 0.8f) : Boots();
        pen.Ellipse(boots, foot + Vec2{0.05f, 0.0f}, {0.11f, 0.065f}, true, 12);
    }

    void Arm(float degrees, bool back) const {
        // The far arm is darkened, as the far leg is, to set it apart from the near one where they
        // overlap.
        const Color sleeve = back ? Shade(Sleeve(), 0.8f) : Sleeve();
        const Vec2 hand = pen.Limb(sleeve, back ? ShoulderBack() : ShoulderFront(), degrees, 0.4f, 0.15f, 0.11f);
        pen.Disc(back ? Shade(c.skin, 0.85f) : c.skin, hand, 0.07f);
    }

    // Finds the hand without drawing the arm, since the weapon is painted first. The 0.4 must
    // equal the arm length in Arm, or the weapon floats off the hand.
    Vec2 HandFront() const { return ShoulderFront() + Dir(pose.armFront) * 0.4f; }
    Vec2 HandBack() const { return ShoulderBack() + Dir(pose.armBack) * 0.4f; }

    void Torso() const {
        const float y = b();
        // The robe reaches down to 0.04 and is painted after the legs, so it hides nearly all of
        // them; the other two bodies stop at 0.46 and leave them visible.
        if (body == Body::wizard) {
            pen.Poly(c.primary, {{-0.36f, 0.04f}, {0.4f, 0.04f}, {0.24f, 1.14f + y}, {-0.22f, 1.14f + y}});
            pen.Flat(Shade(c.primary, 0.78f), {{-0.03f, 0.05f}, {0.09f, 0.05f}, {0.05f, 1.12f + y}, {0.0f, 1.12f + y}});
            pen.Flat(Shade(c.primary, 1.18f), {{0.2f, 0.06f}, {0.36f, 0.06f}, {0.22f, 1.0f + y}, {0.17f, 1.0f + y}});
        } else if (body == Body::archer) {
            pen.Poly(c.primary, {{-0.22f, 0.46f}, {0.24f, 0.46f}, {0.24f, 1.13f + y}, {-0.22f, 1.13f + y}});
            pen.Flat(Shade(c.primary, 1.15f), {{0.08f, 0.5f}, {0.2f, 0.5f}, {0.2f, 1.08f + y}, {0.08f, 1.08f + y}});
            pen.Flat(Shade(c.secondary, 1.2f), {{-0.2f, 1.06f + y}, {-0.12f, 1.12f + y}, {0.22f, 0.6f}, {0.14f, 0.54f}});
        } else {
            pen.Poly(c.primary, {{-0.25f, 0.46f}, {0.25f, 0.46f}, {0.3f, 1.14f + y}, {-0.28f, 1.14f + y}});
            const Color plate = Shade(c.primary, 1.22f);
            pen.Flat(plate, {{0.02f, 0.62f}, {0.22f, 0.62f}, {0.25f, 1.06f + y}, {0.04f, 1.06f + y}});
            pen.Flat(Shade(c.primary, 0.8f), {{-0.25f, 0.46f}, {0.25f, 0.46f}, {0.26f, 0.56f}, {-0.26f, 0.56f}});
        }
        // Belt, gold from rare up.
        const float beltY = body == Body::wizard ? 0.72f : 0.5f;
        const Color belt = c.trim >= 1 ? Gold() : Shade(c.secondary, 0.6f);
        const float half = body == Body::wizard ? 0.3f : 0.26f;
        // The belt moves by half the bob, as it sits between the still hem and the shoulders that
        // take all of it.
        pen.Poly(belt, {{-half, beltY + y * 0.5f}, {half, beltY + y * 0.5f}, {half + 0.005f, beltY + 0.09f + y * 0.5f},
                        {-half - 0.005f, beltY + 0.09f + y * 0.5f}});
        pen.Flat(c.trim >= 1 ? Color{0.7f, 0.2f, 0.25f, 1} : Shade(c.secondary, 1.3f),
                 {{0.1f, beltY + y * 0.5f}, {0.18f, beltY + y * 0.5f}, {0.18f, beltY + 0.09f + y * 0.5f},
                  {0.1f, beltY + 0.09f + y * 0.5f}});
        if (c.trim >= 2) {  // an emblem on the chest
            const Vec2 e{0.1f, 0.9f + y};
            pen.Poly(Gold(), {e + Vec2{0, -0.1f}, e + Vec2{0.09f, 0}, e + Vec2{0, 0.1f}, e + Vec2{-0.09f, 0}});
            pen.Disc(Color{0.85f, 0.15f, 0.2f, 1}, e, 0.035f, false);
        }
        if (body == Body::warrior) {  // shoulder guard over the front shoulder
            // Painted before the front arm, which Draw adds last, so the sleeve overlaps the
            // guard's lower part.
            pen.Ellipse(Shade(c.primary, 1.25f), ShoulderFront() + Vec2{-0.02f, 0.03f}, {0.14f, 0.1f}, true, 12);
            if (c.trim >= 1)
                pen.Flat(Gold(), {ShoulderFront() + Vec2{-0.15f, 0.0f}, ShoulderFront() + Vec2{0.11f, 0.0f},
                                  ShoulderFront() + Vec2{0.1f, -0.035f}, ShoulderFront() + Vec2{-0.14f, -0.035f}});
        }
    }

    // Closed and crossed eyes come first and return early, so they look the same for all factions;
    // only open eyes differ.
    void Eye(Vec2 at, float size) const {
        const bool undead = c.faction == FigureFaction::undead, demon = c.faction == FigureFaction::demon;
        if (pose.eyes == Eyes::closed) {
            pen.Flat(Color{0.12f, 0.08f, 0.08f, 1}, {at + Vec2{-size, -0.01f}, at + Vec2{size, -0.01f},
                                                     at + Vec2{size, 0.012f}, at + Vec2{-size, 0.012f}});
            return;
        }
        if (pose.eyes == Eyes::crossed) {
            const Color k{0.12f, 0.08f, 0.08f, 1};
            pen.Segment(k, at + Vec2{-size, -size}, at + Vec2{size, size}, 0.02f, 0.02f, false);
            pen.Segment(k, at + Vec2{-size, size}, at + Vec2{size, -size}, 0.02f, 0.02f, false);
            return;
        }
        if (undead) {
            pen.Disc(Color{0.08f, 0.06f, 0.1f, 1}, at, size * 1.35f, false);
            pen.Disc(Color{0.45f, 1.f, 0.95f, 1}, at, size * 0.55f, false);
        } else if (demon) {
            pen.Ellipse(Color{1.f, 0.85f, 0.2f, 1}, at, {size * 1.1f, size * 0.7f}, false, 10);
            pen.Disc(Color{0.2f, 0.02f, 0.02f, 1}, at + Vec2{size * 0.25f, 0}, size * 0.35f, false);
        } else {
            pen.Ellipse(Color::White(), at, {size * 0.9f, size * 1.15f}, false, 10);
            // The pupil is shifted toward +x, the way the figure faces, so the flip turns the gaze
            // along with the body.
            pen.Disc(Color{0.1f, 0.08f, 0.12f, 1}, at + Vec2{size * 0.3f, -size * 0.1f}, size * 0.62f, false);
            pen.Disc(Color::White(), at + Vec2{size * 0.45f, size * 0.3f}, size * 0.22f, false);
        }
    }

    void HeadAndFace() const {
        const Vec2 h = Head();
        const float r = 0.31f;
        const bool undead = c.faction == FigureFaction::undead, demon = c.faction == FigureFaction::demon,
                   neutral = c.faction == FigureFaction::neutral;
        const Color hair = Shade(c.secondary, 0.85f);
        const bool hairShows = !undead && body != Body::archer;
        // A disc slightly larger than the head and set back by 0.05. The skin painted over it
        // leaves hair showing only behind the head.
        if (hairShows) pen.Disc(hair, h + Vec2{-0.05f, 0.03f}, r * 1.02f);
        pen.Disc(c.skin, h, r);
        if (hairShows)  // a fringe over the forehead
            pen.Flat(hair, {h + Vec2{-0.26f, 0.12f}, h + Vec2{-0.1f, 0.29f}, h + Vec2{0.2f, 0.26f}, h + Vec2{0.28f, 0.12f},
                            h + Vec2{0.05f, 0.16f}});
        // Cheek and a little shine.
        pen.Disc(Color{0.95f, 0.5f, 0.45f, 0.35f}, h + Vec2{0.18f, -0.09f}, 0.05f, false);
        // Both eyes sit forward of the head's center and the farther one is smaller, which turns
        // the face partly toward +x.
        Eye(h + Vec2{0.09f, -0.03f}, 0.055f);
        Eye(h + Vec2{0.23f, -0.03f}, 0.048f);
        if (undead) {  // a row of teeth
            for (int i = 0; i < 3; ++i) {
                // Teeth are 0.045 wide at a spacing of 0.06, leaving gaps of 0.015 between them.
                const Vec2 t = h + Vec2{0.07f + 0.06f * i, -0.16f};
                pen.Flat(Color{0.95f, 0.95f, 0.88f, 1}, {t, t + Vec2{0.045f, 0}, t + Vec2{0.045f, 0.05f}, t + Vec2{0, 0.05f}});
            }
        } else {
            pen.Flat(Color{0.45f, 0.18f, 0.16f, 1}, {h + Vec2{0.1f, -0.15f}, h + Vec2{0.2f, -0.14f}, h + Vec2{0.19f, -0.12f},
                                                     h + Vec2{0.11f, -0.13f}});
        }
        if (body == Body::wizard && c.faction == FigureFaction::human)  // a beard
            pen.Poly(Color{0.9f, 0.9f, 0.93f, 1}, {h + Vec2{-0.02f, -0.1f}, h + Vec2{0.3f, -0.08f}, h + Vec2{0.14f, -0.44f}});

        // Comes after the hair and beard, so a hat or helmet covers them, and before the ears and
        // horns, which have to poke out over it.
        Headgear(h, r);
        if (neutral)  // a pointed ear poking out backwards
            pen.Poly(c.skin, {h + Vec2{-0.2f, -0.06f}, h + Vec2{-0.08f, 0.03f}, h + Vec2{-0.46f, 0.12f}});
        if (demon) {
            const Color horn{0.95f, 0.9f, 0.78f, 1};
            pen.Poly(horn, {h + Vec2{0.08f, 0.24f}, h + Vec2{0.2f, 0.2f}, h + Vec2{0.26f, 0.5f}});
            pen.Poly(Shade(horn, 0.85f), {h + Vec2{-0.16f, 0.22f}, h + Vec2{-0.04f, 0.27f}, h + Vec2{-0.2f, 0.52f}});
        }
    }

    void Headgear(Vec2 h, float r) const {
        if (body == Body::warrior) {
            const Color steel = Shade(c.primary, 1.2f);
            Vec2 dome[12];
            // Eleven points trace the half circle from front to back, i = 0 at angle 0 and i = 10
            // at 180 degrees. The twelfth closes the dome at the middle of its base, so the array
            // size, the loop limit and the count given to PolyN belong together.
            for (int i = 0; i < 11; ++i) {
                const float a = kPi * i / 10.f;
                dome[i] = h + Vec2{(r + 0.03f) * std::cos(a), 0.07f + (r - 0.02f) * std::sin(a)};
            }
            dome[11] = h + Vec2{0, 0.07f};
            pen.PolyN(steel, dome, 12);
            pen.Poly(Shade(steel, 0.8f), {h + Vec2{-0.35f, 0.04f}, h + Vec2{0.35f, 0.04f}, h + Vec2{0.35f, 0.1f},
                                          h + Vec2{-0.35f, 0.1f}});
            pen.Flat(Shade(steel, 1.25f), {h + Vec2{-0.06f, 0.2f}, h + Vec2{0.08f, 0.28f}, h + Vec2{0.02f, 0.31f}});
            if (c.trim >= 2) {  // a plume
                // Added only to the plume's two far corners, so it waves while its root stays on
                // the helmet. The hat tip and the feather are done the same way.
                const float s = 0.03f * std::sin(c.time * 2.f);
                pen.Poly(Color{0.85f, 0.12f, 0.16f, 1}, {h + Vec2{-0.02f, 0.33f}, h + Vec2{0.06f, 0.35f},
                                                         h + Vec2{-0.22f + s, 0.53f}, h + Vec2{-0.36f + s, 0.43f}});
            } else if (c.trim >= 1) {
                pen.Disc(Gold(), h + Vec2{0, r + 0.05f}, 0.055f);
            }
        } else if (body == Body::wizard) {
            const Color hat = Shade(c.primary, 0.95f);
            const float s = 0.03f * std::sin(c.time * 1.7f);
            pen.Poly(hat, {h + Vec2{-0.24f, 0.16f}, h + Vec2{0.28f, 0.16f}, h + Vec2{0.0f, 0.62f}, h + Vec2{-0.12f, 0.5f}});
            pen.Poly(hat, {h + Vec2{-0.12f, 0.5f}, h + Vec2{0.0f, 0.62f}, h + Vec2{-0.3f + s, 0.74f}});
            // The brim is painted over the foot of the cone and the band over the brim's upper
            // edge, which hides the seams between the pieces.
            pen.Poly(Shade(hat, 0.85f), {h + Vec2{-0.4f, 0.12f}, h + Vec2{0.44f, 0.12f}, h + Vec2{0.4f, 0.21f},
                                         h + Vec2{-0.36f, 0.21f}});
            pen.Flat(c.trim >= 1 ? Gold() : Shade(c.secondary, 1.2f),
                     {h + Vec2{-0.23f, 0.2f}, h + Vec2{0.27f, 0.2f}, h + Vec2{0.24f, 0.27f}, h + Vec2{-0.2f, 0.27f}});
            if (c.trim >= 2) pen.Poly(Gold(), {h + Vec2{0.02f, 0.34f}, h + Vec2{0.08f, 0.4f}, h + Vec2{0.02f, 0.46f},
                                               h + Vec2{-0.04f, 0.4f}});
        } else {
            const Color hood = Shade(c.primary, 0.85f);
            Vec2 cap[14];
            for (int i = 0; i < 12; ++i) {
                // Runs from 9 degrees (0.05 of a half turn) at the front to 180 at the back. The
                // two extra points then go down to the nape and in behind the cheek, leaving the
                // face open.
                const float a = kPi * (0.05f + 0.95f * i / 11.f);
                cap[i] = h + Vec2{(r + 0.04f) * std::cos(a) - 0.02f, 0.05f + (r + 0.02f) * std::sin(a)};
            }
            cap[12] = h + Vec2{-0.38f, -0.12f};
            cap[13] = h + Vec2{-0.1f, 0.05f};
            pen.PolyN(hood, cap, 14);
            if (c.trim >= 1) {  // a feather
                const float s = 0.02f * std::sin(c.time * 2.4f);
                const Color feather = c.trim >= 2 ? Gold() : Color{0.85f, 0.2f, 0.2f, 1};
                pen.Poly(feather, {h + Vec2{-0.2f, 0.22f}, h + Vec2{-0.1f, 0.27f}, h + Vec2{-0.3f + s, 0.5f},
                                   h + Vec2{-0.46f + s, 0.52f}, h + Vec2{-0.34f + s, 0.38f}});
            }
        }
    }

    // ---- weapons, held in the front hand

    void Sword(const Grip& g) const {
        const Color metal = weaponColor;
        pen.Poly(Color{0.4f, 0.26f, 0.15f, 1}, {g({-0.03f, -0.1f}), g({0.03f, -0.1f}), g({0.03f, 0.06f}), g({-0.03f, 0.06f})});
        pen.Poly(c.trim >= 1 ? Gold() : Shade(metal, 0.7f),
                 {g({-0.13f, 0.06f}), g({0.13f, 0.06f}), g({0.13f, 0.11f}), g({-0.13f, 0.11f})});
        pen.Poly(metal, {g({-0.05f, 0.11f}), g({0.05f, 0.11f}), g({0.05f, 0.72f}), g({0.f, 0.84f}), g({-0.05f, 0.72f})});
        pen.Flat(Shade(metal, 1.25f), {g({0.0f, 0.13f}), g({0.03f, 0.13f}), g({0.03f, 0.7f}), g({0.0f, 0.8f})});
    }

    void Bow(const Grip& g, Vec2 backHand) const {
        // The weapon's color only tints the wood: white gives 0.68, 0.43, 0.24, and the small
        // constants keep a little brown even for black.
        const Color wood{0.58f * weaponColor.r + 0.1f, 0.38f * weaponColor.g + 0.05f, 0.2f * weaponColor.b + 0.04f, 1};
        // The limbs bend away from the archer (+x of the grip frame is its back; -x faces the target).
        const float reach = 0.5f;
        Vec2 prev = g({0, -reach});
        for (int i = 1; i <= 8; ++i) {
            const float v = -reach + 2 * reach * i / 8.f;
            // A parabola, 0 at both tips and 0.14 at the middle. For i = 2, v is -0.25 and the
            // bend 0.14 * 0.75 = 0.105, so eight short segments make a smooth curve.
            const float bend = 0.14f * (1 - (v / reach) * (v / reach));
            const Vec2 p = g({bend, v});
            pen.Segment(wood, prev, p, 0.06f, 0.06f);
            prev = p;
        }
        const Vec2 top = g({0, reach}), bottom = g({0, -reach});
        // The string's middle travels from rest to the back hand as the draw goes from 0 to 1, so
        // at full draw the two meet wherever the arm pose puts the hand. Both points are already
        // in figure units.
        const Vec2 nock = pose.bowDraw > 0 ? Lerp2(g({-0.02f, 0}), backHand, pose.bowDraw) : g({-0.02f, 0});
        const Color string{0.95f, 0.93f, 0.85f, 1};
        pen.Segment(string, top, nock, 0.018f, 0.018f, false);
        pen.Segment(string, nock, bottom, 0.018f, 0.018f, false);
        // Release sets the draw to 0, so the arrow vanishes from the string in the same frame.
        if (pose.bowDraw > 0.05f) {  // the arrow on the string
            // Subtracting the mapped origin removes the grip's position and leaves a unit
            // direction, which follows the bow's tilt. With the bow upright it points along +x.
            const Vec2 tipDir = g({1, 0}) - g({0, 0});
            const Vec2 tip = g({0.0f, 0}) + tipDir * 0.22f;
            pen.Segment(Color{0.75f, 0.6f, 0.4f, 1}, nock, tip, 0.025f, 0.025f, false);
            pen.Poly(Color{0.85f, 0.85f, 0.9f, 1}, {tip + Rotate(tipDir, 1.57f) * 0.05f, tip + tipDir * 0.1f,
                                                    tip - Rotate(tipDir, 1.57f) * 0.05f}, false);
        }
    }
    static Vec2 Lerp2(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

    void Staff(const Grip& g) const {
        pen.Poly(Color{0.45f, 0.3f, 0.18f, 1}, {g({-0.03f, -0.62f}), g({0.03f, -0.62f}), g({0.035f, 0.55f}), g({-0.035f, 0.55f})});
        pen.Poly(Color{0.5f, 0.35f, 0.2f, 1}, {g({-0.09f, 0.5f}), g({0.09f, 0.5f}), g({0.06f, 0.62f}), g({-0.06f, 0.62f})});
        const Vec2 orb = g({0, 0.7f});
        const float pulse = 0.5f + 0.5f * std::sin(c.time * 4.f);
        // At rest the halo pulses between 0.16 and 0.21; at full glow the range becomes 0.34 to
        // 0.39, and the disc grows more opaque too.
        const float halo = 0.16f + 0.05f * pulse + 0.18f * pose.glow;
        pen.Disc(WithAlpha(weaponColor, 0.22f + 0.25f * pose.glow), orb, halo, false);
        pen.Disc(weaponColor, orb, 0.09f + 0.03f * pose.glow);
        // Offset in figure units and not through the grip, so the highlight stays at the orb's
        // upper left however the staff tilts.
        pen.Disc(Color{1, 1, 1, 0.85f}, orb + Vec2{-0.03f, 0.03f}, 0.03f, false);
    }

    void Weapon() const {
        if (!holdsWeapon) return;
        const Vec2 hand = HandFront();
        if (body == Body::warrior)
            Sword(GripAt(hand, pose.armFront + 100 + pose.weaponTurn));
        else if (body == Body::archer)  // upright at the side, square to the arm once it aims
            Bow(GripAt(hand, Lerp(168.f, pose.armFront + 90, std::clamp((pose.armFront - 25) / 65.f, 0.f, 1.f))),
                HandBack());
        else
            Staff(GripAt(hand, 180 + pose.weaponTurn));
    }

    // Paints from back to front, and the order is what gives depth. The weapon goes before the
    // front arm so that the hand closes over the grip; the cape, tail and quiver go first so that
    // the body hides their inner ends.
    void Draw() const {
        if (c.trim >= 2) Cape();
        if (c.faction == FigureFaction::demon) Tail();
        if (body == Body::archer) Quiver();
        Arm(pose.armBack, true);
        Leg(pose.legBack, true);
        Leg(pose.legFront, false);
        Torso();
        HeadAndFace();
        Weapon();
        Arm(pose.armFront, false);
    }
};

// ---- conditions shown on the figure

Color WashFor(uint32_t m) {
    if (m & RigMark::cold) return {0.55f, 0.82f, 1.f, 0.45f};
    if (m & RigMark::poison) return {0.45f, 0.85f, 0.25f, 0.35f};
    if (m & (RigMark::rage | RigMark::berserk)) return {1.f, 0.25f, 0.15f, 0.3f};
    if (m & RigMark::astral) return {0.75f, 0.6f, 1.f, 0.45f};
    if (m & RigMark::fear) return {0.95f, 0.95f, 1.f, 0.3f};
    if (m & RigMark::weakness) return {0.55f, 0.55f, 0.5f, 0.4f};
    return {1, 1, 1, 0};
}

void Star(const Pen& pen, Color c, Vec2 at, float r, float turn) {
    Vec2 pts[10];
    for (int i = 0; i < 10; ++i) {
        const float a = kPi / 2 + turn + 2 * kPi * i / 10.f;
        // Alternates outer and inner corners: r = 0.1 gives inner ones at 0.045. Starting at a
        // quarter turn puts the first point straight up when turn is 0.
        const float rr = i % 2 == 0 ? r : r * 0.45f;
        pts[i] = at + Vec2{rr * std::cos(a), rr * std::sin(a)};
    }
    pen.PolyN(c, pts, 10);
}

void MarksBehind(const Pen& pen, const RigColors& c) {
    const float t = c.time;
    if (c.marks & (RigMark::rage | RigMark::berserk)) {
        // Rage and berserk share one aura; with both set, the red of rage wins over the orange.
        const Color glow = c.marks & RigMark::rage ? Color{1.f, 0.15f, 0.1f, 1} : Color{1.f, 0.55f, 0.1f, 1};
        const float p = 0.5f + 0.5f * std::sin(t * 6.f);
        pen.Ellipse(WithAlpha(glow, 0.18f + 0.1f * p), {0, 0.95f}, {0.62f + 0.05f * p, 1.05f + 0.05f * p}, false, 20);
        pen.Ellipse(WithAlpha(glow, 0.2f), {0, 0.9f}, {0.45f, 0.85f}, false, 20);
    }
    if (c.marks & RigMark::evasion)
        pen.Ellipse(Color{0.8f, 0.9f, 1.f, 0.16f}, {-0.22f, 0.95f}, {0.4f, 0.95f}, false, 18);
}

// The marks are tested independently, so several can show at once, later ones painted over earlier
// ones. Their motion comes from the time in RigColors, not the animator, so it continues through a
// held pose.
void MarksInFront(const Pen& pen, const RigColors& c) {
    const float t = c.time;
    // Just above the head, whose top is at 1.43 + 0.31 = 1.74 without bob; stars, spiral and
    // exclamation mark gather around it.
    const Vec2 over{0.04f, 2.05f};
    if (c.marks & RigMark::stun)
        for (int i = 0; i < 3; ++i) {
            // Three stars a third of a turn apart on a wide, flat ellipse, which reads as a ring
            // circling the head seen from the side.
            const float a = t * 4.f + 2 * kPi * i / 3.f;
            Star(pen, Color{1.f, 0.92f, 0.25f, 1}, over + Vec2{0.32f * std::cos(a), 0.09f * std::sin(a)}, 0.1f, t * 3);
        }
    if (c.marks & RigMark::cold) {
        const Color ice{0.75f, 0.92f, 1.f, 0.9f};
        for (int i = 0; i < 4; ++i) {
            const float x = -0.3f + 0.2f * i;
            pen.Poly(ice, {{x - 0.07f, 0.0f}, {x + 0.07f, 0.0f}, {x + 0.01f, 0.18f + 0.06f * (i % 2)}});
        }
    }
    if (c.marks & RigMark::fire)
        for (int i = 0; i < 4; ++i) {
            // A phase offset per flame keeps the four from flickering in unison. Heights vary
            // between 0.23 and 0.47, and odd flames start 0.25 higher.
            const float ph = t * 9.f + i * 1.7f;
            const float hgt = 0.35f + 0.12f * std::sin(ph);
            const float x = -0.25f + 0.17f * i;
            const float y = 0.2f + 0.25f * (i % 2);
            pen.Poly(Color{1.f, 0.45f, 0.08f, 0.85f}, {{x - 0.1f, y}, {x + 0.1f, y}, {x + 0.03f * std::sin(ph), y + hgt}});
            pen.Flat(Color{1.f, 0.88f, 0.3f, 0.9f}, {{x - 0.05f, y}, {x + 0.05f, y}, {x, y + hgt * 0.55f}});
        }
    if (c.marks & RigMark::poison)
        for (int i = 0; i < 3; ++i) {
            // Thirds of a cycle apart, so the bubbles are spread over the climb from 0.5 to 2.1.
            // Opacity reaches 0 at the top, which hides the jump back down.
            const float u = std::fmod(t * 0.8f + i / 3.f, 1.f);
            pen.Disc(Color{0.45f, 0.95f, 0.3f, 0.85f * (1 - u)}, {-0.25f + 0.25f * i, 0.5f + 1.6f * u}, 0.08f + 0.04f * u);
        }
    if (c.marks & RigMark::hypnosis) {
        Vec2 prev = over;
        for (int i = 1; i <= 18; ++i) {
            // The radius grows with i while the angle advances 0.6 radians a step, making a spiral
            // of about 1.7 turns; the time term spins it as a whole.
            const float a = i * 0.6f + t * 5.f;
            const Vec2 p = over + Vec2{0.012f * i * std::cos(a), 0.008f * i * std::sin(a)};
            pen.Segment(Color{0.85f, 0.35f, 1.f, 1}, prev, p, 0.03f, 0.03f, false);
            prev = p;
        }
    }
    if (c.marks & RigMark::provoked) {
        const Vec2 m = over + Vec2{0, 0.05f * std::sin(t * 5.f)};
        pen.Poly(Color{1.f, 0.2f, 0.15f, 1}, {m + Vec2{-0.05f, 0.05f}, m + Vec2{0.05f, 0.05f}, m + Vec2{0.03f, 0.3f},
                                             m + Vec2{-0.03f, 0.3f}});
        pen.Disc(Color{1.f, 0.2f, 0.15f, 1}, m + Vec2{0, -0.03f}, 0.04f);
    }
    if (c.marks & RigMark::fear) {
        const float u = std::fmod(t * 1.2f, 1.f);
        const Vec2 d{0.36f, 1.55f - 0.25f * u};
        pen.Poly(Color{0.6f, 0.85f, 1.f, 1.f - u}, {d + Vec2{-0.04f, 0}, d + Vec2{0.04f, 0}, d + Vec2{0, 0.1f}});
        pen.Disc(Color{0.6f, 0.85f, 1.f, 1.f - u}, d, 0.04f, false);
    }
    auto arrow = [&](Color col, bool up) {
        // Mirrors the arrow vertically about its anchor, so one set of points serves both
        // directions.
        const float s = up ? 1.f : -1.f;
        const Vec2 a{-0.5f, 1.4f + 0.08f * std::sin(t * 4.f)};
        pen.Poly(col, {a + Vec2{-0.06f, -0.18f * s}, a + Vec2{0.06f, -0.18f * s}, a + Vec2{0.06f, 0.03f * s},
                       a + Vec2{-0.06f, 0.03f * s}});
        pen.Poly(col, {a + Vec2{-0.15f, 0.03f * s}, a + Vec2{0.15f, 0.03f * s}, a + Vec2{0, 0.21f * s}});
    };
    if (c.marks & RigMark::motivation) arrow(Gold(), true);
    if (c.marks & RigMark::weakness) arrow(Color{0.6f, 0.45f, 0.75f, 1}, false);
    if (c.marks & RigMark::damageBack)
        for (int i = 0; i < 8; ++i) {
            const float a = 2 * kPi * i / 8.f + t;
            // Eight spikes, 45 degrees apart, ride an ellipse around the body and turn slowly with
            // time. The outward and side vectors give each one its length of 0.14 and its base of
            // 0.1.
            const Vec2 base{0.55f * std::cos(a), 0.95f + 0.95f * std::sin(a)};
            const Vec2 outward = Vec2{std::cos(a), std::sin(a)} * 0.14f;
            const Vec2 side = Vec2{-std::sin(a), std::cos(a)} * 0.05f;
            pen.Poly(Color{0.8f, 0.75f, 0.7f, 0.9f}, {base + side, base + outward, base - side});
        }
    if (c.marks & RigMark::shield) {
        const float p = 0.5f + 0.5f * std::sin(t * 3.f);
        pen.Ellipse(Color{0.45f, 0.75f, 1.f, 0.16f + 0.06f * p}, {0, 0.98f}, {0.62f, 1.12f}, false, 24);
        pen.Ring(Color{0.6f, 0.85f, 1.f, 0.7f}, {0, 0.98f}, {0.62f, 1.12f}, 0.035f, 24);
        pen.Flat(Color{1, 1, 1, 0.35f}, {{-0.35f, 1.6f}, {-0.2f, 1.85f}, {-0.15f, 1.8f}, {-0.3f, 1.55f}});
    }
    if (c.marks & RigMark::mirror) {
        const float s = std::sin(t * 2.5f);
        // The width swings between 0.08 and 0.66, so the ring seems to turn about the vertical
        // axis; the 0.08 keeps it from collapsing to nothing when edge-on.
        pen.Ring(Color{0.9f, 0.95f, 1.f, 0.8f}, {0, 1.0f}, {0.58f * std::fabs(s) + 0.08f, 1.05f}, 0.04f, 24);
        pen.Ring(Color{0.75f, 0.8f, 0.95f, 0.5f}, {0, 1.0f}, {0.66f, 1.12f}, 0.025f, 24);
    }
}

// The blade's path through a blow: a crescent from over the head down in front of the
// figure, drawn up to where the blade is (arc 0..1), then fading (1..2).
void Swoosh(Pen pen, const Pose& pose) {
    pen.lean = 0;
    const float grow = std::min(pose.arc, 1.f), fade = pose.arc > 1 ? 2 - pose.arc : 1;
    constexpr int kSteps = 12;
    const Vec2 shoulder{0.2f, 1.05f};
    auto at = [&](int i, bool outer) {
        // Sweeps from 100 degrees down to 100 - 150 = -50 at full growth; at arc 0.5 it has only
        // reached 25.
        const float a = (100 - 150 * grow * i / kSteps) * kDeg;  // from over the head to low in front
        // The inner edge meets the outer at both ends and lies 0.32 inside it at the middle, which
        // makes the crescent shape.
        const float r = outer ? 1.55f : 1.55f - 0.32f * std::sin(kPi * i / kSteps);
        return shoulder + Vec2{r * std::cos(a), r * std::sin(a)};
    };
    // Quads, as a display-list polygon must be convex around its middle.
    for (int i = 0; i < kSteps; ++i)
        pen.Flat({1, 1, 1, 0.55f * fade * (0.4f + 0.6f * i / kSteps)}, {at(i, true), at(i + 1, true), at(i + 1, false), at(i, false)});
}

}  // namespace

// Fields not set here keep the defaults of RigColors; looks other than these two get those
// defaults entirely, and the archer keeps the default weapon color.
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

// Draws the rig with the body its own look names. DrawRigAs lets a caller choose another body
// while flip, tint and weapon still come from the rig.
void DrawRig(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
             const WorldView& view, DisplayList& out) {
    DrawRigAs(rig.look, rig, animator, colors, toWorld, view, out);
}

void DrawRigAs(std::string_view look, const SpriteRig& rig, const Animator* animator, const RigColors& colors,
               const Mat4& toWorld, const WorldView& view, DisplayList& out) {
    const Body body = BodyOf(look);
    Pen pen{toWorld, view, out};
    pen.flip = rig.flipX ? -1.f : 1.f;
    pen.tint = rig.material.color;
    const Pose pose = PoseFor(animator, body);
    pen.lean = pose.lean * kDeg;
    pen.shift = {pose.step, pose.lift};
    const Vec2 o = pen.Map({0, 0}), x = pen.Map({1, 0});
    // Measures the scale by mapping a unit vector to the screen. The difference of two mapped
    // points cancels the shift, so a lunge doesn't affect it.
    pen.pixelsPerUnit = Length(x - o);
    // Also keeps the division for the outline width below away from zero.
    if (pen.pixelsPerUnit < 0.05f) return;  // scaled to nothing
    // Outlines only where they stay thinner than a pixel and a half would look heavy.
    pen.ink = std::clamp(1.6f / pen.pixelsPerUnit, 0.02f, 0.045f);

    // The weapon sprite on the body is held by the hand rather than drawn on its own.
    Color weaponColor = colors.weapon;
    bool holds = true;
    // Only a child sprite whose name starts with "weapon_" counts. Its color then replaces the one
    // in RigColors, and hiding or disabling it empties the hand; without such a sprite the figure
    // still holds a weapon.
    if (const SpriteRenderer* w = rig.gameObject().GetComponentInChildren<SpriteRenderer>();
        w && w->sprite.starts_with("weapon_")) {
        weaponColor = w->color;
        holds = w->gameObject().activeSelf() && w->enabled;
    }

    // Copied before wash and alpha are set, so the auras and the swoosh keep their own colors when
    // the body is tinted or half transparent. It does share the lean and shift set above.
    Pen plain = pen;
    plain.ink = 0;
    MarksBehind(plain, colors);
    pen.wash = WashFor(colors.marks);
    if (colors.marks & RigMark::astral) pen.alpha = 0.5f;
    Figure{pen, pose, colors, body, weaponColor, holds}.Draw();
    // After the figure, so the trail passes in front of the body; an empty hand leaves none.
    if (pose.arc > 0 && holds) Swoosh(plain, pose);
    // Undoes the body's wash and transparency but keeps its outlines, so the condition marks stay
    // readable even on a ghostly astral figure.
    Pen front = pen;
    front.wash = {1, 1, 1, 0};
    front.alpha = 1;
    MarksInFront(front, colors);
}

}  // namespace tf
