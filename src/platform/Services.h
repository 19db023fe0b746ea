#pragma once

namespace tf {

class PreferenceStore;
class Statistics;
class Clock;
class HttpClient;
class RewardedVideo;
class Notifications;
class Localisation;
class NameGenerator;
class Device;

// The platform facilities the game reaches, wired by the frontend (real ones) or a
// test (doubles). The controllers hold a pointer to it; nothing here is global.
struct Services {
    PreferenceStore* prefs = nullptr;
    Statistics* stats = nullptr;
    Clock* clock = nullptr;
    HttpClient* http = nullptr;
    RewardedVideo* ads = nullptr;
    Notifications* notifications = nullptr;
    Localisation* localisation = nullptr;
    NameGenerator* names = nullptr;
    Device* device = nullptr;
};

}  // namespace tf
