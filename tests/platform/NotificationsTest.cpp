/*
 * Holds the stored service and the recording double to one contract: what is scheduled comes back
 * from TakeDue once its time is reached, and then is gone. The parameterised tests build either
 * kind through a factory over the fixture's store. A separate test reopens the stored kind over
 * the same preferences to show that pending entries persist. Times are offsets from the fixed
 * kStart, so no real clock is involved.
 */
#include <gtest/gtest.h>

#include "platform/MemoryPreferenceStore.h"
#include "platform/RecordingNotifications.h"
#include "platform/StoredNotifications.h"

namespace tf {
namespace {

const DateTime kStart = *DateTime::FromCivil(2024, 3, 1, 12, 0, 0);

Notification Make(const std::string& title, double secondsAhead) {
    Notification n;
    n.title = title;
    n.text = "Ayla! " + title;
    n.smallIcon = "btn_icon_gift";
    n.largeIcon = "big_icon_gift";
    n.channelId = "0";
    n.fireTime = kStart.AddSeconds(secondsAhead);
    return n;
}

// The same behaviour is asked of the real service and of the double.
struct NotificationsKind {
    const char* name;
    // A plain function pointer is enough because the factories below capture nothing.
    std::unique_ptr<Notifications> (*make)(PreferenceStore& store);
};
// gtest finds this by argument-dependent lookup and prints the name in failure messages instead of
// the raw bytes.
void PrintTo(const NotificationsKind& k, std::ostream* out) { *out << k.name; }

struct NotificationsContract : ::testing::TestWithParam<NotificationsKind> {
    // A fixture member, so it outlives the service a test body builds on it.
    MemoryPreferenceStore store;
    std::unique_ptr<Notifications> Service() { return GetParam().make(store); }
};

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotificationsContract,
    ::testing::Values(NotificationsKind{"Stored",
                                        [](PreferenceStore& s) -> std::unique_ptr<Notifications> {
                                            return std::make_unique<StoredNotifications>(s);
                                        }},
                      NotificationsKind{"Recording",
                                        [](PreferenceStore&) -> std::unique_ptr<Notifications> {
                                            return std::make_unique<RecordingNotifications>();
                                        }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(NotificationsContract, DueOnesAreHandedOverEarliestFirstAndOnlyOnce) {
    auto n = Service();
    // Scheduled out of time order, so that the order checked below must come from sorting by fire
    // time and not from insertion.
    const int a = n->Schedule(Make("later", 7200));
    const int b = n->Schedule(Make("soon", 60));
    n->Schedule(Make("tomorrow", 86400));
    EXPECT_NE(a, b);
    EXPECT_TRUE(n->TakeDue(kStart).empty());

    // Exactly the fire time of "later", so the limit is inclusive; "tomorrow" at 86400 stays
    // pending until CancelAll.
    auto due = n->TakeDue(kStart.AddSeconds(7200));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].title, "soon");
    EXPECT_EQ(due[0].id, b);
    EXPECT_EQ(due[1].title, "later");
    EXPECT_EQ(due[1].smallIcon, "btn_icon_gift");
    EXPECT_TRUE(n->TakeDue(kStart.AddSeconds(7200)).empty());

    n->CancelAll();
    EXPECT_TRUE(n->TakeDue(kStart.AddDays(30)).empty());

    n->Schedule(Make("muted", 10));
    n->SetEnabled(false);
    EXPECT_TRUE(n->TakeDue(kStart.AddSeconds(10)).empty());
    n->SetEnabled(true);
    EXPECT_TRUE(n->TakeDue(kStart.AddSeconds(10)).empty());  // dropped, not postponed
}

TEST(StoredNotifications, SurviveARestartUnderTheirOwnKeys) {
    MemoryPreferenceStore store;
    {
        StoredNotifications n(store);
        n.RegisterChannel({"0", "Default Channel", "Generic notifications", 4});
        n.RegisterChannel({"0", "Default Channel", "Generic notifications", 4});
        EXPECT_EQ(n.Channels().size(), 1u);
        // 216000 seconds is two and a half days, so reminder 2 fires at 432000. Taking what is due
        // at that moment returns two and leaves reminder 3 in front.
        for (int k = 1; k <= 15; ++k) n.Schedule(Make("reminder " + std::to_string(k), 216000.0 * k));
    }
    for (const auto& [key, value] : store.All()) EXPECT_EQ(key.rfind("Notify_", 0), 0u) << key;
    StoredNotifications again(store);
    ASSERT_EQ(again.Pending().size(), 15u);
    auto due = again.TakeDue(kStart.AddSeconds(216000.0 * 2));
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[1].title, "reminder 2");
    EXPECT_EQ(due[1].text, "Ayla! reminder 2");
    EXPECT_EQ(due[1].fireTime, kStart.AddSeconds(432000));
    EXPECT_EQ(again.Pending().front().title, "reminder 3");
}

}  // namespace
}  // namespace tf
