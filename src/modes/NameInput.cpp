/*
 * Takes the player's name: each text change decides whether the confirm button shows, and
 * confirming stores the name, closes the window and opens the first tutorial screen. Focus moves
 * the panel up and down with a single tween.
 */
#include "modes/NameInput.h"

#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "platform/PreferenceStore.h"
#include "profile/SaveKeys.h"

namespace tf {

void NameInput::RegisterMembers(MemberRegistry& m) {
    m.Field("playerName", &playerName);
    m.Field("nameOk", &nameOk);
    m.Field("nameTransform", &nameTransform);
    m.Operation("SetupName", [this] { SetupName(); });
    m.Operation("CloseNameInput", [this] { CloseNameInput(); });
    m.Operation("OnSelect", [this] { OnSelect(); });
    m.Operation("OnDeselect", [this] { OnDeselect(); });
}

void NameInput::SetupName() {
    if (!playerName || !nameOk) return;
    // Counts UTF-16 units, not visible characters: two emoji of two units each make 4 and pass the
    // least of 3.
    const bool ok = Utf16Length(playerName->text) >= kLeastNameUnits;
    if (nameOk->activeSelf() != ok) nameOk->SetActive(ok);
}

void NameInput::CloseNameInput() {
    ClickSound();
    Write(Prefs(), SaveKeys::PlayerName, playerName ? playerName->text : std::string());
    // The panel leaves with the window's own slide, from wherever the lift has put it.
    confirmed = true;
    world().tweens.Kill(liftTween);
    CloseWindow(menu.windowName);
    OpenTutors(0);
}

void NameInput::OnEndEdit() {
    // The button's visibility serves as the length check, so Enter on a short name does nothing.
    if (nameOk && nameOk->activeInHierarchy()) CloseNameInput();
}

void NameInput::Lift(float height) {
    if (!nameTransform) return;
    world().tweens.Kill(liftTween);
    liftTween = TweenLocalMoveY(nameTransform->object(), height, kLiftSeconds);
}

void NameInput::OnSelect() { Lift(kLiftHeight); }
void NameInput::OnDeselect() {
    // After confirming, a late loss of focus must not start a new move against the closing slide.
    if (!confirmed) Lift(0);
}

}  // namespace tf
