/*
 * Forwards the helpers of a menu part to the menu that owns it, so parts share its world,
 * routines, windows and sounds while knowing only MenuHost.
 */
#include "menukit/MenuPart.h"

#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "platform/Services.h"

namespace tf {

World& MenuPart::world() const { return menu.world(); }
BattleLogic* MenuPart::battle() const { return menu.startBattleLogic; }
// Dereferenced without a test: this needs a menu whose services are set, and Prefs below needs
// their store as well. Code that may run without them has to ask MenuHost::Prefs, which can return
// null.
Services& MenuPart::services() const { return *menu.services; }
PreferenceStore& MenuPart::Prefs() const { return *menu.services->prefs; }
RoutineHandle MenuPart::StartRoutine(Routine routine) { return menu.StartRoutine(std::move(routine)); }

void MenuPart::OpenWindow(SceneObject* window) { menu.OpenWindow(window); }
void MenuPart::CloseWindow(SceneObject* window) { menu.CloseWindow(window); }
void MenuPart::InstSound(const AudioClip& sound) { menu.InstSound(sound); }
void MenuPart::ClickSound() { menu.InstSound(menu.clickSnd); }
void MenuPart::SetupGoldAndCrystal() { menu.SetupGoldAndCrystal(); }
void MenuPart::OpenTutors(int valueTutor) { menu.OpenTutors(valueTutor); }
void MenuPart::CloseTutors() { menu.CloseTutors(); }

void MenuPart::LogUsage(const std::string& name) { menu.LogUsage(name); }
void MenuPart::LogUsage(const std::string& name, const std::string& parameter, int value) {
    menu.LogUsage(name, parameter, value);
}
void MenuPart::LogUsage(const std::string& name, const std::string& parameter, const std::string& value) {
    menu.LogUsage(name, parameter, value);
}

}  // namespace tf
