#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {
class HeroLogic;
class World;
}  // namespace tf

namespace tf::lab {

// The registered name of a unit's kind, found by its class ("HeroLogic", "Hero_Cold").
// Every kind in the registry is known, so the answer grows with the kinds.
const std::string& KindName(const HeroLogic& unit);

// Throwaway units of any kind, for checking field names and values before anything runs.
class KindProbe {
public:
    KindProbe();
    ~KindProbe();
    // A fresh unit of the kind at its constructor defaults; null for an unknown kind.
    HeroLogic* Fresh(std::string_view kind);
    // The fields a kind adds to those of the plain unit.
    std::vector<std::string> OwnFields(std::string_view kind);
    // Names of the shared templates (projectiles, the floating number).
    const std::vector<std::string>& SharedTemplates() const { return shared; }

private:
    std::unique_ptr<World> world;
    std::vector<std::string> shared;
};

}  // namespace tf::lab
