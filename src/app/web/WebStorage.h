#pragma once
#include "platform/KeyValueStorage.h"

namespace tf {

// The browser's local storage (lib/storage.js): written at once, kept across page loads.
class WebStorage : public KeyValueStorage {
public:
    bool Entries(const std::string& prefix, std::vector<std::pair<std::string, std::string>>& out) override;
    bool Set(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;
    // Asks the browser to keep the storage even when space runs short.
    static void AskToPersist();
};

}  // namespace tf
