#pragma once
#include <memory>
#include <string>

#include "app/web/WebStorage.h"
#include "platform/CommonServices.h"
#include "platform/Services.h"

namespace tf {

class Log;
class BrowserPreferenceStore;
class WebClock;
class WebHttpClient;
class NetworkClockCheck;
class WebStatistics;
class WebDevice;
class SponsorRewardedVideo;

// The real platform services of the browser build. Nothing here fails: a storage that
// cannot be used is reported and play goes on with a profile in memory (ProfileInMemory()).
class WebServices {
public:
    explicit WebServices(Log& log);
    ~WebServices();
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

    // Once per frame with the real frame time: drives the sponsor screen and the clock's
    // network date, and records the clock every few seconds.
    void Tick(double realSeconds);
    // Keeps the clock's current time as its latest (the tab hides; it may not come back).
    void RecordClock();

    Services services;
    bool ProfileInMemory() const { return profileInMemory; }
    // Set when a damaged profile was moved aside or none could be kept: what to tell the player.
    const std::string& ProfileNotice() const { return profileNotice; }
    SponsorRewardedVideo& ads() { return common->ads(); }

    // "German" or "Russian" for a browser set to one of them, else "English".
    static std::string LanguageOfBrowser(const std::string& tag);

private:
    WebStorage storage;
    bool profileInMemory = false;
    std::string profileNotice;
    std::unique_ptr<PreferenceStore> prefs;
    std::unique_ptr<WebClock> clock;
    double sinceClockRecord = 0;
    std::unique_ptr<WebStatistics> stats;
    std::unique_ptr<WebHttpClient> http;
    std::unique_ptr<NetworkClockCheck> clockCheck;
    std::unique_ptr<CommonServices> common;
    std::unique_ptr<WebDevice> device;
};

}  // namespace tf
