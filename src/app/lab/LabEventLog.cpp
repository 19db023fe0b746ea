/*
 * Turns the events of one battle into JSON lines, gathered in memory and passed to a file in
 * blocks. Begin sets time zero and names the units already on the field. After that each battle
 * callback first turns its units into ids, which may write spawn lines, and then appends its own
 * line through Event. A round decision is held back until the next line that does not ask to keep
 * it, or until EndFrame. End adds a closing summary and flushes. Without a file, or before Begin,
 * only the round decision is noted.
 */
#include "app/lab/LabEventLog.h"

#include <algorithm>

#include "app/lab/LabKinds.h"
#include "battle/BattleLogic.h"
#include "engine/World.h"
#include "platform/MemoryPreferenceStore.h"
#include "units/HeroLogic.h"

namespace tf::lab {

namespace {

// 65536 bytes. The size is tested between lines, so the buffer can run past this by the length of
// what was just added.
constexpr std::size_t kFlushAt = 1 << 16;

// Index in the high 32 bits, generation in the low ones: index 3 with generation 2 gives
// 0x0000000300000002. An object that reuses an index under another generation therefore gets a
// key, and a log id, of its own. This relies on the generation fitting in 32 bits.
uint64_t Key(const HeroLogic& unit) {
    const SceneObject& o = unit.gameObject();
    return (static_cast<uint64_t>(o.Index()) << 32) | o.Generation();
}

const char* TypeName(HeroLogic::heroType t) {
    switch (t) {
        case HeroLogic::heroType::archer: return "archer";
        case HeroLogic::heroType::melee: return "melee";
        case HeroLogic::heroType::wizard: return "wizard";
    }
    // Reached only by a value outside the three cases above.
    return "archer";
}

const char* FactionName(HeroLogic::Faction f) {
    switch (f) {
        case HeroLogic::Faction::human: return "human";
        case HeroLogic::Faction::undead: return "undead";
        case HeroLogic::Faction::demon: return "demon";
        case HeroLogic::Faction::neutral: return "neutral";
    }
    return "human";
}

// Writes the bare value, so the caller must have written the key just before. What is neither int
// nor float must be a string, since std::get throws on a mismatch; a further type in Value needs
// its own branch here.
void AppendPref(std::string& out, const MemoryPreferenceStore::Value& v) {
    if (auto* i = std::get_if<int32_t>(&v)) out += std::to_string(*i);
    else if (auto* f = std::get_if<float>(&v)) AppendFloat(out, *f);
    else AppendJsonString(out, std::get<std::string>(v));
}

}  // namespace

LabEventLog::LabEventLog(World& world, BattleLogic& battle, std::FILE* out) : world(world), battle(battle), out(out) {}

// Writes lines still buffered when End was not reached, so the file must stay open until then.
// After End the buffer is empty and the file is not touched.
LabEventLog::~LabEventLog() { Flush(); }

int64_t LabEventLog::Now() const { return world.time.NowMicros() - startMicros; }

void LabEventLog::Flush() {
    if (!out || buffer.empty()) return;
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    buffer.clear();
}

// The returned line is still open and writes straight into the shared buffer. Until its End()
// nothing else may append there, which is why ids come first: Id can write a whole spawn line, and
// that would land inside this one.
JsonLine LabEventLog::Event(const char* event, bool keepRound) {
    if (!keepRound && !pendingRound.empty()) {
        buffer += pendingRound;
        pendingRound.clear();
    }
    // Done before the new line opens, so a block handed to the file never stops in the middle of a
    // line.
    if (buffer.size() >= kFlushAt) Flush();
    JsonLine line(buffer);
    line.Seconds("t", Now()).Text("event", event);
    // Only the constructor from a string writes the opening brace, so returning the line does not
    // repeat it, and its state already knows that the next key needs a comma.
    return line;
}

void LabEventLog::Begin() {
    startMicros = world.time.NowMicros();
    started = true;
    if (!out) return;
    std::vector<const HeroLogic*> units;
    // A unit listed twice, or on both sides, is taken once; null entries are skipped.
    for (const auto* side : {&battle.allHeroes, &battle.allEnemies})
        for (const HeroLogic* u : *side)
            if (u && std::find(units.begin(), units.end(), u) == units.end()) units.push_back(u);
    // Ids are handed out in the order of the calls below, so this sort decides them whatever the
    // order of the lists: creation serials 12, 7, 9 become u2, u0, u1.
    std::sort(units.begin(), units.end(), [](const HeroLogic* a, const HeroLogic* b) {
        return a->gameObject().CreationSerial() < b->gameObject().CreationSerial();
    });
    for (const HeroLogic* u : units) Id(u);
}

// Numbers a unit at its first mention and writes its spawn line then, so that line stands before
// any other that names the unit. A null unit gives an empty string, which JsonLine::Id writes as
// null.
std::string LabEventLog::Id(const HeroLogic* unit) {
    if (!unit) return {};
    const uint64_t key = Key(*unit);
    auto it = ids.find(key);
    if (it != ids.end()) return it->second;
    std::string id = "u" + std::to_string(nextId++);
    ids.emplace(key, id);
    Spawn(*unit, id);
    return id;
}

// Called once per key, from Id. The values are those at the moment of first mention, which for a
// unit met after Begin may be in mid-fight.
void LabEventLog::Spawn(const HeroLogic& u, const std::string& id) {
    const Vec3 p = u.transform().position();
    Event("spawn")
        .Text("unit", id)
        .Text("name", u.personName.empty() ? u.gameObject().name : u.personName)
        .Text("kind", KindName(u))
        .Text("side", u.heroSide == HeroLogic::Person::hero ? "hero" : "enemy")
        .Text("tag", u.gameObject().tag)
        .Fixed3("x", p.x)
        .Fixed3("y", p.y)
        .Int("level", u.level)
        .Int("allLife", u.allLife)
        .Int("curLife", u.curLife)
        .Int("attackDamageMax", u.attackDamageMax)
        .Int("abilityDamage", u.abilityDamage)
        .Float("attackDelay", u.attackDelay)
        .Float("abilityDelay", u.abilityDelay)
        .Float("attackDistance", u.attackDistance)
        .Float("abilityDistance", u.abilityDistance)
        .Float("speed", u.speed)
        .Text("typeHero", TypeName(u.typeHero))
        .Text("factionCard", FactionName(u.factionCard))
        .End();
}

// Releases a decision that no later line has pushed out. Its time is still that of OnRound,
// because the text was finished there.
void LabEventLog::EndFrame() {
    if (!pendingRound.empty()) {
        buffer += pendingRound;
        pendingRound.clear();
    }
    if (buffer.size() >= kFlushAt) Flush();
}

// Lines that arrive before Begin are dropped.
void LabEventLog::Diagnostic(std::string_view line) {
    if (!Writing()) return;
    Event("log").Text("text", line).End();
}

void LabEventLog::OnSpawn(const HeroLogic& unit) {
    if (Writing()) Id(&unit);
}

void LabEventLog::OnTarget(const HeroLogic& unit) {
    if (!Writing()) return;
    // Evaluated from left to right, so new units are numbered in the order unit, attack target,
    // ability target. A missing target becomes null in the line.
    const std::string u = Id(&unit), attack = Id(unit.targetAttack.Get()), ability = Id(unit.targetAbility.Get());
    Event("target").Text("unit", u).Id("attack", attack).Id("ability", ability).End();
}

void LabEventLog::OnAttack(const HeroLogic& unit, const HeroLogic* target) {
    if (!Writing()) return;
    const std::string u = Id(&unit), t = Id(target);
    Event("attack").Text("unit", u).Id("target", t).Text("kind", KindName(unit)).End();
}

void LabEventLog::OnShot(const HeroLogic& unit, const HeroLogic* target) {
    if (!Writing()) return;
    const std::string u = Id(&unit), t = Id(target);
    Event("shot").Text("unit", u).Id("target", t).Text("kind", KindName(unit)).End();
}

void LabEventLog::OnCast(const HeroLogic& unit, const HeroLogic* target, const std::string& kind) {
    if (!Writing()) return;
    const std::string u = Id(&unit), t = Id(target);
    Event("cast").Text("unit", u).Id("target", t).Text("kind", kind).End();
}

// Life and side totals are read while the callback runs, so they show whatever the caller has
// applied by then.
void LabEventLog::OnDamage(const HeroLogic& unit, const HeroLogic* from, int amount, bool visible) {
    if (!Writing()) return;
    const std::string u = Id(&unit), f = Id(from);
    Event("damage")
        .Text("unit", u)
        .Id("from", f)
        .Int("amount", amount)
        .Bool("visible", visible)
        .Int("life", unit.curLife)
        .Int("lifeHero", battle.heroLife.total)
        .Int("lifeEnemy", battle.enemyLife.total)
        .End();
}

void LabEventLog::OnHeal(const HeroLogic& unit, int shown, int gained) {
    if (!Writing()) return;
    const std::string u = Id(&unit);
    Event("heal").Text("unit", u).Int("amount", shown).Int("gained", gained).Int("life", unit.curLife).End();
}

void LabEventLog::OnStatus(const HeroLogic& unit, const std::string& status, bool on, const HeroLogic* from,
                           float seconds) {
    if (!Writing()) return;
    const std::string u = Id(&unit), f = Id(from);
    std::string_view name = status;
    // "nowIsX" is logged as "X"; a name without the prefix stays whole. The view points into
    // `status`, which outlives the line.
    if (name.starts_with("nowIs")) name.remove_prefix(5);
    Event("status").Text("unit", u).Text("status", name).Bool("on", on).Id("from", f).Float("seconds", seconds).End();
}

void LabEventLog::OnProjectile(const HeroLogic& from, const HeroLogic* target, const std::string& marks) {
    if (!Writing()) return;
    const std::string f = Id(&from), t = Id(target);
    Event("projectile").Text("from", f).Id("target", t).Text("marks", marks).End();
}

void LabEventLog::OnLand(const HeroLogic& from, const HeroLogic* target) {
    if (!Writing()) return;
    const std::string f = Id(&from), t = Id(target);
    Event("land").Text("from", f).Id("target", t).End();
}

void LabEventLog::OnSummon(const HeroLogic& unit, const HeroLogic& by) {
    if (!Writing()) return;
    // The summoner comes first, so if both are new it gets the lower number and the earlier spawn
    // line.
    const std::string b = Id(&by), u = Id(&unit);
    Event("summon")
        .Text("unit", u)
        .Text("by", b)
        .Text("name", unit.personName.empty() ? unit.gameObject().name : unit.personName)
        .End();
}

void LabEventLog::OnMove(const HeroLogic& unit) {
    if (!Writing()) return;
    const std::string u = Id(&unit);
    const Vec3 p = unit.transform().position();
    Event("move").Text("unit", u).Fixed3("x", p.x).Fixed3("y", p.y).End();
}

void LabEventLog::OnDeath(const HeroLogic& unit) {
    if (!Writing()) return;
    const std::string u = Id(&unit);
    // The death that decided the round comes before the decision it caused.
    Event("death", true).Text("unit", u).End();
    // Puts the held decision directly behind the death line.
    EndFrame();
}

void LabEventLog::OnRound(bool isWin, int seconds) {
    // The first decision stands; later calls change nothing and write nothing.
    if (decided) return;
    decided = true;
    win = isWin;
    // Absolute game time, unlike the "t" of the lines, which counts from Begin.
    decidedAt = world.time.NowMicros();
    if (!Writing()) return;
    // Built in a string of its own, because Event would put it into the buffer at once, ahead of
    // the death that is still to be reported.
    std::string line;
    JsonLine(line).Seconds("t", Now()).Text("event", "round").Text("result", isWin ? "win" : "lose").Int("seconds", seconds).End();
    pendingRound += line;
}

void LabEventLog::End(const char* result, const MemoryPreferenceStore& before, const MemoryPreferenceStore& after) {
    if (!out) return;
    EndFrame();
    auto alive = [](const std::vector<HeroLogic*>& side) {
        int n = 0;
        for (const HeroLogic* u : side) n += HeroLogic::IsAlive(u) ? 1 : 0;
        return n;
    };
    // Nested objects are finished in separate strings and inserted with Raw, since a line that is
    // open in the buffer cannot hold a second writer.
    std::string aliveText;
    JsonLine(aliveText).Int("hero", alive(battle.allHeroes)).Int("enemy", alive(battle.allEnemies)).Close();

    std::string changed;
    // `keys` and AppendPref write to the same string in turn: the key through one, its value
    // through the other.
    JsonLine keys(changed);
    const auto& was = before.All();
    for (const auto& [key, value] : after.All()) {
        auto it = was.find(key);
        // Values of different types count as different, so an int 1 that became a float 1 is
        // listed.
        if (it != was.end() && it->second == value) continue;
        keys.Key(key);
        AppendPref(changed, value);
    }
    // Keys that are gone are listed as null: {a: 1, b: 5} before and {b: 7} after gives
    // {"b":7,"a":null}.
    for (const auto& [key, value] : was)
        if (!after.All().count(key)) keys.Null(key);
    keys.Close();

    Event("end")
        .Text("result", result)
        .Raw("alive", aliveText)
        .Int("lifeHero", battle.heroLife.total)
        .Int("lifeEnemy", battle.enemyLife.total)
        .Raw("prefs", changed)
        .End();
    Flush();
}

}  // namespace tf::lab
