#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

class SceneObject;

// Keeps a tutorial card beside the control its moment is about, on any screen and while
// the control's window slides: over the control when there is more room above it, under it
// otherwise, or beside it when neither has room; inside the screen, its arrow at the control. Without a shown control the card
// stands at the top of the screen and hides its arrow.
class TutorCard : public ComponentOf<TutorCard> {
public:
    TutorCard() {
        wantsLateUpdate = true;
        wantsStart = false;
        updatesOnlyLooks = true;
    }
    std::function<SceneObject*()> target;  // the control, looked up every frame (null: none)
    SceneObject* arrow = nullptr;          // a child whose picture points up unturned
    Vec2 wide{520, 120};                   // the card's size on a screen wider than high
    Vec2 upright{500, 130};                // and on one held upright
    Vec2 narrow{380, 150};                 // beside a control with no room over or under it

    static constexpr float kArrowSize = 56;
    static constexpr float kMargin = 8;  // from the screen's edges and from the control

    void LateUpdate() override;
    // Places the card for this frame (LateUpdate does it every frame it is shown).
    void Place();
};

}  // namespace tf
