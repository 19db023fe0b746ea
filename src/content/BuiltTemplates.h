#pragma once
#include <memory>

#include "content/ContentMessages.h"
#include "content/GameContent.h"

namespace tf {

class World;

// The templates of one content (units, projectiles, the floating number, effects) built
// once in a world of their own that never runs a frame, for any number of scenes to copy
// from: a battle lab that builds a scene for every battle builds its templates only here.
// Nothing changes them once built, so scenes in several worlds may share them.
class BuiltTemplates {
public:
    explicit BuiltTemplates(const GameContent& content);
    ~BuiltTemplates();
    BuiltTemplates(const BuiltTemplates&) = delete;
    BuiltTemplates& operator=(const BuiltTemplates&) = delete;

    const ContentTemplates& templates() const { return built; }
    // What building them refused, in the order a scene building its own would add it.
    const ContentMessages& messages() const { return refused; }

private:
    std::unique_ptr<World> world;
    ContentTemplates built;
    ContentMessages refused;
};

}  // namespace tf
