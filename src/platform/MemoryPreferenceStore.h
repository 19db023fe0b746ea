/*
 * Keeps preferences in memory as one sorted map from key to a value of one of three types. Setters
 * replace, getters fall back to a default, and saving only counts the calls, so nothing outlives
 * the object.
 */
#pragma once
#include <map>
#include <variant>

#include "platform/PreferenceStore.h"

namespace tf {

// The store used by tests, the battle lab and as the fallback when no file can be used.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    int32_t GetInt(const std::string& key, int32_t absent = 0) const override;
    float GetFloat(const std::string& key, float absent = 0.f) const override;
    std::string GetString(const std::string& key, const std::string& absent = "") const override;
    bool HasKey(const std::string& key) const override { return values.count(key) != 0; }
    bool MayHoldKeysStartingWith(const std::string& prefix) const override {
        // Keys sharing a prefix sit together in the sorted map, starting at the first key not less
        // than it, so one look is enough. With "aa" and "abc" stored, prefix "ab" lands on "abc".
        // An empty prefix matches as soon as there is any key.
        auto it = values.lower_bound(prefix);
        return it != values.end() && it->first.starts_with(prefix);
    }
    // Replaces the type along with the value: after this, GetString on the same key gives its
    // default.
    void SetInt(const std::string& key, int32_t value) override { values[key] = value; }
    void SetFloat(const std::string& key, float value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void DeleteAll() override { values.clear(); }
    void Save() override { ++saves; }

    const std::map<std::string, Value>& All() const { return values; }
    int SaveCount() const { return saves; }

private:
    std::map<std::string, Value> values;
    int saves = 0;
};

}  // namespace tf
