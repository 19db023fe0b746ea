/*
 * Forwards the game's platform calls to test doubles and turns those a script can observe into
 * events. Most reporting calls go to the inner double first and are reported afterwards; opening a
 * link and starting a request are reported first. Statistics and audio have no inner double and
 * only report. The ScriptServices constructor puts the wrappers into the table of services that a
 * game is given.
 */
#include "app/script/ScriptServices.h"

#include "engine/Members.h"

namespace tf::script {

namespace {
// Goes through FloatJson, as the read step does for float keys, so volumes and saved numbers are
// written in the same way.
Event FloatValue(float v) { return Event(FloatJson(v)); }
}  // namespace

void ReportingStatistics::SetEnabled(bool on) {
    enabled = on;
    sink.Add("statistics", {{"collect", on}});
}

// Reported even while collection is off; `collected` lets a script tell the two cases apart.
void ReportingStatistics::LogEvent(const std::string& name) {
    sink.Add("usage", {{"name", name}, {"collected", enabled}});
}

void ReportingStatistics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    sink.Add("usage", {{"name", name}, {"param", parameter}, {"value", value}, {"collected", enabled}});
}

void ReportingStatistics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    sink.Add("usage", {{"name", name}, {"param", parameter}, {"value", value}, {"collected", enabled}});
}

void ReportingNotifications::CancelAll() {
    inner.CancelAll();
    sink.Add("notification", {{"op", "cancelAll"}});
}

void ReportingNotifications::RegisterChannel(const NotificationChannel& c) {
    inner.RegisterChannel(c);
    sink.Add("notification", {{"op", "channel"},
                              {"id", c.id},
                              {"name", c.name},
                              {"description", c.description},
                              {"importance", c.importance}});
}

// The game gets the inner double's id, which is not part of the event.
int ReportingNotifications::Schedule(const Notification& n) {
    const int id = inner.Schedule(n);
    sink.Add("notification", {{"op", "schedule"},
                              {"channel", n.channelId},
                              {"title", n.title},
                              {"text", n.text},
                              {"smallIcon", n.smallIcon},
                              {"largeIcon", n.largeIcon},
                              {"fireTime", n.fireTime.ToString()}});
    return id;
}

// The event marks the moment of saving and carries no data, hence the empty object.
void ReportingStore::Save() {
    inner.Save();
    sink.Add("commit", Event::object());
}

void ReportingDevice::SetTargetFrameRate(int fps) {
    inner.SetTargetFrameRate(fps);
    sink.Add("device", {{"targetFrameRate", fps}});
}

void ReportingDevice::SetNeverSleep(bool never) {
    inner.SetNeverSleep(never);
    // Turned round for the event: never sleeping is reported as screenSleep false.
    sink.Add("device", {{"screenSleep", !never}});
}

bool ReportingDevice::OpenUrl(const std::string& url) {
    sink.Add("link", {{"url", url}});
    return inner.OpenUrl(url);
}

std::unique_ptr<HttpRequest> ReportingHttp::Start(const std::string& url, const std::string& headerName) {
    // Added before the request starts, so the attempt is on record whatever the answer is.
    sink.Add("http", {{"method", "GET"}, {"url", url}});
    return inner.Start(url, headerName);
}

float ReportingAudio::ClipLength(const std::string&) { return 0.5f; }

// The null test keeps a sound played without a source from passing as music while musicSource is
// still unset, when both pointers would be equal. The clip is remembered so that SetVolume can
// name it.
void ReportingAudio::Play(const std::string& clip, float volume, bool loop, const void* source) {
    if (source && source == musicSource) {
        musicClip = clip;
        sink.Add("music", {{"clip", clip}, {"volume", FloatValue(volume)}});
        return;
    }
    sink.Add("sound", {{"clip", clip}, {"volume", FloatValue(volume)}, {"loop", loop}});
}

void ReportingAudio::SetVolume(const void* source, float volume) {
    // A volume set before the first track plays is no change anyone hears.
    if (source && source == musicSource && !musicClip.empty()) sink.Add("music", {{"clip", musicClip}, {"volume", FloatValue(volume)}});
}

ScriptServices::ScriptServices() {
    // Copied first, since the copy would overwrite the pointers set below. Entries that are not
    // replaced keep leading to the plain doubles.
    services = doubles.services;
    services.stats = &stats;
    services.notifications = &notifications;
    services.prefs = &prefs;
    services.device = &device;
    services.http = &http;
    services.clock = &timerClock;
    // Labels read in the player's language, so `tap` finds buttons by what they say.
    doubles.LoadGameTables();
    // Videos load and play through by themselves (the sponsor screen's order of events).
    doubles.ads.autoLoad = true;
    doubles.ads.autoPlay = true;
}

// Two doubles hold a flag each. Setting only one would let the device claim a connection that
// requests do not have.
void ScriptServices::SetInternet(bool on) {
    doubles.device.reachable = on;
    answers.reachable = on;
}

}  // namespace tf::script
