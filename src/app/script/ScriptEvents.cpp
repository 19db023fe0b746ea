/*
 * Collects what the game does as JSON events until a reader takes them, and gives the means to
 * compare an event with a pattern and to print it as a line.
 */
#include "app/script/ScriptEvents.h"

namespace tf::script {

void EventSink::Add(const char* kind, const Event& fields) {
    Event e;
    e["frame"] = frame;
    e["event"] = kind;
    // A field that is itself named "frame" or "event" replaces the value set above but keeps its
    // place in front.
    for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    pending.push_back(std::move(e));
}

std::vector<Event> EventSink::Take() {
    std::vector<Event> out;
    out.swap(pending);
    return out;
}

// Keys the pattern leaves out are ignored, so an empty object matches any event, while arrays must
// be equal as a whole.
bool Matches(const Event& event, const nlohmann::ordered_json& pattern) {
    if (!pattern.is_object()) return false;
    for (auto it = pattern.begin(); it != pattern.end(); ++it) {
        auto found = event.find(it.key());
        if (found == event.end()) return false;
        if (it->is_object()) {
            if (!found->is_object() || !Matches(*found, *it)) return false;
        } else if (nlohmann::ordered_json(*found) != *it) {
            // Numbers compare by value: 1 matches 1.0.
            if (!(found->is_number() && it->is_number() && found->get<double>() == it->get<double>())) return false;
        }
    }
    return true;
}

// Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
std::string Dump(const Event& e) { return e.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace); }

}  // namespace tf::script
