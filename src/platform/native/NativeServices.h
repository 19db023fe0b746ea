#pragma once
#include <memory>
#include <string>

#include "platform/CommonServices.h"
#include "platform/Services.h"

namespace tf {

class Log;
class SponsorRewardedVideo;
class PreferenceStore;
class AnchoredClock;
class CurlHttpClient;
class JsonLinesStatistics;
class DesktopDevice;
class MemoryClockRecordStore;
class NetworkClockCheck;

struct NativeServicesOptions {
    // Where the profile, the clock anchor and the usage events live. Empty: beside an explicit
    // profile path, else the user's data directory (DefaultDataDirectory).
    std::string dataDirectory{};
    // Empty: profile.db in the data directory.
    std::string profilePath{};
    std::string assetsDirectory = TENFOLD_ASSETS_DIR;
    // A web page whose "date" header anchors the clock after a reboot; empty: none is asked
    // (tools and tests never touch the network).
    std::string clockUrl{};
};

// The real platform services of the desktop program. A profile that cannot be opened is
// reported in the log and play goes on with a profile in memory (ProfileInMemory() tells);
// a path that is not the game's to use, or a profile another running game holds, is
// refused (ProfileRefusal() says why; the program should stop before it plays).
class NativeServices {
public:
    explicit NativeServices(Log& log, NativeServicesOptions options = {});
    ~NativeServices();
    NativeServices(const NativeServices&) = delete;
    NativeServices& operator=(const NativeServices&) = delete;

    // $XDG_DATA_HOME/tenfold, else $HOME/.local/share/tenfold; empty when neither is set.
    static std::string DefaultDataDirectory();

    // Once per frame with the real frame time: drives the sponsor screen and the clock's
    // network date, and records the clock every few seconds (with the frame's commit).
    void Tick(double realSeconds);

    Services services;
    const std::string& DataDirectory() const { return dataDirectory; }
    const std::string& ProfilePath() const { return profilePath; }
    bool ProfileInMemory() const { return profileInMemory; }
    const std::string& ProfileRefusal() const { return refusal; }
    SponsorRewardedVideo& ads() { return common->ads(); }
    DesktopDevice& device() { return *desktop; }

private:
    std::string dataDirectory{};
    std::string profilePath{};
    bool profileInMemory = false;
    std::string refusal{};
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<JsonLinesStatistics> stats;
    std::unique_ptr<MemoryClockRecordStore> clockInMemory;  // when the profile is not a database
    std::unique_ptr<AnchoredClock> clock;
    std::unique_ptr<NetworkClockCheck> clockCheck;
    double sinceClockRecord = 0;
    std::unique_ptr<CurlHttpClient> http;
    std::unique_ptr<CommonServices> common;
    std::unique_ptr<DesktopDevice> desktop;
};

}  // namespace tf
