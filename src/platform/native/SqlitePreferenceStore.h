#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/PreferenceStore.h"
#include "platform/native/ClockRecord.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tf {

class Log;
class ProfileLock;
class SqlitePreferenceStore;

struct SqliteOpenResult {
    std::unique_ptr<SqlitePreferenceStore> store;  // null when the file cannot be used
    std::string error;                             // why, when store is null
    std::string movedAsideTo;                      // a damaged file was renamed to this path
    std::string foreignLeftAt;  // another program's database found at the path and left as it was
    // The path is not the store's to use (a directory, another kind of file, a newer
    // profile, one held by a running game): nothing was changed, and the game should not
    // go on with a profile that is not saved.
    bool refused = false;
    bool inUse = false;  // another running game holds the profile
};

// The desktop profile: one SQLite file in write-ahead-log mode. Every value is cached in
// memory (reads never touch the file); the writes since the last Commit() land in the file
// together as one transaction (synchronous=NORMAL: they reach the OS, not necessarily the
// disk), and Save() also checkpoints the log, which syncs it to the disk. A commit that
// fails (disk full, read-only, locked) is logged and the values stay in memory; the whole
// profile is written again at the next Save() or commit after a pause. One process owns
// the file at a time (a lock beside it); the store never changes or moves a file that is
// not its own. The clock's record lives in a table of its own: it is committed with the
// game's keys, and the game's reset (DeleteAll) leaves it alone.
class SqlitePreferenceStore : public PreferenceStore, public ClockRecordStore {
public:
    struct Options {
        int busyTimeoutMs = 2000;
    };

    // A profile of ours that is damaged is renamed aside (`<path>.damaged-<timestamp>`) and
    // an empty profile starts in its place; another program's database is left alone and
    // the profile goes beside it (ProfileBeside); a directory, a file that is no database,
    // a newer profile or one in use by another game is refused.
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
    void Commit() override;
    void Save() override;
    std::optional<ClockRecord> ReadClockRecord() const override { return clockRecord; }
    void WriteClockRecord(const ClockRecord& record) override;

    const std::string& Path() const { return path; }
    // True while some value has not reached the file.
    bool HasUnwrittenChanges() const { return needsRewrite || eraseAll || clockPending || !pending.empty(); }

private:
    using Value = std::variant<int32_t, float, std::string>;
    // salvage: readable, but the header will not let it be written although the file may be.
    enum class OpenStatus { ok, damaged, failed, foreign, salvage };

    OpenStatus Connect(std::string& error);
    void Disconnect();
    void Set(const std::string& key, Value value);
    bool WriteOne(const std::string& key, const Value& value);
    bool WriteClock();
    bool LoadClock(std::string& error);
    bool WritePending();
    bool RewriteAll();
    void Failed(const char* what, int rc);
    void Recovered();

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    std::string path;
    Log& log;
    Options options;
    std::unordered_map<std::string, Value> cache;
    std::unordered_set<std::string> pending;  // written since the last commit
    bool eraseAll = false;                    // DeleteAll since the last commit
    std::optional<ClockRecord> clockRecord;
    bool clockPending = false;
    bool clockTable = false;
    std::unique_ptr<ProfileLock> lock;
    bool needsRewrite = false;
    int failedWrites = 0;
    std::chrono::steady_clock::time_point lastFailure{};
};

}  // namespace tf
