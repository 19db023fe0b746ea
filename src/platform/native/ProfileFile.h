#pragma once
#include <cstdint>
#include <string>

namespace tf {

// What lies at a profile path, judged from its bytes alone before anything is opened for
// writing: the store only ever changes or moves a file that is its own.
enum class ProfileFileKind {
    absent,     // nothing there yet: a fresh profile is made
    ours,       // a profile database of this game (or an empty file)
    oursBroken, // not readable as a database, but its first pages carry the profile's table
    foreign,    // a database of another program: left untouched
    newer,      // a profile written by a newer version of the game: left untouched
    notAFile,   // a directory, a device, a socket: refused
    notOurs,    // a file that is neither a database nor a profile: refused
    unreadable, // exists but cannot be read: refused
};

struct ProfileFileCheck {
    ProfileFileKind kind = ProfileFileKind::absent;
    std::string why;  // for the message, when the file is not used
};

// The mark the profile carries in the database header (PRAGMA application_id) and the
// format version (PRAGMA user_version).
inline constexpr int32_t kProfileApplicationId = 0x54464C44;  // "TFLD"
// Format 2 added the clock table.
inline constexpr int32_t kProfileFormat = 2;
// The profile's one table, exactly as it is created; older profiles without the header
// mark are known by it.
inline constexpr const char* kProfileTableSql =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

// The clock's one row (platform/native/ClockRecord.h), beside the game's keys.
inline constexpr const char* kClockTableSql =
    "CREATE TABLE clock (id INTEGER PRIMARY KEY CHECK (id = 1), boot TEXT NOT NULL, anchor INTEGER NOT NULL, "
    "since_boot INTEGER NOT NULL, last INTEGER NOT NULL, floor INTEGER NOT NULL, network INTEGER NOT NULL)";

ProfileFileCheck InspectProfileFile(const std::string& path);

// Where a profile goes when the path names another program's database: beside it,
// "notes.db" -> "notes-tenfold.db".
std::string ProfileBeside(const std::string& path);

// Renames the file (with its -wal and -shm) to `<path>.damaged-<timestamp>`; returns the
// new name, or empty with `error` set.
std::string MoveProfileAside(const std::string& path, std::string& error);

// One running game per profile: an exclusive lock on `<profile>.lock`, held for the life
// of the object and let go by the system when the process ends, however it ends.
class ProfileLock {
public:
    enum class Result { held, inUse, failed };
    Result Acquire(const std::string& profilePath, std::string& error);
    ~ProfileLock();
    ProfileLock() = default;
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int fd = -1;
};

}  // namespace tf
