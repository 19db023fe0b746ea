/*
 * Keeps notifications in memory in two lists: what is still pending, and a full record that is
 * only ever added to.
 */
#include "platform/RecordingNotifications.h"

#include <algorithm>

namespace tf {

void RecordingNotifications::CancelAll() {
    ++cancelAllCount;
    scheduled.clear();
}

int RecordingNotifications::Schedule(const Notification& notification) {
    Notification n = notification;
    // The counter is not reset by CancelAll, so ids run 1, 2, 3 without reuse.
    n.id = ++nextId;
    scheduled.push_back(n);
    everScheduled.push_back(n);
    return n.id;
}

std::vector<Notification> RecordingNotifications::TakeDue(DateTime now) {
    std::vector<Notification> due;
    // Due ones move to the front; stability here and in the sort keeps equal times in scheduling
    // order.
    auto notDue = std::stable_partition(scheduled.begin(), scheduled.end(),
                                        [&](const Notification& n) { return n.fireTime <= now; });
    due.assign(scheduled.begin(), notDue);
    scheduled.erase(scheduled.begin(), notDue);
    std::stable_sort(due.begin(), due.end(), [](const Notification& a, const Notification& b) {
        return a.fireTime < b.fireTime;
    });
    if (!enabled) due.clear();
    return due;
}

}  // namespace tf
