/*
 * Gives the command-line tools one way to read arguments, load files and content, and write
 * results. The parsers set their out parameters only once the text is accepted, so a refused value
 * leaves the caller's own in place. ReadCommonArgument handles one argument a call and moves i
 * past a value it uses. An Output is opened, written through file() and then finished, which
 * reports whether the writing worked.
 */
#include "app/ToolCommand.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace tf::tool {

bool ParseUnsigned(const std::string& s, uint64_t& out) {
    // strtoull accepts a sign and would turn "-1" into 18446744073709551615, so signs are refused
    // first.
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseSeconds(const std::string& s, double max, double& out) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !(v > 0) || v > max) return false;
    out = v;
    return true;
}

bool ParseSize(const std::string& s, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion must find nothing: "1280x720" fills three values and passes,
    // "1280x720p" fills four and is refused.
    if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || x != 'x' || w < 16 || h < 16 || w > 8192 ||
        h > 8192)
        return false;
    width = w;
    height = h;
    return true;
}

bool OptionValue(int argc, char** argv, int& i, std::string& out) {
    if (i + 1 >= argc) return false;
    out = argv[++i];
    return true;
}

std::string ReadCommonArgument(int argc, char** argv, int& i, CommonOptions& o, const char* fileWord,
                               const char* usage) {
    const std::string a = argv[i];
    std::string v;
    if (a == "--seed") {
        uint64_t s = 0;
        if (!OptionValue(argc, argv, i, v) || !ParseUnsigned(v, s)) return "--seed takes a whole number 0 or more";
        o.seed = s;
    } else if (a == "--log") {
        if (!OptionValue(argc, argv, i, v) || v.empty()) return "--log takes a file name, or - for the standard output";
        o.log = v;
    } else if (a.starts_with("-") && a != "-") {
        // A lone "-" does not come here; it counts as a file name.
        return "unknown option \"" + a + "\"; " + usage;
    } else if (o.file.empty()) {
        o.file = a;
    } else {
        return std::string("one ") + fileWord + " at a time (\"" + o.file + "\" and \"" + a + "\"); " + usage;
    }
    return "";
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::string OneLine(std::string line) {
    // Without the cast, bytes from 0x80 up could be negative and UTF-8 letters would become
    // spaces.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return line;
}

GameContent LoadShippedContent() {
    // Declared before resources, which holds its address.
    Log quiet;
    quiet.SetQuiet(true);
    Resources resources(&quiet);
    return LoadGameContent(resources);
}

Output::~Output() {
    if (out && out != stdout) std::fclose(out);
}

bool Output::Open(const std::optional<std::string>& log) {
    if (!log || *log == "-") return true;
    out = std::fopen(log->c_str(), "wb");
    return out != nullptr;
}

bool Output::Finish() {
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    if (out != stdout) std::fclose(out);
    // Back to stdout, so the destructor does not close the file again.
    out = stdout;
    return written;
}

}  // namespace tf::tool
