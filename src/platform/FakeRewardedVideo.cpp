/*
 * Plays the part of a video ad service. Requests and Show() only put events in a queue, and Tick
 * delivers them through the same Fire methods that a test may call directly. The loaded flag links
 * the two sides: loading sets it, and a new request, a failed load or a showing clears it.
 */
#include "platform/FakeRewardedVideo.h"

namespace tf {

void FakeRewardedVideo::Initialize(std::function<void()> completed) {
    ++initializeCount;
    if (completed) completed();
}

void FakeRewardedVideo::CreateAndLoad(const std::string& unitId, RewardedVideoHandlers h) {
    loadRequests.push_back(unitId);
    handlers = std::move(h);
    loaded = false;
    // Events still queued for the previous video must not reach the new handlers.
    queued.clear();
    if (autoLoad) queued.push_back(outcome == Outcome::failLoad ? Queued::failedToLoad : Queued::loaded);
}

void FakeRewardedVideo::Show() {
    ++showCount;
    if (!autoPlay) return;
    // Show() before the Tick that delivers the load ends here too, as loaded is still false then.
    if (!loaded || outcome == Outcome::failShow) {
        queued.push_back(Queued::failedToShow);
        return;
    }
    // A video plays once: a second Show() before the next Tick queues failedToShow.
    loaded = false;
    if (outcome == Outcome::closeEarly)
        queued.insert(queued.end(), {Queued::opening, Queued::closed});
    else
        queued.insert(queued.end(), {Queued::opening, Queued::earned, Queued::closed});
}

void FakeRewardedVideo::Tick(double) {
    // The queue is emptied before any handler runs, so what a handler starts waits for the next
    // Tick. A closed handler that calls CreateAndLoad under autoLoad gets its loaded event one
    // Tick later, and the loop never walks a vector that is growing.
    std::vector<Queued> now;
    now.swap(queued);
    for (Queued q : now) {
        switch (q) {
            case Queued::loaded: FireLoaded(); break;
            case Queued::failedToLoad: FireFailedToLoad("No video to show"); break;
            case Queued::opening: FireOpening(); break;
            case Queued::failedToShow:
                // The message follows the outcome set at delivery, not the one at the time of
                // Show().
                FireFailedToShow(outcome == Outcome::failShow ? "The video could not be shown" : "The video is not loaded");
                break;
            case Queued::earned: FireEarnedReward(); break;
            case Queued::closed: FireClosed(); break;
        }
    }
}

// Each Fire works on a copy of the handlers: the handler may replace them.
void FakeRewardedVideo::FireLoaded() {
    loaded = true;
    if (auto h = Handlers(); h.loaded) h.loaded();
}

void FakeRewardedVideo::FireFailedToLoad(const std::string& message) {
    loaded = false;
    if (auto h = Handlers(); h.failedToLoad) h.failedToLoad(message);
}

void FakeRewardedVideo::FireOpening() {
    loaded = false;
    if (auto h = Handlers(); h.opening) h.opening();
}

void FakeRewardedVideo::FireFailedToShow(const std::string& message) {
    if (auto h = Handlers(); h.failedToShow) h.failedToShow(message);
}

void FakeRewardedVideo::FireEarnedReward(const std::string& type, double amount) {
    if (auto h = Handlers(); h.earnedReward) h.earnedReward(type, amount);
}

void FakeRewardedVideo::FireClosed() {
    if (auto h = Handlers(); h.closed) h.closed();
}

}  // namespace tf
