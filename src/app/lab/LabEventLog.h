#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/lab/LabJson.h"
#include "units/BattleObserver.h"

namespace tf {
class BattleLogic;
class World;
class MemoryPreferenceStore;
}  // namespace tf

namespace tf::lab {

// Listens to one battle. It always notes the round's decision; given a file it also
// writes every event as one JSON line, with game seconds since StartBattle and units
// named "u" plus their creation index.
class LabEventLog : public BattleObserver {
public:
    LabEventLog(World& world, BattleLogic& battle, std::FILE* out);
    ~LabEventLog() override;

    // Time zero; every unit on the field is spawned, in creation order. Call right before
    // StartBattle, once the units are set.
    void Begin();
    // End of a frame: the round decision waits here for the death that caused it.
    void EndFrame();
    // The last line: the outcome, who lives, the side totals and the saved keys that
    // changed since `before`.
    void End(const char* result, const MemoryPreferenceStore& before, const MemoryPreferenceStore& after);
    // A line of the world's log during the fight.
    void Diagnostic(std::string_view line);

    bool decided = false;
    bool win = false;
    int64_t decidedAt = 0;  // game microseconds

    void OnSpawn(const HeroLogic& unit) override;
    void OnTarget(const HeroLogic& unit) override;
    void OnAttack(const HeroLogic& unit, const HeroLogic* target) override;
    void OnShot(const HeroLogic& unit, const HeroLogic* target) override;
    void OnCast(const HeroLogic& unit, const HeroLogic* target, const std::string& kind) override;
    void OnDamage(const HeroLogic& unit, const HeroLogic* from, int amount, bool visible) override;
    void OnHeal(const HeroLogic& unit, int shown, int gained) override;
    void OnStatus(const HeroLogic& unit, const std::string& status, bool on, const HeroLogic* from,
                  float seconds) override;
    void OnProjectile(const HeroLogic& from, const HeroLogic* target, const std::string& marks) override;
    void OnLand(const HeroLogic& from, const HeroLogic* target) override;
    void OnSummon(const HeroLogic& unit, const HeroLogic& by) override;
    void OnMove(const HeroLogic& unit) override;
    void OnDeath(const HeroLogic& unit) override;
    void OnRound(bool win, int seconds) override;

private:
    bool Writing() const { return out && started; }
    // The unit's id, spawning it first if the log has not seen it yet; empty for none.
    std::string Id(const HeroLogic* unit);
    void Spawn(const HeroLogic& unit, const std::string& id);
    // Starts a line with its time and event name; a waiting round decision goes first
    // unless `keepRound`. Take every id before starting the line.
    JsonLine Event(const char* event, bool keepRound = false);
    void Flush();
    int64_t Now() const;

    World& world;
    BattleLogic& battle;
    std::FILE* out;
    bool started = false;
    int64_t startMicros = 0;
    std::string buffer;
    std::string pendingRound;
    std::unordered_map<uint64_t, std::string> ids;  // object index and generation -> id
    int nextId = 0;
};

}  // namespace tf::lab
