#pragma once
#include <memory>
#include <string>

#include "platform/NetworkAnchor.h"

namespace tf {

class HttpClient;
class HttpRequest;
class Log;

// A public page whose "date" header gives the time when the device clock cannot be trusted
// (the arena ranking's page by default). The browser asks its own server instead.
inline constexpr const char* kClockDatePage = "https://example.org/";

// Asks a web page for its "date" header once per run, while the clock's anchor came from
// the device clock, and anchors the clock on it. One GET, polled once a frame; a
// failed or unreadable answer leaves the clock as it is, with a line.
class NetworkClockCheck {
public:
    NetworkClockCheck(NetworkAnchoredClock& clock, HttpClient& http, Log& log, std::string url);
    ~NetworkClockCheck();
    NetworkClockCheck(const NetworkClockCheck&) = delete;
    NetworkClockCheck& operator=(const NetworkClockCheck&) = delete;

    // Starts the request when it is wanted and the device is online (looked at every 10 s
    // while offline); then moves it on.
    void Tick(double realSeconds);
    bool Finished() const { return finished; }

private:
    NetworkAnchoredClock& clock;
    HttpClient& http;
    Log& log;
    std::string url;
    std::unique_ptr<HttpRequest> request;
    bool finished = false;
    double offlineWait = 0;
};

}  // namespace tf
