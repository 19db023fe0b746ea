#pragma once
#include <vector>

#include "platform/Notifications.h"

namespace tf {

// Test double: records every call; `scheduled` holds what is pending (CancelAll empties it,
// TakeDue removes what it returns).
class RecordingNotifications : public Notifications {
public:
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    int Schedule(const Notification& notification) override;
    std::vector<Notification> TakeDue(DateTime now) override;
    void SetEnabled(bool on) override { enabled = on; }

    bool enabled = true;
    int cancelAllCount = 0;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    std::vector<Notification> everScheduled;  // including cancelled and delivered ones

private:
    int nextId = 0;
};

}  // namespace tf
