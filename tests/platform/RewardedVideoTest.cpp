/*
 * Drives two rewarded video implementations through a log that turns their callbacks into text, so
 * a whole run can be compared as one list. Requests such as Show and CreateAndLoad queue their
 * outcome, and Tick delivers it, which lets a handler safely ask for the next video. The sponsor
 * version runs on the seconds passed to Tick; the fake fires events on demand, or by itself when
 * its auto flags are set.
 */
#include <gtest/gtest.h>

#include "platform/FakeRewardedVideo.h"
#include "platform/SponsorRewardedVideo.h"

namespace tf {
namespace {

// Records the events as text and lets a test react inside a handler.
struct EventLog {
    std::vector<std::string> seen;
    std::function<void()> onClosed;
    RewardedVideoHandlers Handlers() {
        RewardedVideoHandlers h;
        // The handlers capture this, so the log must stay where it is while a video can still call
        // them.
        h.loaded = [this] { seen.push_back("loaded"); };
        h.failedToLoad = [this](const std::string&) { seen.push_back("failedToLoad"); };
        h.opening = [this] { seen.push_back("opening"); };
        h.failedToShow = [this](const std::string&) { seen.push_back("failedToShow"); };
        h.earnedReward = [this](const std::string& type, double amount) {
            seen.push_back("earned " + type + " " + std::to_string(static_cast<int>(amount)));
        };
        h.closed = [this] {
            seen.push_back("closed");
            if (onClosed) onClosed();
        };
        return h;
    }
};

TEST(SponsorRewardedVideo, LoadsShowsForItsTimeThenRewardsAndCloses) {
    SponsorRewardedVideo ads;
    EventLog events;
    bool initialised = false;
    ads.Initialize([&] { initialised = true; });
    ads.CreateAndLoad("rewarded-main", events.Handlers());
    ads.Show();  // not loaded yet
    EXPECT_TRUE(events.seen.empty());  // nothing is delivered from inside a call
    // Delivers the queued failure and the initialise callback, but half a second is too short for
    // the load; the next half second completes it.
    ads.Tick(0.5);
    EXPECT_TRUE(initialised);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failedToShow"}));
    EXPECT_FALSE(ads.IsLoaded());
    ads.Tick(0.5);
    EXPECT_TRUE(ads.IsLoaded());

    ads.Show();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.IsLoaded());
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), ads.showSeconds);
    EXPECT_FALSE(ads.Title().empty());
    // Four seconds played with one left puts showSeconds at 5, so the following one-second tick
    // ends the video and brings the reward before the close.
    ads.Tick(4.0);
    EXPECT_DOUBLE_EQ(ads.SecondsLeft(), 1.0);
    ads.Tick(1.0);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failedToShow", "loaded", "opening", "earned Reward 1", "closed"}));
}

TEST(SponsorRewardedVideo, ClosedEarlyGrantsNothingAndAHandlerMayRequestTheNextVideo) {
    SponsorRewardedVideo ads;
    EventLog events;
    events.onClosed = [&] { ads.CreateAndLoad("rewarded-main", events.Handlers()); };
    ads.CreateAndLoad("rewarded-main", events.Handlers());
    ads.Tick(1.0);
    ads.Show();
    ads.Tick(2.0);
    ads.Close();
    // Zero seconds pass, yet the queued close is delivered. The handler requests the next video
    // from inside this tick, and that one still needs its full second. Two seconds watched out of
    // five earn no reward.
    ads.Tick(0.0);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "opening", "closed"}));
    ads.Tick(1.0);  // the video requested from the closed handler
    EXPECT_TRUE(ads.IsLoaded());
    EXPECT_EQ(events.seen.back(), "loaded");

    ads.CreateAndLoad("", events.Handlers());
    ads.Tick(1.0);
    EXPECT_EQ(events.seen.back(), "failedToLoad");
}

TEST(SponsorRewardedVideo, ReplacingAVideoDropsItsPendingEvents) {
    SponsorRewardedVideo ads;
    EventLog first, second;
    ads.CreateAndLoad("a", first.Handlers());
    ads.Tick(1.0);
    ads.Show();
    ads.CreateAndLoad("b", second.Handlers());  // before the opening was delivered
    // The opening queued for the first video is dropped with it, and the second has had no time to
    // load, so neither log gains an entry.
    ads.Tick(0.0);
    EXPECT_EQ(first.seen, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(second.seen.empty());
}

TEST(FakeRewardedVideo, RecordsRequestsAndFiresWhatTheTestAsksFor) {
    FakeRewardedVideo ads;
    EventLog events;
    ads.Initialize(nullptr);
    ads.CreateAndLoad("unit", events.Handlers());
    ads.FireLoaded();
    EXPECT_TRUE(ads.IsLoaded());
    ads.FireEarnedReward("Coins", 5);
    // A failure also clears the loaded state that FireLoaded set.
    ads.FireFailedToLoad("no fill");
    EXPECT_FALSE(ads.IsLoaded());
    EXPECT_EQ(events.seen, (std::vector<std::string>{"loaded", "earned Coins 5", "failedToLoad"}));
    EXPECT_EQ(ads.loadRequests, std::vector<std::string>{"unit"});
    EXPECT_EQ(ads.initializeCount, 1);

    // Headless runs: videos load and play by themselves, one Tick later.
    events.seen.clear();
    ads.autoLoad = ads.autoPlay = true;
    events.onClosed = [&] { ads.CreateAndLoad("unit", events.Handlers()); };
    ads.CreateAndLoad("unit", events.Handlers());
    ads.Tick();
    // Show alone adds nothing to the log, even with autoPlay on; the playback waits for the next
    // tick.
    ads.Show();
    EXPECT_EQ(events.seen, std::vector<std::string>{"loaded"});
    // This tick plays the video to its close, where the handler requests another; the second tick
    // loads that one. Hence two loads but a single show.
    ads.Tick();
    ads.Tick();
    EXPECT_EQ(events.seen,
              (std::vector<std::string>{"loaded", "opening", "earned Reward 1", "closed", "loaded"}));
    EXPECT_EQ(ads.showCount, 1);
}

}  // namespace
}  // namespace tf
