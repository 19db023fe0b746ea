#pragma once
#include <cstdint>
#include <string>

namespace tf {

// The player's whole profile: int (32-bit), float (32-bit) and text values under
// case-sensitive keys. An absent key (or one stored as another kind) reads as the
// default: 0, 0.0 or "". A write is seen by every later read at once; it reaches storage
// with the other writes of its frame at the next Commit().
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int32_t GetInt(const std::string& key, int32_t absent = 0) const = 0;
    virtual float GetFloat(const std::string& key, float absent = 0.f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& absent = "") const = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    // False only when no key begins with `prefix`: a walk over many possible keys passes
    // over the groups the store holds nothing of. A store that cannot tell cheaply says true.
    virtual bool MayHoldKeysStartingWith(const std::string& prefix) const {
        (void)prefix;
        return true;
    }

    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    // Removes every key of the game (the first-run reset).
    virtual void DeleteAll() = 0;
    // Ends a step of the game (the frame loop calls it once per frame): the writes since
    // the last commit reach storage together or, after a crash, not at all.
    virtual void Commit() {}
    // Asks for the values to reach permanent storage now.
    virtual void Save() = 0;
};

}  // namespace tf
