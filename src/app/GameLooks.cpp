#include "app/GameLooks.h"

#include "engine/SceneObject.h"
#include "units/UnitLooks.h"

namespace tf {

DrawOptions GameDrawOptions() {
    DrawOptions o;
    o.rigColors = [](const SceneObject& body, RigColors& out) {
        const UnitLook* look = body.GetComponent<UnitLook>();
        if (!look) return false;
        out.skin = look->looks.skin;
        out.primary = look->looks.primary;
        out.secondary = look->looks.secondary;
        out.weapon = look->looks.weapon;
        out.trim = look->looks.rarityTrim;
        return true;
    };
    return o;
}

}  // namespace tf
