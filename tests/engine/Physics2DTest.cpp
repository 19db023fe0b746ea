/*
 * Exercises the World's 2D physics from two sides: point queries through Raycast, and the enter
 * and exit reports that a frame sends for overlapping colliders. Test objects come mostly from
 * Body, and a TriggerLog on an object keeps the reports it hears as strings in order of arrival.
 * An overlap is reported if at least one of the two colliders is a trigger, and each report marks
 * a change, not a state that lasts. Moving, hiding or changing an object shows up in the reports
 * once a frame has run, whereas Raycast sees it at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace tf {
namespace {

// Records the trigger reports its object receives.
struct TriggerLog : ComponentOf<TriggerLog> {
    void OnTriggerEnter2D(Collider2D& other) override { events.push_back("enter " + other.gameObject().name); }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.gameObject().name); }
    std::vector<std::string> events;
};

struct Physics2DTest : ::testing::Test {
    World world;
    using Events = std::vector<std::string>;

    // Both size and radius are set whatever the shape, so a box and a circle each reach 1 unit
    // from their centre along x and y. The z of pos is the depth that Raycast sorts by; overlaps
    // ignore it.
    SceneObject& Body(const char* name, Vec3 pos, bool trigger, ColliderShape shape = ColliderShape::box) {
        SceneObject& o = world.Create(name);
        o.transform.localPosition = pos;
        Collider2D& c = o.AddComponent<Collider2D>();
        c.SetTrigger(trigger);
        c.shape = shape;
        c.size = {2, 2};
        c.radius = 1;
        return o;
    }
};

TEST_F(Physics2DTest, RaycastFindsTheTopmostShownCollider) {
    SceneObject& back = Body("back", {0, 0, 5}, true);
    SceneObject& first = Body("first", {0.5f, 0, 0}, false);
    first.tag = "Hero";
    SceneObject& second = Body("second", {-0.5f, 0, 0}, false, ColliderShape::circle);
    second.tag = "Enemy";
    SceneObject& front = Body("front", {0, 0, -1}, false);

    RaycastHit2D hit = world.physics.Raycast(Vec2{0, 0});
    EXPECT_EQ(hit.object, &front);  // nearest the camera
    front.SetActive(false);
    hit = world.physics.Raycast(Vec2{0, 0});
    EXPECT_EQ(hit.object, &second);  // equal depth: the later one is drawn on top
    EXPECT_EQ(hit.tag, "Enemy");
    EXPECT_EQ(hit.collider, second.GetComponent<Collider2D>());
    // The box of first covers x from -0.5 to 1.5, so 1.4 is inside, while the circle of second is
    // centred at -0.5 and the point lies about 2.1 from it. Without that circle in the way, the
    // earlier of the two equal depths is found.
    EXPECT_EQ(world.physics.Raycast(Vec2{1.4f, 0.9f}).object, &first);  // outside the circle, inside the box
    // The point is 0.99 from the circle's centre, just within its radius of 1.
    EXPECT_EQ(world.physics.Raycast(Vec2{-0.5f, -0.99f}).object, &second);
    EXPECT_EQ(world.physics.Raycast(Vec2{0, 1.5f}).object, nullptr);
    // A hit converts to false when nothing was found.
    EXPECT_FALSE(world.physics.Raycast(Vec2{30, 0}));
    first.GetComponent<Collider2D>()->enabled = false;
    second.SetActive(false);
    // With front and second hidden and the collider of first disabled, the ray reaches back. That
    // one is a trigger, so triggers are found by rays too.
    EXPECT_EQ(world.physics.Raycast(Vec2{0, 0}).object, &back);
}

TEST_F(Physics2DTest, CollidersFollowScaleFlipAndTemplatesTakeNoPart) {
    SceneObject& tpl = world.CreateTemplate("unit");
    Collider2D& c = tpl.AddComponent<Collider2D>();
    c.offset = {1, 0};
    c.size = {1, 1};
    // The template's collider is neither counted nor hit; the count rises to 1 when a copy is made
    // from it.
    EXPECT_EQ(world.physics.ColliderCount(), 0u);
    EXPECT_FALSE(world.physics.Raycast(Vec2{1, 0}));

    // Scale 0.6, facing left: the offset mirrors to x = -0.6, the box is 0.6 wide.
    SceneObject& unit = world.Instantiate(tpl, Vec3{0, 0, 0}, Vec3{0, 180, 0});
    unit.transform.localScale = {0.6f, 0.6f, 0.6f};
    EXPECT_EQ(world.physics.ColliderCount(), 1u);
    // The mirrored box is centred at x = -0.6 and reaches 0.3 up and down, so y = 0.25 hits while
    // 0.35 below misses. The place where the box would be without the flip, x = 0.6, must be
    // empty.
    EXPECT_EQ(world.physics.Raycast(Vec2{-0.6f, 0.25f}).object, &unit);
    EXPECT_FALSE(world.physics.Raycast(Vec2{0.6f, 0}));
    EXPECT_FALSE(world.physics.Raycast(Vec2{-0.6f, 0.35f}));
    world.Destroy(&unit);
    world.RunFrames(1);
    EXPECT_EQ(world.physics.ColliderCount(), 0u);
}

TEST_F(Physics2DTest, TriggerReportsEnterAndExitOnceToBothSides) {
    SceneObject& cell = Body("cell", {0, 0, 1}, true);
    SceneObject& hero = Body("hero", {5, 0, 0}, false);
    SceneObject& other = Body("other", {5, 0.5f, 0}, false);  // two plain colliders: no reports
    TriggerLog& cellLog = cell.AddComponent<TriggerLog>();
    TriggerLog& heroLog = hero.AddComponent<TriggerLog>();
    TriggerLog& otherLog = other.AddComponent<TriggerLog>();

    // Hero and other overlap each other here but are far from cell, which covers -1 to 1 on both
    // axes.
    world.RunFrames(3);
    EXPECT_TRUE(cellLog.events.empty());
    hero.transform.localPosition = {1.5f, 0, 0};  // overlaps by half a unit
    // Five frames with the overlap in place still give a single enter, because the report is sent
    // when the pair starts to touch.
    world.RunFrames(5);
    EXPECT_EQ(cellLog.events, Events{"enter hero"});
    EXPECT_EQ(heroLog.events, Events{"enter cell"});
    // At x = 2 the hero covers 1 to 3 and the cell ends at 1, so the shared edge ends the overlap
    // and both sides hear an exit.
    hero.transform.localPosition = {2.0f, 0, 0};  // edges touching is not overlapping
    world.RunFrames(5);
    EXPECT_EQ(cellLog.events, (Events{"enter hero", "exit hero"}));
    EXPECT_EQ(heroLog.events, (Events{"enter cell", "exit cell"}));
    EXPECT_TRUE(otherLog.events.empty());
}

TEST_F(Physics2DTest, HidingOrDestroyingEndsTheOverlapForTheSideThatStays) {
    SceneObject& cell = Body("cell", {0, 0, 1}, true, ColliderShape::circle);
    // The colliders of a and b overlap each other as well, but neither is a trigger, so aLog hears
    // of the cell alone.
    SceneObject& a = Body("a", {0.5f, 0, 0}, false);
    SceneObject& b = Body("b", {-0.5f, 0, 0}, false, ColliderShape::circle);
    TriggerLog& cellLog = cell.AddComponent<TriggerLog>();
    TriggerLog& aLog = a.AddComponent<TriggerLog>();
    world.RunFrames(1);
    EXPECT_EQ(cellLog.events, (Events{"enter a", "enter b"}));  // pairs in creation order

    a.SetActive(false);
    world.RunFrames(1);
    EXPECT_EQ(cellLog.events.back(), "exit a");
    EXPECT_EQ(aLog.events, Events{"enter cell"});  // a hidden object hears nothing
    world.Destroy(&b);
    world.RunFrames(1);
    EXPECT_EQ(cellLog.events.back(), "exit b");
    // Pairs whose member was hidden or destroyed are dropped from the count too, not just reported
    // as ended.
    EXPECT_EQ(world.physics.TouchingPairs(), 0u);
    // Coming back into an overlap is a new enter, sent once although two frames run.
    a.SetActive(true);
    world.RunFrames(2);
    EXPECT_EQ(cellLog.events, (Events{"enter a", "enter b", "exit a", "exit b", "enter a"}));
}

TEST_F(Physics2DTest, BecomingATriggerOrCeasingToCountsFromTheNextStep) {
    SceneObject& a = Body("a", {0, 0, 0}, false);
    // The boxes are 2 wide and 1 apart, so they overlap from the start and nothing moves in this
    // test. The reports come purely from the trigger flag changing.
    SceneObject& b = Body("b", {1, 0, 0}, false);
    TriggerLog& aLog = a.AddComponent<TriggerLog>();
    world.RunFrames(2);
    EXPECT_TRUE(aLog.events.empty());  // two plain colliders
    b.GetComponent<Collider2D>()->SetTrigger(true);
    world.RunFrames(1);
    EXPECT_EQ(aLog.events, Events{"enter b"});
    // The copy lands on the same spot and under the same name, which is why the log shows "enter
    // b" twice.
    SceneObject& copy = world.Instantiate(b);  // a copy of a trigger is one
    world.RunFrames(1);
    EXPECT_EQ(aLog.events, (Events{"enter b", "enter b"}));
    for (SceneObject* o : {&b, &copy}) o->GetComponent<Collider2D>()->SetTrigger(false);
    world.RunFrames(1);
    EXPECT_EQ(aLog.events, (Events{"enter b", "enter b", "exit b", "exit b"}));
    // The boxes still overlap, but with no trigger among them they no longer count as touching
    // pairs.
    EXPECT_EQ(world.physics.TouchingPairs(), 0u);
}

// Frames with no trigger seen skip the pairs; each way a trigger comes to be seen again
// must count from the next step all the same.
TEST_F(Physics2DTest, ATriggerOutOfSightCountsFromTheStepAfterItComesBack) {
    // Each case names a way to take the trigger out of sight and a way to bring it back. The
    // holder is the cell's parent, so a case can act on the trigger itself or on what it hangs
    // from. The lambdas convert to plain function pointers, which works as long as they capture
    // nothing.
    struct Case {
        const char* how;
        void (*hide)(SceneObject& cell, SceneObject& holder);
        void (*show)(SceneObject& cell, SceneObject& holder);
    };
    const Case cases[] = {
        {"shown itself", [](SceneObject& c, SceneObject&) { c.SetActive(false); },
         [](SceneObject& c, SceneObject&) { c.SetActive(true); }},
        {"its parent shown", [](SceneObject&, SceneObject& h) { h.SetActive(false); },
         [](SceneObject&, SceneObject& h) { h.SetActive(true); }},
        {"moved out from under a hidden parent", [](SceneObject&, SceneObject& h) { h.SetActive(false); },
         [](SceneObject& c, SceneObject&) { c.SetParent(nullptr); }},
        {"enabled", [](SceneObject& c, SceneObject&) { c.GetComponent<Collider2D>()->enabled = false; },
         [](SceneObject& c, SceneObject&) { c.GetComponent<Collider2D>()->enabled = true; }},
        {"enabled while hidden, then shown",
         [](SceneObject& c, SceneObject& h) {
             c.GetComponent<Collider2D>()->enabled = false;
             h.SetActive(false);
         },
         [](SceneObject& c, SceneObject& h) {
             // Enabled while the parent is still hidden, so this step alone does not bring the
             // trigger into sight; showing the parent afterwards has to.
             c.GetComponent<Collider2D>()->enabled = true;
             h.SetActive(true);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.how);
        // A World of its own for each case keeps colliders and reports of one case out of the
        // next.
        World w;
        SceneObject& holder = w.Create("holder");
        SceneObject& cell = w.Create("cell", &holder);
        cell.AddComponent<Collider2D>().SetTrigger(true);
        TriggerLog& log = cell.AddComponent<TriggerLog>();
        SceneObject& hero = w.Create("hero");
        hero.transform.localPosition = {0.25f, 0, 0};
        hero.AddComponent<Collider2D>();
        // Hidden before the first frame runs, so no enter is sent early and the log must stay
        // empty until show.
        k.hide(cell, holder);
        w.RunFrames(3);
        // Something else shown meanwhile: still nothing to report.
        hero.SetActive(false);
        // The hero is a plain collider; hiding and showing it must not make the hidden trigger
        // count.
        hero.SetActive(true);
        w.RunFrames(2);
        EXPECT_TRUE(log.events.empty());
        k.show(cell, holder);
        // A single frame is allowed, so a report that came one step late would fail here.
        w.RunFrames(1);
        EXPECT_EQ(log.events, Events{"enter hero"});
    }
}

}  // namespace
}  // namespace tf
