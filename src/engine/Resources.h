#pragma once

namespace tf {

// Pictures and texts by path under assets/.
class Resources {
public:
};

}  // namespace tf
