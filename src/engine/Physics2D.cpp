/*
 * Tests collider shapes against points and each other, and turns overlaps into enter and exit
 * calls on components. A collider registers in Awake and gets a serial; the lists stay sorted by
 * it, so lookups are binary searches. Each working step rebuilds the overlapping pairs, compares
 * them with those of the step before and reports the differences. Pairs hold serials rather than
 * pointers, because the handlers called may remove colliders.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"

namespace tf {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
Vec2 Perp(Vec2 a) { return {-a.y, a.x}; }

}  // namespace

// ---- Collider2D

Collider2D::Collider2D(const Collider2D& o)
    : ComponentOf<Collider2D>(o), shape(o.shape), offset(o.offset), size(o.size), radius(o.radius),
      trigger(o.trigger) {}  // a copy registers itself when it enters the scene

Collider2D::~Collider2D() {
    if (physics) physics->Remove(this, false);
}

// A second call changes nothing, so a collider keeps its first serial.
void Collider2D::Awake() {
    if (physics) return;
    physics = &world().physics;
    physics->Add(this);
}

void Collider2D::OnDestroy() {
    if (!physics) return;
    Physics2D* p = physics;
    // Cleared before Remove, so the collider no longer participates while its partners' handlers
    // run, and the destructor does not remove it again.
    physics = nullptr;
    p->Remove(this, true);
}

void Collider2D::SetTrigger(bool on) {
    if (trigger == on) return;
    trigger = on;
    // Before Awake just the flag changes; Add reads it on registering.
    if (physics) physics->NoteTrigger(this);
}

bool Collider2D::Participates() const {
    return physics && enabled && HasOwner() && !gameObject().IsTemplate() && gameObject().activeInHierarchy();
}

Collider2D::WorldShape Collider2D::Shape() const {
    const Mat4 m = transform().WorldMatrix();
    const Vec3 c = m.TransformPoint({offset.x, offset.y, 0});
    const Vec2 ax{m.m[0], m.m[1]}, ay{m.m[4], m.m[5]};
    WorldShape s{};
    s.center = {c.x, c.y};
    s.z = c.z;
    s.circle = shape == ColliderShape::circle;
    if (s.circle) {
        // A circle stays a circle under uneven scale and takes the larger one: radius 0.5 scaled
        // by (2, 3) becomes 1.5.
        s.radius = std::fabs(radius) * std::max(Length(ax), Length(ay));
    } else {
        // Half extents carry scale and rotation: size 4 at scale 2 gives an axis of length 4. A
        // mirrored axis does no harm, as the tests use absolute projections or lengths.
        s.axisX = ax * (size.x * 0.5f);
        s.axisY = ay * (size.y * 0.5f);
    }
    return s;
}

bool Collider2D::Contains(const WorldShape& s, Vec2 p) {
    const Vec2 d = p - s.center;
    // The edge counts as inside here, while Overlap needs more than a touch.
    if (s.circle) return Dot(d, d) <= s.radius * s.radius;
    // Solve d = u * axisX + v * axisY; inside when both |u| and |v| are at most 1.
    const float det = s.axisX.x * s.axisY.y - s.axisX.y * s.axisY.x;
    // A box flattened to a line or a point contains nothing, and the divisions below need a
    // nonzero determinant.
    if (det == 0.f) return false;
    const float u = (d.x * s.axisY.y - d.y * s.axisY.x) / det;
    const float v = (s.axisX.x * d.y - s.axisX.y * d.x) / det;
    return std::fabs(u) <= 1.f && std::fabs(v) <= 1.f;
}

bool Collider2D::Overlap(const WorldShape& a, const WorldShape& b) {
    const Vec2 d = b.center - a.center;
    if (a.circle && b.circle) {
        const float r = a.radius + b.radius;
        // Strict: two circles of radius 1 with centres 2 apart compare 4 < 4 and do not overlap.
        return Dot(d, d) < r * r;
    }
    if (!a.circle && !b.circle) {
        // Separating axes: the edge normals of both boxes.
        const Vec2 normals[4] = {Perp(a.axisX), Perp(a.axisY), Perp(b.axisX), Perp(b.axisY)};
        for (const Vec2& n : normals) {
            // The normals need no unit length, since both sides of the comparison grow with it.
            // Two 1 by 1 boxes with centres 1 apart along x give, for the normal (-0.5, 0), 0.25 +
            // 0.25 against 0.5: separated, as they merely touch. A zero axis gives 0 >= 0, so a
            // flat box overlaps no box.
            const float ra = std::fabs(Dot(a.axisX, n)) + std::fabs(Dot(a.axisY, n));
            const float rb = std::fabs(Dot(b.axisX, n)) + std::fabs(Dot(b.axisY, n));
            if (std::fabs(Dot(d, n)) >= ra + rb) return false;
        }
        return true;
    }
    // Circle against box: the box's closest point to the circle's centre
    // (boxes are rectangles: rotation and scale, no shear).
    const WorldShape& box = a.circle ? b : a;
    const WorldShape& circle = a.circle ? a : b;
    const float hx = Length(box.axisX), hy = Length(box.axisY);
    if (hx == 0.f || hy == 0.f) return false;
    const Vec2 ux = box.axisX * (1.f / hx), uy = box.axisY * (1.f / hy);
    const Vec2 rel = circle.center - box.center;
    // Clamping gives the closest point in box coordinates. For half extents 1 and 1 and a circle
    // of radius 1.5 at (2, 0), u is 1 and v is 0; the gap is (1, 0), and 1 < 2.25 overlaps. A
    // centre inside the box leaves no gap.
    const float u = std::clamp(Dot(rel, ux), -hx, hx);
    const float v = std::clamp(Dot(rel, uy), -hy, hy);
    const Vec2 gap = rel - (ux * u + uy * v);
    return Dot(gap, gap) < circle.radius * circle.radius;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return Participates() && Contains(Shape(), worldPoint); }

bool Collider2D::Overlaps(const Collider2D& other) const {
    return Participates() && other.Participates() && Overlap(Shape(), other.Shape());
}

// ---- Physics2D

namespace {

// The place of serial `s` in a list of colliders sorted by serial.
template <class List>
auto Place(List& list, uint64_t s) {
    // Gives the first collider whose serial is not below `s`, possibly the end or another
    // collider, so callers check what they got.
    return std::lower_bound(list.begin(), list.end(), s, [](const Collider2D* c, uint64_t v) { return c->Serial() < v; });
}

// Takes `c` out of a list sorted by serial, if it is there.
void EraseListed(std::vector<Collider2D*>& list, Collider2D* c) {
    if (auto it = Place(list, c->Serial()); it != list.end() && *it == c) list.erase(it);
}

}  // namespace

Physics2D::Physics2D(World& world) : showings(&world.ShowingsCounter()) {}

void Physics2D::Add(Collider2D* c) {
    // Serials start at 1 and are not reused, so a stored pair cannot come to mean a newer
    // collider.
    c->serial = nextSerial++;
    colliders.push_back(c);  // serials only grow, so the lists stay sorted
    if (c->trigger) {
        triggers.push_back(c);
        ForgetTriggerLook();
    }
}

void Physics2D::NoteTrigger(Collider2D* c) {
    auto it = Place(triggers, c->serial);
    const bool listed = it != triggers.end() && *it == c;
    // An older collider may become a trigger after younger ones, so it goes in at its place: 4
    // joins 2 and 5 between them. Pairs already touching are left for the next step to end if they
    // no longer count.
    if (c->trigger && !listed) triggers.insert(it, c);
    else if (!c->trigger && listed) triggers.erase(it);
    ForgetTriggerLook();
}

Collider2D* Physics2D::BySerial(uint64_t s) const {
    auto it = Place(colliders, s);
    return it != colliders.end() && (*it)->serial == s ? *it : nullptr;
}

// The lists and pairs are brought up to date before anyone is told, so a handler that removes
// further colliders finds consistent state. Partners are looked up by serial just before their
// call, which skips those removed meanwhile.
void Physics2D::Remove(Collider2D* c, bool notify) {
    const uint64_t s = c->serial;
    EraseListed(colliders, c);
    EraseListed(triggers, c);
    ForgetTriggerLook();
    std::vector<uint64_t> partners;
    // Erasing keeps the remaining pairs in order, which the set differences in StepTriggers need.
    std::erase_if(touching, [&](const Pair& p) {
        if (p.a != s && p.b != s) return false;
        partners.push_back(p.a == s ? p.b : p.a);
        return true;
    });
    if (!notify) return;
    // The going collider's own object is on its way out; only the partners hear of it.
    for (uint64_t ps : partners)
        if (Collider2D* partner = BySerial(ps)) Tell(*partner, *c, false);
}

void Physics2D::Tell(Collider2D& receiver, Collider2D& other, bool enter) {
    if (!receiver.HasOwner()) return;
    SceneObject& o = receiver.gameObject();
    if (!o.activeInHierarchy()) return;
    // A handler may add components; those hear from the next event on.
    const std::size_t n = o.Components().size();
    // The size is asked again on each turn, as a handler may also shorten the list.
    for (std::size_t i = 0; i < n && i < o.Components().size(); ++i) {
        Component& c = *o.Components()[i];
        if (enter)
            c.OnTriggerEnter2D(other);
        else
            c.OnTriggerExit2D(other);
    }
}

RaycastHit2D Physics2D::Raycast(Vec2 p) const {
    RaycastHit2D hit;
    // Has no meaning until something is hit: the first collider containing the point is taken
    // whatever its z. With z of 3, 1 and 1 in creation order, the third wins.
    float bestZ = 0;
    for (Collider2D* c : colliders) {
        if (!c->Participates()) continue;
        const Collider2D::WorldShape s = c->Shape();
        if (!Collider2D::Contains(s, p)) continue;
        if (!hit.collider || s.z <= bestZ) {  // later-created wins a tie
            hit.collider = c;
            bestZ = s.z;
        }
    }
    if (hit.collider) {
        hit.object = &hit.collider->gameObject();
        hit.tag = hit.object->tag;
        hit.point = p;
    }
    return hit;
}

bool Physics2D::AnyTriggerTakesPart() {
    // Reuses an earlier "none" while nothing has been shown since and the triggers then disabled
    // still are. `noneTookPart` must be tested first: Remove clears it, so pointers to removed
    // colliders left in `disabledTriggers` are not followed.
    if (noneTookPart && lookedAtShowing == *showings &&
        std::none_of(disabledTriggers.begin(), disabledTriggers.end(), [](const Collider2D* c) { return c->enabled; }))
        return false;
    if (std::any_of(triggers.begin(), triggers.end(), [](const Collider2D* c) { return c->Participates(); })) {
        noneTookPart = false;
        return true;
    }
    noneTookPart = true;
    lookedAtShowing = *showings;
    disabledTriggers.clear();
    for (const Collider2D* c : triggers)
        if (!c->enabled) disabledTriggers.push_back(c);
    return false;
}

void Physics2D::StepTriggers() {
    // Every pair holds a trigger: with none shown there is nothing to place or compare, and
    // with no pair touching since the last step, nothing ends either.
    const bool anyTrigger = AnyTriggerTakesPart();
    if (!anyTrigger && touching.empty()) return;
    live.clear();
    shapes.clear();
    if (anyTrigger)
        for (Collider2D* c : colliders)
            if (c->Participates()) live.push_back(c);
    // `shapes` runs parallel to `live`, so each world shape is worked out once, not once per
    // comparison.
    for (const Collider2D* c : live) shapes.push_back(c->Shape());
    current.clear();
    // `live` is in serial order and j starts after i, so pairs come out sorted with a < b, as the
    // set differences require.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t j = i + 1; j < live.size(); ++j)
            if ((live[i]->trigger || live[j]->trigger) &&
                &live[i]->gameObject() != &live[j]->gameObject() && Collider2D::Overlap(shapes[i], shapes[j]))
                current.push_back({live[i]->serial, live[j]->serial});

    exits.clear();
    enters.clear();
    // If (1,2) and (1,3) were touching and now (1,3) and (2,3) are, (1,2) has ended and (2,3) has
    // begun; (1,3) is not reported again.
    std::set_difference(touching.begin(), touching.end(), current.begin(), current.end(), std::back_inserter(exits));
    std::set_difference(current.begin(), current.end(), touching.begin(), touching.end(), std::back_inserter(enters));
    // Done before any handler runs, so a Remove called from one drops its pairs from the new
    // state.
    touching.swap(current);

    for (const Pair& p : exits) {
        Collider2D* a = BySerial(p.a);
        Collider2D* b = BySerial(p.b);
        // A handler of an earlier pair may have removed either collider.
        if (!a || !b) continue;
        Tell(*a, *b, false);
        Tell(*b, *a, false);
    }
    for (const Pair& p : enters) {
        Collider2D* a = BySerial(p.a);
        Collider2D* b = BySerial(p.b);
        if (!a || !b) continue;
        Tell(*a, *b, true);
        Tell(*b, *a, true);
    }
}

}  // namespace tf
