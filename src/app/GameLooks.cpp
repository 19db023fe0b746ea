/*
 * Supplies the callbacks that tell the drawing code how the game's objects look. The colour
 * callback reads the look kept on a body and takes faction and conditions from the unit on the
 * body's parent, while the picture callback offers a sprite name to one drawer after another.
 * Nothing is cached here, so a changed status flag shows the next time the callback runs.
 */
#include "app/GameLooks.h"

#include "content/Backgrounds.h"
#include "content/IconLooks.h"
#include "content/menu/MenuIcons.h"
#include "content/ui/ItemFrames.h"
#include "content/ItemIcons.h"
#include "content/looks/CreatureDrawing.h"
#include "content/ui/HeroBadges.h"
#include "content/ui/RewardIcons.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/UnitLooks.h"

namespace tf {
namespace {

// The conditions a unit's figure shows, from its status flags.
uint32_t MarksOf(const HeroLogic& u) {
    uint32_t m = 0;
    auto mark = [&m](bool on, uint32_t bit) {
        if (on) m |= bit;
    };
    mark(u.nowIsStun, RigMark::stun);
    mark(u.nowIsCold, RigMark::cold);
    mark(u.nowIsFire, RigMark::fire);
    mark(u.nowIsPoison, RigMark::poison);
    mark(u.nowIsShieldUp, RigMark::shield);
    mark(u.nowIsRage, RigMark::rage);
    mark(u.nowIsBerserk, RigMark::berserk);
    mark(u.nowIsMirror, RigMark::mirror);
    mark(u.nowIsAstral, RigMark::astral);
    mark(u.nowIsHypnosis, RigMark::hypnosis);
    mark(u.nowIsProvocation, RigMark::provoked);
    mark(u.nowIsFear, RigMark::fear);
    mark(u.nowIsWeakness, RigMark::weakness);
    mark(u.nowIsMotivation, RigMark::motivation);
    mark(u.nowIsEvasion, RigMark::evasion);
    mark(u.nowIsDamageBack, RigMark::damageBack);
    return u.isLife ? m : 0;  // the dead lie still
}

}  // namespace

DrawOptions GameDrawOptions() {
    DrawOptions o;
    o.rigColors = [](const SceneObject& body, RigColors& out) {
        const UnitLook* look = body.GetComponent<UnitLook>();
        // A body without a look returns before `out` is touched, so the caller's colours stand.
        if (!look) return false;
        out.skin = look->looks.skin;
        out.primary = look->looks.primary;
        out.secondary = look->looks.secondary;
        out.weapon = look->looks.weapon;
        out.trim = look->looks.rarityTrim;
        // The clock wraps every 1000 seconds to keep the float precise: 1,000,250,000 microseconds
        // gives 0.25.
        out.time = static_cast<float>(body.world().time.NowMicros() % 1000000000) * 1e-6f;
        // Without a parent or a unit on it the colours still count, and faction and marks keep the
        // values they came with.
        if (const SceneObject* root = body.parent())
            if (const HeroLogic* unit = root->GetComponent<HeroLogic>()) {
                out.faction = static_cast<int>(unit->factionCard);
                out.marks = MarksOf(*unit);
            }
        return true;
    };
    o.figure = DrawCreature;
    // The first drawer to return true ends the search, so the order decides who gets a name that
    // two would accept.
    o.picture = [](std::string_view sprite, Vec2 center, Vec2 size, Color color, float time, DisplayList& out) {
        return DrawBackgroundPicture(sprite, center, size, color, time, out) ||
               DrawItemPicture(sprite, center, size, color, time, out) ||
               DrawIconPicture(sprite, center, size, color, out) || DrawRewardIcon(sprite, center, size, color, out) ||
               DrawHeroBadge(sprite, center, size, color, out) || DrawItemFrame(sprite, center, size, color, out) ||
               DrawMenuIcon(sprite, center, size, color, out);
    };
    return o;
}

}  // namespace tf
