/*
 * Keeps a profile in memory and mirrors each change into a key-value storage as short tagged
 * texts. Open fills the cache through Decode; after that the getters read the cache alone, and Set
 * updates the cache before it writes. A failed write raises needsRewrite, and from then on single
 * writes stop: RewriteAll brings the storage level with the cache, started by Set after a pause or
 * by Save and DeleteAll at once. Recovered ends that state and must follow only a complete
 * rewrite.
 */
#include "platform/BrowserPreferenceStore.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Log.h"

namespace tf {
namespace {

// In seconds. Only Set waits for it; Save and DeleteAll try the storage straight away.
constexpr double kRetryPause = 5.0;

// A steady clock never runs backwards, so a change of the device time cannot stretch or cut the
// retry pause.
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

std::string BrowserPreferenceStore::Encode(const Value& value) {
    if (auto* i = std::get_if<int32_t>(&value)) return "i" + std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "f%.9g", static_cast<double>(*f));  // nine digits read back exactly
        return buf;
    }
    return "t" + std::get<std::string>(value);
}

// The first letter picks the kind and the rest is the value: "i42" gives the integer 42, and "t"
// alone gives an empty string. An empty text has no kind letter and is refused.
std::optional<BrowserPreferenceStore::Value> BrowserPreferenceStore::Decode(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const std::string body = text.substr(1);
    switch (text[0]) {
        case 'i': {
            // Eleven characters hold the longest 32-bit value, "-2147483648".
            if (body.empty() || body.size() > 11) return std::nullopt;
            char* end = nullptr;
            errno = 0;
            const long long v = std::strtoll(body.c_str(), &end, 10);
            // A character left after the number fails, so "i42x" is refused. The number is parsed
            // in a wider type so that the 32-bit limits can be tested before the cast.
            if (*end || errno || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
            return Value{static_cast<int32_t>(v)};
        }
        case 'f': {
            if (body.empty() || body.size() > 40) return std::nullopt;
            char* end = nullptr;
            const float v = std::strtof(body.c_str(), &end);
            if (*end) return std::nullopt;
            return Value{v};
        }
        case 't': return Value{body};
        default: return std::nullopt;
    }
}

BrowserPreferenceStore::BrowserPreferenceStore(Key, KeyValueStorage& s, Log& l)
    : storage(s), log(l), secondsNow(SteadySeconds) {}

BrowserOpenResult BrowserPreferenceStore::Open(KeyValueStorage& storage, Log& log, const std::string& stamp) {
    BrowserOpenResult result;
    std::vector<std::pair<std::string, std::string>> entries;
    if (!storage.Entries(kPrefix, entries)) {
        result.error = "the browser's storage cannot be read";
        return result;
    }
    auto store = std::make_unique<BrowserPreferenceStore>(Key{}, storage, log);
    const std::size_t prefixLength = std::string(kPrefix).size();
    std::string damagedKey;
    for (const auto& [key, text] : entries) {
        std::optional<Value> v = Decode(text);
        if (!v) {
            damagedKey = key.substr(prefixLength);
            // One unreadable entry condemns the whole profile, so the remaining entries need no
            // decoding; the copying below works on the raw texts.
            break;
        }
        store->cache[key.substr(prefixLength)] = std::move(*v);
    }
    if (!damagedKey.empty()) {
        // Copy everything aside first; only a complete copy lets the originals go.
        const std::string aside = "tenfold/damaged-" + stamp + "/";
        bool copied = true;
        // After the first failed Set the && skips the remaining ones, as an incomplete copy is of
        // no use.
        for (const auto& [key, text] : entries) copied = copied && storage.Set(aside + key.substr(prefixLength), text);
        if (!copied) {
            // Takes back the partial copy and leaves the originals where they are, so the profile
            // is still there at the next start.
            for (const auto& [key, text] : entries) storage.Remove(aside + key.substr(prefixLength));
            result.error = "the saved profile is damaged (the value of \"" + damagedKey +
                           "\" cannot be read) and there is no room to keep a copy of it";
            return result;
        }
        for (const auto& [key, text] : entries) storage.Remove(key);
        // Entries ahead of the damaged one were already loaded; without this they would live on in
        // a profile reported as empty.
        store->cache.clear();
        result.movedAsideTo = aside;
        log.Error("Profile: the saved profile is damaged (the value of \"" + damagedKey +
                  "\" cannot be read); it was kept under " + aside + " and play goes on with an empty profile");
    }
    result.store = std::move(store);
    return result;
}

// A key held with another kind reads as absent: get_if gives null for it, so GetInt on a stored
// float returns `absent`. The other two getters work the same way.
int32_t BrowserPreferenceStore::GetInt(const std::string& key, int32_t absent) const {
    auto it = cache.find(key);
    const int32_t* v = it == cache.end() ? nullptr : std::get_if<int32_t>(&it->second);
    return v ? *v : absent;
}

float BrowserPreferenceStore::GetFloat(const std::string& key, float absent) const {
    auto it = cache.find(key);
    const float* v = it == cache.end() ? nullptr : std::get_if<float>(&it->second);
    return v ? *v : absent;
}

std::string BrowserPreferenceStore::GetString(const std::string& key, const std::string& absent) const {
    auto it = cache.find(key);
    const std::string* v = it == cache.end() ? nullptr : std::get_if<std::string>(&it->second);
    return v ? *v : absent;
}

void BrowserPreferenceStore::Set(const std::string& key, Value value) {
    auto it = cache.find(key);
    // An unchanged value costs no storage write. While a rewrite is due it goes on all the same,
    // since any call may be the one that starts the retry.
    if (it != cache.end() && it->second == value && !needsRewrite) return;
    if (it != cache.end())
        it->second = std::move(value);
    else
        it = cache.emplace(key, std::move(value)).first;
    // The new value is already in the cache, so RewriteAll carries it too. After a failure at
    // second 100, calls before second 105 change memory only; a retry that fails starts the pause
    // again through Failed.
    if (needsRewrite) {
        // Catch up everything that failed before, but do not retry on every write.
        if (secondsNow() - lastFailure >= kRetryPause && RewriteAll()) Recovered();
        return;
    }
    if (!storage.Set(kPrefix + key, Encode(it->second))) {
        needsRewrite = true;
        Failed("write");
    }
}

// Makes the storage match the cache: entries the cache no longer has are removed first, which also
// frees room, then every value is written. It stops at the first failure and leaves needsRewrite
// to its callers.
bool BrowserPreferenceStore::RewriteAll() {
    std::vector<std::pair<std::string, std::string>> stored;
    if (!storage.Entries(kPrefix, stored)) {
        Failed("read");
        return false;
    }
    const std::size_t prefixLength = std::string(kPrefix).size();
    for (const auto& [key, text] : stored)
        if (!cache.count(key.substr(prefixLength))) storage.Remove(key);
    for (const auto& [key, value] : cache) {
        if (!storage.Set(kPrefix + key, Encode(value))) {
            Failed("write");
            return false;
        }
    }
    return true;
}

// With the cache empty, RewriteAll has nothing to write and only removes. If the storage cannot be
// read, the raised flag makes a later Save or Set repeat the removal.
void BrowserPreferenceStore::DeleteAll() {
    cache.clear();
    if (RewriteAll())
        Recovered();
    else
        needsRewrite = true;
}

void BrowserPreferenceStore::Save() {
    if (needsRewrite && RewriteAll()) Recovered();
}

// Counts each failed attempt but logs just the first of a series. Recovered sets the count back to
// 0, so a new series is logged again.
void BrowserPreferenceStore::Failed(const char* what) {
    lastFailure = secondsNow();
    if (failedWrites++ == 0)
        log.Error(std::string("Profile: cannot ") + what +
                  " the browser's storage (full or switched off); play goes on and the values are kept in memory "
                  "until it works again");
}

void BrowserPreferenceStore::Recovered() {
    needsRewrite = false;
    if (failedWrites > 0)
        log.Info("Profile: the browser's storage takes writes again; the whole profile was written (" +
                 std::to_string(failedWrites) + " writes had failed)");
    failedWrites = 0;
}

}  // namespace tf
