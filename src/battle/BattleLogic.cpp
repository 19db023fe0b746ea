#include "battle/BattleLogic.h"

namespace tf {

BattleLogic::BattleLogic() = default;
BattleLogic::~BattleLogic() = default;

}  // namespace tf
