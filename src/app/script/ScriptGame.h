#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/script/ScriptServices.h"
#include "content/BattleScene.h"
#include "engine/DisplayList.h"
#include "engine/Layout.h"
#include "engine/Members.h"
#include "engine/World.h"

namespace tf::script {

inline constexpr double kFrameTime = 1.0 / 60.0;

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
    ScriptGame(ScriptServices& services, const GameContent& content, uint64_t seed);
    ~ScriptGame();
    ScriptGame(const ScriptGame&) = delete;
    ScriptGame& operator=(const ScriptGame&) = delete;

    // The creation steps of the controllers, then the first frame.
    void Begin();
    void Frame();

    ResolvedName Resolve(std::string_view name);
    // The one shown, interactable button labelled `text`; empty with the reason otherwise.
    SceneObject* FindButton(const std::string& text, std::string& error);
    // Presses and releases the pointer at the centre of `button` (two frames).
    std::string Tap(SceneObject& button);

    World world;
    BattleScene scene;
    MemberRegistry battleMembers{"BattleLogic"};

private:
    void WatchWindows();
    void ReportWindows();

    ScriptServices& services;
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
