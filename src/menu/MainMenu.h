#pragma once
#include "engine/Component.h"

namespace tf {

class BattleLogic;
struct Services;

// The menu controller: one per scene. Holds the game-mode flags and the shared menu
// services that the battle uses.
class MainMenu : public ComponentOf<MainMenu> {
public:
    bool isArena = false;
    bool isPrison = false;
    bool isBot = false;

    BattleLogic* startBattleLogic = nullptr;
    Services* services = nullptr;
};

}  // namespace tf
