/*
 * Reads typed values from the map. A missing key and a value of another type both give the
 * caller's default, and neither is an error.
 */
#include "platform/MemoryPreferenceStore.h"

namespace tf {

int32_t MemoryPreferenceStore::GetInt(const std::string& key, int32_t absent) const {
    auto it = values.find(key);
    if (it == values.end()) return absent;
    // The type must match exactly, with no conversion: a key set with SetFloat to 2.0 reads as
    // absent here.
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return absent;
}

float MemoryPreferenceStore::GetFloat(const std::string& key, float absent) const {
    auto it = values.find(key);
    if (it == values.end()) return absent;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return absent;
}

std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& absent) const {
    auto it = values.find(key);
    if (it == values.end()) return absent;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return absent;
}

}  // namespace tf
