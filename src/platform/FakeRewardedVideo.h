#pragma once
#include <string>
#include <vector>

#include "platform/RewardedVideo.h"

namespace tf {

// Test double: records what the game asks for; the test fires each event itself. For
// headless runs, `autoLoad` makes a requested video load and `autoPlay` makes Show() of a
// loaded video report opening, the reward and closed; those events wait for the next Tick.
class FakeRewardedVideo : public RewardedVideo {
public:
    void Initialize(std::function<void()> completed) override;
    void CreateAndLoad(const std::string& unitId, RewardedVideoHandlers handlers) override;
    bool IsLoaded() const override { return loaded; }
    void Show() override;

    void FireLoaded();
    void FireFailedToLoad(const std::string& message);
    void FireOpening();
    void FireFailedToShow(const std::string& message);
    void FireEarnedReward(const std::string& type = "Reward", double amount = 1);
    void FireClosed();
    // Delivers what autoLoad and autoPlay queued.
    void Tick(double realSeconds = 0);

    // What a video does by itself under autoLoad and autoPlay: plays to its reward, fails to
    // load, fails to show, or is closed before the reward.
    enum class Outcome { reward, failLoad, failShow, closeEarly };

    bool loaded = false;
    bool autoLoad = false;
    bool autoPlay = false;
    Outcome outcome = Outcome::reward;
    int initializeCount = 0;
    int showCount = 0;
    std::vector<std::string> loadRequests;  // unit ids, one per CreateAndLoad

private:
    RewardedVideoHandlers Handlers() const { return handlers; }
    enum class Queued { loaded, failedToLoad, opening, failedToShow, earned, closed };
    RewardedVideoHandlers handlers;
    std::vector<Queued> queued;
};

}  // namespace tf
