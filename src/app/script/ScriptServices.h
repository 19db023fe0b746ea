/*
 * Declares the wrappers that sit between the game and the platform's test doubles, and the struct
 * that holds them all. Each wrapper keeps a reference to one shared event sink, and most also to
 * the double that does the work. Plain queries are passed on without an event. ScriptServices owns
 * sink, doubles and wrappers together, so the references between them stay valid as long as it
 * lives.
 */
#pragma once
#include <string>

#include "app/script/ScriptClock.h"
#include "app/script/ScriptEvents.h"
#include "engine/Audio.h"
#include "platform/Device.h"
#include "platform/HeaderHttpClient.h"
#include "platform/Notifications.h"
#include "platform/PreferenceStore.h"
#include "platform/Statistics.h"
#include "platform/TestServices.h"

namespace tf::script {

// The test double of every platform service, each also reporting what the game asks of
// it to the script's event sink. The store outlives the games started on it.
class ReportingStatistics : public Statistics {
public:
    explicit ReportingStatistics(EventSink& sink) : sink(sink) {}
    void SetEnabled(bool on) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    // Does not hold events back; it is only written into each usage event as `collected`.
    bool enabled = false;

private:
    EventSink& sink;
};

// Taking due notifications and switching them on or off pass through silently, so the events show
// only cancelling, channels and scheduling.
class ReportingNotifications : public Notifications {
public:
    ReportingNotifications(EventSink& sink, Notifications& inner) : sink(sink), inner(inner) {}
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification) override;
    std::vector<Notification> TakeDue(DateTime now) override { return inner.TakeDue(now); }
    void SetEnabled(bool on) override { inner.SetEnabled(on); }

private:
    EventSink& sink;
    Notifications& inner;
};

// Only Save makes an event. The setters and DeleteAll reach the inner store at once and leave no
// trace in the output; a script sees their effect through a read step.
class ReportingStore : public PreferenceStore {
public:
    ReportingStore(EventSink& sink, PreferenceStore& inner) : sink(sink), inner(inner) {}
    int32_t GetInt(const std::string& k, int32_t absent) const override { return inner.GetInt(k, absent); }
    float GetFloat(const std::string& k, float absent) const override { return inner.GetFloat(k, absent); }
    std::string GetString(const std::string& k, const std::string& absent) const override {
        return inner.GetString(k, absent);
    }
    bool HasKey(const std::string& k) const override { return inner.HasKey(k); }
    void SetInt(const std::string& k, int32_t v) override { inner.SetInt(k, v); }
    void SetFloat(const std::string& k, float v) override { inner.SetFloat(k, v); }
    void SetString(const std::string& k, const std::string& v) override { inner.SetString(k, v); }
    void DeleteAll() override { inner.DeleteAll(); }
    void Save() override;

private:
    EventSink& sink;
    PreferenceStore& inner;
};

// Changes and opened links are reported. The getters answer from the double, so they give back
// what it holds and not a copy kept here.
class ReportingDevice : public Device {
public:
    ReportingDevice(EventSink& sink, FakeDevice& inner) : sink(sink), inner(inner) {}
    void SetTargetFrameRate(int fps) override;
    int TargetFrameRate() const override { return inner.TargetFrameRate(); }
    void SetNeverSleep(bool never) override;
    bool NeverSleep() const override { return inner.NeverSleep(); }
    bool OpenUrl(const std::string& url) override;
    bool InternetReachable() override { return inner.InternetReachable(); }

private:
    EventSink& sink;
    FakeDevice& inner;
};

// Every GET is reported as `http`, then answered by the header double.
class ReportingHttp : public HttpClient {
public:
    ReportingHttp(EventSink& sink, HeaderHttpClient& inner) : sink(sink), inner(inner) {}
    std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string& headerName) override;
    bool Reachable() override { return inner.Reachable(); }

private:
    EventSink& sink;
    HeaderHttpClient& inner;
};

// Sounds and music: the music player's plays and volume changes are `music`, the rest `sound`.
class ReportingAudio : public AudioBackend {
public:
    explicit ReportingAudio(EventSink& sink) : sink(sink) {}
    float ClipLength(const std::string& clip) override;
    void Play(const std::string& clip, float volume, bool loop, const void* source) override;
    // Stops make no event. The remembered music clip is kept, so a later volume change by the
    // music source still names it.
    void Stop(const void*) override {}
    void SetVolume(const void* source, float volume) override;
    // Compared by address and never dereferenced here. While it is null, every play is reported as
    // a sound.
    const void* musicSource = nullptr;

private:
    EventSink& sink;
    // The last clip the music source played. While it is empty, SetVolume reports nothing.
    std::string musicClip;
};

// Everything a script's games run on.
struct ScriptServices {
    ScriptServices();
    // The sink and the doubles come first because the wrappers below bind references to them, and
    // members are initialised in the order they are declared. For the same reason `answers` stands
    // before `http`.
    EventSink sink;
    TestServices doubles;
    ReportingStatistics stats{sink};
    ReportingNotifications notifications{sink, doubles.notifications};
    ReportingStore prefs{sink, doubles.prefs};
    ReportingDevice device{sink, doubles.device};
    HeaderHttpClient answers{doubles.clock};  // a server's date is the true time
    ReportingHttp http{sink, answers};
    ScriptClock timerClock{doubles.clock};
    // Holds pointers to the members above. A copy of this struct would still point into the one it
    // was copied from, so it has to be used in place.
    Services services;

    // The device's connection (device and requests alike).
    void SetInternet(bool on);
};

}  // namespace tf::script
