#pragma once
#include <cstdint>

#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct Transform;
struct InputField;

// The player-name window of the first start: one line of at most kMaxNameUnits UTF-16
// code units, a confirm button that appears from the third unit, the panel lifted above
// the on-screen keyboard while the field has focus. The name is stored as typed; whoever
// shows it in rich text escapes it.
class NameInput : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override;

    // On every change of the field's text.
    void SetupName();
    void CloseNameInput();
    void OnSelect();
    void OnDeselect();
    // The end of editing (Enter): confirms while the confirm button is shown.
    void OnEndEdit();

    static constexpr int kMaxNameUnits = 24;
    static constexpr int kLeastNameUnits = 3;
    static constexpr float kLiftHeight = 400;
    static constexpr float kLiftSeconds = 0.25f;

    InputField* playerName = nullptr;
    SceneObject* nameOk = nullptr;
    Transform* nameTransform = nullptr;

private:
    void Lift(float height);
    uint64_t liftTween = 0;
    bool confirmed = false;
};

}  // namespace tf
