/*
 * Keeps typed values in a memory map over one SQLite file. Open settles which path to use, takes
 * the lock and has Connect check the file and fill the cache, from which the getters then answer.
 * Set and WriteClockRecord change memory only and mark what has to be written; Commit writes the
 * marked changes in one transaction, and Save adds a checkpoint. After a failed write needsRewrite
 * sends both of them through RewriteAll, which replaces the table from the cache, because the
 * marks no longer have to be followed one by one.
 */
#include "platform/native/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/Log.h"
#include "platform/native/ProfileFile.h"

namespace tf {
namespace fs = std::filesystem;

namespace {
// These numbers are stored in the kind column, so renumbering them would make existing rows load
// as another type or be skipped.
enum Kind : int { kInt = 0, kFloat = 1, kText = 2 };
// The least time between a failed write and the next try by Commit. Save and the destructor do not
// wait for it.
constexpr auto kRetryPause = std::chrono::seconds(5);

// The low byte of an extended result code is its primary code: 779 (SQLITE_CORRUPT_INDEX) is 3 *
// 256 + 11, and 779 & 0xff gives 11, SQLITE_CORRUPT. Without the mask the extended forms would not
// count as damage.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Finalizes on every way out of a scope, early returns included; finalizing null does nothing, so
// a failed prepare needs no special case. The inner blocks in Connect rely on this: the reading
// statements are gone before the journal mode is changed, which SQLite refuses while another read
// is running.
struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

std::string Refusal(const std::string& path, const ProfileFileCheck& check) {
    return "the profile " + path + " is not used: " + check.why + "; nothing was changed";
}
}  // namespace

// Opens nothing. db stays null until Connect, and Commit and Save return at once while it is null.
SqlitePreferenceStore::SqlitePreferenceStore(Key, std::string p, Log& l, Options o)
    : path(std::move(p)), log(l), options(o) {}

// Open also drops stores whose Connect did not succeed; those have nothing marked, so Commit
// writes nothing for them. The lock member is destroyed after this body, hence after the
// connection is closed.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (db) {
        Commit();
        // Commit may have held its retry back because of kRetryPause. There is no later chance, so
        // the rewrite is tried here without the pause.
        if (needsRewrite) RewriteAll();
    }
    Disconnect();
}

// Returns either a connected store or an error, with refused set where the path must be left
// alone. The steps are inspect, lock, connect, and their order matters: Connect may create tables
// and a damaged file may be renamed, so both happen after the lock has been tried.
SqliteOpenResult SqlitePreferenceStore::Open(const std::string& requested, Log& log, Options options) {
    SqliteOpenResult result;
    std::string path = requested;
    ProfileFileCheck check = InspectProfileFile(path);
    // Someone else's database: theirs stays as it is, ours goes beside it.
    auto goBeside = [&](const std::string& why) {
        // Recorded before path is replaced, as the caller is told where the other database was
        // found.
        result.foreignLeftAt = path;
        path = ProfileBeside(path);
        log.Warning("Profile: " + requested + " is left untouched: " + why + "; the profile is " + path);
        // This comes last because why can refer to check.why, which the assignment overwrites; the
        // warning above still needs it.
        check = InspectProfileFile(path);
    };
    if (check.kind == ProfileFileKind::foreign) goBeside(check.why);

    // Runs twice at most: the only continue below requires attempt == 0.
    for (int attempt = 0;; ++attempt) {
        switch (check.kind) {
            case ProfileFileKind::notAFile:
            case ProfileFileKind::notOurs:
            case ProfileFileKind::newer:
            case ProfileFileKind::unreadable:
            // A foreign file at the requested path has already been swapped for the path beside
            // it, so foreign here means that the second place is taken too. No third one is looked
            // for.
            case ProfileFileKind::foreign:
                result.refused = true;
                result.error = Refusal(path, check);
                return result;
            default: break;
        }

        std::error_code ec;
        const fs::path file(path);
        // SQLite creates a missing file but not its directory. A bare file name has no parent path
        // and skips this step.
        if (file.has_parent_path() && !fs::exists(file.parent_path(), ec)) {
            fs::create_directories(file.parent_path(), ec);
            if (ec) {
                result.error = "cannot create the directory " + file.parent_path().string() + ": " + ec.message();
                return result;
            }
        }
        auto lock = std::make_unique<ProfileLock>();
        std::string lockError;
        switch (lock->Acquire(path, lockError)) {
            case ProfileLock::Result::held: break;
            case ProfileLock::Result::inUse:
                result.refused = result.inUse = true;
                result.error = "the profile " + path + " is in use by another running game; close that one first";
                return result;
            case ProfileLock::Result::failed:
                // A read-only place: the profile can still be read, and no one can write it either.
                log.Warning("Profile: " + lockError + "; going on without the lock");
                lock.reset();
                break;
        }

        auto store = std::make_unique<SqlitePreferenceStore>(Key{}, path, log, options);
        store->lock = std::move(lock);
        // Starts with the inspection's reason, because a file already judged broken skips Connect
        // and the messages below would otherwise have no cause to show.
        std::string error = check.why;
        OpenStatus status = check.kind == ProfileFileKind::oursBroken ? OpenStatus::damaged : store->Connect(error);
        if (status == OpenStatus::foreign && attempt == 0) {
            // The store goes first, so that its connection is closed before the lock file is
            // removed. Both must happen before goBeside, which changes path.
            store.reset();
            std::filesystem::remove(path + ".lock", ec);  // nothing of ours stays beside theirs
            goBeside(error);
            continue;
        }
        // Only the second pass gets here, with path already beside the first database.
        if (status == OpenStatus::foreign) {
            result.refused = true;
            result.error = "the profile " + path + " is not used: " + error + "; nothing was changed";
            return result;
        }
        // Readable but not writable by its own header: the values move into a fresh file.
        std::unordered_map<std::string, Value> salvaged;
        if (status == OpenStatus::salvage) {
            // Taken out before the second Connect, which clears the cache and loads it from the
            // new file. The status then becomes damaged so that the old file takes the same way
            // aside as a broken one.
            salvaged = std::move(store->cache);
            status = OpenStatus::damaged;
        }
        if (status == OpenStatus::damaged) {
            // The connection must be closed before the rename, or SQLite would keep working on the
            // file under its old name.
            store->Disconnect();
            std::string moveError;
            result.movedAsideTo = MoveProfileAside(path, moveError);
            // A damaged file that cannot be moved stays where it is, and the open fails rather
            // than starting a new profile over it.
            if (result.movedAsideTo.empty()) {
                result.error = "the profile " + path + " is damaged (" + error + ") and " + moveError;
                return result;
            }
            // Connect sets error only when it does not return ok, so after a success the messages
            // below still give the reason for the move.
            status = store->Connect(error);
            if (status == OpenStatus::ok && !salvaged.empty()) {
                store->cache = std::move(salvaged);
                // If the first write to the fresh file fails, the salvaged values stay in the
                // cache and needsRewrite makes later commits try again.
                store->needsRewrite = !store->RewriteAll();
                log.Error("Profile: " + path + " is damaged (" + error + "); it was moved to " + result.movedAsideTo +
                          " and its " + std::to_string(store->cache.size()) + " values go on in a fresh file");
            } else {
                log.Error("Profile: " + path + " is damaged or unreadable (" + error + "); it was moved to " +
                          result.movedAsideTo + " and play goes on with an empty profile");
            }
        }
        // Any other status ends the open, also after a move: a fresh file that does not connect is
        // not moved aside in turn.
        if (status != OpenStatus::ok) {
            result.error = "cannot open the profile " + path + ": " + error;
            return result;
        }
        result.store = std::move(store);
        return result;
    }
}

// Checks first and changes later: integrity, then the list of tables, and only then the journal
// mode, missing tables and header marks. Loading and preparing the upsert come last. On failure db
// may be left open, and Disconnect has to close it before Connect is called again.
SqlitePreferenceStore::OpenStatus SqlitePreferenceStore::Connect(std::string& error) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto fail = [&](int code) {
        // sqlite3_open_v2 normally gives a handle even when it fails, and that handle holds the
        // message. It is null only when memory ran out, and then the code's general text is used.
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        return IsDamage(code) ? OpenStatus::damaged : OpenStatus::failed;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, options.busyTimeoutMs);

    {
        Statement check;
        rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check.s, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_step(check.s);
        // The check returns a single row "ok" or rows that describe problems, so the first row
        // decides. An error instead of a row goes through fail, which tells damage from other
        // causes such as a busy file.
        if (rc != SQLITE_ROW) return fail(rc);
        const char* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        if (!verdict || std::string(verdict) != "ok") {
            error = std::string("integrity check: ") + (verdict ? verdict : "no answer");
            return OpenStatus::damaged;
        }
    }

    // The file was judged ours by its bytes; its table must be exactly the profile's.
    bool markedOurs = false;
    // Both flags stay false for an empty database, which has no tables to list; the tables are
    // then created below.
    bool hasPrefs = false;
    bool hasClock = false;
    {
        // A failure to read the mark is not an error here. It leaves markedOurs false, so an
        // unexpected table then counts as a sign of someone else's database.
        Statement id;
        if (sqlite3_prepare_v2(db, "PRAGMA application_id", -1, &id.s, nullptr) == SQLITE_OK &&
            sqlite3_step(id.s) == SQLITE_ROW)
            markedOurs = sqlite3_column_int(id.s, 0) == kProfileApplicationId;
    }
    {
        Statement schema;
        rc = sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_schema WHERE type = 'table'", -1, &schema.s, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        while ((rc = sqlite3_step(schema.s)) == SQLITE_ROW) {
            const char* name = reinterpret_cast<const char*>(sqlite3_column_text(schema.s, 0));
            const char* sql = reinterpret_cast<const char*>(sqlite3_column_text(schema.s, 1));
            // The stored CREATE text must match to the letter. Editing kProfileTableSql or
            // kClockTableSql would make existing profiles fall into the last branch, as damaged if
            // marked and as foreign if not.
            if (name && std::string(name) == "prefs" && sql && std::string(sql) == kProfileTableSql) {
                hasPrefs = true;
            } else if (name && std::string(name) == "clock" && sql && std::string(sql) == kClockTableSql) {
                hasClock = true;
            } else {
                error = std::string("it has a table \"") + (name ? name : "?") + "\" besides the profile's";
                // Without the header mark it may be someone's database that an older
                // version of the game added its table to: theirs, so left alone.
                return markedOurs ? OpenStatus::damaged : OpenStatus::foreign;
            }
        }
        if (rc != SQLITE_DONE) return fail(rc);
    }

    // Nothing is changed before the file is known to be a profile.
    rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // Only damage stops the open here. Otherwise, for example with a read-only file, the profile
    // is still loaded and keeps the journal mode it has.
    if (IsDamage(rc)) return fail(rc);
    if (rc != SQLITE_OK) log.Warning(std::string("Profile: no write-ahead log for ") + path + ": " + sqlite3_errmsg(db));
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    {
        // A table made new, or the mark added to a profile from before it; a read-only
        // file just stays as it is.
        if (!hasPrefs) {
            // Tables, mark and format go into one transaction, so an interrupted start leaves an
            // empty database and not a half-made profile.
            const std::string create = std::string("BEGIN IMMEDIATE; ") + kProfileTableSql + "; " + kClockTableSql +
                                       "; PRAGMA application_id = " + std::to_string(kProfileApplicationId) +
                                       "; PRAGMA user_version = " + std::to_string(kProfileFormat) + "; COMMIT";
            rc = sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) {
                // sqlite3_exec stops at the first statement that fails and never reaches COMMIT,
                // so the transaction has to be ended here before the connection can be used
                // further.
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                return fail(rc);
            }
            hasClock = true;
        } else if (!hasClock) {
            // A profile from before the clock kept its anchor here.
            const std::string add = std::string("BEGIN IMMEDIATE; ") + kClockTableSql + "; PRAGMA application_id = " +
                                    std::to_string(kProfileApplicationId) + "; PRAGMA user_version = " +
                                    std::to_string(kProfileFormat) + "; COMMIT";
            // Unlike the missing prefs table, a missing clock table is bearable: hasClock stays
            // false, and WriteClock then reports success without writing.
            rc = sqlite3_exec(db, add.c_str(), nullptr, nullptr, nullptr);
            if (rc == SQLITE_OK) {
                hasClock = true;
            } else {
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                if (IsDamage(rc)) return fail(rc);
                log.Warning(std::string("Profile: no clock table in ") + path + " (" + sqlite3_errmsg(db) +
                            "); the clock's anchor is kept for this run only");
            }
        } else if (!markedOurs) {
            // The result is ignored on purpose of the flow: an unmarked profile still works, and
            // the next Connect finds the mark missing and tries again.
            sqlite3_exec(db,
                         ("PRAGMA application_id = " + std::to_string(kProfileApplicationId) +
                          "; PRAGMA user_version = " + std::to_string(kProfileFormat))
                             .c_str(),
                         nullptr, nullptr, nullptr);
        }
    }

    {
        Statement load;
        rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &load.s, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        int skipped = 0;
        cache.clear();
        while ((rc = sqlite3_step(load.s)) == SQLITE_ROW) {
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(load.s, 0));
            // Built from the byte count, so a key with a zero byte inside is kept whole. A NULL
            // key gives an empty string of length 0.
            std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(load.s, 0)));
            const int kind = sqlite3_column_int(load.s, 1);
            const int type = sqlite3_column_type(load.s, 2);
            // The kind column and the type SQLite really stored must agree, since SQLite would
            // otherwise convert silently and turn text such as "abc" into 0.
            if (kind == kInt && type == SQLITE_INTEGER) {
                const int64_t v = sqlite3_column_int64(load.s, 2);
                // Clamped, not cut to 32 bits: 3000000000 reads as 2147483647, where a plain cast
                // would give -1294967296. Only the cached value changes; the row stays as it is.
                if (v < INT32_MIN || v > INT32_MAX) {
                    // Never a silent wrap: such a value was not written by the game.
                    log.Warning("Profile: " + key + " holds " + std::to_string(v) + ", outside a saved int; " +
                                "it reads as " + std::to_string(v < 0 ? INT32_MIN : INT32_MAX));
                }
                cache[key] = static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
            } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
                // An integer is accepted under the float kind too, so a stored 1 reads as 1.0f.
                const double v = sqlite3_column_double(load.s, 2);
                // Tested before the cast, because converting a double beyond the float range is
                // undefined. 1e39 is skipped, as the largest float is about 3.4e38.
                if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
                    cache[key] = static_cast<float>(v);
                } else {
                    log.Warning("Profile: " + key + " holds " + std::to_string(v) + ", not a saved float; it reads as absent");
                    ++skipped;
                }
            } else if (kind == kText && type == SQLITE_TEXT) {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(load.s, 2));
                cache[key] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(load.s, 2)));
            } else {
                // A skipped row reads as absent but stays in the file until its key is written
                // again or the table is emptied.
                ++skipped;
            }
        }
        // Any end but SQLITE_DONE means that the rows were cut short, and a partly filled cache
        // must not pass for the whole profile.
        if (rc != SQLITE_DONE) return fail(rc);
        if (skipped) log.Warning("Profile: " + std::to_string(skipped) + " unreadable values skipped in " + path);
    }

    clockTable = hasClock;
    // A clock query that fails ends the open as failed, so the file is not moved aside. An absent
    // or ill-typed row does not fail and just leaves no record.
    if (hasClock && !LoadClock(error)) return OpenStatus::failed;

    // Prepared once and reused by WriteOne for each row until Disconnect finalizes it.
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    // The connection is read-only although the system would allow writing, so the obstacle lies in
    // the file itself and a fresh file can help. Where the system denies writing as well, the
    // profile opens as ok and changes live in memory.
    if (sqlite3_db_readonly(db, "main") == 1 && access(path.c_str(), W_OK) == 0) {
        error = "its header does not let it be written";
        return OpenStatus::salvage;
    }
    return OpenStatus::ok;
}

// The clock's row, checked on read: every column of its kind, or the row is left out (the
// clock takes a new anchor) with a line.
bool SqlitePreferenceStore::LoadClock(std::string& error) {
    // Cleared first, so that each early return leaves no record, also when Connect runs a second
    // time on a fresh file.
    clockRecord.reset();
    Statement load;
    int rc = sqlite3_prepare_v2(db, "SELECT boot, anchor, since_boot, last, floor, network FROM clock WHERE id = 1", -1,
                                &load.s, nullptr);
    if (rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    rc = sqlite3_step(load.s);
    // No row yet is normal for a new table and counts as success.
    if (rc == SQLITE_DONE) return true;
    if (rc != SQLITE_ROW) {
        error = sqlite3_errmsg(db);
        return false;
    }
    // The types are checked before any value is read, because sqlite3_column_int64 would return 0
    // for text that is no number and the record would look valid.
    bool kinds = sqlite3_column_type(load.s, 0) == SQLITE_TEXT;
    for (int c = 1; c <= 5; ++c) kinds = kinds && sqlite3_column_type(load.s, c) == SQLITE_INTEGER;
    if (!kinds) {
        log.Warning("Profile: the clock's row in " + path + " is not readable; the clock takes a new anchor");
        return true;
    }
    const char* boot = reinterpret_cast<const char*>(sqlite3_column_text(load.s, 0));
    ClockRecord r;
    r.bootId.assign(boot ? boot : "", static_cast<size_t>(sqlite3_column_bytes(load.s, 0)));
    r.anchorTicks = sqlite3_column_int64(load.s, 1);
    r.anchorBootNanos = sqlite3_column_int64(load.s, 2);
    r.lastTicks = sqlite3_column_int64(load.s, 3);
    r.floorTicks = sqlite3_column_int64(load.s, 4);
    r.fromNetwork = sqlite3_column_int64(load.s, 5) != 0;
    clockRecord = r;
    return true;
}

// Touches memory only; the next commit writes the record. An equal record is not marked, so
// repeating it costs no write, while the first one differs from the empty optional and is marked.
void SqlitePreferenceStore::WriteClockRecord(const ClockRecord& record) {
    if (clockRecord == record) return;
    clockRecord = record;
    clockPending = true;
}

// Opens no transaction of its own: WritePending and RewriteAll call it inside theirs and roll back
// on false. Having nothing to write must therefore return true, or the game's keys would be rolled
// back with it.
bool SqlitePreferenceStore::WriteClock() {
    // No clock table (a read-only file from before it): the anchor lasts the run.
    if (!clockRecord || !clockTable) return true;
    Statement write;
    int rc = sqlite3_prepare_v2(db,
                                "INSERT OR REPLACE INTO clock (id, boot, anchor, since_boot, last, floor, network) "
                                "VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6)",
                                -1, &write.s, nullptr);
    if (rc == SQLITE_OK) {
        const ClockRecord& r = *clockRecord;
        // SQLITE_STATIC makes SQLite use the bytes without copying them. They belong to
        // clockRecord, which does not change before the step below.
        sqlite3_bind_text(write.s, 1, r.bootId.data(), static_cast<int>(r.bootId.size()), SQLITE_STATIC);
        sqlite3_bind_int64(write.s, 2, r.anchorTicks);
        sqlite3_bind_int64(write.s, 3, r.anchorBootNanos);
        sqlite3_bind_int64(write.s, 4, r.lastTicks);
        sqlite3_bind_int64(write.s, 5, r.floorTicks);
        sqlite3_bind_int(write.s, 6, r.fromNetwork ? 1 : 0);
        rc = sqlite3_step(write.s);
    }
    // One test covers both calls: a failed prepare leaves its own code in rc, and that is never
    // SQLITE_DONE.
    if (rc != SQLITE_DONE) {
        Failed("write", rc);
        return false;
    }
    return true;
}

// The statement must go before the connection, since sqlite3_close_v2 keeps the database open
// while a statement is left. Resetting both pointers allows repeated calls and a new Connect, as
// in Open's move aside.
void SqlitePreferenceStore::Disconnect() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Types are not converted: after SetFloat("x", 1), GetInt("x") returns absent, though HasKey("x")
// is true. GetFloat and GetString follow the same rule.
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

// A value equal in both type and content is not marked, so setting the same value every frame
// writes nothing. Int 1 and float 1 differ, and the later one replaces the earlier.
void SqlitePreferenceStore::Set(const std::string& key, Value value) {
    auto it = cache.find(key);
    if (it != cache.end() && it->second == value) return;
    if (it != cache.end())
        it->second = std::move(value);
    else
        cache.emplace(key, std::move(value));
    // Only the key is noted; the value is taken from the cache at commit. Three changes of one key
    // between commits end as one row with the last value.
    pending.insert(key);
}

// Needs an open transaction from the caller, who also rolls back when this returns false.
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
    // Reset also after a failure, because SQLite refuses new bindings on a statement still in use.
    // Clearing drops the pointers to key and text, which were bound without a copy and belong to
    // the caller.
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc != SQLITE_DONE) {
        Failed("write", rc);
        return false;
    }
    return true;
}

// The writes since the last commit, as one transaction: all of them land or none.
bool SqlitePreferenceStore::WritePending() {
    // IMMEDIATE takes the write lock at once, so a busy file shows here and not halfway through
    // the rows.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    // The erase must come before the keys: DeleteAll followed by SetInt("a", 1) has to leave just
    // the row for "a".
    if (rc == SQLITE_OK && eraseAll) rc = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Reported before the rollback, because sqlite3_errmsg speaks of the latest call. If BEGIN
        // itself failed, there is nothing to roll back and the result of ROLLBACK does not matter.
        Failed("write", rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    for (const std::string& key : pending) {
        auto it = cache.find(key);
        if (it != cache.end() && !WriteOne(key, it->second)) {
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    if (clockPending && !WriteClock()) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    // A COMMIT that fails, for instance as busy, can leave the transaction open, and the next
    // BEGIN would then fail.
    if (rc != SQLITE_OK) {
        Failed("write", rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// Replaces the whole prefs table with the cache in one transaction, so it needs neither pending
// nor eraseAll to be right. A failure restores the old rows. The flags are left to the callers,
// which clear them after a success.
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
    if (!WriteClock()) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Failed("write", rc);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// The file keeps its rows until the next commit. Keys waiting to be written are dropped with the
// cache, and values set afterwards are marked anew.
void SqlitePreferenceStore::DeleteAll() {
    cache.clear();
    pending.clear();
    eraseAll = true;
}

void SqlitePreferenceStore::Commit() {
    if (!db) return;
    // With a failure at second 0, a commit at second 3 does nothing and one at second 5 tries
    // again. Each new failure starts the pause afresh.
    if (needsRewrite) {
        // Catch up everything that failed before, but do not stall every frame on a bad disk.
        if (std::chrono::steady_clock::now() - lastFailure >= kRetryPause && RewriteAll()) Recovered();
    } else if ((eraseAll || clockPending || !pending.empty()) && !WritePending()) {
        needsRewrite = true;
    }
    // The marks are dropped only once the file holds everything, so after a failure
    // HasUnwrittenChanges stays true.
    if (!needsRewrite) {
        pending.clear();
        eraseAll = false;
        clockPending = false;
    }
}

void SqlitePreferenceStore::Save() {
    if (!db) return;
    // Skips the pause that Commit keeps, as a save is an explicit request and should try the disk
    // now.
    if (needsRewrite) {
        if (!RewriteAll()) return;
        Recovered();
        pending.clear();
        eraseAll = false;
        clockPending = false;
    } else {
        Commit();
        // The commit has just failed, so there is nothing new to checkpoint.
        if (needsRewrite) return;
    }
    // The checkpoint syncs the log to the disk before copying it into the database.
    const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means that the checkpoint could not finish now. The commits remain in the log for
    // a later one, so it deserves no warning.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY)
        log.Warning(std::string("Profile: checkpoint of ") + path + " failed: " + sqlite3_errmsg(db));
}

// Logs just the first of a run of failures, or every retry on a full disk would add a line; the
// rest are counted for Recovered. It does not set needsRewrite: callers learn of the failure by
// the false return.
void SqlitePreferenceStore::Failed(const char* what, int rc) {
    lastFailure = std::chrono::steady_clock::now();
    if (failedWrites++ == 0) {
        std::string why = sqlite3_errmsg(db);
        if (why != sqlite3_errstr(rc)) why += std::string(", ") + sqlite3_errstr(rc);
        log.Error(std::string("Profile: cannot ") + what + " " + path + " (" + why +
                  "); play goes on and the values are kept in memory until it works again");
    }
}

// Call it only after RewriteAll has succeeded, because clearing needsRewrite declares that the
// file matches the cache. Zeroing the count lets the next failure be logged again.
void SqlitePreferenceStore::Recovered() {
    needsRewrite = false;
    if (failedWrites > 0)
        log.Info("Profile: " + path + " is writable again; the whole profile was written (" +
                 std::to_string(failedWrites) + " writes had failed)");
    failedWrites = 0;
}

}  // namespace tf
