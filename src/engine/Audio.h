#pragma once

namespace tf {

// Sound output; silent unless a frontend installs a backend.
class Audio {
public:
};

}  // namespace tf
