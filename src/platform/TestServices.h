#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FakeRewardedVideo.h"
#include "platform/MemoryPreferenceStore.h"
#include "platform/NameGenerator.h"
#include "platform/RecordingNotifications.h"
#include "platform/RecordingStatistics.h"
#include "platform/ScriptedHttpClient.h"
#include "platform/Services.h"
#include "platform/TableLocalisation.h"

namespace tf {

// One double of every platform service and a `services` struct pointing at them: for tests,
// the battle lab and headless runs. The log keeps its lines in `logLines`. Whoever runs the
// frames calls Tick once per frame (it delivers the queued video events).
struct TestServices {
    TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    void Tick(double realSeconds) { ads.Tick(realSeconds); }
    // Loads the game's translation tables from assets/localisation.
    std::vector<std::string> LoadGameTables();

    std::vector<std::string> logLines;
    Log log;
    MemoryPreferenceStore prefs;
    RecordingStatistics stats;
    ManualClock clock;
    ScriptedHttpClient http;
    FakeRewardedVideo ads;
    RecordingNotifications notifications;
    TableLocalisation localisation{&log};
    ScriptedNameGenerator names;
    FakeDevice device;
    Services services;
};

}  // namespace tf
