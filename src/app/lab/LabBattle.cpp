#include "app/lab/LabBattle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>

#include "app/lab/LabEventLog.h"
#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"

namespace tf::lab {

const char* ResultName(BattleResult r) {
    switch (r) {
        case BattleResult::win: return "win";
        case BattleResult::lose: return "lose";
        case BattleResult::undecided: return "undecided";
    }
    return "undecided";
}

LabPlan MakePlan(Scenario scenario, GameContent content) {
    LabPlan plan;
    int added = 0;
    // Units that differ from their template in the same way share one template.
    auto sameOwn = [](const LabUnit& a, const LabUnit& b) {
        if (a.templateName != b.templateName || a.kind != b.kind || a.baseTemplates != b.baseTemplates ||
            a.base.size() != b.base.size())
            return false;
        for (std::size_t i = 0; i < a.base.size(); ++i)
            if (a.base[i].name != b.base[i].name || !(a.base[i].value == b.base[i].value)) return false;
        return true;
    };
    for (std::size_t i = 0; i < scenario.units.size(); ++i) {
        const LabUnit& u = scenario.units[i];
        if (!u.NeedsOwnTemplate()) {
            plan.ownTemplate.push_back(-1);
            continue;
        }
        int shared = -1;
        for (std::size_t j = 0; j < i && shared < 0; ++j)
            if (plan.ownTemplate[j] >= 0 && sameOwn(scenario.units[j], u)) shared = plan.ownTemplate[j];
        if (shared >= 0) {
            plan.ownTemplate.push_back(shared);
            continue;
        }
        const UnitContent* original = nullptr;
        for (const auto* list : {&content.heroes, &content.enemies})
            for (const UnitContent& c : *list)
                if (!original && c.recipe.name == u.templateName) original = &c;
        UnitContent own = *original;  // the scenario was checked against this content
        own.recipe.kind = u.kind;
        for (const NamedValue& f : u.base) own.recipe.fields[f.name] = f.value;
        for (const auto& [field, name] : u.baseTemplates) own.templateRefs[field] = name;
        // Same name as the original: it keys the saved level, and lookups by name still
        // find the original first.
        content.enemies.push_back(std::move(own));
        plan.ownTemplate.push_back(added++);
    }
    plan.frameTime = scenario.frameTime.value_or(1.0 / 60.0);
    plan.maxSeconds = scenario.maxSeconds.value_or(150.0);
    plan.scenario = std::move(scenario);
    plan.content = std::move(content);
    plan.templates = std::make_shared<const BuiltTemplates>(plan.content);
    return plan;
}

std::vector<std::string> ContentProblems(const GameContent& content) {
    TestServices services;
    World world;
    world.log.SetQuiet(true);
    world.drawn = false;
    const BattleScene scene = BuildBattleScene(world, services.services, content, false);
    return scene.messages.lines;
}

namespace {

int AddedTemplates(const LabPlan& plan) {
    int n = 0;
    for (int i : plan.ownTemplate) n = std::max(n, i + 1);
    return n;
}

void WritePrefs(PreferenceStore& prefs, const Scenario& s) {
    for (const auto& [key, value] : s.prefs) {
        if (auto* i = std::get_if<int32_t>(&value)) prefs.SetInt(key, *i);
        else if (auto* f = std::get_if<float>(&value)) prefs.SetFloat(key, *f);
        else prefs.SetString(key, std::get<std::string>(value));
    }
}

// For messages: no "-0.0".
double Tidy(float v) { return std::round(static_cast<double>(v) * 10) / 10 + 0.0; }

Vec3 CellPosition(const std::vector<SceneObject*>& cells, std::size_t i, Vec3 fallback) {
    return i < cells.size() && cells[i] ? cells[i]->transform.position() : fallback;
}

// One battle's world, in the order it must be torn down.
class LabRun {
public:
    LabRun(const LabPlan& plan, uint64_t seed, std::FILE* out) : plan(plan) {
        world.random.Seed(seed);
        world.drawn = false;
        world.log.SetSink([this](LogLevel, std::string_view line) {
            if (events) events->Diagnostic(line);
        });
        // No tool reaches into a lab battle: its menu keeps no member table.
        scene = plan.templates ? BuildBattleScene(world, services.services, plan.content, *plan.templates, true,
                                                  MemberTable::none)
                               : BuildBattleScene(world, services.services, plan.content);
        battle = scene.battle;
        WritePrefs(services.prefs, plan.scenario);
        before = services.prefs;
        events = std::make_unique<LabEventLog>(world, *battle, out);
        battle->observer = events.get();
    }
    ~LabRun() {
        if (battle) battle->observer = nullptr;
        world.log.SetSink(nullptr);
        world.log.SetQuiet(true);
    }

    // Back to the menu, which clears the field, then the saved state as the scenario set it
    // and a fresh listener: the next Run fights the same kind of battle in the same world.
    void Again() {
        battle->ToMainMenu();
        // A second of game time, counted in frames too should the game stand still.
        const int64_t until = world.time.NowMicros() + GameTime::kMicros;
        const int64_t maxFrames = static_cast<int64_t>(1.0 / plan.frameTime) + 1;
        for (int64_t f = 0; world.time.NowMicros() < until && f < maxFrames; ++f) Frame();
        services.prefs = before;
        battle->observer = nullptr;
        events = std::make_unique<LabEventLog>(world, *battle, nullptr);
        battle->observer = events.get();
    }

    BattleOutcome Run() {
        BattleOutcome outcome;
        Frame();  // the controllers' first frame, as the game would run it before any battle
        if (plan.scenario.mode == LabMode::fight) {
            outcome.failure = PlaceUnits(outcome.warnings);
        } else {
            scene.menu->isArena = plan.scenario.mode == LabMode::arena;
            scene.menu->isPrison = plan.scenario.mode == LabMode::prison;
            scene.menu->isBot = false;
            battle->SetupLevel();
            // Bounded in game time and, should the game stand still, in frames too.
            const double setupSeconds = std::min(10.0, plan.maxSeconds);
            const int64_t limit = world.time.NowMicros() + GameTime::ToMicros(setupSeconds);
            const int64_t maxFrames = static_cast<int64_t>(setupSeconds / plan.frameTime) + 1;
            for (int64_t f = 0; !Revealed() && world.time.NowMicros() < limit && f < maxFrames; ++f) Frame();
            if (!Revealed()) {
                char text[96];
                std::snprintf(text, sizeof text, "the level set-up did not finish within %g game seconds", setupSeconds);
                outcome.failure = text;
            }
        }
        if (!outcome.failure.empty()) return outcome;

        events->Begin();
        const int64_t start = world.time.NowMicros(), startReal = world.time.RealNowMicros();
        const int64_t maxMicros = GameTime::ToMicros(plan.maxSeconds);
        constexpr int64_t kSequence = GameTime::kMicros;  // the win or lose sequence's first second
        battle->StartBattle();
        events->EndFrame();
        // Frames are counted as well, so a game that stands still cannot hold the run either.
        const int64_t maxFrames = static_cast<int64_t>(plan.maxSeconds / plan.frameTime) + 2 * 60;
        for (int64_t frames = 0; frames < maxFrames; ++frames) {
            const int64_t now = world.time.NowMicros();
            if (events->decided && now - events->decidedAt >= kSequence) break;
            // Real time too, so that a paused game cannot hold the run forever.
            if (now - start >= maxMicros || world.time.RealNowMicros() - startReal >= maxMicros) break;
            Frame();
        }
        outcome.micros = world.time.NowMicros() - start;
        outcome.result = !events->decided ? BattleResult::undecided
                         : events->win    ? BattleResult::win
                                          : BattleResult::lose;
        events->End(ResultName(outcome.result), before, services.prefs);
        return outcome;
    }

private:
    void Frame() {
        world.Frame(plan.frameTime);
        services.Tick(plan.frameTime);
        events->EndFrame();
    }

    bool Revealed() const {
        const Transform* canvas = scene.menu ? scene.menu->canvas : nullptr;
        return canvas && canvas->childCount() > 0 && canvas->GetChild(0).localScale.x == 0;
    }

    // Units are kept on the screen once the battle starts, so one placed outside it
    // starts at the edge instead.
    void WarnOffScreen(const LabUnit& u, const SceneObject& obj, std::vector<std::string>& warnings) const {
        const Camera* cam = battle->cam;
        if (!cam || !u.position) return;
        const Vec3 s = cam->WorldToScreenPoint(obj.transform.position());
        const float w = static_cast<float>(world.screen.width), h = static_cast<float>(world.screen.height);
        if (s.x >= 0 && s.x <= w && s.y >= 0 && s.y <= h) return;
        const Vec3 lo = cam->ScreenToWorldPoint({0, 0, 0}), hi = cam->ScreenToWorldPoint({w, h, 0});
        char text[160];
        std::snprintf(text, sizeof text, "%s: (%g, %g) is off the screen (x %.1f..%.1f, y %.1f..%.1f); it fights from the edge",
                      u.where.c_str(), Tidy(u.position->x), Tidy(u.position->y), Tidy(lo.x), Tidy(hi.x), Tidy(lo.y),
                      Tidy(hi.y));
        warnings.emplace_back(text);
    }

    static std::string Apply(HeroLogic& unit, const LabUnit& u) {
        for (const NamedValue& f : u.set)
            if (FieldResult r = SetField(unit, f.name, f.value); !r) return u.where + ".set." + f.name + ": " + r.error;
        return {};
    }

    // The listed units at their positions, linked and set up as a level does it: the
    // player's side set up as created, the enemies after linking, then the side totals.
    std::string PlaceUnits(std::vector<std::string>& warnings) {
        BattleLogic& b = *battle;
        const auto& built = scene.templates.enemies;
        const int added = AddedTemplates(plan);
        if (static_cast<int>(built.size()) < added) return "the scenario's own templates were not built";
        const std::size_t firstAdded = built.size() - static_cast<std::size_t>(added);

        std::vector<std::pair<HeroLogic*, const LabUnit*>> enemies;
        std::size_t heroSlot = 0, melee = 0, distance = 0;
        for (std::size_t i = 0; i < plan.scenario.units.size(); ++i) {
            const LabUnit& u = plan.scenario.units[i];
            const int own = plan.ownTemplate[i];
            const SceneObject* tpl = own >= 0 ? built[firstAdded + static_cast<std::size_t>(own)]
                                              : scene.templates.Find(u.templateName);
            if (!tpl || tpl->name != u.templateName) return u.where + ": template \"" + u.templateName + "\" was not built";
            SceneObject& obj = world.Instantiate(*tpl, Vec3{0, 0, 0}, Vec3{0, 0, 0});
            HeroLogic* unit = obj.GetComponent<HeroLogic>();
            if (!unit) return u.where + ": template \"" + u.templateName + "\" carries no unit";
            if (u.side == HeroLogic::Person::hero) {
                const float slot = static_cast<float>(heroSlot);
                const Vec3 at = u.position ? Vec3{u.position->x, u.position->y, 0}
                                           : CellPosition(b.cellBattle, heroSlot + 4, {-4 - slot, 0, 0});
                obj.transform.SetPosition(at);
                b.JoinSquad(*unit, static_cast<int>(heroSlot++));
                if (std::string e = Apply(*unit, u); !e.empty()) return e;
            } else {
                b.JoinEnemySide(*unit);
                if (u.level) unit->level = *u.level;
                Vec3 at;
                if (u.position) at = {u.position->x, u.position->y, 0};
                else if (unit->typeHero == HeroLogic::heroType::melee)
                    at = CellPosition(b.cellEnemyMelee, melee++, {4 + static_cast<float>(melee), 0, 0});
                else
                    at = CellPosition(b.cellEnemyDistance, distance++, {8 + static_cast<float>(distance), 0, 0});
                obj.transform.SetPosition(at);
                enemies.emplace_back(unit, &u);
            }
            WarnOffScreen(u, obj, warnings);
        }
        b.LinkUnits();
        for (auto [unit, u] : enemies) {
            unit->SetupLevels(b.colorLifeEnemy, b.colorBackLifeEnemy);
            if (std::string e = Apply(*unit, *u); !e.empty()) return e;
        }

        b.ResetSideLives();
        b.allDiePersons.clear();
        b.allDieHeroes.clear();
        b.allDieEnemies.clear();
        return {};
    }

    const LabPlan& plan;
    // Declared so that the world goes before the services its objects refer to.
    TestServices services;
    World world;
    BattleScene scene;
    BattleLogic* battle = nullptr;
    MemoryPreferenceStore before;
    std::unique_ptr<LabEventLog> events;
};

}  // namespace

BattleOutcome RunBattle(const LabPlan& plan, uint64_t seed, std::FILE* log) {
    LabRun run(plan, seed, log);
    return run.Run();
}

void RunBattlesInOneWorld(const LabPlan& plan, uint64_t seed, long n,
                          const std::function<bool(const BattleOutcome&, double)>& each) {
    // Processor time of this thread: the machine may be busy with other work meanwhile.
    const auto cpuSeconds = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    LabRun run(plan, seed, nullptr);
    for (long i = 0; i < n; ++i) {
        const double start = cpuSeconds();
        if (i > 0) run.Again();
        const BattleOutcome o = run.Run();
        if (!each(o, cpuSeconds() - start)) return;
    }
}

}  // namespace tf::lab
