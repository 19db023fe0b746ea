#pragma once
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/Device.h"

namespace tf {

class HttpClient;
class Log;

// The desktop: the frame rate and the screen-sleep wish are kept for the frontend to apply;
// links open with `xdg-open` (started directly, the address as its one argument, never
// through a shell); reachability comes from the HTTP client.
class DesktopDevice : public Device {
public:
    DesktopDevice(HttpClient& http, Log& log, std::string opener = "xdg-open");
    ~DesktopDevice() override;

    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    int TargetFrameRate() const override { return frameRate; }
    void SetNeverSleep(bool never) override { neverSleep = never; }
    bool NeverSleep() const override { return neverSleep; }
    bool OpenUrl(const std::string& url) override;
    bool InternetReachable() override;

private:
    void ReapChildren();

    HttpClient& http;
    Log& log;
    std::string opener;
    int frameRate = 60;
    bool neverSleep = false;
    std::vector<pid_t> children;
};

}  // namespace tf
