#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/script/ScriptServices.h"
#include "content/BattleScene.h"
#include "engine/DisplayList.h"
#include "engine/Screen.h"
#include "engine/Layout.h"
#include "engine/Members.h"
#include "engine/World.h"
#include "platform/NetworkClockCheck.h"

namespace tf::script {

inline constexpr double kFrameTime = 1.0 / 60.0;
// How long `tap` waits for a button that is still moving to come to rest: 2 s of frames.
inline constexpr long kTapSettleFrames = 120;

// What every game of one script run is started with.
struct ScriptSettings {
    uint64_t seed = 1;
    Screen screen;  // --size
    // Text resources the script replaced (path, text; none: taken away), in order.
    std::vector<std::pair<std::string, std::optional<std::string>>> replacedTexts;
};

// A member named in a script: `MainMenu.x` or bare for the menu, `BattleLogic.x` for the
// battle controller, `Time.timeScale`.
struct ResolvedName {
    std::optional<Member> member;
    std::string error;
};

// One run of the whole game, headless, on the script's services: the scene built by the
// one scene builder, the menu and the battle controller with their member tables.
class ScriptGame {
public:
    ScriptGame(ScriptServices& services, const GameContent& content, const ScriptSettings& settings);
    ~ScriptGame();
    ScriptGame(const ScriptGame&) = delete;
    ScriptGame& operator=(const ScriptGame&) = delete;

    // The creation steps of the controllers, then the first frame.
    void Begin();
    void Frame();

    ResolvedName Resolve(std::string_view name);
    // The table an operation of that name belongs to (the battle controller's for
    // `BattleLogic.x`, else the menu's); its scene-object arguments are looked up there
    // first, then in the other controller's table.
    const MemberRegistry& TableOf(std::string_view operation) const;
    // The one shown, interactable button labelled `text`; empty with the reason otherwise.
    SceneObject* FindButton(const std::string& text, std::string& error);
    // Presses and releases the pointer at the centre of `button` (two frames).
    std::string Tap(SceneObject& button);
    // The back key for one frame, as the player presses it (it may press a back button).
    void BackKey();
    // What the game shows now, written as a PNG; empty on success, otherwise why not.
    std::string Screenshot(const std::string& file);

    World world;
    BattleScene scene;
    MemberRegistry battleMembers{"BattleLogic"};

private:
    void WatchWindows();
    void ReportWindows();

    ScriptServices& services;
    // The run's one request for a network date, as the desktop makes it.
    std::unique_ptr<NetworkClockCheck> clockCheck;
    ReportingAudio* audio = nullptr;
    UiPointer ui;
    DisplayList shown;
    struct Watched {
        std::string name;
        std::function<SceneObject*()> object;
        bool open = false;
    };
    std::vector<Watched> windows;
};

}  // namespace tf::script
