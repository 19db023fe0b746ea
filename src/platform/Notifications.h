#pragma once
#include <string>
#include <vector>

#include "platform/DateTime.h"

namespace tf {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4;  // high
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;  // device local time
    std::string channelId;
    int id = 0;  // given by Schedule
};

// Local notifications. A notification may be scheduled on a channel that is registered only
// later. TakeDue hands over (and forgets) those whose time has come, earliest first, so the
// game can show them itself; while switched off, due ones are dropped unseen.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's identifier.
    virtual int Schedule(const Notification& notification) = 0;
    virtual std::vector<Notification> TakeDue(DateTime now) = 0;
    virtual void SetEnabled(bool on) = 0;
};

}  // namespace tf
