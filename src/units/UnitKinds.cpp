#include "units/UnitKinds.h"

#include <algorithm>
#include <map>

#include "units/HeroLogic.h"

namespace tf {

namespace {
// Built on first use, so registrations from other files' static objects find it ready.
std::map<std::string, UnitFactory, std::less<>>& Table() {
    static std::map<std::string, UnitFactory, std::less<>> table;
    return table;
}
}  // namespace

void UnitKinds::Register(std::string_view name, UnitFactory factory) { Table()[std::string(name)] = factory; }

bool UnitKinds::Has(std::string_view name) { return Table().find(name) != Table().end(); }

HeroLogic* UnitKinds::Add(std::string_view kind, SceneObject& object) {
    auto it = Table().find(kind);
    if (it == Table().end()) return nullptr;
    return &it->second(object);
}

std::vector<std::string> UnitKinds::Names() {
    std::vector<std::string> names;
    for (const auto& [name, f] : Table()) names.push_back(name);
    return names;
}

}  // namespace tf
