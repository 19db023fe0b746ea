#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf {

class Log;

struct TextAsset {
    std::string path;  // as asked for
    std::string text;
};

// A picture file. The engine reads its size from the PNG header and keeps the encoded
// bytes; the frontends decode them (SDL_image on the desktop, the browser on the web),
// so the core carries no image decoder.
struct PictureAsset {
    std::string path;  // as asked for; what a Picture's sprite names
    std::string file;  // the file that was read
    int width = 0;
    int height = 0;
    std::vector<uint8_t> encoded;
};

// Pictures and texts by path relative to the assets folder, cached while somebody holds
// them. A path may leave out its extension (".png" for pictures, ".txt" or ".json" for
// texts). A missing or unreadable file, or a path that leaves the folder, gives an empty
// result and one log line.
class Resources {
public:
    explicit Resources(Log* log = nullptr);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    void SetRoot(std::string folder) { root = std::move(folder); }
    const std::string& Root() const { return root; }
    void SetLog(Log* l) { log = l; }

    std::shared_ptr<const TextAsset> LoadText(const std::string& path);
    std::shared_ptr<const PictureAsset> LoadPicture(const std::string& path);

    // From now on the text at `path` (with its extension or without, as for LoadText) reads
    // as `text`, the cached copy included; nullopt makes it missing. Tools use it to run the
    // game on other data; the files stay as they are.
    void ReplaceText(const std::string& path, std::optional<std::string> text);

    // Drops the cached resources nobody else holds; returns how many went.
    std::size_t ReleaseUnused();
    std::size_t CachedCount() const { return texts.size() + pictures.size(); }

    // Width and height from a PNG file's header, or false when the bytes are not a PNG.
    static bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);

private:
    bool SafePath(const std::string& path) const;
    // Reads the first of `path` + each suffix that exists; false when none does.
    bool ReadFirst(const std::string& path, const char* const* suffixes, std::size_t count,
                   std::vector<uint8_t>& bytes, std::string& file) const;
    void Report(const std::string& line) const;

    Log* log;
    std::string root;
    std::unordered_map<std::string, std::shared_ptr<const TextAsset>> texts;
    std::unordered_map<std::string, std::optional<std::string>> replacedTexts;
    std::unordered_map<std::string, std::shared_ptr<const PictureAsset>> pictures;
};

}  // namespace tf
