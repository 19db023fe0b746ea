#include "app/BuildInfo.h"

namespace tf {
const char* BuildVersion() { return "0.1.0"; }
}  // namespace tf
