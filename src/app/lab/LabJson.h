#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace tf::lab {

// A float as the shortest text that reads back to the same float ("null" when it is not
// a finite number). The same value always gives the same text.
void AppendFloat(std::string& out, float v);
// Game time in whole microseconds as seconds with three decimals.
void AppendSeconds(std::string& out, int64_t micros);
void AppendJsonString(std::string& out, std::string_view s);

// One JSON object on one line, written straight into a buffer:
//   JsonLine(buf).Text("event", "death").Text("unit", "u3").End();
class JsonLine {
public:
    explicit JsonLine(std::string& out) : out(out) { out += '{'; }
    JsonLine& Key(std::string_view key);
    JsonLine& Text(std::string_view key, std::string_view value);
    JsonLine& Int(std::string_view key, int64_t value);
    JsonLine& Float(std::string_view key, float value);
    JsonLine& Fixed3(std::string_view key, float value);  // positions: three decimals
    JsonLine& Bool(std::string_view key, bool value);
    JsonLine& Seconds(std::string_view key, int64_t micros);
    JsonLine& Null(std::string_view key);
    // `value` is already JSON (an object or a list written by the caller).
    JsonLine& Raw(std::string_view key, std::string_view value);
    // An id such as "u3", or null when there is none.
    JsonLine& Id(std::string_view key, const std::string& id);
    void End() { out += "}\n"; }
    // Closes an object nested with Raw-like use: no line break.
    void Close() { out += '}'; }

private:
    std::string& out;
    bool first = true;
};

}  // namespace tf::lab
