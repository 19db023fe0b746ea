#pragma once
#include <functional>
#include <string>

namespace tf {

// The handlers the game attaches to a rewarded video.
struct RewardedVideoHandlers {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opening;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void(const std::string& type, double amount)> earnedReward;
    std::function<void()> closed;
};

// The rewarded-video advertising service. One video at a time: CreateAndLoad replaces the
// previous video (its pending events are dropped) and starts loading a new one. Events are
// delivered later on the game thread, never from inside a call into the service, so a
// handler may itself call CreateAndLoad or Show.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    // Reports once when the service is ready (the game ignores it).
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual void CreateAndLoad(const std::string& unitId, RewardedVideoHandlers handlers) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

}  // namespace tf
