/*
 * Builds a sample scene that shows shapes, fills, texts and animated figures side by side, and
 * keeps parts of it moving. BuildDemoScene creates the ticker first, and the builders then hand it
 * pointers to the widgets and figures it is to animate. The ticker's routine wakes every tenth of
 * a second and changes those objects directly. It reaches parts of a figure by child index, so the
 * order in which Figure creates children is a contract between the two.
 */
#include "app/DemoScene.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

// Offsets are measured from the anchor with y pointing up, so items hung from a top edge have
// negative y. The default pivot places an item by its centre: offset x 60 with width 80 covers 20
// to 100.
SceneObject& Ui(World& w, SceneObject& parent, const char* name, Vec2 anchor, Vec2 offset, Vec2 size,
                Vec2 pivot = {0.5f, 0.5f}) {
    SceneObject& o = w.Create(name, &parent);
    auto& l = o.AddComponent<RectLayout>();
    l.anchor = anchor;
    l.offset = offset;
    l.size = size;
    l.pivot = pivot;
    return o;
}

Picture& Pic(SceneObject& o, Color c, float corner = 0, const char* sprite = "") {
    auto& p = o.AddComponent<Picture>();
    p.color = c;
    p.cornerRadius = corner;
    p.sprite = sprite;
    return p;
}

Label& Text(SceneObject& o, const std::string& text, float size, Color c = Color::White(), bool rich = false) {
    auto& l = o.AddComponent<Label>();
    l.text = text;
    l.fontSize = size;
    l.color = c;
    l.richText = rich;
    return l;
}

// Anchor at the parent's top left corner, shared by the items of both panels.
constexpr Vec2 kTopLeft{0, 1};

void BuildShapes(World& w, SceneObject& canvas, DemoTicker& ticker) {
    // Anchor and pivot are the same corner, so the offset is simply the margin of 20 from the
    // canvas edges.
    SceneObject& panel = Ui(w, canvas, "Shapes", {0, 1}, {20, -20}, {620, 330}, {0, 1});
    Pic(panel, {0.16f, 0.18f, 0.26f, 0.9f}, 18);
    Text(Ui(w, panel, "Title", kTopLeft, {110, -22}, {200, 30}), "Shapes", 22, {0.8f, 0.85f, 1, 1}).bold = true;

    Pic(Ui(w, panel, "Rect", kTopLeft, {60, -75}, {80, 56}), {0.9f, 0.35f, 0.3f, 1});
    Pic(Ui(w, panel, "Rounded", kTopLeft, {160, -75}, {80, 56}), {0.3f, 0.75f, 0.45f, 1}, 16);
    Pic(Ui(w, panel, "Circle", kTopLeft, {250, -75}, {60, 60}), {0.95f, 0.8f, 0.25f, 1}, 0, ShapeSprite::circle);
    Pic(Ui(w, panel, "Triangle", kTopLeft, {330, -75}, {64, 56}), {0.4f, 0.6f, 1, 1}, 0, ShapeSprite::triangle);
    SceneObject& star = Ui(w, panel, "Star", kTopLeft, {410, -75}, {66, 66});
    star.transform.localEulerAngles = {0, 0, 12};
    Pic(star, {1, 0.55f, 0.85f, 1}, 0, ShapeSprite::star);
    Pic(Ui(w, panel, "Diamond", kTopLeft, {490, -75}, {56, 64}), {0.5f, 0.95f, 0.9f, 1}, 0, ShapeSprite::diamond);
    Pic(Ui(w, panel, "Picture", kTopLeft, {570, -75}, {70, 56}), Color::White(), 6, "Items/Weapons/Placeholder");

    // Each backing is made before its bar, with the same centre and 4 units more in both
    // directions, which leaves a rim of 2 around the fill.
    Pic(Ui(w, panel, "BarBack", kTopLeft, {130, -160}, {204, 30}), Color::Black(0.5f), 8);
    Picture& bar = Pic(Ui(w, panel, "Bar", kTopLeft, {130, -160}, {200, 26}), {0.25f, 0.85f, 0.3f, 1}, 7);
    bar.fill = FillMethod::horizontal;
    bar.fillAmount = 0.7f;
    Pic(Ui(w, panel, "SweepBack", kTopLeft, {130, -205}, {204, 30}), Color::Black(0.5f), 8);
    Picture& sweep = Pic(Ui(w, panel, "Sweep", kTopLeft, {130, -205}, {200, 26}), {0.3f, 0.55f, 1, 1}, 7);
    sweep.fill = FillMethod::horizontal;
    // The ticker keeps the address of the component, so the picture has to outlive the ticker's
    // use of it. The same holds for the pie and the counter.
    ticker.sweep = &sweep;
    Pic(Ui(w, panel, "VBack", kTopLeft, {290, -185}, {32, 92}), Color::Black(0.5f));
    Picture& vbar = Pic(Ui(w, panel, "VBar", kTopLeft, {290, -185}, {28, 88}), {1, 0.6f, 0.2f, 1});
    vbar.fill = FillMethod::vertical;
    vbar.fillAmount = 0.6f;
    Picture& pie = Pic(Ui(w, panel, "Pie", kTopLeft, {390, -185}, {88, 88}), {0.7f, 0.45f, 1, 1}, 0, ShapeSprite::circle);
    pie.fill = FillMethod::radial;
    ticker.pie = &pie;
    Picture& square = Pic(Ui(w, panel, "RadialSquare", kTopLeft, {500, -185}, {80, 80}), {0.95f, 0.3f, 0.45f, 1}, 14);
    square.fill = FillMethod::radial;
    square.fillAmount = 0.35f;

    SceneObject& sliderObj = Ui(w, panel, "Slider", kTopLeft, {150, -285}, {240, 14});
    sliderObj.AddComponent<Slider>().value = 0.4f;
    SceneObject& buttonObj = Ui(w, panel, "Button", kTopLeft, {440, -285}, {170, 50});
    Pic(buttonObj, {0.25f, 0.45f, 0.85f, 1}, 12);
    Text(buttonObj, "Button", 24).bold = true;
    buttonObj.AddComponent<Button>();
}

void BuildTexts(World& w, SceneObject& canvas, DemoTicker& ticker) {
    SceneObject& panel = Ui(w, canvas, "Texts", {1, 1}, {-20, -20}, {580, 330}, {1, 1});
    Pic(panel, {0.16f, 0.18f, 0.26f, 0.9f}, 18);
    // Centred at x 290 in a panel 580 wide, a line of 560 leaves 10 free on both sides.
    const Vec2 line{560, 40};
    Text(Ui(w, panel, "Title", kTopLeft, {290, -40}, line), "Tenfold", 34, {1, 0.85f, 0.4f, 1}).bold = true;
    Text(Ui(w, panel, "English", kTopLeft, {290, -95}, line), "Hello, world: the quick brown fox", 26);
    // This line and the next hold letters outside ASCII, so the font needs glyphs for them.
    Text(Ui(w, panel, "German", kTopLeft, {290, -140}, line), "Größe, Übung und Straße", 26);
    Text(Ui(w, panel, "Russian", kTopLeft, {290, -185}, line), "Привет, мир", 26);
    // The one label with rich text switched on. It covers named colours, hex colours with and
    // without alpha, and a nested tag after which the outer orange has to come back.
    Text(Ui(w, panel, "Rich", kTopLeft, {290, -230}, line),
         "<color=red>red</color> <color=#40ff40>green</color> <color=yellow>yellow</color> "
         "<color=#7fa0ffcc>blue</color> <color=orange>out <color=cyan>in</color> out</color>",
         24, Color::White(), true);
    Label& counter = Text(Ui(w, panel, "Counter", kTopLeft, {290, -285}, line), "Routine ticks: 0", 24, {0.7f, 1, 0.8f, 1});
    ticker.counter = &counter;
}

// Child order matters to DemoTicker::Tick: the root holds shadow 0, body 1 and life canvas 2; the
// body holds the weapon as 0; the canvas holds the life bar as 0 and the state label as 1. Insert
// new children after these, or adjust the indices there.
SceneObject& Figure(World& w, const char* look, Vec3 at, const char* state, bool flip = false) {
    SceneObject& root = w.Create(std::string("Figure ") + look);
    root.transform.localPosition = at;
    root.transform.localScale = {1.25f, 1.25f, 1};

    SceneObject& shadow = w.Create("Shadow", &root);
    // The camera stands at negative z, so a larger z puts the shadow behind the body, and the
    // weapon's negative z puts it in front.
    shadow.transform.localPosition = {0, 0, 0.5f};
    auto& s = shadow.AddComponent<SpriteRenderer>();
    s.sprite = "shadow";
    s.color = Color::Black(0.35f);
    s.size = {1.2f, 0.4f};

    SceneObject& body = w.Create("Body", &root);
    body.AddComponent<Animator>().Play(state);
    auto& rig = body.AddComponent<SpriteRig>();
    rig.look = look;
    rig.flipX = flip;
    SceneObject& weapon = w.Create("Weapon", &body);
    // A flipped figure needs three changes that belong together: the rig's flipX, the weapon on
    // the other side, and a negative sprite width to mirror it.
    weapon.transform.localPosition = {flip ? -0.45f : 0.45f, 0.8f, -0.1f};
    auto& ws = weapon.AddComponent<SpriteRenderer>();
    ws.sprite = std::string("weapon_") + look;
    // The look is turned into a string so that the text is compared, not the pointers.
    ws.color = std::string(look) == "wizard" ? Color{0.45f, 0.8f, 1, 1} : Color{0.85f, 0.85f, 0.9f, 1};
    ws.size = {flip ? -1.f : 1.f, 1};

    SceneObject& canvas = w.Create("CanvasLife", &root);
    canvas.transform.localPosition = {0, 2.5f, 0};
    canvas.AddComponent<Canvas>().worldSpace = true;
    SceneObject& back = Ui(w, canvas, "LifeBack", {0.5f, 0.5f}, {0, 0}, {110, 14});
    Pic(back, Color::Black(0.6f), 3);
    // Child of the backing rather than of the canvas, which keeps the state label at canvas index
    // 1.
    Picture& fill = Pic(Ui(w, back, "LifeFill", {0.5f, 0.5f}, {0, 0}, {106, 10}), {0.2f, 0.85f, 0.2f, 1}, 2);
    fill.fill = FillMethod::horizontal;
    fill.fillAmount = 0.75f;
    SceneObject& name = Ui(w, canvas, "State", {0.5f, 0.5f}, {0, 0}, {220, 24});
    name.transform.localPosition = {0, 0.28f, 0};
    Text(name, state, 18, {1, 1, 1, 0.9f});
    return root;
}

}  // namespace

void BuildDemoScene(World& world) {
    SceneObject& camObj = world.Create("Main Camera");
    camObj.transform.localPosition = {0, 0, -10};
    auto& cam = camObj.AddComponent<Camera>();
    cam.orthographicSize = 5;
    cam.background = {0.09f, 0.11f, 0.17f, 1};

    SceneObject& ground = world.Create("Ground");
    ground.transform.localPosition = {0, -4.3f, 5};
    auto& g = ground.AddComponent<SpriteRenderer>();
    g.color = {0.14f, 0.2f, 0.16f, 1};
    g.size = {40, 2.6f};

    SceneObject& canvasObj = world.Create("Canvas");
    canvasObj.AddComponent<Canvas>().sortingOrder = 0;
    // Made before the panels, because their builders fill in its pointers.
    SceneObject& tickerObj = world.Create("Demo");
    auto& ticker = tickerObj.AddComponent<DemoTicker>();
    BuildShapes(world, canvasObj, ticker);
    BuildTexts(world, canvasObj, ticker);

    Figure(world, "warrior", {-6.2f, -3.9f, 0}, AnimState::slashing);
    Figure(world, "wizard", {-3.4f, -3.9f, 0}, AnimState::idleBlinking);
    // Begins at x 0, the middle of the stretch the ticker walks it along.
    ticker.walker = &Figure(world, "archer", {0, -3.6f, 0.2f}, AnimState::walking);
    SceneObject& cycling = Figure(world, "warrior", {3.4f, -3.9f, 0}, AnimState::idle, true);
    // Child 1 is the body, which carries the animator. The figure begins in idle, matching state 0
    // in the ticker.
    ticker.cycling = cycling.GetChild(1)->GetComponent<Animator>();
    Figure(world, "wizard", {6.2f, -3.9f, 0}, AnimState::hurt, true);
}

void DemoTicker::Start() { StartRoutine(Tick()); }

Routine DemoTicker::Tick() {
    // Index 4 is tested below for the red tint and the wrap-around uses the length 6, so both must
    // change along with this list.
    static const char* const states[] = {AnimState::idle, AnimState::idleBlinking, AnimState::walking,
                                         AnimState::slashing, AnimState::hurt, AnimState::dying};
    int state = 0;
    float dir = 1;
    while (true) {
        co_await Wait(0.1);
        ++ticks;
        if (counter) counter->text = "Routine ticks: " + std::to_string(ticks);
        // The bar fills in 50 ticks, about 5 s, and the pie in 100. At tick 60 the bar is at 1.2,
        // which wraps to 0.2.
        if (sweep) sweep->fillAmount = std::fmod(ticks * 0.02f, 1.f);
        if (pie) pie->fillAmount = std::fmod(ticks * 0.01f, 1.f);
        if (SceneObject* o = walker.Get()) {
            Vec3 p = o->transform.localPosition;
            p.x += 0.08f * dir;
            // Direction is tested after the step, so the walker may end slightly past the limit
            // before it turns. The lines below then use the new direction.
            if (p.x > 1.6f || p.x < -1.6f) dir = -dir;
            o->transform.localPosition = p;
            SceneObject* body = o->GetChild(1);
            if (auto* rig = body->GetComponent<SpriteRig>()) rig->flipX = dir < 0;
            SceneObject* weapon = body->GetChild(0);
            // As dir is either 1 or -1, it serves both as the side of the weapon and as its
            // mirrored width.
            weapon->transform.localPosition.x = 0.45f * dir;
            if (auto* sprite = weapon->GetComponent<SpriteRenderer>()) sprite->size.x = dir;
        }
        // A change every 15 ticks, about 1.5 s. The first one, at tick 15, moves from idle to
        // idleBlinking; hurt comes at tick 60, and idle returns at tick 90.
        if (cycling && ticks % 15 == 0) {
            state = (state + 1) % 6;
            cycling->Play(states[state]);
            if (auto* rig = cycling->gameObject().GetComponent<SpriteRig>())
                rig->material.color = state == 4 ? Color{1, 0.2f, 0.2f, 0.6f} : Color{1, 1, 1, 0};
            // The animator sits on the body, so the way to the label leads up to the figure's
            // root, then to its life canvas and the state label.
            if (auto* label = cycling->gameObject().parent()->GetChild(2)->GetChild(1)->GetComponent<Label>())
                label->text = states[state];
        }
    }
}

}  // namespace tf
