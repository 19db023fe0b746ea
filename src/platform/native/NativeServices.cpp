/*
 * Builds the desktop's services in order of dependency and ties them together in one table. The
 * constructor settles the paths, opens the profile or falls back to one in memory, then starts the
 * clock on it and the services that use both. If the profile is refused, it stops early and the
 * service pointers stay null, which Tick and the destructor allow for. Tick then runs once per
 * frame.
 */
#include "platform/native/NativeServices.h"

#include <cstdlib>
#include <filesystem>

#include "engine/Log.h"
#include "platform/CommonServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/native/AnchoredClock.h"
#include "platform/native/CurlHttpClient.h"
#include "platform/native/DesktopDevice.h"
#include "platform/native/JsonLinesStatistics.h"
#include "platform/NetworkClockCheck.h"
#include "platform/native/SqlitePreferenceStore.h"

namespace tf {
namespace fs = std::filesystem;

std::string NativeServices::DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored.
    if (xdg && xdg[0] == '/') return (fs::path(xdg) / "tenfold").string();
    const char* home = std::getenv("HOME");
    if (home && home[0]) return (fs::path(home) / ".local" / "share" / "tenfold").string();
    return "";
}

NativeServices::NativeServices(Log& log, NativeServicesOptions options) {
    profilePath = options.profilePath;
    dataDirectory = options.dataDirectory;
    // An explicit profile "/a/b/p.db" puts the other files in "/a/b". A bare "p.db" has no parent
    // path, so the next line chooses the default directory for them.
    if (dataDirectory.empty() && !profilePath.empty()) dataDirectory = fs::path(profilePath).parent_path().string();
    if (dataDirectory.empty()) dataDirectory = DefaultDataDirectory();
    if (profilePath.empty() && !dataDirectory.empty()) profilePath = (fs::path(dataDirectory) / "profile.db").string();
    // Without a data directory this gives an empty string, not a path relative to the working
    // directory.
    auto inData = [&](const char* name) {
        return dataDirectory.empty() ? std::string() : (fs::path(dataDirectory) / name).string();
    };

    if (profilePath.empty()) {
        log.Error("Profile: no data directory (neither XDG_DATA_HOME nor HOME is set); progress is kept for this run only");
    } else if (SqliteOpenResult opened = SqlitePreferenceStore::Open(profilePath, log); opened.store) {
        // Taken back from the store, so ProfilePath() tells what it opened rather than what was
        // asked for.
        profilePath = opened.store->Path();
        prefs = std::move(opened.store);
    } else if (opened.refused) {
        refusal = opened.error;  // the program says it and stops
    } else {
        log.Error("Profile: " + opened.error + "; progress is kept for this run only");
    }
    if (!refusal.empty()) return;  // nothing else is started, so nothing is written
    if (!prefs) {
        prefs = std::make_unique<MemoryPreferenceStore>();
        profileInMemory = true;
    }

    stats = std::make_unique<JsonLinesStatistics>(inData("usage-events.jsonl"), log);
    // The clock's anchor lives in the profile; an anchor file of an earlier version is read
    // once, carried over and removed.
    ClockRecordStore* clockStore = dynamic_cast<ClockRecordStore*>(prefs.get());
    // A preference store that cannot keep a clock record gets a separate one in memory, which
    // lasts for this run only.
    if (!clockStore) {
        clockInMemory = std::make_unique<MemoryClockRecordStore>();
        clockStore = clockInMemory.get();
    }
    const std::string oldAnchor = inData("clock-anchor");
    clock = std::make_unique<AnchoredClock>(std::make_unique<OsTimeSource>(), clockStore, log, oldAnchor);
    // The commit comes before the removal, so a stop between the two does not lose the anchor with
    // the file. With the record only in memory, the old file is kept.
    if (clock->CarriedOverOldFile() && !clockInMemory) {
        prefs->Commit();
        std::error_code ec;
        fs::remove(oldAnchor, ec);
    }
    http = std::make_unique<CurlHttpClient>();
    clockCheck = std::make_unique<NetworkClockCheck>(*clock, *http, log, options.clockUrl);
    common = std::make_unique<CommonServices>(*prefs, (fs::path(options.assetsDirectory) / "localisation").string(), log);
    desktop = std::make_unique<DesktopDevice>(*http, log);
    services = common->Table(prefs.get(), stats.get(), clock.get(), http.get(), desktop.get());
}

NativeServices::~NativeServices() {
    // The latest time, committed by the store as it closes.
    if (clock) clock->Record();
}

void NativeServices::Tick(double realSeconds) {
    if (common) common->Tick(realSeconds);
    // Null after a refusal; clockCheck is made whenever clock is, so this one test covers both.
    if (!clock) return;
    clockCheck->Tick(realSeconds);
    sinceClockRecord += realSeconds;
    // At 60 frames a second this is about every 600 frames. Record only hands the values to the
    // store; saving them is left to its next commit.
    if (sinceClockRecord >= 10) {
        sinceClockRecord = 0;
        clock->Record();
    }
}

}  // namespace tf
