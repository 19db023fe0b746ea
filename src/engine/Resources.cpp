/*
 * Turns asset paths into shared text and picture objects and remembers them by the exact path
 * asked for. A load looks in its cache, vets the path, then tries suffixes in order, texts
 * consulting the replacements before the disk. Only successes enter the cache, so a failed path is
 * tried and reported again at the next call. Cached objects are shared with callers, and
 * ReleaseUnused drops the ones that only the cache still holds.
 */
#include "engine/Resources.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

#ifndef TENFOLD_ASSETS_DIR
#define TENFOLD_ASSETS_DIR "assets"
#endif

namespace tf {

Resources::Resources(Log* log) : log(log), root(TENFOLD_ASSETS_DIR) {}

void Resources::Report(const std::string& line) const {
    if (log) log->Warning(line);
}

// Rejects absolute paths, backslashes, colons and any segment that is exactly two dots. "a/../b"
// fails, while "a..b" passes because whole segments are compared, not substrings.
bool Resources::SafePath(const std::string& path) const {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool Resources::ReadFirst(const std::string& path, const char* const* suffixes, std::size_t count,
                          std::vector<uint8_t>& bytes, std::string& file) const {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string candidate = root + "/" + path + suffixes[i];
        std::error_code ec;
        // The error_code overload makes a failed lookup return false instead of throwing, so the
        // next suffix gets its turn.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        std::ifstream in(candidate, std::ios::binary);
        if (!in) continue;
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) continue;
        file = candidate;
        return true;
    }
    return false;
}

std::shared_ptr<const TextAsset> Resources::LoadText(const std::string& path) {
    if (auto it = texts.find(path); it != texts.end()) return it->second;
    if (!SafePath(path)) {
        Report("Resources: refusing the path \"" + path + "\" (it must stay inside the assets folder)");
        return nullptr;
    }
    static const char* const suffixes[] = {"", ".txt", ".json"};
    // Every suffix is checked among the replacements before any file is read, so a replacement for
    // "a.json" wins over a file "a.txt" when "a" is asked for. An empty optional ends the search
    // as missing instead of falling back to disk.
    for (const char* suffix : suffixes) {
        auto replaced = replacedTexts.find(path + suffix);
        if (replaced == replacedTexts.end()) continue;
        if (!replaced->second) {
            Report("Resources: no text at \"" + path + "\" (taken away)");
            return nullptr;
        }
        auto asset = std::make_shared<TextAsset>();
        asset->path = path;
        asset->text = *replaced->second;
        texts[path] = asset;
        return asset;
    }
    std::vector<uint8_t> bytes;
    std::string file;
    if (!ReadFirst(path, suffixes, 3, bytes, file)) {
        Report("Resources: no text at \"" + path + "\" under " + root);
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    asset->path = path;
    asset->text.assign(bytes.begin(), bytes.end());
    texts[path] = asset;
    return asset;
}

std::shared_ptr<const PictureAsset> Resources::LoadPicture(const std::string& path) {
    if (auto it = pictures.find(path); it != pictures.end()) return it->second;
    if (!SafePath(path)) {
        Report("Resources: refusing the path \"" + path + "\" (it must stay inside the assets folder)");
        return nullptr;
    }
    static const char* const suffixes[] = {"", ".png"};
    auto asset = std::make_shared<PictureAsset>();
    if (!ReadFirst(path, suffixes, 2, asset->encoded, asset->file)) {
        Report("Resources: no picture at \"" + path + "\" under " + root);
        return nullptr;
    }
    // The bytes were read straight into the new asset; it is cached only once its header has given
    // a size.
    if (!ReadPngSize(asset->encoded, asset->width, asset->height)) {
        Report("Resources: \"" + asset->file + "\" is not a PNG picture");
        return nullptr;
    }
    asset->path = path;
    pictures[path] = asset;
    return asset;
}

void Resources::ReplaceText(const std::string& path, std::optional<std::string> text) {
    replacedTexts[path] = std::move(text);
    // A text may be cached under its bare or its full name, so replacing "a.json" drops both "a"
    // and "a.json". Callers still holding the old asset keep the old text until they load again.
    std::erase_if(texts, [&](const auto& kv) {
        const std::string& asked = kv.first;
        return asked == path || asked + ".txt" == path || asked + ".json" == path;
    });
}

std::size_t Resources::ReleaseUnused() {
    std::size_t dropped = 0;
    dropped += std::erase_if(texts, [](const auto& kv) { return kv.second.use_count() == 1; });
    dropped += std::erase_if(pictures, [](const auto& kv) { return kv.second.use_count() == 1; });
    return dropped;
}

bool Resources::ReadPngSize(const std::vector<uint8_t>& b, int& width, int& height) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Eight signature bytes, a 4-byte chunk length, the IHDR name and two 4-byte sizes make 24, so
    // no read below passes the end.
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (b[static_cast<std::size_t>(i)] != signature[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    auto be32 = [&](std::size_t at) {
        return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
    };
    const uint32_t w = be32(16), h = be32(20);
    // Larger values would not fit the int outputs, which stay untouched on failure.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace tf
