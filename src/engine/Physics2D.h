#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

class World;
class SceneObject;
class Physics2D;

enum class ColliderShape { box, circle };

// A 2D area on a scene object: a box (`size`) or a circle (`radius`) around `offset`,
// all in the object's local units, so the object's scale, flip and z rotation apply.
// A trigger reports overlaps to the components of both objects; any collider is hit
// by Physics2D::Raycast. Only colliders on shown objects take part.
struct Collider2D : ComponentOf<Collider2D> {
    ColliderShape shape = ColliderShape::box;
    Vec2 offset{};
    Vec2 size{1, 1};
    float radius = 0.5f;

    Collider2D() { wantsStart = false; }
    Collider2D(const Collider2D& o);
    ~Collider2D() override;

    // Whether the collider takes part now: enabled, registered and on a shown object.
    bool Participates() const;
    bool OverlapPoint(Vec2 worldPoint) const;
    bool Overlaps(const Collider2D& other) const;
    // Creation order among colliders; 0 until the collider enters the scene.
    uint64_t Serial() const { return serial; }
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    struct WorldShape {
        Vec2 center;
        Vec2 axisX, axisY;  // half extents along the box's own axes (world units)
        float radius;       // circles
        float z;
        bool circle;
    };
    WorldShape Shape() const;
    static bool Overlap(const WorldShape& a, const WorldShape& b);
    static bool Contains(const WorldShape& s, Vec2 p);

    Physics2D* physics = nullptr;
    uint64_t serial = 0;
    bool trigger = false;
};

// What a point ray found: the collider, its object and that object's tag.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    SceneObject* object = nullptr;
    std::string tag;
    Vec2 point{};
    explicit operator bool() const { return collider != nullptr; }
};

// 2D queries and trigger areas over the colliders of the scene.
// Deterministic: colliders are kept in creation order and pairs are checked in that order.
class Physics2D {
public:
    explicit Physics2D(World& world);
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The topmost collider at the point: the smallest world z (nearest the camera);
    // among equal z the later-created one, as it is drawn over the earlier.
    RaycastHit2D Raycast(Vec2 worldPoint) const;
    RaycastHit2D Raycast(Vec3 worldPoint) const { return Raycast(worldPoint.xy()); }

    // Once per frame (World::Frame): finds pairs of colliders on two different objects, at
    // least one a trigger, whose overlap began or ended, and tells both sides (those shown);
    // endings first, then beginnings, each in pair order.
    void Step() {
        // Inline, as most frames have nothing to do here: no trigger was shown at the
        // last look, nothing has been shown since and no pair is touching.
        if (noneTookPart && *showings == lookedAtShowing && disabledTriggers.empty() && touching.empty()) return;
        StepTriggers();
    }

    std::size_t ColliderCount() const { return colliders.size(); }
    std::size_t TouchingPairs() const { return touching.size(); }

private:
    friend struct Collider2D;
    struct Pair {
        uint64_t a, b;  // serials, a < b
        bool operator==(const Pair&) const = default;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    void Add(Collider2D* c);
    void Remove(Collider2D* c, bool notify);
    void NoteTrigger(Collider2D* c);  // c has just become a trigger or stopped being one
    Collider2D* BySerial(uint64_t s) const;
    static void Tell(Collider2D& receiver, Collider2D& other, bool enter);
    void StepTriggers();
    bool AnyTriggerTakesPart();
    void ForgetTriggerLook() { noneTookPart = false; }

    const uint64_t* showings;  // World::ShowingsCounter
    std::vector<Collider2D*> colliders;  // by serial
    std::vector<Collider2D*> triggers;   // those of them that are triggers, by serial
    std::vector<Pair> touching;          // sorted
    std::vector<Pair> current, exits, enters;
    std::vector<Collider2D::WorldShape> shapes;
    std::vector<Collider2D*> live;
    uint64_t nextSerial = 1;
    // A trigger that did not take part at the last look can only start to when an object is
    // shown or moved in the tree (the world counts those) or when it is enabled; until then
    // only the disabled ones are looked at again. Any change to the triggers forgets the look.
    bool noneTookPart = false;
    uint64_t lookedAtShowing = 0;
    std::vector<const Collider2D*> disabledTriggers;
};

}  // namespace tf
