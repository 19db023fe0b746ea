/*
 * Turns usage events into JSON lines and appends them to a local file. Each LogEvent builds an
 * object stamped with the local time and passes it to Append, which opens the file on the first
 * event and keeps it open.
 */
#include "platform/native/JsonLinesStatistics.h"

#include <time.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tf {
namespace {
std::string LocalTimeText() {
    const time_t t = time(nullptr);
    tm local{};
    localtime_r(&t, &local);
    char buf[32];
    strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}
}  // namespace

JsonLinesStatistics::JsonLinesStatistics(std::string p, Log& l) : path(std::move(p)), log(l) {}

void JsonLinesStatistics::Append(const nlohmann::json& line) {
    // Once set, failed is not cleared, so switching collection off and on does not retry the file.
    if (!enabled || failed) return;
    if (!out.is_open()) {
        // A directory error is not examined here: the open then fails and the stream check below
        // reports it.
        std::error_code ec;
        const std::filesystem::path file(path);
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        out.open(path, std::ios::app);
    }
    // Names come from the game, but a stray byte must not make dump() throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Flushing per event brings a write error to light now and leaves little to lose if the
    // program dies.
    out.flush();
    if (!out) {
        failed = true;
        log.Warning("Statistics: cannot write " + path + "; usage events are no longer recorded this run");
    }
}

void JsonLinesStatistics::LogEvent(const std::string& name) {
    // Checked here too, to save building a line that Append would drop.
    if (!enabled) return;
    nlohmann::json line = {{"time", LocalTimeText()}, {"event", name}};
    Append(line);
}

void JsonLinesStatistics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    if (!enabled) return;
    nlohmann::json line = {{"time", LocalTimeText()}, {"event", name}, {"parameter", parameter}, {"value", value}};
    Append(line);
}

void JsonLinesStatistics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    if (!enabled) return;
    nlohmann::json line = {{"time", LocalTimeText()}, {"event", name}, {"parameter", parameter}, {"value", value}};
    Append(line);
}

}  // namespace tf
