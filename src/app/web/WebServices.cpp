/*
 * Builds the browser's services in order of need and owns them for the visit. The clock comes
 * first because opening the profile needs a time stamp; the preferences follow, wrapped with the
 * browser's language, and then the services that take references to them. Tick drives the shared
 * services and the network clock check each frame and has the clock recorded at intervals.
 */
#include "app/web/WebServices.h"

#include <cctype>

#include "app/web/BrowserLanguageDefault.h"
#include "app/web/WebClock.h"
#include "app/web/WebDevice.h"
#include "app/web/WebHttpClient.h"
#include "app/web/WebStatistics.h"
#include "engine/Log.h"
#include "platform/BrowserPreferenceStore.h"
#include "platform/CommonServices.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/NetworkClockCheck.h"
#include "platform/TableLocalisation.h"
#include "profile/SaveKeys.h"

extern "C" int tf_browser_language(char* buffer, int max);

namespace tf {
namespace {

// Device time as a name part, such as 20240301-120000.
std::string Stamp(const Clock& clock) {
    const DateTime t = clock.DeviceNow();
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(),
                  t.Second());
    return buf;
}

}  // namespace

std::string WebServices::LanguageOfBrowser(const std::string& tag) {
    std::string primary;
    for (char c : tag) {
        // Only the part before the first separator counts: "de-AT" and "DE_at" both give "de".
        if (c == '-' || c == '_') break;
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (primary == "de") return "German";
    if (primary == "ru") return "Russian";
    return "English";
}

WebServices::WebServices(Log& log) {
    clock = std::make_unique<WebClock>(&storage, &log);
    BrowserOpenResult opened = BrowserPreferenceStore::Open(storage, log, Stamp(*clock));
    if (opened.store) {
        prefs = std::move(opened.store);
        WebStorage::AskToPersist();
        if (!opened.movedAsideTo.empty())
            profileNotice = "The saved game could not be read. It was kept aside (" + opened.movedAsideTo +
                            ") and a new game has started.";
    } else {
        log.Error("Profile: " + opened.error + "; progress is kept for this visit only");
        prefs = std::make_unique<MemoryPreferenceStore>();
        profileInMemory = true;
        profileNotice = "This browser does not let the game save. Progress is kept only until the page is closed.";
    }
    // A first visit speaks the browser's language; a choice made in the game is kept.
    char tag[64];
    const int n = tf_browser_language(tag, sizeof tag);
    // A length of 0 or less gives an empty tag, which ends up as English.
    const std::string browserLanguage = LanguageOfBrowser(std::string(tag, n > 0 ? static_cast<std::size_t>(n) : 0));
    // The wrapper takes over the store and must be in place before anyone is given *prefs; a
    // service made earlier would hold the inner store and miss the language default.
    prefs = std::make_unique<BrowserLanguageDefault>(std::move(prefs), browserLanguage);

    stats = std::make_unique<WebStatistics>(*clock);
    http = std::make_unique<WebHttpClient>();
    // Every page load reads the device clock anew: the page's own server corrects it.
    clockCheck = std::make_unique<NetworkClockCheck>(*clock, *http, log, kClockDatePage);
    common = std::make_unique<CommonServices>(*prefs, std::string(TENFOLD_ASSETS_DIR) + "/localisation", log);
    common->translations().SetLanguage(Read(*prefs, SaveKeys::Language));
    device = std::make_unique<WebDevice>(*http, log);
    // The table gets plain pointers while the members here keep ownership, so it must not be used
    // after this object is gone.
    services = common->Table(prefs.get(), stats.get(), clock.get(), http.get(), device.get());
}

// Defined here because destroying the unique_ptr members needs their full types, which the header
// only declares.
WebServices::~WebServices() = default;

void WebServices::Tick(double realSeconds) {
    common->Tick(realSeconds);
    clockCheck->Tick(realSeconds);
    sinceClockRecord += realSeconds;
    if (sinceClockRecord >= 10) RecordClock();
}

void WebServices::RecordClock() {
    // Every record restarts the ten-second wait, including one made outside Tick.
    sinceClockRecord = 0;
    clock->Record();
}

}  // namespace tf
