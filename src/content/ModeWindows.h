#pragma once

namespace tf {

class MainMenu;
class SceneObject;
class World;

// The windows of the game modes: the empty-squad and no-connection windows, the arena
// window with its attempts line, cool-down cover and explanation panels, and the prison
// window's start button and finished cover. Wires the mode buttons of the home screen
// (campaign, arena, prison) to their entries.
void BuildModeWindows(World& world, SceneObject& shell, MainMenu& menu);

}  // namespace tf
