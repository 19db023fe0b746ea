#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneObject.h"

namespace tf {

class HeroLogic;
class SceneObject;

// Unit kinds by name: "HeroLogic" (the plain unit) and every ability kind "Hero_<Kind>".
// A factory adds the kind's unit component to an object and returns it.
using UnitFactory = HeroLogic& (*)(SceneObject&);

namespace UnitKinds {

void Register(std::string_view name, UnitFactory factory);
bool Has(std::string_view name);
// Adds the unit component of the kind; null (and nothing added) for an unknown name.
HeroLogic* Add(std::string_view kind, SceneObject& object);
std::vector<std::string> Names();  // sorted

}  // namespace UnitKinds

struct UnitKindRegistration {
    UnitKindRegistration(std::string_view name, UnitFactory factory) { UnitKinds::Register(name, factory); }
};

template <class Kind>
HeroLogic& AddUnitKind(SceneObject& object) {
    return object.AddComponent<Kind>();
}

}  // namespace tf

// In the kind's own .cpp, at namespace tf scope:  TENFOLD_UNIT_KIND(Hero_Cold)
// A file src/abilities/Hero_<Kind>.cpp is found by the build and registered by RegisterAllKinds.
#define TENFOLD_UNIT_KIND(Kind)                                                                \
    void UnitKindAnchor_##Kind() { ::tf::UnitKinds::Register(#Kind, &::tf::AddUnitKind<Kind>); } \
    namespace {                                                                                \
    const ::tf::UnitKindRegistration unitKindRegistration_##Kind{#Kind, &::tf::AddUnitKind<Kind>}; \
    }

