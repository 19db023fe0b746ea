#pragma once
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace tf {

// How the floating numbers over a unit read: each one sits on the number object (which the
// rules move) through a child holding its text; this look shifts that child so that the
// numbers over one unit stand one above the other instead of covering each other, and
// keeps them below the side bars and the clock at the top of the screen. It changes only
// where the text is drawn, never the number object's own position.
class FloatingNumberLook : public ComponentOf<FloatingNumberLook> {
public:
    FloatingNumberLook() {
        wantsStart = false;
        wantsLateUpdate = true;
        updatesOnlyLooks = true;
    }
    void LateUpdate() override;

    float gap = 0.3f;  // at least this many local units between two numbers over one unit
    // The battle interface holding the bars, given by the scene to the template (copies
    // keep it); none: the numbers keep under the top of the screen.
    ObjectRef bars;

private:
    void Arrange();
    float BarsBottom();  // screen pixels, y up
};

// The text child of a floating number.
SceneObject* FloatingText(SceneObject& number);

}  // namespace tf
