/*
 * Keeps pending notifications as numbered groups of keys, where entries 0 to Notify_Count - 1 are
 * the live ones. Schedule writes at the index equal to the count and then raises it; TakeDue packs
 * the kept entries to the front and lowers it. Keys past the count are leftovers that no read
 * reaches and later writes replace. An index is therefore only a position and may change, while
 * the stored id stays with its notification.
 */
#include "platform/StoredNotifications.h"

#include <algorithm>

#include "platform/PreferenceStore.h"

namespace tf {
namespace {
// Key(2, "Title") gives Notify_2_Title. Entries already stored are found only while this form
// stays the same.
std::string Key(int index, const char* field) { return "Notify_" + std::to_string(index) + "_" + field; }
}  // namespace

// Notify_NextId is kept, so ids go on counting after a cancel.
void StoredNotifications::CancelAll() { store.SetInt("Notify_Count", 0); }

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    // A known id is replaced in place, which keeps one entry per channel id.
    if (auto it = std::find_if(channels.begin(), channels.end(), same); it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
}

int StoredNotifications::Schedule(const Notification& notification) {
    const int count = std::max(0, store.GetInt("Notify_Count"));
    // The key holds the last id given: absent reads as 0 and gives 1, a stored 7 gives 8. The
    // lower bound of 1 covers a negative stored value.
    const int id = std::max(1, store.GetInt("Notify_NextId") + 1);
    Notification n = notification;
    n.id = id;
    Write(count, n);
    store.SetInt("Notify_NextId", id);
    store.SetInt("Notify_Count", count + 1);
    return id;
}

std::vector<Notification> StoredNotifications::Pending() const {
    std::vector<Notification> list;
    const int count = std::max(0, store.GetInt("Notify_Count"));
    for (int i = 0; i < count; ++i) list.push_back(Read(i));
    return list;
}

std::vector<Notification> StoredNotifications::TakeDue(DateTime now) {
    std::vector<Notification> due, kept;
    for (Notification& n : Pending()) (n.fireTime <= now ? due : kept).push_back(std::move(n));
    // With nothing due the store is not written at all.
    if (due.empty()) return due;
    // Closes the gaps: if entry 1 of three is due, old entry 2 is rewritten as entry 1 and the
    // count becomes 2.
    for (size_t i = 0; i < kept.size(); ++i) Write(static_cast<int>(i), kept[i]);
    store.SetInt("Notify_Count", static_cast<int>(kept.size()));
    std::stable_sort(due.begin(), due.end(), [](const Notification& a, const Notification& b) {
        return a.fireTime < b.fireTime;
    });
    // The store has already let them go, so switching on later does not bring them back.
    if (!enabled) due.clear();
    return due;
}

Notification StoredNotifications::Read(int i) const {
    Notification n;
    n.id = store.GetInt(Key(i, "Id"));
    n.title = store.GetString(Key(i, "Title"));
    n.text = store.GetString(Key(i, "Text"));
    n.smallIcon = store.GetString(Key(i, "SmallIcon"));
    n.largeIcon = store.GetString(Key(i, "LargeIcon"));
    n.channelId = store.GetString(Key(i, "Channel"));
    // An unreadable time makes the notification due at once rather than never.
    n.fireTime = DateTime::FromTicks(DateTime::ParseInt64(store.GetString(Key(i, "FireTime"))).value_or(0));
    return n;
}

void StoredNotifications::Write(int i, const Notification& n) {
    store.SetInt(Key(i, "Id"), n.id);
    store.SetString(Key(i, "Title"), n.title);
    store.SetString(Key(i, "Text"), n.text);
    store.SetString(Key(i, "SmallIcon"), n.smallIcon);
    store.SetString(Key(i, "LargeIcon"), n.largeIcon);
    store.SetString(Key(i, "Channel"), n.channelId);
    // Kept as text because the store's integers have 32 bits and ticks need 64.
    store.SetString(Key(i, "FireTime"), n.fireTime.TicksText());
}

}  // namespace tf
