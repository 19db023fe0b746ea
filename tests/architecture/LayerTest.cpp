// The folders of src/ include only folders of their own layer or below:
// app -> content -> menu -> (modes, economy, roster, items) -> menukit -> battle -> abilities
// -> units -> profile -> platform -> engine. The menu creates and owns its feature parts; the
// parts see it only as the MenuHost of menukit/ (with the part base, the hooks, the start-up
// steps and the usage-event names), and parts on one step may include each other. A lower
// layer that must call up declares an interface of its own (units/BattleContext.h,
// battle/MenuLink.h, menukit/MenuHost.h) which the layer above implements.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Higher numbers are higher layers; folders on one step may include each other.
const std::map<std::string, int>& Layers() {
    static const std::map<std::string, int> layers{
        {"engine", 0}, {"platform", 1}, {"profile", 2}, {"units", 3}, {"abilities", 4}, {"battle", 5},
        {"menukit", 6}, {"modes", 7},   {"economy", 7}, {"roster", 7}, {"items", 7},     {"menu", 8},
        {"content", 9}, {"app", 10},
    };
    return layers;
}

std::string TopFolder(const fs::path& relative) { return relative.begin()->string(); }

TEST(Layers, NoFolderIncludesAFolderAboveIt) {
    const fs::path src = fs::path(TENFOLD_SOURCE_DIR) / "src";
    const std::regex include(R"(^\s*#\s*include\s*"([a-z]+)/)");
    std::vector<std::string> wrong;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const auto from = Layers().find(TopFolder(relative));
        if (from == Layers().end()) {
            wrong.push_back(relative.string() + ": folder has no place in the layers");
            continue;
        }
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const auto to = Layers().find(m[1].str());
            if (to != Layers().end() && to->second > from->second)
                wrong.push_back(relative.string() + ":" + std::to_string(n) + " includes " + m[1].str() + "/");
        }
    }
    EXPECT_GT(files, 100);
    for (const std::string& w : wrong) ADD_FAILURE() << w;
}

// The engine is a small engine for any game: what it draws by name (figures, effect shapes,
// the game's pictures) is registered with it by content, and no word of the game's is in it.
TEST(Layers, TheEngineNamesNothingOfTheGame) {
    const fs::path engine = fs::path(TENFOLD_SOURCE_DIR) / "src" / "engine";
    const std::regex gameWord(
        R"(\b(hero|battle|faction|warrior|archer|wizard|creature|weapon|squad|enemy|enemies|rarity|tutorial|ability|)"
        R"(abilities|stun|poison|burning|fx_|menu))",
        std::regex::icase);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (std::regex_search(line, m, gameWord))
                ADD_FAILURE() << "engine/" << fs::relative(entry.path(), engine).string() << ":" << n << " names \""
                              << m[1].str() << "\": register it from content instead";
        }
    }
    EXPECT_GT(files, 20);
}

}  // namespace
