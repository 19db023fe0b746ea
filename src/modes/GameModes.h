#pragma once
#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;

// The campaign entry and what every way into a battle shares: the squad check, the
// loading screen and the level set-up, and the refusal of a second entry while a set-up
// or a battle runs. At the menu's creation it hides the mode buttons the player's level
// has not opened yet. The mode flags and unlock levels the battle reads stay on the menu
// (MenuHost::isArena, levelForOpenArena, ...), which the battle sees through its MenuLink.
class GameModes : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override;

    // The next campaign level.
    void StartLevel();
    void CloseWindowNoSquad();
    // Hides every mode button below its unlock level (the others keep their visibility).
    void HideLockedModeButtons();

    // ---- shared by the entries
    // True while a level set-up or a battle runs; logs that `operation` is ignored then.
    bool RefuseWhileBusy(const char* operation);
    // False (and the no-squad window opened, one line logged) when the squad is empty.
    bool CheckSquad(const char* operation);
    // The loading screen, the unreferenced resources released and the level set-up started.
    void StartSetup();

    SceneObject* windowNoSquad = nullptr;
};

}  // namespace tf
