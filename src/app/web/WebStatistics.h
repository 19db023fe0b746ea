#pragma once
#include <nlohmann/json_fwd.hpp>

#include "platform/Statistics.h"

namespace tf {

class Clock;

// Usage events on the browser's console while collection is on, one JSON object per line
// in the desktop's form: {"time":"2024-03-01 12:00:00","event":"StartLevel",...}.
class WebStatistics : public Statistics {
public:
    explicit WebStatistics(const Clock& clock) : clock(clock) {}
    void SetEnabled(bool on) override { enabled = on; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

private:
    void Write(nlohmann::json& line);
    const Clock& clock;
    bool enabled = false;
};

}  // namespace tf
