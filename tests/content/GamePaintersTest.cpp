#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/EffectLooks.h"
#include "content/looks/CreatureDrawing.h"
#include "content/looks/GamePainters.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

// Every sprite an effect is made of is painted (no effect falls back to a missing picture),
// every creature has its painter, and nothing is registered twice.
TEST(GamePainters, PaintEveryEffectSpriteAndEveryCreature) {
    const Painters painters = GamePainters();
    EXPECT_TRUE(painters.Refused().empty());

    World world;
    std::set<std::string> sprites;
    for (const SceneObject* effect : BuildEffectTemplates(world))
        for (const SceneObject* part : effect->Children())
            if (const SpriteRenderer* s = part->GetComponent<SpriteRenderer>()) sprites.insert(s->sprite);
    EXPECT_GT(sprites.size(), 15u);
    for (const char* more : {"arrow", "magic_bolt", "cell", "shadow", "selection", "weapon_warrior"}) sprites.insert(more);
    for (const std::string& s : sprites) EXPECT_NE(painters.SpriteFor(s), nullptr) << s;

    for (const char* creature : CreatureLooks()) EXPECT_NE(painters.FigureFor(creature), nullptr) << creature;
}

}  // namespace
}  // namespace tf
