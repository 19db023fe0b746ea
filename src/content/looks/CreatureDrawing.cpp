/*
 * Draws the creature looks from simple shapes, posed afresh on each call from the animator's state
 * and time, with no memory between frames. DrawCreature turns the animator into a Motion and picks
 * the painter: troll, giant and gargoyle reuse the warrior's rig at a larger scale, while the
 * others get a Pen and a function of their own. Those functions take the pen by value, set its
 * shift and other settings first, and then paint from back to front, so the order of their calls
 * decides what covers what. Creatures are drawn facing +x, and the pen's flip mirrors them.
 */
#include "content/looks/CreatureDrawing.h"

#include <array>
#include <cmath>

#include "engine/Animator.h"
#include "engine/Pen.h"
#include "engine/SceneObject.h"

namespace tf {

using namespace draw;

namespace {

// The name checks and the lists of names all read this array. A name added here also needs a
// branch in DrawCreature, or the creature would count as drawn while nothing is painted.
constexpr std::array<const char*, 9> kCreatures = {"rat",   "wolf",      "spider", "drake", "gargoyle",
                                                   "elemental", "ghost", "troll",  "giant"};

// What a creature is doing, from its animator: the same five states as a hero.
struct Motion {
    enum class Kind { idle, walk, strike, hurt, death } kind = Kind::idle;
    float t = 0;  // seconds in the state
    float u = 0;  // 0..1 through it
};

// Without an animator the creature stands idle at time 0. A state that matches none of the four
// tests below is drawn as idle too, though its time still runs.
Motion MotionOf(const Animator* a) {
    Motion m;
    if (!a) return m;
    const std::string& s = a->CurrentState();
    m.t = a->StateTime();
    const float length = a->StateLength(s.empty() ? std::string(AnimState::idle) : s);
    // A state without a length counts as one second, which avoids dividing by zero. 0.3 s into a
    // 0.6 s state gives 0.5; past the end the value holds at 1, so a dead creature stays down.
    m.u = std::clamp(m.t / (length > 0 ? length : 1), 0.f, 1.f);
    if (s == AnimState::walking) m.kind = Motion::Kind::walk;
    else if (s == AnimState::slashing) m.kind = Motion::Kind::strike;
    else if (s == AnimState::hurt) m.kind = Motion::Kind::hurt;
    else if (s == AnimState::dying) m.kind = Motion::Kind::death;
    return m;
}

// The lunge of a strike: forward and back, peaking at the blow.
float Lunge(const Motion& m, float reach) {
    if (m.kind != Motion::Kind::strike) return 0;
    // The way out takes the first 45 percent of the state and the way back the other 55, so at u =
    // 0.725 half of the return time has passed.
    return m.u < 0.45f ? reach * Smooth(m.u / 0.45f) : reach * (1 - Smooth((m.u - 0.45f) / 0.55f));
}
// Half a sine wave: 0 at the start, 1 in the middle and 0 again at the end, so the body returns to
// its place without a jump.
float Recoil(const Motion& m) { return m.kind == Motion::Kind::hurt ? std::sin(kPi * m.u) : 0; }
float Fall(const Motion& m) { return m.kind == Motion::Kind::death ? Smooth(m.u) : 0; }
// Runs on seconds and not on the share of the state, so the length of the walking state does not
// change the pace. The speed is in radians per second: 11 gives a full swing about every 0.57 s.
float Gait(const Motion& m, float speed) { return m.kind == Motion::Kind::walk ? std::sin(m.t * speed) : 0; }

Pen MakePen(const SpriteRig& rig, const RigColors& c, const Mat4& toWorld, const WorldView& view, DisplayList& out) {
    Pen pen{toWorld, view, out};
    pen.flip = rig.flipX ? -1.f : 1.f;
    pen.tint = rig.material.color;
    // Two points one unit apart are mapped to measure the scale, which takes in both the object's
    // size and the camera.
    const Vec2 o = pen.Map({0, 0}), x = pen.Map({1, 0});
    pen.pixelsPerUnit = Length(x - o);
    // Aims at an outline of 1.6 pixels, held between 0.02 and 0.045 units. At 50 pixels per unit
    // it is 0.032; at 100 the 0.016 is raised to 0.02; at 20 the 0.08 is cut to 0.045. The inner
    // limit keeps the division defined at scale zero.
    pen.ink = std::clamp(1.6f / std::max(pen.pixelsPerUnit, 0.05f), 0.02f, 0.045f);
    if (c.marks & RigMark::astral) pen.alpha = 0.5f;
    return pen;
}

// Closed, the eye is a dark line two radii long. Open, the pupil sits 0.3 r ahead of the centre
// and reaches to 0.75 r, so it stays inside the glow.
void Eye(const Pen& p, Vec2 at, float r, Color glow, bool closed) {
    if (closed) {
        p.Segment({0.1f, 0.08f, 0.1f, 1}, at - Vec2{r, 0}, at + Vec2{r, 0}, r * 0.5f, r * 0.5f, false);
        return;
    }
    p.Disc(glow, at, r, false);
    p.Disc({0.05f, 0.04f, 0.06f, 1}, at + Vec2{r * 0.3f, 0}, r * 0.45f, false);
}

// ---- four legs: rats and wolves

void Beast(Pen pen, const RigColors& c, const Motion& m, bool wolf) {
    const float s = wolf ? 1.15f : 0.75f;  // a wolf stands about a man's waist, a rat lower
    const float fall = Fall(m), gait = Gait(m, wolf ? 11.f : 14.f), recoil = Recoil(m);
    pen.shift = {Lunge(m, wolf ? 1.6f : 1.2f) - 0.25f * recoil, 0};
    pen.lean = (-8 * recoil + 8 * fall) * kDeg;
    // The absolute value lifts the body twice in each gait cycle, once for each swing of the legs.
    // In the strike, hurt and death states the gait is 0 and so is the bob.
    const float bob = m.kind == Motion::Kind::idle ? 0.02f * std::sin(m.t * 3) : 0.03f * std::fabs(gait);
    // Dying, the legs give way and splay and the body sinks to the ground.
    const float legLen = 0.42f * s, hip = legLen * (1 - 0.75f * fall) + 0.02f + bob, splay = 70 * fall;
    const Color fur = c.skin, dark = Shade(c.skin, 0.7f), belly = Shade(c.primary, 1.2f);
    const Vec2 back{-0.42f * s, hip + 0.12f * s}, front{0.38f * s, hip + 0.14f * s};
    // Tail behind everything.
    const float wag = 0.1f * std::sin(m.t * (wolf ? 6.f : 4.f));
    if (wolf) {
        pen.Segment(dark, back + Vec2{-0.12f * s, 0.12f * s}, back + Vec2{-0.6f * s, 0.05f * s + wag}, 0.2f * s, 0.08f * s);
    } else {
        const Color tail{0.86f, 0.62f, 0.62f, 1};
        pen.Segment(tail, back + Vec2{-0.12f * s, 0}, back + Vec2{-0.55f * s, 0.25f * s + wag}, 0.07f * s, 0.03f * s);
        pen.Segment(tail, back + Vec2{-0.55f * s, 0.25f * s + wag}, back + Vec2{-0.85f * s, 0.1f * s + wag}, 0.03f * s, 0.015f * s);
    }
    // Far legs, body, near legs.
    auto leg = [&](Vec2 at, float swing, Color k) { pen.Limb(k, at, swing, legLen, 0.12f * s, 0.07f * s); };
    // The signs pair the legs diagonally: far back with near front, far front with near back. The
    // splay has one sign for both back legs and the other for both front legs, so the pairs slide
    // apart in death.
    leg(back + Vec2{0.08f * s, -0.05f}, -20 * gait - splay, dark);
    leg(front + Vec2{-0.06f * s, -0.06f}, 20 * gait + splay, dark);
    pen.Ellipse(fur, {-0.02f * s, hip + 0.16f * s}, {0.55f * s, 0.22f * s}, true, 18);
    pen.Ellipse(belly, {0.02f * s, hip + 0.07f * s}, {0.38f * s, 0.09f * s}, false, 14);
    leg(back, 20 * gait - splay, fur);
    leg(front, -20 * gait + splay, fur);
    // Head: a snout forward, ears up; the jaw opens on the bite.
    const float bite = m.kind == Motion::Kind::strike ? std::sin(kPi * m.u) : 0;
    const Vec2 head = front + Vec2{0.22f * s, 0.16f * s - 0.05f * bite};
    pen.Ellipse(fur, head, {0.2f * s, 0.16f * s}, true, 14);
    pen.Poly(fur, {head + Vec2{0.08f * s, 0.06f * s}, head + Vec2{0.42f * s, -0.02f * s}, head + Vec2{0.4f * s, -0.08f * s},
                   head + Vec2{0.06f * s, -0.1f * s}});
    pen.Poly(dark, {head + Vec2{0.08f * s, -0.1f * s}, head + Vec2{0.36f * s, -0.1f * s - 0.1f * bite * s},
                    head + Vec2{0.1f * s, -0.16f * s - 0.06f * bite * s}});
    pen.Disc({0.1f, 0.08f, 0.1f, 1}, head + Vec2{0.41f * s, -0.04f * s}, 0.035f * s, false);
    if (wolf) {
        pen.Poly(dark, {head + Vec2{-0.1f * s, 0.1f * s}, head + Vec2{-0.02f * s, 0.36f * s}, head + Vec2{0.06f * s, 0.12f * s}});
    } else {
        pen.Disc({0.86f, 0.62f, 0.62f, 1}, head + Vec2{-0.06f * s, 0.16f * s}, 0.09f * s);
    }
    // The eye shuts in the second half of the fall, and in a recoil while the sine is above 0.5,
    // which is from one sixth to five sixths of the hurt state.
    Eye(pen, head + Vec2{0.1f * s, 0.04f * s}, 0.035f * s, wolf ? Color{1.f, 0.85f, 0.3f, 1} : Color{0.9f, 0.2f, 0.2f, 1},
        fall > 0.5f || recoil > 0.5f);
}

// ---- eight legs

void Spider(Pen pen, const RigColors& c, const Motion& m) {
    const float fall = Fall(m), gait = Gait(m, 16.f), recoil = Recoil(m);
    pen.shift = {Lunge(m, 1.4f) - 0.2f * recoil, 0};
    // The body hangs at about 0.5 units and sinks to about 0.15 in death; the legs start from the
    // thorax and follow it down.
    const float body = 0.5f - 0.35f * fall + 0.02f * std::sin(m.t * 4);
    const Color shell = c.skin, dark = Shade(c.skin, 0.6f), mark = c.secondary;
    const Vec2 thorax{0.18f, body + 0.08f}, abdomen{-0.32f, body + 0.18f};
    for (int side = 0; side < 2; ++side)  // the far legs, then the near ones over the body
        for (int i = 0; i < 4; ++i) {
            // Neighbouring legs, and the two legs of the same index on either side, get opposite
            // signs, so four legs swing one way while the other four swing back.
            const float phase = (i % 2 == side ? 1.f : -1.f) * gait;
            const Vec2 root = thorax + Vec2{-0.12f + 0.08f * i, 0};
            // Fans the four legs of a side out at -60, -20, 20 and 60 degrees, each swinging up to
            // 14 degrees while walking.
            const float spread = -60 + 40 * i + 14 * phase;
            const float curl = 40 * fall;
            const Vec2 knee = root + Vec2{0.55f * std::sin((spread) * kDeg), 0.28f + 0.05f * phase - 0.2f * fall};
            // Subtracting the knee's height puts the foot at height 0 however the knee moves; only
            // dying lifts it, by up to 0.1, as the legs curl.
            const Vec2 foot = knee + Vec2{0.22f * std::sin((spread + curl) * kDeg), -knee.y + 0.1f * fall};
            const Color k = side == 0 ? dark : shell;
            // The body is painted once, after the four far legs and before the first near one.
            // Moving it out of the loop would put it over or under all eight legs.
            if (side == 1 && i == 0) {
                pen.Ellipse(shell, abdomen, {0.38f, 0.3f}, true, 18);
                pen.Ellipse(mark, abdomen + Vec2{-0.02f, 0.06f}, {0.14f, 0.1f}, false, 10);
                pen.Ellipse(shell, thorax, {0.22f, 0.17f}, true, 14);
            }
            pen.Segment(k, root, knee, 0.07f, 0.05f);
            pen.Segment(k, knee, foot, 0.05f, 0.02f);
        }
    // Fangs strike forward, eyes in a cluster.
    const float fang = m.kind == Motion::Kind::strike ? std::sin(kPi * m.u) : 0;
    pen.Poly(c.weapon, {thorax + Vec2{0.16f, -0.04f}, thorax + Vec2{0.32f + 0.08f * fang, -0.2f - 0.06f * fang},
                        thorax + Vec2{0.22f, -0.08f}});
    for (int i = 0; i < 4; ++i)
        Eye(pen, thorax + Vec2{0.08f + 0.05f * i, 0.08f - 0.02f * (i % 2)}, 0.03f, {0.95f, 0.2f, 0.25f, 1},
            fall > 0.5f);
}

// ---- wings

void Wing(const Pen& pen, Vec2 root, float span, float beat, Color skin, Color membrane) {
    // A beat of 1 raises the wing to 75 degrees and -1 lowers it to 5, so within that range the
    // tip stays above the root. The wing stretches towards -x, behind the creature.
    const float a = (40 + 35 * beat) * kDeg;
    const Vec2 tip = root + Vec2{-span * std::cos(a), span * std::sin(a)};
    const Vec2 elbow = root + (tip - root) * 0.45f + Vec2{0, 0.12f * span};
    pen.Segment(skin, root, elbow, 0.08f, 0.06f);
    pen.Segment(skin, elbow, tip, 0.06f, 0.03f);
    // The membrane in three convex panels between the fingers.
    const Vec2 low = root + Vec2{-0.35f * span, -0.15f * span};
    pen.Poly(membrane, {root, elbow, low}, false);
    pen.Poly(membrane, {elbow, tip, tip + Vec2{0.05f, -0.35f * span}, low}, false);
}

void Drake(Pen pen, const RigColors& c, const Motion& m) {
    const float fall = Fall(m), recoil = Recoil(m), gait = Gait(m, 9.f);
    // Alive, the drake floats between 0.47 and 0.63 units up. In death the hover fades to 0 and
    // the shift below takes off another 0.35, which brings the body's centre from 0.72 down to
    // 0.37 before the lean.
    const float hover = fall > 0 ? 0.6f * (1 - fall) : 0.55f + 0.08f * std::sin(m.t * 5);
    pen.shift = {Lunge(m, 1.3f) - 0.3f * recoil, hover - 0.35f * fall};
    pen.lean = (-10 * recoil - 20 * fall) * kDeg;  // dying, it drops nose first
    const Color scale = c.skin, dark = Shade(c.skin, 0.65f), belly = c.secondary;
    const Color membrane = WithAlpha(Shade(c.primary, 1.4f), 0.9f);
    // Wings stop beating as soon as the fall begins and are held at 19 degrees; walking beats them
    // faster than the other states do.
    const float beat = fall > 0 ? -0.6f : std::sin(m.t * (m.kind == Motion::Kind::walk ? 12.f : 7.f));
    // The far wing comes first, darker and with a smaller beat, so that it reads as behind the
    // body; the near wing is the last thing painted.
    Wing(pen, {-0.05f, 0.95f}, 1.2f, beat * 0.8f, dark, Shade(membrane, 0.8f));
    pen.Segment(dark, {-0.45f, 0.55f}, {-1.1f, 0.35f + 0.1f * std::sin(m.t * 3)}, 0.22f, 0.04f);  // tail
    pen.Limb(dark, {-0.3f, 0.45f}, -15 + 20 * gait, 0.4f, 0.12f, 0.08f);
    pen.Ellipse(scale, {-0.05f, 0.72f}, {0.52f, 0.3f}, true, 18);
    pen.Ellipse(belly, {0.05f, 0.6f}, {0.36f, 0.13f}, false, 12);
    pen.Limb(scale, {0.25f, 0.48f}, 15 - 20 * gait, 0.4f, 0.12f, 0.08f);
    // Neck and horned head; the jaws part and breathe a spark on the strike.
    const float open = m.kind == Motion::Kind::strike ? std::sin(kPi * m.u) : 0;
    const Vec2 head{0.78f, 1.28f - 0.1f * open};
    pen.Segment(scale, {0.3f, 0.85f}, head - Vec2{0.1f, 0.05f}, 0.26f, 0.16f);
    pen.Ellipse(scale, head, {0.22f, 0.15f}, true, 14);
    pen.Poly(scale, {head + Vec2{0.1f, 0.06f}, head + Vec2{0.42f, 0.0f}, head + Vec2{0.1f, -0.06f}});
    pen.Poly(dark, {head + Vec2{0.08f, -0.06f}, head + Vec2{0.36f, -0.06f - 0.12f * open}, head + Vec2{0.06f, -0.14f}});
    pen.Poly(c.secondary, {head + Vec2{-0.1f, 0.1f}, head + Vec2{-0.28f, 0.34f}, head + Vec2{-0.02f, 0.14f}});
    Eye(pen, head + Vec2{0.06f, 0.04f}, 0.04f, {1.f, 0.8f, 0.2f, 1}, fall > 0.5f);
    // The spark shows while the jaws are more than 0.3 open, roughly from u = 0.1 to 0.9, and
    // grows from a radius of about 0.10 to 0.16 as it becomes more opaque.
    if (open > 0.3f) pen.Disc(WithAlpha(c.weapon, open), head + Vec2{0.5f, -0.05f}, 0.08f + 0.08f * open, false);
    Wing(pen, {0.05f, 1.0f}, 1.3f, beat, scale, membrane);
}

// ---- men of stone, troll and giant: the warrior's figure, larger and without a blade

void BigFigure(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
               const WorldView& view, DisplayList& out, float size, bool wings, const Motion& m) {
    Mat4 grown = toWorld;
    // Only the 3 by 3 part is scaled. The translation stays as it was, so the figure grows about
    // its own origin and does not move across the field.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) grown.m[i * 4 + j] *= size;
    // Wings and horns are painted before the rig, so the body covers their roots. Their pen uses
    // the enlarged matrix, which keeps them in proportion to the figure.
    if (wings && Fall(m) < 0.3f) {  // stone wings crumble as it falls
        Pen pen = MakePen(rig, colors, grown, view, out);
        const float beat = Fall(m) > 0 ? -0.5f : 0.3f * std::sin(m.t * 4);
        Wing(pen, {-0.1f, 1.15f}, 1.0f, beat, Shade(colors.skin, 0.7f), Shade(colors.primary, 0.8f));
        pen.Poly(Shade(colors.skin, 0.8f), {{-0.05f, 1.62f}, {-0.2f, 1.9f}, {0.06f, 1.66f}});  // horns
        pen.Poly(Shade(colors.skin, 0.8f), {{0.12f, 1.62f}, {0.16f, 1.9f}, {0.2f, 1.62f}});
    }
    DrawRigAs("warrior", rig, animator, colors, grown, view, out);
}

// ---- flame and mist

void Elemental(Pen pen, const RigColors& c, const Motion& m) {
    const float fall = Fall(m), recoil = Recoil(m);
    pen.shift = {Lunge(m, 1.5f) - 0.25f * recoil, 0.05f * std::sin(m.t * 6)};
    // The flame sinks from 1.9 to 0.285 units as it dies. The parts below take their heights from
    // this value, so they collapse together.
    const float height = 1.9f * (1 - 0.85f * fall), flare = m.kind == Motion::Kind::strike ? std::sin(kPi * m.u) : 0;
    const Color outer = WithAlpha(c.primary, 0.9f - 0.6f * fall), mid = c.skin, core = c.secondary;
    // Tongues of flame, each a flickering teardrop.
    for (int i = 0; i < 7; ++i) {
        // Each tongue has its own speed and starting phase, so they do not flicker in step.
        const float f = std::sin(m.t * (7 + i) + i * 1.7f);
        // The tongues stand 0.14 apart, from -0.42 to 0.42, under a sine arch. At full height the
        // middle one reaches about 1.71 and the outer ones 1.19, each give or take 0.1 of flicker.
        const float x = -0.42f + 0.14f * i, h = height * (0.55f + 0.35f * std::sin(kPi * (i + 0.5f) / 7)) + 0.1f * f;
        pen.Poly(outer, {{x - 0.16f, 0.1f}, {x + 0.16f, 0.1f}, {x + 0.05f * f, h}}, false);
    }
    pen.Ellipse(outer, {0, 0.55f * height}, {0.45f, 0.5f * height}, false, 16);
    pen.Ellipse(mid, {0.02f, 0.5f * height}, {0.32f, 0.38f * height}, false, 14);
    pen.Ellipse(core, {0.04f, 0.45f * height}, {0.18f, 0.22f * height}, false, 12);
    // A fist of fire thrown forward on the strike.
    const Vec2 hand{0.35f + 0.5f * flare, 0.62f * height};
    pen.Segment(mid, {0.15f, 0.6f * height}, hand, 0.2f, 0.14f, false);
    pen.Disc(core, hand, 0.1f + 0.06f * flare, false);
    Eye(pen, {0.1f, 0.74f * height}, 0.05f, {1.f, 1.f, 0.85f, 1}, fall > 0.5f);
    Eye(pen, {0.24f, 0.74f * height}, 0.05f, {1.f, 1.f, 0.85f, 1}, fall > 0.5f);
}

void Ghost(Pen pen, const RigColors& c, const Motion& m) {
    const float fall = Fall(m), recoil = Recoil(m);
    // Multiplied and not assigned, so the 0.5 of an astral mark still counts: such a ghost stands
    // at 0.4. A full fall leaves a tenth of the opacity.
    pen.alpha *= 0.8f * (1 - 0.9f * fall);
    pen.ink = 0;
    // Unlike the other creatures the ghost rises as it dies, by 0.6 units, while it fades.
    pen.shift = {Lunge(m, 1.5f) - 0.3f * recoil, 0.35f + 0.1f * std::sin(m.t * 2.5f) + 0.6f * fall};
    const Color sheet = c.skin, shade = c.primary;
    // A sheet that tapers into a wavering tail, in convex bands from the head down.
    constexpr int kBands = 6;
    for (int i = 0; i < kBands; ++i) {
        const float y0 = 1.45f - 0.22f * i, y1 = y0 - 0.22f;
        const float w0 = 0.34f - 0.04f * i, w1 = 0.34f - 0.04f * (i + 1);
        // The sway is 0 at the top edge and widens by 0.08 with each band, and each lags the one
        // above by 0.6 radians, so the wave runs down the sheet. Over the six bands the half width
        // shrinks from 0.34 to 0.10.
        const float sway0 = 0.08f * i * std::sin(m.t * 3 - i * 0.6f), sway1 = 0.08f * (i + 1) * std::sin(m.t * 3 - (i + 1) * 0.6f);
        pen.Poly(i % 2 ? shade : sheet, {{sway0 - w0, y0}, {sway0 + w0, y0}, {sway1 - 0.06f * i + w1, y1}, {sway1 - 0.06f * i - w1, y1}}, false);
    }
    pen.Disc(sheet, {0.02f, 1.5f}, 0.3f, false);
    // Arms reach out on the strike, a wail in an open mouth.
    const float reach = m.kind == Motion::Kind::strike ? std::sin(kPi * m.u) : 0.2f * std::sin(m.t * 2);
    pen.Segment(sheet, {0.15f, 1.15f}, {0.5f + 0.4f * reach, 1.05f + 0.1f * reach}, 0.14f, 0.05f, false);
    pen.Ellipse({0.12f, 0.12f, 0.2f, 1}, {0.1f, 1.42f}, {0.05f, 0.06f + 0.04f * reach}, false, 10);
    Eye(pen, {0.0f, 1.56f}, 0.045f, {0.12f, 0.12f, 0.2f, 1}, false);
    Eye(pen, {0.16f, 1.56f}, 0.045f, {0.12f, 0.12f, 0.2f, 1}, false);
}

}  // namespace

bool IsCreature(std::string_view name) {
    for (const char* c : kCreatures)
        if (name == c) return true;
    return false;
}

// The span views a constant that lives as long as the program, so callers may keep it.
std::span<const char* const> CreatureLooks() { return kCreatures; }

std::string CreatureNames() {
    std::string s;
    for (const char* c : kCreatures) s += (s.empty() ? "" : ", ") + std::string(c);
    return s;
}

// False means that the look is no creature and nothing was drawn, so the caller still has the
// figure to draw. True means the look was dealt with here, even when it was too small to paint.
bool DrawCreature(const SpriteRig& rig, const Animator* animator, const RigColors& colors, const Mat4& toWorld,
                  const WorldView& view, DisplayList& out) {
    const std::string_view look = rig.look;
    if (!IsCreature(look)) return false;
    const Motion m = MotionOf(animator);
    // These three are handled before the pen is made, because BigFigure enlarges the matrix first
    // and builds a pen only for wings.
    if (look == "troll") {
        BigFigure(rig, animator, colors, toWorld, view, out, 1.3f, false, m);
        return true;
    }
    if (look == "giant") {
        BigFigure(rig, animator, colors, toWorld, view, out, 1.6f, false, m);
        return true;
    }
    if (look == "gargoyle") {
        BigFigure(rig, animator, colors, toWorld, view, out, 1.05f, true, m);
        return true;
    }
    Pen pen = MakePen(rig, colors, toWorld, view, out);
    // Still true at this size: the look is a creature's, and false would tell the caller to draw
    // something else.
    if (pen.pixelsPerUnit < 0.05f) return true;  // scaled to nothing
    if (look == "rat" || look == "wolf") Beast(pen, colors, m, look == "wolf");
    else if (look == "spider") Spider(pen, colors, m);
    else if (look == "drake") Drake(pen, colors, m);
    else if (look == "elemental") Elemental(pen, colors, m);
    else if (look == "ghost") Ghost(pen, colors, m);
    return true;
}

}  // namespace tf
