/*
 * Creates and owns the services that need nothing from a particular build but its store, a
 * directory and a log, and hands them out in one table beside those the caller brings.
 */
#include "platform/CommonServices.h"

#include "engine/Log.h"
#include "platform/NameGenerator.h"
#include "platform/SponsorRewardedVideo.h"
#include "platform/StoredNotifications.h"
#include "platform/TableLocalisation.h"

namespace tf {

CommonServices::CommonServices(PreferenceStore& prefs, const std::string& localisationDirectory, Log& log)
    : video(std::make_unique<SponsorRewardedVideo>()),
      notifications(std::make_unique<StoredNotifications>(prefs)),
      localisation(std::make_unique<TableLocalisation>(&log)),
      names(std::make_unique<SyllableNameGenerator>()) {
    // A problem with a table is a warning only; construction goes on.
    for (const std::string& line : localisation->LoadDirectory(localisationDirectory))
        log.Warning("Localisation: " + line);
}

// Defined here because unique_ptr needs the complete service types to delete them, and the header
// only declares them.
CommonServices::~CommonServices() = default;

// The table holds plain pointers and owns nothing: the four services from this object are valid
// only while it lives.
Services CommonServices::Table(PreferenceStore* prefs, Statistics* stats, Clock* clock, HttpClient* http,
                               Device* device) const {
    Services s;
    s.prefs = prefs;
    s.stats = stats;
    s.clock = clock;
    s.http = http;
    s.ads = video.get();
    s.notifications = notifications.get();
    s.localisation = localisation.get();
    s.names = names.get();
    s.device = device;
    return s;
}

void CommonServices::Tick(double realSeconds) { video->Tick(realSeconds); }

}  // namespace tf
