/*
 * Falls back to the key when a text is missing, and records each gap once.
 */
#include "platform/Localisation.h"

#include "engine/Log.h"

namespace tf {

std::string Localisation::Translate(const std::string& key) {
    if (auto text = Lookup(key)) return *text;
    // The insert succeeds only for a new pair, so the same key is reported again under another
    // language.
    if (reported.emplace(Language(), key).second) {
        missing.push_back({Language(), key});
        Warn("Localisation: no " + Language() + " text for \"" + key + "\"");
    }
    return key;
}

void Localisation::Warn(const std::string& line) const {
    if (log) log->Warning(line);
}

}  // namespace tf
