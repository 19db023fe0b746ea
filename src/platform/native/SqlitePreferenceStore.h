#pragma once
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

class Log;
class SqlitePreferenceStore;

struct SqliteOpenResult {
    std::unique_ptr<SqlitePreferenceStore> store;  // null when the file cannot be used
    std::string error;                             // why, when store is null
    std::string movedAsideTo;                      // a damaged file was renamed to this path
};

// The desktop profile: one SQLite file in write-ahead-log mode. Every value is cached in
// memory (reads never touch the file); every write is committed at once (synchronous=NORMAL:
// it reaches the OS, not necessarily the disk), and Save() checkpoints the log, which syncs
// it to the disk. A write that fails (disk full, read-only, locked) is logged and the value
// stays in memory; the whole profile is written again at the next Save() or write after a
// pause. Several instances may share one file (a busy timeout serialises the writers); each
// reads its own cache, so one does not see the other's later writes.
class SqlitePreferenceStore : public PreferenceStore {
public:
    struct Options {
        int busyTimeoutMs = 2000;
    };

    // A file that is not a database, is damaged or cannot be read is renamed aside
    // (`<path>.damaged-<timestamp>`) and an empty profile starts in its place.
    static SqliteOpenResult Open(const std::string& path, Log& log, Options options);
    static SqliteOpenResult Open(const std::string& path, Log& log) { return Open(path, log, Options{}); }
    // Only Open() can make the key.
    class Key {
        friend class SqlitePreferenceStore;
        Key() = default;
    };
    SqlitePreferenceStore(Key, std::string path, Log& log, Options options);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int32_t GetInt(const std::string& key, int32_t absent = 0) const override;
    float GetFloat(const std::string& key, float absent = 0.f) const override;
    std::string GetString(const std::string& key, const std::string& absent = "") const override;
    bool HasKey(const std::string& key) const override { return cache.count(key) != 0; }
    void SetInt(const std::string& key, int32_t value) override { Set(key, value); }
    void SetFloat(const std::string& key, float value) override { Set(key, value); }
    void SetString(const std::string& key, const std::string& value) override { Set(key, value); }
    void DeleteAll() override;
    void Save() override;

    const std::string& Path() const { return path; }
    // True while some value has not reached the file.
    bool HasUnwrittenChanges() const { return needsRewrite; }

private:
    using Value = std::variant<int32_t, float, std::string>;
    enum class OpenStatus { ok, damaged, failed };

    OpenStatus Connect(std::string& error);
    void Disconnect();
    void Set(const std::string& key, Value value);
    bool WriteOne(const std::string& key, const Value& value);
    bool RewriteAll();
    void Failed(const char* what, int rc);
    void Recovered();

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::string path;
    Log& log;
    Options options;
    std::unordered_map<std::string, Value> cache;
    bool needsRewrite = false;
    int failedWrites = 0;
    std::chrono::steady_clock::time_point lastFailure{};
};

}  // namespace tf
