#pragma once
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/Statistics.h"

namespace tf {

class Log;

// Usage events appended as one JSON object per line to a local file, only while collection
// is on: {"time":"2024-03-01 12:00:00","event":"StartLevel","parameter":"LevelNumber","value":3}.
// A file that cannot be written is logged once; events are then dropped, never thrown.
class JsonLinesStatistics : public Statistics {
public:
    JsonLinesStatistics(std::string path, Log& log);

    void SetEnabled(bool on) override { enabled = on; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, int value) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

    bool Enabled() const { return enabled; }

private:
    void Append(const nlohmann::json& line);

    std::string path;
    Log& log;
    std::ofstream out;
    bool enabled = false;
    bool failed = false;
};

}  // namespace tf
