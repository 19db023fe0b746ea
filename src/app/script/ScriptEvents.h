#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tf::script {

using Event = nlohmann::ordered_json;

// What the game did while a step ran, in order: each event carries the frame it happened
// on and its kind ("usage", "window", "sound", ...) followed by its own values.
class EventSink {
public:
    // `fields` is an object; "event" and "frame" are put in front of its values.
    void Add(const char* kind, const Event& fields);
    // The events added since the last Take, handed over.
    std::vector<Event> Take();
    // Events added since the last Take (for `until`).
    const std::vector<Event>& Pending() const { return pending; }

    int frame = 0;

private:
    std::vector<Event> pending;
};

// True when every key of `pattern` is in `event` with an equal value (nested objects
// compared the same way).
bool Matches(const Event& event, const nlohmann::ordered_json& pattern);

// One JSON line (no line break) of an event or a step result.
std::string Dump(const Event& e);

}  // namespace tf::script
