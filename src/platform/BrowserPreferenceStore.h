#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/KeyValueStorage.h"
#include "platform/PreferenceStore.h"

namespace tf {

class Log;
class BrowserPreferenceStore;

struct BrowserOpenResult {
    std::unique_ptr<BrowserPreferenceStore> store;  // null when the storage cannot be used
    std::string error;                              // why, when store is null
    std::string movedAsideTo;                       // the key prefix a damaged profile was moved under
};

// The profile in the browser: one storage entry per key, "tenfold/profile/<key>", whose
// value is the kind letter and the value ("i42", "f0.5", "tHello"). Same keys, kinds and
// absent-reads-default rules as the desktop store. Every value is cached (reads never touch
// the storage) and every write goes to the storage at once, as a tab may be closed at any
// moment. A failed write (quota) is logged once; the value stays in memory and the whole
// profile is written again at the next Save() or at a write 5 s after the failure.
class BrowserPreferenceStore : public PreferenceStore {
public:
    static constexpr const char* kPrefix = "tenfold/profile/";

    // A profile with an entry that cannot be read (an unknown kind, a number that does not
    // parse) is moved as a whole under "tenfold/damaged-<stamp>/" and an empty one starts.
    // `stamp` names the moment ("20240301-120000"). Nothing is deleted unless it was copied.
    static BrowserOpenResult Open(KeyValueStorage& storage, Log& log, const std::string& stamp);

    class Key {
        friend class BrowserPreferenceStore;
        Key() = default;
    };
    BrowserPreferenceStore(Key, KeyValueStorage& storage, Log& log);

    int32_t GetInt(const std::string& key, int32_t absent = 0) const override;
    float GetFloat(const std::string& key, float absent = 0.f) const override;
    std::string GetString(const std::string& key, const std::string& absent = "") const override;
    bool HasKey(const std::string& key) const override { return cache.count(key) != 0; }
    bool MayHoldKeysStartingWith(const std::string& prefix) const override {
        auto it = cache.lower_bound(prefix);
        return it != cache.end() && it->first.starts_with(prefix);
    }
    void SetInt(const std::string& key, int32_t value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void DeleteAll() override;
    void Save() override;

    // True while some value has not reached the storage.
    bool HasUnwrittenChanges() const { return needsRewrite; }
    // Tests move the clock of the retry pause.
    void SetSecondsSource(double (*now)()) { secondsNow = now; }

    using Value = std::variant<int32_t, float, std::string>;
    static std::string Encode(const Value& value);
    static std::optional<Value> Decode(const std::string& text);

private:
    void Set(const std::string& key, Value value);
    bool RewriteAll();
    void Failed(const char* what);
    void Recovered();

    KeyValueStorage& storage;
    Log& log;
    std::map<std::string, Value> cache;
    bool needsRewrite = false;
    int failedWrites = 0;
    double lastFailure = 0;
    double (*secondsNow)() = nullptr;
};

}  // namespace tf
