#pragma once
#include <string>
#include <vector>

#include "platform/Statistics.h"

namespace tf {

// Test double: keeps every call in order, with whether collection was on at the time
// (the game makes the same calls either way).
class RecordingStatistics : public Statistics {
public:
    struct Event {
        std::string name;
        std::string parameter;  // empty: no parameter
        bool isText = false;
        int intValue = 0;
        std::string textValue;
        bool collected = false;  // collection was on
    };

    void SetEnabled(bool on) override { enabled = on; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

    std::vector<std::string> Names() const;
    int Count(const std::string& name) const;

    bool enabled = false;
    std::vector<Event> events;
};

}  // namespace tf
