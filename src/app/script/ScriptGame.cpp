/*
 * Runs one whole game headless for a script. The constructor builds the scene and ties its log,
 * audio and clocks to the script's services, Begin starts the controllers, and Frame then moves
 * everything on by a fixed step. A script reaches the game by member name through Resolve, or as a
 * player would through FindButton, Tap and BackKey. What happens comes out as events in the
 * services' sink, window changes among them. The services are only borrowed, so the destructor
 * takes back the pointers it left in them.
 */
#include "app/script/ScriptGame.h"

#include "app/GameMain.h"
#include "app/desktop/ScreenshotFile.h"
#include "battle/BattleMembers.h"
#include "engine/DisplayListBuilder.h"
#include "engine/RichText.h"
#include "engine/Widgets.h"
#include "menu/MainMenu.h"

namespace tf::script {

ScriptGame::ScriptGame(ScriptServices& s, const GameContent& content, const ScriptSettings& settings) : services(s) {
    const uint64_t seed = settings.seed;
    world.screen = settings.screen;
    world.random.Seed(seed);
    for (const auto& [path, text] : settings.replacedTexts) world.resources.ReplaceText(path, text);
    // Set before the scene is built, so that lines logged during the building become events too.
    world.log.SetSink([&sink = s.sink](LogLevel, std::string_view line) { sink.Add("log", {{"text", line}}); });
    s.timerClock.log = &world.log;
    s.timerClock.AnchorOnDevice();
    clockCheck = std::make_unique<NetworkClockCheck>(s.timerClock, s.http, world.log, kClockDatePage);
    auto backend = std::make_unique<ReportingAudio>(s.sink);
    // The world takes over the backend, so a plain pointer is kept to give it the music source
    // once the menu exists.
    audio = backend.get();
    world.audio.SetBackend(std::move(backend));
    scene = BuildBattleScene(world, s.services, content, false);
    if (scene.menu) scene.menu->nextRandom.Seed(seed);
    if (scene.menu && scene.menu->music) audio->musicSource = scene.menu->music;
    // The desktop's campaign entry, for the campaign button (until the game modes give one).
    AttachGameMain(world, scene, false, false);
    if (scene.battle) RegisterBattleMembers(*scene.battle, battleMembers);
    // Either controller's operations may take the other's windows (BattleLogic.OpenWindow
    // with a battle window, the menu's with a menu one, both by bare name).
    if (scene.menu) {
        battleMembers.Neighbour(&scene.menu->members);
        scene.menu->members.Neighbour(&battleMembers);
    }
    WatchWindows();
}

ScriptGame::~ScriptGame() {
    // battleMembers is declared after scene and so is destroyed first; without this the menu's
    // table would still point at it.
    if (scene.menu) scene.menu->members.Neighbour(nullptr);
    // The clock keeps the time this game reached and stands until the next one starts.
    services.doubles.clock.Follow(nullptr);
    // The log belongs to this game's world, while the timer clock belongs to the services and may
    // serve another game.
    services.timerClock.log = nullptr;
    world.log.SetSink(nullptr);
}

// Finds the windows by member name: objects starting with "window", and the entries of a list
// called tutorWindows, listed as "tutorWindows[0]" and so on. The list's size is read once, so
// entries added later are not watched. Objects are fetched through their getters at each look, not
// stored.
void ScriptGame::WatchWindows() {
    auto watch = [this](const MemberRegistry& table, const std::string& prefix) {
        for (const std::string& name : table.Names()) {
            auto m = table.Find(name);
            if (!m) continue;
            if (m->kind == MemberKind::object && name.starts_with("window"))
                windows.push_back({prefix + name, m->object, false});
            if (m->kind == MemberKind::list && m->objectAt && name == "tutorWindows")
                for (std::size_t i = 0; i < m->size(); ++i)
                    windows.push_back({prefix + name + "[" + std::to_string(i) + "]",
                                       [get = m->objectAt, i] { return get(i); }, false});
        }
    };
    if (scene.menu) watch(scene.menu->members, "");
    watch(battleMembers, "BattleLogic.");
    // The state at this point is the baseline, so a window that the scene builder left open gives
    // no event until it closes.
    for (Watched& w : windows) {
        SceneObject* o = w.object();
        w.open = o && o->activeInHierarchy();
    }
}

// Compares with the state at the last look, so a window that opens and closes again between two
// looks is not reported. A missing object counts as closed.
void ScriptGame::ReportWindows() {
    for (Watched& w : windows) {
        SceneObject* o = w.object();
        const bool open = o && o->activeInHierarchy();
        if (open == w.open) continue;
        w.open = open;
        services.sink.Add("window", {{"name", w.name}, {"open", open}});
    }
}

void ScriptGame::Begin() {
    // The timer clock runs with the frames (and stands between games; "elapse" moves it).
    services.doubles.clock.Follow(&world.time);
    InitialiseBattleScene(scene);
    // Looked at before Frame raises the count, so windows opened by the creation steps carry the
    // number before the first frame: 0 in a fresh sink, where the first frame is 1.
    ReportWindows();
    Frame();
}

void ScriptGame::Frame() {
    // Raised first, so that everything this frame causes carries its number; the windows are
    // compared last, when the frame has had its effect.
    ++services.sink.frame;
    services.doubles.Tick(kFrameTime);
    clockCheck->Tick(kFrameTime);
    world.Frame(kFrameTime);
    ReportWindows();
}

ResolvedName ScriptGame::Resolve(std::string_view name) {
    ResolvedName r;
    // The time scale is in neither controller's table, so a member is made for it by hand. Its
    // setter follows the rule of returning an empty string on success and the reason otherwise.
    if (name == "Time.timeScale") {
        Member m;
        m.name = "Time.timeScale";
        m.kind = MemberKind::number;
        m.get = [this] { return FloatJson(world.time.timeScale()); };
        m.set = [this](const MemberValue& v) {
            if (!FitsFloat(v)) return std::string("Time.timeScale is a number");
            world.time.SetTimeScale(v.get<float>());
            return std::string();
        };
        r.member = std::move(m);
        return r;
    }
    if (name.starts_with("BattleLogic.")) {
        // 12 is the length of "BattleLogic.", so the table is asked for the bare name.
        r.member = battleMembers.Find(name.substr(12), &r.error);
        return r;
    }
    if (name.starts_with("MainMenu.")) name.remove_prefix(9);
    if (!scene.menu) {
        r.error = "the scene has no menu";
        return r;
    }
    r.member = scene.menu->members.Find(name, &r.error);
    return r;
}

const MemberRegistry& ScriptGame::TableOf(std::string_view operation) const {
    // Without a menu the battle table serves for all names, as there is no other to return.
    if (operation.starts_with("BattleLogic.") || !scene.menu) return battleMembers;
    return scene.menu->members;
}

namespace {

std::string SeenText(const SceneObject& o) {
    const Label* l = o.GetComponent<Label>();
    if (!l) return "";
    return l->richText ? RichTextPlain(l->text) : l->text;
}

// The caption of a button: its own label or the first label below it.
std::string Caption(const SceneObject& button) {
    // The button's own label wins even when its text is empty. Otherwise only direct children are
    // searched, so a label nested deeper is not found.
    if (button.GetComponent<Label>()) return SeenText(button);
    for (const SceneObject* c : button.Children())
        if (c->GetComponent<Label>()) return SeenText(*c);
    return "";
}

// Climbs from o to the top; an object counts as below itself, and null, as from a hit test that
// found nothing, gives false.
bool Below(const SceneObject* o, const SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// Moving or fading: a tween runs on the button or on something it lies in (its window
// sliding in, a card growing).
bool Settling(const World& world, const SceneObject& button) {
    for (const SceneObject* o = &button; o; o = o->parent())
        if (world.tweens.AnyOn(o)) return true;
    return false;
}

}  // namespace

SceneObject* ScriptGame::FindButton(const std::string& text, std::string& error) {
    std::vector<SceneObject*> found;
    world.ForEachRoot([&](SceneObject& root) {
        std::vector<SceneObject*> stack{&root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // Skipping an inactive object also skips its children, so whatever is reached here has
            // only active parents.
            if (!o->activeSelf()) continue;
            if (const Button* b = o->GetComponent<Button>(); b && b->interactable && Caption(*o) == text)
                found.push_back(o);
            for (SceneObject* c : o->Children()) stack.push_back(c);
        }
    });
    if (found.empty()) {
        error = "no shown button reads \"" + text + "\"";
        return nullptr;
    }
    // Two buttons with the same caption are refused, as choosing one would depend on the order of
    // the walk.
    if (found.size() > 1) {
        error = std::to_string(found.size()) + " shown buttons read \"" + text + "\"";
        return nullptr;
    }
    return found[0];
}

void ScriptGame::BackKey() {
    // Route works on the display list it is given, so the list is rebuilt from the present state
    // before the key is routed.
    BuildDisplayList(world, shown);
    world.input.BackKey();
    ui.Route(world, shown);
    Frame();
}

std::string ScriptGame::Screenshot(const std::string& file) { return WriteScreenshot(world, file); }

std::string ScriptGame::Tap(SceneObject& button) {
    // A finger waits for a button that is still sliding in; one that never comes to rest is refused.
    ObjectRef ref(&button);
    for (long f = 0; Settling(world, button); ++f) {
        // At most 120 frames are run, which at 1/60 s each is 2 s. They are full game frames, so
        // the game goes on while the tap waits.
        if (f >= kTapSettleFrames) return "the button \"" + button.name + "\" is still moving after 2 s";
        Frame();
        if (!ref || !button.activeInHierarchy())
            return "the button \"" + button.name + "\" was hidden while it came to rest";
    }
    ScreenRect rect;
    if (!ResolveRect(world, button, rect)) return "the button \"" + button.name + "\" has no place on the screen";
    BuildDisplayList(world, shown);
    SceneObject* hit = UiPointer::HitTest(shown, rect.center);
    // The hit may be a child of the button, such as its label, so anything inside the button
    // counts as the button.
    if (!Below(hit, button)) {
        std::string over = hit ? "\"" + hit->name + "\"" : "nothing that takes taps";
        return "the button \"" + button.name + "\" is covered by " + over;
    }
    world.input.PointerDown(rect.center);
    ui.Route(world, shown);
    Frame();
    // The frame after the press may have moved things, so the release needs a new list. It uses
    // the same point as the press, not the button's new centre.
    BuildDisplayList(world, shown);
    // A press that ends off the button clicks nothing: say so rather than go on quietly.
    const bool stillUnder = ref && Below(UiPointer::HitTest(shown, rect.center), button);
    // Sent even when the button has moved away, so that the pointer is not left pressed for the
    // next step.
    world.input.PointerUp(rect.center);
    ui.Route(world, shown);
    Frame();
    if (!stillUnder) return "the button \"" + button.name + "\" moved away under the tap";
    return "";
}

}  // namespace tf::script
