/*
 * Appends each logged event to one list, stamped with the collection switch as it stood at that
 * moment; the queries read that list.
 */
#include "platform/RecordingStatistics.h"

#include <algorithm>

namespace tf {

void RecordingStatistics::LogEvent(const std::string& name) {
    events.push_back({name, "", false, 0, "", enabled});
}

void RecordingStatistics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    events.push_back({name, parameter, false, value, "", enabled});
}

// The true flag marks a text event, so an empty text is not mistaken for an event with an int.
void RecordingStatistics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    events.push_back({name, parameter, true, 0, value, enabled});
}

std::vector<std::string> RecordingStatistics::Names() const {
    std::vector<std::string> names;
    for (const Event& e : events) names.push_back(e.name);
    return names;
}

// Counts by name alone, whatever the parameter and whether or not collection was on.
int RecordingStatistics::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

}  // namespace tf
