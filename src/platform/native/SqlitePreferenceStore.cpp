#include "platform/native/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <time.h>

#include <filesystem>

#include "engine/Log.h"

namespace tf {
namespace fs = std::filesystem;

namespace {
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };
constexpr auto kRetryPause = std::chrono::seconds(5);

bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

std::string Timestamp() {
    const time_t t = time(nullptr);
    tm local{};
    localtime_r(&t, &local);
    char buf[32];
    strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames the file (with its log and index files) out of the way; returns the new name.
std::string MoveAside(const std::string& path, std::string& error) {
    std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    std::error_code ec;
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = "cannot rename " + path + ": " + ec.message();
        return "";
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(Key, std::string p, Log& l, Options o)
    : path(std::move(p)), log(l), options(o) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db && needsRewrite) RewriteAll();
    Disconnect();
}

SqliteOpenResult SqlitePreferenceStore::Open(const std::string& path, Log& log, Options options) {
    SqliteOpenResult result;
    std::error_code ec;
    const fs::path file(path);
    if (file.has_parent_path() && !fs::exists(file.parent_path(), ec)) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            result.error = "cannot create the directory " + file.parent_path().string() + ": " + ec.message();
            return result;
        }
    }
    auto store = std::make_unique<SqlitePreferenceStore>(Key{}, path, log, options);
    std::string error;
    OpenStatus status = store->Connect(error);
    if (status == OpenStatus::damaged) {
        store->Disconnect();
        std::string moveError;
        result.movedAsideTo = MoveAside(path, moveError);
        if (result.movedAsideTo.empty()) {
            result.error = "the profile " + path + " is damaged (" + error + ") and " + moveError;
            return result;
        }
        log.Error("Profile: " + path + " is damaged or unreadable (" + error + "); it was moved to " +
                  result.movedAsideTo + " and play goes on with an empty profile");
        status = store->Connect(error);
    }
    if (status != OpenStatus::ok) {
        result.error = "cannot open the profile " + path + ": " + error;
        return result;
    }
    result.store = std::move(store);
    return result;
}

SqlitePreferenceStore::OpenStatus SqlitePreferenceStore::Connect(std::string& error) {
    std::error_code ec;
    const bool existed = fs::exists(path, ec);
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        const int primary = code & 0xff;
        if (IsDamage(code)) return OpenStatus::damaged;
        // A file that exists but cannot be read at all is moved aside as well.
        if (existed && (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH))
            return OpenStatus::damaged;
        return OpenStatus::failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);

    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (IsDamage(rc)) return fail(rc);
    if (rc != SQLITE_OK) log.Warning(std::string("Profile: no write-ahead log for ") + path + ": " + sqlite3_errmsg(db));
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);

    {
        Statement check;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.s, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check.s);
        if (rc != SQLITE_ROW) return fail(rc);
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        if (!verdict || std::string(verdict) != "ok") {
            error = std::string("integrity check: ") + (verdict ? verdict : "no answer");
            return OpenStatus::damaged;
        }
    }

    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                      "value) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    // A read-only file can still be read; writes will be refused and logged.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_READONLY) return fail(rc);

    {
        Statement load;
        rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &load.s, nullptr);
        if (rc != SQLITE_OK) {
            // Someone else's table under our name: not a profile we can read.
            if ((rc & 0xff) == SQLITE_ERROR) {
                error = sqlite3_errmsg(db);
                return OpenStatus::damaged;
            }
            return fail(rc);
        }
        int skipped = 0;
        cache.clear();
        while ((rc = sqlite3_step(load.s)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(load.s, 0));
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(load.s, 0)));
            const int kind = sqlite3_column_int(load.s, 1);
            const int type = sqlite3_column_type(load.s, 2);
            if (kind == kInt && type == SQLITE_INTEGER) {
                cache[key] = static_cast<int32_t>(sqlite3_column_int64(load.s, 2));
            } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                cache[key] = static_cast<float>(sqlite3_column_double(load.s, 2));
            } else if (kind == kText && type == SQLITE_TEXT) {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(load.s, 2));
                cache[key] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(load.s, 2)));
            } else {
                ++skipped;
            }
        }
        if (rc != SQLITE_DONE) return fail(rc);
        if (skipped) log.Warning("Profile: " + std::to_string(skipped) + " unreadable values skipped in " + path);
    }

    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    return OpenStatus::ok;
}

void SqlitePreferenceStore::Disconnect() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

int32_t SqlitePreferenceStore::GetInt(const std::string& key, int32_t absent) const {
    auto it = cache.find(key);
    if (it == cache.end()) return absent;
    const int32_t* v = std::get_if<int32_t>(&it->second);
    return v ? *v : absent;
}

float SqlitePreferenceStore::GetFloat(const std::string& key, float absent) const {
    auto it = cache.find(key);
    if (it == cache.end()) return absent;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : absent;
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& absent) const {
    auto it = cache.find(key);
    if (it == cache.end()) return absent;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : absent;
}

void SqlitePreferenceStore::Set(const std::string& key, Value value) {
    auto it = cache.find(key);
    if (it != cache.end() && it->second == value && !needsRewrite) return;
    if (it != cache.end())
        it->second = std::move(value);
    else
        it = cache.emplace(key, std::move(value)).first;

    if (needsRewrite) {
        // Catch up everything that failed before, but do not stall every write on a bad disk.
        if (std::chrono::steady_clock::now() - lastFailure >= kRetryPause && RewriteAll()) Recovered();
        return;
    }
    if (!WriteOne(key, it->second)) needsRewrite = true;
}

bool SqlitePreferenceStore::WriteOne(const std::string& key, const Value& value) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(upsert, 2, kInt);
        sqlite3_bind_int64(upsert, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, kFloat);
        sqlite3_bind_double(upsert, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(upsert, 2, kText);
        sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(upsert);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc != SQLITE_DONE) {
        Failed("write", rc);
        return false;
    }
    return true;
}

bool SqlitePreferenceStore::RewriteAll() {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failed("write", rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    for (const auto& [key, value] : cache) {
        if (!WriteOne(key, value)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failed("write", rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

void SqlitePreferenceStore::DeleteAll() {
    cache.clear();
    if (needsRewrite) {
        if (RewriteAll()) Recovered();
        return;
    }
    const int rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failed("erase", rc);
        needsRewrite = true;
    }
}

void SqlitePreferenceStore::Save() {
    if (needsRewrite) {
        if (!RewriteAll()) return;
        Recovered();
    }
    // The checkpoint syncs the log to the disk before copying it into the database.
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        log.Warning(std::string("Profile: checkpoint of ") + path + " failed: " + sqlite3_errmsg(db));
}

void SqlitePreferenceStore::Failed(const char* what, int rc) {
    lastFailure = std::chrono::steady_clock::now();
    if (failedWrites++ == 0) {
        std::string why = sqlite3_errmsg(db);
        if (why != sqlite3_errstr(rc)) why += std::string(", ") + sqlite3_errstr(rc);
        log.Error(std::string("Profile: cannot ") + what + " " + path + " (" + why +
                  "); play goes on and the values are kept in memory until it works again");
    }
}

void SqlitePreferenceStore::Recovered() {
    needsRewrite = false;
    if (failedWrites > 0)
        log.Info("Profile: " + path + " is writable again; the whole profile was written (" +
                 std::to_string(failedWrites) + " writes had failed)");
    failedWrites = 0;
}

}  // namespace tf
