#pragma once
#include <string>

namespace tf {

// Usage statistics: events by name with no parameter, one int or one text.
class Statistics {
public:
    virtual ~Statistics() = default;
    virtual void SetEnabled(bool on) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

}  // namespace tf
