#pragma once

namespace tf {

class BattleLogic;
class MemberRegistry;

// The battle controller's fields and operations by their game names (`BattleLogic.Name`),
// for the script tool and the tests.
void RegisterBattleMembers(BattleLogic& battle, MemberRegistry& members);

}  // namespace tf
