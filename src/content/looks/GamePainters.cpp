/*
 * Builds the table that links look names to drawing code. A rig whose look is no registered
 * creature goes to the default figure painter; both figure paths first pass through ColorsOf,
 * which gathers tint, faction and condition bits from the drawn body and its parent unit. Sprites
 * are registered by AddSpritePainters, and interface pictures by functions that report whether
 * they knew the name. The lambdas capture nothing, so the returned Painters holds no reference to
 * a world or a unit and reads live state at each paint.
 */
#include "content/looks/GamePainters.h"

#include "content/Backgrounds.h"
#include "content/IconLooks.h"
#include "content/menu/MenuIcons.h"
#include "content/ui/ItemFrames.h"
#include "content/ItemIcons.h"
#include "content/looks/CreatureDrawing.h"
#include "content/looks/Figures.h"
#include "content/looks/SpriteLooks.h"
#include "content/ui/HeroBadges.h"
#include "content/ui/RewardIcons.h"
#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/UnitLooks.h"

namespace tf {
namespace {

// The conditions a unit's figure shows, from its status flags.
uint32_t MarksOf(const HeroLogic& u) {
    uint32_t m = 0;
    // Bits are only ever added, so several conditions can show at once: stun with fire gives 1 | 4
    // = 5.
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

// A figure's colours from the unit's looks on its body; the look's own colours when the
// body carries none.
RigColors ColorsOf(const SceneObject& body, const SpriteRig& rig) {
    RigColors out;
    // The look sits on the body itself, while the HeroLogic read below sits on the body's parent.
    // Without a look the function returns here, so faction, marks and time are whatever
    // DefaultRigColors gives.
    const UnitLook* look = body.GetComponent<UnitLook>();
    if (!look) return DefaultRigColors(rig.look);
    out.skin = look->looks.skin;
    out.primary = look->looks.primary;
    out.secondary = look->looks.secondary;
    out.weapon = look->looks.weapon;
    out.trim = look->looks.rarityTrim;
    // The modulo is taken on whole microseconds before the cast, because a float would lose the
    // fine steps of a long-running clock. The result stays below 1000 seconds and then starts
    // again: 1,234,500,000 becomes 234.5.
    out.time = static_cast<float>(body.world().time.NowMicros() % 1000000000) * 1e-6f;
    if (const SceneObject* root = body.parent())
        if (const HeroLogic* unit = root->GetComponent<HeroLogic>()) {
            // The cast goes by number, so factionCard has to follow the order of FigureFaction: 0
            // human, 1 undead, 2 demon, 3 neutral.
            out.faction = static_cast<FigureFaction>(unit->factionCard);
            out.marks = MarksOf(*unit);
        }
    return out;
}

}  // namespace

Painters GamePainters() {
    Painters p;
    p.SetDefaultFigure([](const FigurePaint& f) {
        DrawRig(f.rig, f.animator, ColorsOf(f.object, f.rig), f.toWorld, f.view, f.out);
    });
    // Each creature name gets the same painter; DrawCreature tells them apart by the rig it is
    // handed.
    for (const char* creature : CreatureLooks())
        p.AddFigure(creature, [](const FigurePaint& f) {
            DrawCreature(f.rig, f.animator, ColorsOf(f.object, f.rig), f.toWorld, f.view, f.out);
        });
    AddSpritePainters(p);
    p.AddPictures(DrawBackgroundPicture);
    p.AddPictures(DrawItemPicture);
    p.AddPictures([](std::string_view sprite, Vec2 center, Vec2 size, Color color, float, DisplayList& out) {
        // The chain stops at the first function that returns true, so a name known to two of them
        // is drawn by the earlier one. Each must return false for a foreign name, or the later
        // ones are never asked.
        return DrawIconPicture(sprite, center, size, color, out) || DrawRewardIcon(sprite, center, size, color, out) ||
               DrawHeroBadge(sprite, center, size, color, out) || DrawItemFrame(sprite, center, size, color, out) ||
               DrawMenuIcon(sprite, center, size, color, out);
    });
    return p;
}

}  // namespace tf
