/*
 * Builds JSON text by appending to a string the caller owns. JsonLine writes the opening brace
 * when constructed, its value methods go through Key for the comma and the name, and End or Close
 * must follow to finish the object.
 */
#include "app/lab/LabJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace tf::lab {

void AppendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    if (ec != std::errc()) {
        out += "null";
        return;
    }
    out.append(buf, end);
}

// Rounds to the nearest millisecond: 1234567 becomes 1235 ms and "1.235", while 1499 becomes
// "0.001". Negative time is written as zero.
void AppendSeconds(std::string& out, int64_t micros) {
    if (micros < 0) micros = 0;
    const int64_t ms = (micros + 500) / 1000;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld.%03lld", static_cast<long long>(ms / 1000), static_cast<long long>(ms % 1000));
    out += buf;
}

void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (const char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be
                // negative and be taken for control characters. They are copied unchanged instead.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Used alone, it leaves the caller to append exactly one value before the next key.
JsonLine& JsonLine::Key(std::string_view key) {
    if (!first) out += ',';
    first = false;
    AppendJsonString(out, key);
    out += ':';
    return *this;
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonString(out, value);
    return *this;
}

JsonLine& JsonLine::Int(std::string_view key, int64_t value) {
    Key(key);
    out += std::to_string(value);
    return *this;
}

JsonLine& JsonLine::Float(std::string_view key, float value) {
    Key(key);
    AppendFloat(out, value);
    return *this;
}

JsonLine& JsonLine::Fixed3(std::string_view key, float value) {
    Key(key);
    if (!std::isfinite(value)) {
        out += "null";
        return *this;
    }
    // Large enough for the longest finite float: a sign, 39 digits, the point, three decimals and
    // the final zero.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(value));
    // "-0.000" reads oddly in a log of positions.
    out += std::string_view(buf) == "-0.000" ? "0.000" : buf;
    return *this;
}

JsonLine& JsonLine::Bool(std::string_view key, bool value) {
    Key(key);
    out += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Seconds(std::string_view key, int64_t micros) {
    Key(key);
    AppendSeconds(out, micros);
    return *this;
}

JsonLine& JsonLine::Null(std::string_view key) {
    Key(key);
    out += "null";
    return *this;
}

JsonLine& JsonLine::Raw(std::string_view key, std::string_view value) {
    Key(key);
    out += value;
    return *this;
}

// Relies on an empty string meaning "no unit", as LabEventLog::Id returns it.
JsonLine& JsonLine::Id(std::string_view key, const std::string& id) {
    if (id.empty()) return Null(key);
    return Text(key, id);
}

}  // namespace tf::lab
