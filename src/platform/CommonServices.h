#pragma once
#include <memory>
#include <string>

#include "platform/Services.h"

namespace tf {

class Log;
class SponsorRewardedVideo;
class StoredNotifications;
class TableLocalisation;
class SyllableNameGenerator;

// The services every build of the game sets up alike over its own store: rewarded videos
// (the sponsor screen), notifications kept with the profile, the translation tables and the
// name generator. The services table is filled here too, from these
// and the build's own store, statistics, clock, requests and device, so no build forgets one.
class CommonServices {
public:
    // The tables are read from `localisationDirectory`; each problem with them is logged.
    CommonServices(PreferenceStore& prefs, const std::string& localisationDirectory, Log& log);
    ~CommonServices();
    CommonServices(const CommonServices&) = delete;
    CommonServices& operator=(const CommonServices&) = delete;

    Services Table(PreferenceStore* prefs, Statistics* stats, Clock* clock, HttpClient* http, Device* device) const;
    SponsorRewardedVideo& ads() { return *video; }
    TableLocalisation& translations() { return *localisation; }
    // Once per frame with the real frame time: drives the sponsor screen.
    void Tick(double realSeconds);

private:
    std::unique_ptr<SponsorRewardedVideo> video;
    std::unique_ptr<StoredNotifications> notifications;
    std::unique_ptr<TableLocalisation> localisation;
    std::unique_ptr<SyllableNameGenerator> names;
};

}  // namespace tf
