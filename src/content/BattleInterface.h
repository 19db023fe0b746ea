#pragma once

namespace tf {

class World;
class BattleLogic;
class MainMenu;

// The battle's own interface: side titles, life labels and bars, the clock, the start,
// speed and settings buttons, and the win, lose and settings windows.
void BuildBattleInterface(World& world, BattleLogic& battle, MainMenu& menu);

// What the battle reads of the menu: the root canvas whose first child is the menu
// itself, the mode buttons, the prison counters, the currency labels, the loading and
// privacy windows, music and sounds.
void BuildMenuShell(World& world, MainMenu& menu);
// Once every part has built its entry button: the entries gathered into the home screen's rows.
void ArrangeHomeScreen(MainMenu& menu);

}  // namespace tf
