#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tf {

// A flat store of text under text keys that keeps every write at once (the browser's
// local storage). Calls report failure as values: a full quota, a storage that is off.
class KeyValueStorage {
public:
    virtual ~KeyValueStorage() = default;
    // Every entry whose key starts with `prefix`; false when the storage cannot be read.
    virtual bool Entries(const std::string& prefix, std::vector<std::pair<std::string, std::string>>& out) = 0;
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual bool Remove(const std::string& key) = 0;
};

}  // namespace tf
