/*
 * Decides from raw bytes whether a file may be used as the profile, names replacement files, and
 * guards a profile with a lock file. InspectProfileFile opens files for reading only, so judging a
 * file cannot change it. MoveProfileAside renames a file without judging it, so the caller must
 * have checked that it is the game's own.
 */
#include "platform/native/ProfileFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace tf {
namespace fs = std::filesystem;

namespace {
constexpr std::size_t kHeadBytes = 64 * 1024;
constexpr char kSqliteMagic[] = "SQLite format 3";  // and its NUL: 16 bytes

// Gives up to kHeadBytes; a shorter file yields just its own length, so callers must check the
// size before indexing.
bool ReadHead(const std::string& path, std::string& head) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    head.resize(kHeadBytes);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return true;
}

// SQLite stores header numbers with the high byte first: 00 00 00 02 gives 2. The string must hold
// at least at + 4 bytes.
uint32_t BigEndian32(const std::string& s, std::size_t at) {
    return (static_cast<uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

std::string Timestamp() {
    const time_t t = time(nullptr);
    tm local{};
    localtime_r(&t, &local);
    char buf[32];
    strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}
}  // namespace

// The order of the checks matters: the file type comes before any read, the game's own mark before
// the SQLite magic, and the weaker signs last.
ProfileFileCheck InspectProfileFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return {ProfileFileKind::absent, ""};
    if (fs::is_directory(status)) return {ProfileFileKind::notAFile, "it is a directory"};
    if (!fs::is_regular_file(status)) return {ProfileFileKind::notAFile, "it is not a regular file"};

    std::string head, walHead;
    // A stream need not set errno when it fails to open, so it is cleared first and EACCES stands
    // in if it is still zero.
    errno = 0;
    if (!ReadHead(path, head))
        return {ProfileFileKind::unreadable, std::string("it cannot be read (") + std::strerror(errno ? errno : EACCES) + ")"};
    if (head.empty()) return {ProfileFileKind::ours, ""};  // an empty file is an empty database
    // A table just created may so far exist only in the write-ahead log. A missing log leaves
    // walHead empty.
    ReadHead(path + "-wal", walHead);
    // SQLite keeps the text of a CREATE TABLE statement in its schema, so the exact string can be
    // found in the bytes.
    const bool hasTable = head.find(kProfileTableSql) != std::string::npos ||
                          walHead.find(kProfileTableSql) != std::string::npos;
    const bool magic = head.size() >= 16 && head.compare(0, 16, std::string(kSqliteMagic, 16)) == 0;
    const bool hasHeader = head.size() >= 100;
    // The application id sits at byte 68 of the 100-byte header and the user version at byte 60. A
    // shorter file counts as unmarked.
    const uint32_t appId = hasHeader ? BigEndian32(head, 68) : 0;

    if (appId == static_cast<uint32_t>(kProfileApplicationId)) {
        if (!magic) return {ProfileFileKind::oursBroken, "its database header is damaged"};
        const uint32_t format = BigEndian32(head, 60);
        if (format > static_cast<uint32_t>(kProfileFormat))
            return {ProfileFileKind::newer, "it was written by a newer version of the game (profile format " +
                                                std::to_string(format) + ", this version reads " +
                                                std::to_string(kProfileFormat) + ")"};
        return {ProfileFileKind::ours, ""};
    }
    if (!magic) {
        if (hasTable) return {ProfileFileKind::oursBroken, "its database header is damaged"};
        return {ProfileFileKind::notOurs, "it is not a profile (not an SQLite database)"};
    }
    if (appId != 0) {
        char id[16];
        std::snprintf(id, sizeof id, "0x%08x", appId);
        return {ProfileFileKind::foreign, std::string("it is a database of another program (application id ") + id + ")"};
    }
    if (hasTable) return {ProfileFileKind::ours, ""};  // a profile from before the header mark
    // A database with nothing in it yet (page 1 an empty table leaf, no log) harms no one.
    const bool emptySchema = head.size() >= 108 && static_cast<unsigned char>(head[100]) == 0x0D && head[103] == 0 &&
                             head[104] == 0 && walHead.empty();
    // Page 1's own header starts at byte 100: 0x0D marks a table leaf, and bytes 103 and 104 hold
    // its cell count. A log with content rules this out, since it may hold tables not yet in the
    // file.
    if (emptySchema) return {ProfileFileKind::ours, ""};
    return {ProfileFileKind::foreign, "it is a database of another program (it has no profile table)"};
}

// A name without an extension gets ".db": "/a/notes" becomes "/a/notes-tenfold.db".
std::string ProfileBeside(const std::string& path) {
    const fs::path p(path);
    const std::string ext = p.has_extension() ? p.extension().string() : ".db";
    return (p.parent_path() / (p.stem().string() + "-tenfold" + ext)).string();
}

std::string MoveProfileAside(const std::string& path, std::string& error) {
    const std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    std::error_code ec;
    // Two moves within one second share a timestamp, so the second gets "-2", then "-3" and so on.
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = "cannot rename " + path + ": " + ec.message();
        return "";
    }
    // SQLite finds these files by the database's name, so they take the new name too; a log left
    // behind would sit beside the next profile made at this path.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, target + suffix, ec);
    }
    return target;
}

ProfileLock::Result ProfileLock::Acquire(const std::string& profilePath, std::string& error) {
    const std::string lockPath = profilePath + ".lock";
    // O_CLOEXEC keeps programs the game starts from inheriting the descriptor, which would hold
    // the lock after the game has ended.
    fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot make the lock file " + lockPath + ": " + std::strerror(errno);
        return Result::failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Result::held;
    // Saved at once, because close may overwrite errno.
    const int e = errno;
    ::close(fd);
    // Keeps the destructor from closing the same number again.
    fd = -1;
    if (e == EWOULDBLOCK) return Result::inUse;
    error = "cannot lock " + lockPath + ": " + std::strerror(e);
    return Result::failed;
}

// Closing the descriptor releases the lock; the lock file itself stays on disk.
ProfileLock::~ProfileLock() {
    if (fd >= 0) ::close(fd);
}

}  // namespace tf
