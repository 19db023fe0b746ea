#pragma once
#include <string>
#include <vector>

namespace tf {

// The device: frame rate, screen sleep, opening a web address, internet reachability.
class Device {
public:
    virtual ~Device() = default;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual int TargetFrameRate() const = 0;
    // True: the screen never dims while the game runs.
    virtual void SetNeverSleep(bool never) = 0;
    virtual bool NeverSleep() const = 0;
    // Opens an http or https address in the system browser; false when the address is
    // refused or the browser cannot be started.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool InternetReachable() = 0;

    // http:// or https://, a host, no spaces or control characters, a sane length.
    static bool IsWebAddress(const std::string& url);
};

// Test double: remembers every setting and the addresses asked for.
class FakeDevice : public Device {
public:
    void SetTargetFrameRate(int fps) override { frameRate = fps; }
    int TargetFrameRate() const override { return frameRate; }
    void SetNeverSleep(bool never) override { neverSleep = never; }
    bool NeverSleep() const override { return neverSleep; }
    bool OpenUrl(const std::string& url) override;
    bool InternetReachable() override { return reachable; }

    int frameRate = 0;
    bool neverSleep = false;
    bool reachable = true;
    std::vector<std::string> openedUrls;  // only the accepted ones
};

}  // namespace tf
