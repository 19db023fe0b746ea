/*
 * Sets up small scenes in a World, turns them into a flat list with BuildDisplayList and checks
 * the order in which the draw items come out. The fixture's helpers give each sprite or picture a
 * colour made from an id, and Ids reads those ids back, so a drawing order can be written as a
 * plain vector of ints. SetUp puts a camera into the scene before each test adds its own objects.
 * The last test builds into one list frame after frame and compares buffer addresses to show that
 * a steady scene needs no new memory.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

// Every item is told apart by its red channel: 0.01 * id.
Color Id(int id) { return {id * 0.01f, 0, 0, 1}; }
// Undoes Id: red times 100, plus 0.5 before the cast cuts off the fraction, so 0.07 comes back as
// 7 even if the float product lands just under it.
std::vector<int> Ids(const DisplayList& list) {
    std::vector<int> ids;
    for (const DrawItem& it : list.items) ids.push_back(static_cast<int>(it.color.r * 100 + 0.5f));
    return ids;
}

struct DisplayListOrderTest : ::testing::Test {
    World w;
    DisplayList list;

    void SetUp() override {
        SceneObject& cam = w.Create("camera");
        cam.AddComponent<Camera>();
    }
    // With a parent, z is relative to that parent, since it goes into localPosition. The returned
    // object lets a test go on to change its sorting order or hang children on it.
    SceneObject& Sprite(int id, float z, SceneObject* parent = nullptr) {
        SceneObject& o = w.Create("sprite", parent);
        o.transform.localPosition = {0, 0, z};
        o.AddComponent<SpriteRenderer>().color = Id(id);
        return o;
    }
    SceneObject& ScreenCanvas(int order) {
        SceneObject& o = w.Create("canvas");
        o.AddComponent<Canvas>().sortingOrder = order;
        return o;
    }
    SceneObject& Pic(SceneObject& parent, int id) {
        SceneObject& o = w.Create("picture", &parent);
        o.AddComponent<RectLayout>();
        o.AddComponent<Picture>().color = Id(id);
        return o;
    }
};

TEST_F(DisplayListOrderTest, WorldByDepthThenWorldCanvasesThenScreenCanvasesBySortingOrder) {
    // The canvas with the highest order is made first, and the pictures are added in the reverse
    // of the expected order. Neither creation order alone nor the order of the pictures could
    // therefore give 7, 8, 9.
    SceneObject& late = ScreenCanvas(5);
    SceneObject& first = ScreenCanvas(0);
    SceneObject& second = ScreenCanvas(0);
    Pic(late, 9);
    Pic(second, 8);
    Pic(first, 7);
    Sprite(3, 0);
    Sprite(1, 2);  // farthest from the camera: drawn first
    Sprite(2, 1);
    Sprite(4, 0);  // same depth as 3, made later: over it
    SceneObject& unit = Sprite(5, -1);
    // This canvas hangs on sprite 5 but is not drawn along with it: its picture 6 has to wait for
    // all the sprites, even sprite 10 with its higher sorting order.
    SceneObject& over = w.Create("CanvasLife", &unit);
    over.AddComponent<Canvas>().worldSpace = true;
    Pic(over, 6);
    // Sorting order of a sprite comes before its depth.
    Sprite(10, 5).GetComponent<SpriteRenderer>()->sortingOrder = 1;

    BuildDisplayList(w, list);
    // Sprites of order 0 go by falling z (2, 1, 0, 0, -1), giving 1 to 5. Sprite 10 has the
    // largest z, 5, but its order 1 puts it after them. Then come the world canvas with 6, the two
    // screen canvases of order 0 in creation order with 7 and 8, and the one of order 5 with 9.
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4, 5, 10, 6, 7, 8, 9}));
}

TEST_F(DisplayListOrderTest, CanvasTreeInOrderSkippingHiddenDisabledAndScaledAway) {
    SceneObject& canvas = ScreenCanvas(0);
    SceneObject& panel = Pic(canvas, 1);
    Pic(panel, 2);
    // Two ways to drop out: 3 is an inactive object, while 4 is an active object whose Picture
    // component is disabled.
    Pic(panel, 3).SetActive(false);
    Pic(panel, 4).GetComponent<Picture>()->enabled = false;
    SceneObject& menu = Pic(canvas, 5);
    Pic(menu, 6);
    Pic(canvas, 7);
    // Made after menu and 7, yet expected before them, because the tree is walked parent by parent
    // and this is a child of panel. The object carries both a Picture (8) and a Label (11), and
    // the picture comes out first, under its text.
    SceneObject& label = Pic(panel, 8);
    auto& l = label.AddComponent<Label>();
    l.text = "<color=#0A0000>a</color>b";
    l.richText = true;
    l.color = Id(11);

    BuildDisplayList(w, list);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 8, 11, 5, 6, 7}));
    // Index 3 is the text, after the pictures 1, 2 and 8.
    const DrawItem& text = list.items[3];
    ASSERT_EQ(text.kind, DrawItem::Kind::text);
    // The tags are gone from the stored characters and live on as runs: "a" with the tag's colour,
    // "b" with the label's own.
    EXPECT_EQ(list.TextOf(text), "ab");
    ASSERT_EQ(list.Runs(text).size(), 2u);
    EXPECT_NEAR(list.Runs(text)[0].color.r, 10 / 255.f, 1e-6f);  // #0A0000
    EXPECT_EQ(list.Runs(text)[1].color, Id(11));

    menu.transform.localScale = {0, 0, 0};  // how the battle hides the menu
    BuildDisplayList(w, list);
    // Scaling menu to zero removes its child 6 along with 5, while the sibling 7 stays.
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 8, 11, 7}));
}

TEST_F(DisplayListOrderTest, SteadySceneReusesItsMemory) {
    SceneObject& canvas = ScreenCanvas(0);
    for (int i = 0; i < 20; ++i) {
        auto& l = Pic(canvas, 1).AddComponent<Label>();
        l.text = "<color=red>life</color> 100";
        l.richText = true;
    }
    SceneObject& body = w.Create("body");
    body.AddComponent<SpriteRig>().look = "wizard";
    body.AddComponent<Animator>().Play(AnimState::walking);
    Sprite(2, 0.5f);

    // A figure that moves with its animator, as the game's do.
    Painters painters;
    // The points shift with the state time but their number stays at 20 polygons of 8 points, so
    // each frame writes new content of the same size. Without an animator the time is taken as 0.
    painters.SetDefaultFigure([](const FigurePaint& f) {
        const float t = f.animator ? f.animator->StateTime() : 0;
        for (int i = 0; i < 20; ++i) {
            f.out.BeginPolygon(Color::White());
            for (int k = 0; k < 8; ++k) f.out.AddPoint(f.view.ToScreen(f.toWorld.TransformPoint({t + k, i * 0.1f, 0})));
        }
    });

    // The first build may grow the buffers as it likes; the addresses are taken after it, and the
    // ten later builds must fit into what it left.
    BuildDisplayList(w, list, painters);
    const std::size_t items = list.items.size();
    // The 20 pictures and 20 labels account for 40 items, so a count above that shows that the
    // figure or the sprite was drawn as well.
    ASSERT_GT(items, 40u);
    const void* pools[] = {list.items.data(), list.points.data(), list.runs.data(), list.chars.data(),
                           list.scratch.world.data(), list.scratch.canvases.data()};
    for (int frame = 0; frame < 10; ++frame) {
        w.Frame(1.0 / 60);
        BuildDisplayList(w, list, painters);
    }
    EXPECT_EQ(list.items.size(), items);
    const void* after[] = {list.items.data(), list.points.data(), list.runs.data(), list.chars.data(),
                           list.scratch.world.data(), list.scratch.canvases.data()};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pools[i], after[i]) << "pool " << i << " was reallocated";
}

}  // namespace
}  // namespace tf
