#pragma once
#include "engine/Component.h"

namespace tf {

class BattleLogic;
class MainMenu;
class World;
struct BattleScene;

// The game's start while the menu has no entries of its own: straight into the next
// campaign level of the saved profile, and back into it after every result (whatever
// the player leaves the result window with, the next level or the same one comes up).
class GameMain : public ComponentOf<GameMain> {
public:
    GameMain() { wantsUpdate = true; }
    void Update() override;

    // The campaign entry: the loading screen, then the level set-up of the saved Level.
    void StartLevel();

    BattleLogic* battle = nullptr;
    MainMenu* menu = nullptr;
    // A scripted player for screenshots and long runs: accepts the first-run notice,
    // presses the start button as soon as the field is shown and takes the result two
    // seconds after its window opens.
    bool pressStart = false;
    // Frames the field has been waiting in placement (0 elsewhere).
    int PlacingFrames() const { return placingFrames; }

private:
    bool InMenu() const;
    bool Placing() const;
    int menuFrames = 0;
    int placingFrames = 0;
    int resultFrames = 0;
    bool noSquadReported = false;
    bool pressedThisRound = false;
};

// Puts the game's start on the scene's controllers.
GameMain& AttachGameMain(World& world, const BattleScene& scene, bool pressStart);

}  // namespace tf
