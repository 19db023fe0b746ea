#pragma once
#include "platform/Device.h"

namespace tf {

class HttpClient;
class Log;

// The browser: the frame rate is the display's (requestAnimationFrame), the never-sleep wish
// asks for a screen wake lock, links open in a new tab, reachability is the online flag.
class WebDevice : public Device {
public:
    WebDevice(HttpClient& http, Log& log) : http(http), log(log) {}
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    int TargetFrameRate() const override { return frameRate; }
    void SetNeverSleep(bool never) override;
    bool NeverSleep() const override { return neverSleep; }
    bool OpenUrl(const std::string& url) override;
    bool InternetReachable() override;

private:
    HttpClient& http;
    Log& log;
    int frameRate = 60;
    bool neverSleep = false;
};

}  // namespace tf
