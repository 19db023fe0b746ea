/*
 * Each LogEvent builds a JSON object and gives it to Write, which adds the device time and sends
 * one "usage" line to the console. While collection is off, they return before building anything.
 */
#include "app/web/WebStatistics.h"

#include <nlohmann/json.hpp>

#include "platform/Clock.h"

extern "C" void tf_console_line(int level, const char* text, int length);

namespace tf {

void WebStatistics::Write(nlohmann::json& line) {
    line["time"] = clock.DeviceNow().ToString();
    // Names come from the game, but a stray byte must not stop the line.
    const std::string text = "usage " + line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    tf_console_line(0, text.data(), static_cast<int>(text.size()));
}

void WebStatistics::LogEvent(const std::string& name) {
    if (!enabled) return;
    nlohmann::json line = {{"event", name}};
    Write(line);
}

void WebStatistics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    if (!enabled) return;
    // The value stays a JSON number here: 5 is written as 5, where the text overload writes "5".
    nlohmann::json line = {{"event", name}, {"parameter", parameter}, {"value", value}};
    Write(line);
}

void WebStatistics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (!enabled) return;
    nlohmann::json line = {{"event", name}, {"parameter", parameter}, {"value", value}};
    Write(line);
}

}  // namespace tf
