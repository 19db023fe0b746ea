#pragma once
#include <string>
#include <vector>

#include "platform/RewardedVideo.h"

namespace tf {

// The local stand-in for an advertising network: a "sponsor screen". A video loads after
// `loadSeconds`; shown, it stays `showSeconds` of real time, then earns the reward and
// closes. The frontend draws it while IsShowing() and may let the player close it early
// (Close: no reward). The owner drives it with Tick(real seconds) once per frame; every event
// is delivered from Tick.
class SponsorRewardedVideo : public RewardedVideo {
public:
    void Initialize(std::function<void()> completed) override;
    void CreateAndLoad(const std::string& unitId, RewardedVideoHandlers handlers) override;
    bool IsLoaded() const override { return state == State::loaded; }
    void Show() override;

    void Tick(double realSeconds);
    void Close();

    bool IsShowing() const { return state == State::showing; }
    double SecondsLeft() const { return IsShowing() ? secondsLeft : 0; }
    const std::string& Title() const { return title; }
    const std::string& UnitId() const { return unitId; }

    double loadSeconds = 1.0;
    double showSeconds = 5.0;
    std::string title = "A short word from our sponsor";
    std::string rewardType = "Reward";
    double rewardAmount = 1;

private:
    enum class State { none, loading, loaded, showing };
    enum class Event { initialized, loaded, failedToLoad, opening, failedToShow, earned, closed };
    void Deliver();

    State state = State::none;
    int generation = 0;
    double secondsLeft = 0;
    std::string unitId;
    RewardedVideoHandlers handlers;
    std::function<void()> initialized;
    std::vector<Event> pending;
};

}  // namespace tf
