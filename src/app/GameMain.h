#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tf {

class BattleLogic;
class MainMenu;
class World;
struct BattleScene;

// The desktop's own helpers around the menu. The game starts at the home screen;
// `enterCampaign` and `pressStart` make a scripted player for screenshots, the frame
// benchmark and long runs.
class GameMain : public ComponentOf<GameMain> {
public:
    GameMain() { wantsUpdate = true; }
    void Update() override;

    // The scripted player's way into the next campaign level: the menu's campaign entry
    // (the game modes' StartLevel), as the campaign button takes it.
    void StartLevel();

    BattleLogic* battle = nullptr;
    MainMenu* menu = nullptr;
    // From the home screen straight into the next campaign level.
    bool enterCampaign = false;
    // Accepts the first-run notice, presses the start button as soon as the field is shown
    // and takes the result two seconds after its window opens.
    bool pressStart = false;
    // Automatic play from the moment the menu is up (designers, long runs).
    bool bot = false;
    // Shows the designers' controls (the automatic play button) on the home screen.
    bool designer = false;
    // Menu operations run once the menu is up, in order ("OpenArena", "OpenArenaInformation:1"):
    // windows to look at in screenshots.
    std::vector<std::string> callsAtStart;
    // Frames the field has been waiting in placement (0 elsewhere).
    int PlacingFrames() const { return placingFrames; }

private:
    bool InMenu() const;
    bool Placing() const;
    int menuFrames = 0;
    int placingFrames = 0;
    int resultFrames = 0;
    bool noSquadReported = false;
    bool botStarted = false;
    bool designerShown = false;
    bool callsDone = false;
    int callFrames = 0;
    void RunCallsAtStart();
    bool pressedThisRound = false;
};

// Puts the game's start on the scene's controllers.
GameMain& AttachGameMain(World& world, const BattleScene& scene, bool enterCampaign, bool pressStart);

}  // namespace tf
