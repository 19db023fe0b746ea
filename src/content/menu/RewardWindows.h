#pragma once

namespace tf {

class World;
class SceneObject;
class MainMenu;

// The windows of the daily login reward, the roulette and the piggy bank, and the home
// screen's piggy-bank button; wired into their parts when the scene has them.
void BuildRewardWindows(World& world, SceneObject& layer, SceneObject& home, MainMenu& menu);

}  // namespace tf
