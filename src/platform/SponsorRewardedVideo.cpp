/*
 * Moves a video through loading, loaded and showing by counting seconds down in Tick. The calls
 * only change state and queue events in `pending`; Tick hands the queue over at its end, so no
 * handler runs inside CreateAndLoad, Show or Close. Each CreateAndLoad raises `generation`, by
 * which delivery recognises events of a video that was replaced while the handlers were running.
 */
#include "platform/SponsorRewardedVideo.h"

namespace tf {

void SponsorRewardedVideo::Initialize(std::function<void()> completed) {
    initialized = std::move(completed);
    pending.push_back(Event::initialized);
}

void SponsorRewardedVideo::CreateAndLoad(const std::string& id, RewardedVideoHandlers h) {
    unitId = id;
    handlers = std::move(h);
    // Events of the replaced video are dropped; a pending initialisation report stays.
    std::erase_if(pending, [](Event e) { return e != Event::initialized; });
    // Needed besides the erase above: during Deliver the events are already out of `pending`,
    // where the erase cannot reach them.
    ++generation;
    if (unitId.empty()) {
        state = State::none;
        pending.push_back(Event::failedToLoad);
        return;
    }
    state = State::loading;
    secondsLeft = loadSeconds;
}

void SponsorRewardedVideo::Show() {
    // The state is left alone, so a video that is still loading goes on loading.
    if (state != State::loaded) {
        pending.push_back(Event::failedToShow);
        return;
    }
    state = State::showing;
    secondsLeft = showSeconds;
    pending.push_back(Event::opening);
}

void SponsorRewardedVideo::Close() {
    if (state != State::showing) return;
    // Leaving `showing` stops the countdown in Tick, the one place that queues `earned`.
    state = State::none;
    pending.push_back(Event::closed);
}

void SponsorRewardedVideo::Tick(double realSeconds) {
    if (state == State::loading || state == State::showing) {
        secondsLeft -= realSeconds;
        // At most one step per Tick, and the overshoot is discarded: with loadSeconds 1.0, two
        // ticks of 0.6 reach -0.2 and the video is loaded.
        if (secondsLeft <= 0) {
            if (state == State::loading) {
                state = State::loaded;
                pending.push_back(Event::loaded);
            } else {
                state = State::none;
                // Queued ahead of `closed`, so the reward is known by the time the closed handler
                // runs.
                pending.push_back(Event::earned);
                pending.push_back(Event::closed);
            }
            secondsLeft = 0;
        }
    }
    Deliver();
}

void SponsorRewardedVideo::Deliver() {
    // A handler may replace the video (and these handlers): work on copies.
    std::vector<Event> events;
    // Taking the whole queue first means that events queued by a handler wait for the next Tick.
    events.swap(pending);
    const RewardedVideoHandlers h = handlers;
    const int video = generation;
    for (Event e : events) {
        if (e != Event::initialized && generation != video) continue;  // replaced meanwhile
        switch (e) {
            case Event::initialized:
                // Moved to a local first, so a callback that calls Initialize again does not
                // replace the function being run.
                if (auto f = std::move(initialized)) f();
                break;
            case Event::loaded:
                if (h.loaded) h.loaded();
                break;
            case Event::failedToLoad:
                if (h.failedToLoad) h.failedToLoad("No video unit given");
                break;
            case Event::opening:
                if (h.opening) h.opening();
                break;
            case Event::failedToShow:
                if (h.failedToShow) h.failedToShow("The video is not loaded");
                break;
            case Event::earned:
                if (h.earnedReward) h.earnedReward(rewardType, rewardAmount);
                break;
            case Event::closed:
                if (h.closed) h.closed();
                break;
        }
    }
}

}  // namespace tf
