/*
 * Points one services struct at the doubles held beside it and captures the log's lines.
 */
#include "platform/TestServices.h"

namespace tf {

TestServices::TestServices() {
    // The sink holds `this`; logLines is declared before log, so it is destroyed after it.
    log.SetSink([this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
    services.prefs = &prefs;
    services.stats = &stats;
    services.clock = &clock;
    services.http = &http;
    services.ads = &ads;
    services.notifications = &notifications;
    services.localisation = &localisation;
    services.names = &names;
    services.device = &device;
}

std::vector<std::string> TestServices::LoadGameTables() {
    return localisation.LoadDirectory(std::string(TENFOLD_ASSETS_DIR) + "/localisation");
}

}  // namespace tf
