/*
 * Carries the key-value storage calls over to the page's script. Reading returns all entries under
 * a prefix as one JSON text; writing and removing report success as a bool.
 */
#include "app/web/WebStorage.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

extern "C" {
char* tf_storage_entries(const char* prefix);
int tf_storage_set(const char* key, const char* value, int length);
int tf_storage_remove(const char* key);
void tf_storage_persist();
}

namespace tf {

bool WebStorage::Entries(const std::string& prefix, std::vector<std::pair<std::string, std::string>>& out) {
    out.clear();
    char* text = tf_storage_entries(prefix.c_str());
    if (!text) return false;
    const nlohmann::json all = nlohmann::json::parse(text, nullptr, false);
    // The text is the caller's to free, and it goes before the checks so that no return path leaks
    // it.
    std::free(text);
    // Parsing runs without exceptions; unreadable text gives a discarded value, which is no object
    // and so returns false.
    if (!all.is_object()) return false;
    for (const auto& [key, value] : all.items())
        if (value.is_string()) out.emplace_back(key, value.get<std::string>());
    return true;
}

bool WebStorage::Set(const std::string& key, const std::string& value) {
    return tf_storage_set(key.c_str(), value.data(), static_cast<int>(value.size())) != 0;
}

bool WebStorage::Remove(const std::string& key) { return tf_storage_remove(key.c_str()) != 0; }

void WebStorage::AskToPersist() { tf_storage_persist(); }

}  // namespace tf
