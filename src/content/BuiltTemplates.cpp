/*
 * Builds the templates in a quiet, undrawn world, then fills in default effects, which are looked
 * up among those finished templates.
 */
#include "content/BuiltTemplates.h"

#include "content/EffectLooks.h"
#include "engine/World.h"

namespace tf {

BuiltTemplates::BuiltTemplates(const GameContent& content) : world(std::make_unique<World>()) {
    world->log.SetQuiet(true);
    world->drawn = false;
    built = BuildContentTemplates(*world, content, refused);
    AssignDefaultEffects(content, built, refused);
}

BuiltTemplates::~BuiltTemplates() = default;

}  // namespace tf
