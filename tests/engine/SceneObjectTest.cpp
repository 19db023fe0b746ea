/*
 * Exercises the object tree of a World: templates and their copies, destruction, search by tag,
 * roots, the first start of hidden components, child order and transforms. Small probe components
 * record what the engine does to them, by counting updates, noting starts or reporting whether a
 * destroyed object can still be reached. Tests build a tree, run frames, then compare the records
 * and the tree with what is expected. Updates, starts and the removal of destroyed objects happen
 * inside a frame, so those checks come after one has run, while changes of parent or visibility
 * show at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/World.h"

namespace tf {
namespace {

// Counts its updates and points at another object of its own tree.
struct Counter : ComponentOf<Counter> {
    Counter() { wantsUpdate = true; }
    void Update() override { ++updates; }
    // The map leads from an object of the copied tree to its copy. A partner that is not in it,
    // being null or outside the tree, keeps its value, so a copy may share an outside object with
    // its original.
    void RemapReferences(const CloneMap& map) override {
        if (auto it = map.find(partner); it != map.end()) partner = it->second;
    }
    int updates = 0;
    int value = 0;
    SceneObject* partner = nullptr;
};

// Destroys its own object during its update, then reports what it sees.
struct SelfDestroyer : ComponentOf<SelfDestroyer> {
    SelfDestroyer() { wantsUpdate = true; }
    void Update() override {
        // Destruction waits for the end of the frame, so this component and its object can still
        // be used on the next line. Were the object freed at once, the rest of this method would
        // run on a dead component.
        world().Destroy(&gameObject());
        if (stillThere) *stillThere = ObjectRef(&gameObject()).Get() != nullptr;
    }
    bool* stillThere = nullptr;  // outlives the component, which is gone after the frame
};

// Writes its name into a shared list when it starts.
struct StartNote : ComponentOf<StartNote> {
    // Asked for in the constructor, so the request is in place before the first frame that could
    // start the component.
    StartNote() { wantsStart = true; }
    void Start() override { starts->push_back(gameObject().name); }
    // Must be set before the first frame that shows the object, since Start uses it without a
    // check. Setting it right after AddComponent is early enough.
    std::vector<std::string>* starts = nullptr;
};

// Allows a small error, since turning by an angle in floats seldom gives round numbers.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct SceneObjectTest : ::testing::Test {
    World world;
};

TEST_F(SceneObjectTest, TemplateIsNeverUpdatedOrFoundButItsCopyIs) {
    SceneObject& tpl = world.CreateTemplate("Avenger");
    tpl.tag = "Hero";
    Counter& original = tpl.AddComponent<Counter>();
    world.RunFrames(3);
    EXPECT_EQ(original.updates, 0);
    EXPECT_TRUE(world.FindObjectsWithTag("Hero").empty());
    EXPECT_EQ(world.Find("Avenger"), nullptr);

    SceneObject& copy = world.Instantiate(tpl);
    world.RunFrames(3);
    EXPECT_EQ(original.updates, 0);
    // The copy is made between frames and updated from the next one on. It begins at the 0 of its
    // original, which was not updated, so three frames give exactly 3.
    EXPECT_EQ(copy.GetComponent<Counter>()->updates, 3);
    EXPECT_EQ(world.FindObjectsWithTag("Hero"), std::vector<SceneObject*>{&copy});
}

TEST_F(SceneObjectTest, InstantiateCopiesTheTreeAndRepointsReferencesInsideIt) {
    SceneObject& tpl = world.CreateTemplate("unit");
    SceneObject& body = world.Create("body", &tpl);
    world.Create("weapon", &body).tag = "Ability";
    world.Create("shadow", &tpl);
    SceneObject& outside = world.Create("outside");  // not in the tree: stays as it is
    Counter& c = tpl.AddComponent<Counter>();
    c.value = 7;
    c.partner = &body;
    Counter& c2 = body.AddComponent<Counter>();
    c2.partner = &outside;

    SceneObject& copy = world.Instantiate(tpl, Vec3{1, 2, 0}, Vec3{0, 180, 0});
    EXPECT_FALSE(copy.IsTemplate());
    // Two, not three: the weapon hangs under the body and is counted there.
    ASSERT_EQ(copy.childCount(), 2);
    SceneObject* copyBody = copy.GetChild(0);
    EXPECT_EQ(copyBody->name, "body");
    EXPECT_EQ(copy.GetChild(1)->name, "shadow");
    EXPECT_EQ(copyBody->GetChild(0)->tag, "Ability");
    EXPECT_EQ(copy.transform.position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(copy.transform.localEulerAngles, (Vec3{0, 180, 0}));

    Counter* cc = copy.GetComponent<Counter>();
    ASSERT_NE(cc, nullptr);
    EXPECT_NE(cc, &c);
    EXPECT_EQ(cc->value, 7);
    // The partner was the body of the template, which is in the map, so it now points at the body
    // of the copy. The outside object checked next is not in the map and stays shared.
    EXPECT_EQ(cc->partner, copyBody);
    EXPECT_EQ(copyBody->GetComponent<Counter>()->partner, &outside);
    // Writing to the copy must not reach the template, or later copies would start from changed
    // values.
    cc->value = 9;
    EXPECT_EQ(c.value, 7);
    EXPECT_EQ(c.partner, &body);
}

TEST_F(SceneObjectTest, DestroyWaitsForTheFrameEndThenReferencesReadNullWithChildren) {
    SceneObject& parent = world.Create("parent");
    bool stillThere = false;
    parent.AddComponent<SelfDestroyer>().stillThere = &stillThere;
    SceneObject& child = world.Create("child", &parent);
    Counter& childCounter = child.AddComponent<Counter>();
    // Taken while both objects are alive. The plain C++ references to them dangle after the frame,
    // so from then on the test asks only these handles.
    ObjectRef parentRef(&parent), childRef(&child);
    Ref<Counter> counterRef(&childCounter);
    const std::size_t before = world.ObjectCount();

    world.Frame(1.0 / 60);
    EXPECT_TRUE(stillThere);  // asked during the frame, gone at its end
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(counterRef);
    // Two fewer: the parent and the child that went with it, although Destroy was called for the
    // parent alone.
    EXPECT_EQ(world.ObjectCount(), before - 2);

    // A new object in the freed slot is not the old one.
    SceneObject& next = world.Create("next");
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(ObjectRef(&next));
}

TEST_F(SceneObjectTest, FindObjectsWithTagListsOnlyShownObjectsInCreationOrder) {
    SceneObject& a = world.Create("a");
    SceneObject& hidden = world.Create("hidden");
    SceneObject& hiddenParent = world.Create("hiddenParent");
    SceneObject& underHidden = world.Create("underHidden", &hiddenParent);
    SceneObject& b = world.Create("b");
    // hiddenParent gets no tag, so it stays out of the results even once it is shown.
    for (SceneObject* o : {&a, &hidden, &underHidden, &b}) o->tag = "Enemy";
    hidden.SetActive(false);
    hiddenParent.SetActive(false);
    EXPECT_EQ(world.FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{&a, &b}));
    // activeSelf is the object's own switch, while activeInHierarchy also needs everything above
    // it to be shown. Hiding the parent therefore leaves the child's own switch on.
    EXPECT_FALSE(underHidden.activeInHierarchy());
    EXPECT_TRUE(underHidden.activeSelf());
    hiddenParent.SetActive(true);
    // The place in the list comes from creation, not from when an object was shown: underHidden
    // was made before b, so it lands between a and b.
    EXPECT_EQ(world.FindObjectsWithTag("Enemy"), (std::vector<SceneObject*>{&a, &underHidden, &b}));
}

// The roots are the live objects without a parent, templates left out, whatever made them:
// creating, copying, moving in the tree or destroying (a freed slot is taken again).
TEST_F(SceneObjectTest, RootsFollowCreationCopiesMovesAndDestruction) {
    // Sorted by name, so the test does not depend on the order in which roots are visited.
    auto roots = [&] {
        std::vector<std::string> names;
        world.ForEachRoot([&](const SceneObject& o) { names.push_back(o.name); });
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    SceneObject& a = world.Create("a");
    SceneObject& b = world.Create("b", &a);
    SceneObject& pattern = world.CreateTemplate("pattern");
    world.Create("part", &pattern);
    EXPECT_EQ(roots(), (Names{"a"}));
    world.Instantiate(pattern).name = "copy";
    // Given a parent, the copy goes straight under it and does not become a root, unlike the copy
    // made on the line before.
    world.Instantiate(pattern, &a).name = "inside";
    EXPECT_EQ(roots(), (Names{"a", "copy"}));
    b.SetParent(nullptr);
    EXPECT_EQ(roots(), (Names{"a", "b", "copy"}));
    // b has been a root since it was detached, so it can take its former parent without a cycle.
    // The object named "inside" moves along under a.
    a.SetParent(&b);
    EXPECT_EQ(roots(), (Names{"b", "copy"}));
    world.Destroy(&b);
    world.Frame(1.0 / 60);
    // Destroying b takes a and everything under a with it, which leaves the one free copy.
    EXPECT_EQ(roots(), (Names{"copy"}));
    world.Create("again");
    EXPECT_EQ(roots(), (Names{"again", "copy"}));
}

// A component under a hidden object starts on the first frame it is seen: after its object
// or one above it is shown or moved under a shown one, in the order those happened.
TEST_F(SceneObjectTest, HiddenComponentsStartOnceSeenInTheOrderTheyWereShown) {
    std::vector<std::string> starts;
    auto note = [&](SceneObject& o) { o.AddComponent<StartNote>().starts = &starts; };
    SceneObject& shown = world.Create("shown");
    SceneObject& hidden = world.Create("hidden");
    hidden.SetActive(false);
    SceneObject& other = world.Create("other");
    other.SetActive(false);
    // Both hang under the same hidden object and become visible together, so their expected order
    // is the one they were created in.
    for (const char* name : {"a", "b"}) note(world.Create(name, &hidden));
    note(world.Create("c", &world.Create("group", &other)));
    note(world.Create("d", &shown));
    world.Frame(1.0 / 60);
    // Of the four, d alone has no hidden object above it.
    EXPECT_EQ(starts, (std::vector<std::string>{"d"}));

    // Created this frame under a shown object, moved and shown in turn.
    note(world.Create("e", &world.Create("new", &shown)));
    // Moves the group that holds c from a hidden parent to a shown one, which makes c visible
    // without any SetActive call.
    other.GetChild(0)->SetParent(&shown);
    hidden.SetActive(true);
    world.Frame(1.0 / 60);
    // Start order follows visibility, not age: e was created last but was seen first, then c was
    // moved, then a and b were shown by one call.
    EXPECT_EQ(starts, (std::vector<std::string>{"d", "e", "c", "a", "b"}));
    world.Frame(1.0 / 60);
    // Another frame adds nothing: a component that has started is not started again.
    EXPECT_EQ(starts.size(), 5u);
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndReparentingAppends) {
    SceneObject& root = world.Create("root");
    SceneObject& c0 = world.Create("c0", &root);
    SceneObject& c1 = world.Create("c1", &root);
    SceneObject& c2 = world.Create("c2", &root);
    c1.tag = "CanvasLife";
    EXPECT_EQ(root.GetChild(0), &c0);
    EXPECT_EQ(root.GetChild(2), &c2);
    // An index outside the list, past the end or negative, gives null, so callers can probe for a
    // child without checking the count.
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
    EXPECT_EQ(root.ChildWithTag("CanvasLife"), &c1);
    EXPECT_EQ(root.ChildWithTag("CanvasTime"), nullptr);

    c0.SetParent(nullptr);
    c0.SetParent(&root);
    // Detaching c0 closed the gap and attaching it again put it last, so the order is now c1, c2,
    // c0.
    EXPECT_EQ(root.GetChild(0), &c1);
    EXPECT_EQ(root.GetChild(2), &c0);
    root.SetParent(&c2);  // would make a cycle: refused
    EXPECT_EQ(root.parent(), nullptr);
}

TEST_F(SceneObjectTest, WorldPositionFollowsParentRotationScaleAndFlip) {
    struct Case {
        const char* name;
        Vec3 parentPos, parentEuler, parentScale, childLocal, expectedWorld;
    };
    // The child's local position is scaled, then turned, then moved by the parent's position. In
    // the third case (1, 0, 0) becomes (2, 0, 0), turns to (0, 2, 0) and lands on (1, 4, 0). A
    // half turn about y negates x and z, so (1, 1, 2) under a parent at x = 5 ends at (4, 1, -2).
    const Case cases[] = {
        {"plain", {1, 2, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 0}, {2, 2, 0}},
        {"turned 90 about z", {1, 2, 0}, {0, 0, 90}, {1, 1, 1}, {1, 0, 0}, {1, 3, 0}},
        {"scaled 2 and turned", {1, 2, 0}, {0, 0, 90}, {2, 2, 2}, {1, 0, 0}, {1, 4, 0}},
        {"faces left (0,180,0)", {5, 0, 0}, {0, 180, 0}, {1, 1, 1}, {1, 1, 2}, {4, 1, -2}},
        {"flipped and scaled 0.6", {5, 0, 0}, {0, 180, 0}, {0.6f, 0.6f, 0.6f}, {1, 1, 0}, {4.4f, 0.6f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& parent = world.Create("parent");
        parent.transform.localPosition = c.parentPos;
        parent.transform.localEulerAngles = c.parentEuler;
        parent.transform.localScale = c.parentScale;
        SceneObject& child = world.Create("child", &parent);
        child.transform.localPosition = c.childLocal;
        ExpectNear(child.transform.position(), c.expectedWorld);

        // Setting the world position back gives the same local position.
        child.transform.SetPosition(c.expectedWorld + Vec3{0.5f, 0, 0});
        // Moved by half a unit, so a SetPosition that did nothing would fail here. It has to undo
        // the parent's move, turn and scale to find the matching local position.
        ExpectNear(child.transform.position(), c.expectedWorld + Vec3{0.5f, 0, 0});
        // Reparenting with the world position kept.
        const Vec3 before = child.transform.position();
        // The second argument asks to keep the world position. Without a parent, local and world
        // position are the same, so the local one must now equal the position read before.
        child.SetParent(nullptr, true);
        ExpectNear(child.transform.localPosition, before);
    }
}

}  // namespace
}  // namespace tf
