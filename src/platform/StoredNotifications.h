#pragma once
#include <string>
#include <vector>

#include "platform/Notifications.h"

namespace tf {

class PreferenceStore;

// Scheduled notifications kept in the preference store, so they survive a restart:
// Notify_Count, Notify_NextId and per entry i Notify_{i}_Id, _Title, _Text, _SmallIcon,
// _LargeIcon, _Channel, _FireTime (local ticks in decimal). Channels live for the run.
class StoredNotifications : public Notifications {
public:
    explicit StoredNotifications(PreferenceStore& store) : store(store) {}

    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification) override;
    std::vector<Notification> TakeDue(DateTime now) override;
    void SetEnabled(bool on) override { enabled = on; }

    std::vector<Notification> Pending() const;
    const std::vector<NotificationChannel>& Channels() const { return channels; }

private:
    Notification Read(int index) const;
    void Write(int index, const Notification& n);

    PreferenceStore& store;
    std::vector<NotificationChannel> channels;
    bool enabled = true;
};

}  // namespace tf
