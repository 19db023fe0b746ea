#pragma once

namespace tf {

class BattleLogic;
class MainMenu;
class PreferenceStore;
class World;
struct GameContent;

// The 10-against-10 battle every frame benchmark times (the desktop's --bench-frames, the
// browser's ?bench=N), so both measure the same fight.
namespace BenchBattle {

constexpr int kSide = 10;

// A returning player with ten heroes in the squad, all owned, at level 20.
void SeedSquad(PreferenceStore& prefs, const GameContent& content);
// The campaign sends as many enemies as the player owns heroes (at most ten): with a
// smaller roster the group is filled up from the level's own table, as the set-up places them.
void FillEnemies(World& world, BattleLogic& battle);
// The field waits for the start button.
bool Placing(const BattleLogic& battle, const MainMenu& menu);

}  // namespace BenchBattle
}  // namespace tf
