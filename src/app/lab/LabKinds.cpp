/*
 * Links the C++ class of a unit to its registered kind name, and makes sample units by kind.
 * KindName looks up a table filled from one sample of each kind; KindProbe keeps a world of its
 * own where samples are created and their fields compared. Both register the kinds before they use
 * the registry.
 */
#include "abilities/AllKinds.h"
#include "app/lab/LabKinds.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "content/SharedTemplates.h"
#include "engine/World.h"
#include "units/HeroFields.h"
#include "units/HeroLogic.h"
#include "units/UnitKinds.h"

namespace tf::lab {

namespace {

// Built once: one unit of every registered kind tells its class.
const std::unordered_map<std::type_index, std::string>& KindsByClass() {
    static const std::unordered_map<std::type_index, std::string> table = [] {
        RegisterAllKinds();
        std::unordered_map<std::type_index, std::string> t;
        World world;
        for (const std::string& name : UnitKinds::Names()) {
            SceneObject& o = world.CreateTemplate(name);
            // typeid on the object gives its actual class. If two kinds share a class, the first
            // name stays.
            if (HeroLogic* unit = UnitKinds::Add(name, o)) t.emplace(std::type_index(typeid(*unit)), name);
        }
        return t;
    }();
    return table;
}

}  // namespace

// Matches the exact class, so an unregistered subclass gives "?". The reference stays valid, as
// both sources are static.
const std::string& KindName(const HeroLogic& unit) {
    static const std::string unknown = "?";
    const auto& table = KindsByClass();
    auto it = table.find(std::type_index(typeid(unit)));
    return it == table.end() ? unknown : it->second;
}

KindProbe::KindProbe() : world(std::make_unique<World>()) {
    RegisterAllKinds();
    world->log.SetQuiet(true);
    for (const SceneObject* t : BuildSharedTemplates(*world)) shared.push_back(t->name);
}

// Defined here because the header only declares World, and unique_ptr needs the full type to
// delete it.
KindProbe::~KindProbe() = default;

HeroLogic* KindProbe::Fresh(std::string_view kind) {
    SceneObject& o = world->CreateTemplate(std::string(kind));
    return UnitKinds::Add(kind, o);
}

// Empty for an unknown kind as well as for one that adds nothing.
std::vector<std::string> KindProbe::OwnFields(std::string_view kind) {
    std::vector<std::string> own;
    HeroLogic* unit = Fresh(kind);
    HeroLogic* plain = Fresh("HeroLogic");
    if (!unit || !plain) return own;
    const std::vector<std::string> base = FieldNames(*plain);
    for (const std::string& f : FieldNames(*unit))
        if (std::find(base.begin(), base.end(), f) == base.end()) own.push_back(f);
    return own;
}

}  // namespace tf::lab
