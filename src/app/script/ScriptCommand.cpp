#include "app/script/ScriptCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/script/ScriptGame.h"
#include "app/script/ScriptRun.h"
#include "app/script/ScriptSteps.h"
#include "content/GameContent.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace tf::script {

namespace {

constexpr const char* kUsage = "usage: tenfold script FILE [--seed N] [--log FILE|-]";

int Refuse(const std::string& line) {
    std::fprintf(stderr, "script: %s\n", line.c_str());
    return 2;
}

bool ParseUnsigned(const std::string& s, uint64_t& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = v;
    return true;
}

}  // namespace

int RunScriptCommand(int argc, char** argv) {
    std::string file;
    uint64_t seed = 1;
    std::optional<std::string> log;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed") {
            if (i + 1 >= argc || !ParseUnsigned(argv[i + 1], seed)) return Refuse("--seed takes a whole number 0 or more");
            ++i;
        } else if (a == "--log") {
            if (i + 1 >= argc || !*argv[i + 1]) return Refuse("--log takes a file name, or - for the standard output");
            log = argv[++i];
        } else if (a.starts_with("-") && a != "-") {
            return Refuse("unknown option \"" + a + "\"; " + kUsage);
        } else if (file.empty()) {
            file = a;
        } else {
            return Refuse("one script at a time (\"" + file + "\" and \"" + a + "\"); " + kUsage);
        }
    }
    if (file.empty()) return Refuse(std::string("no script file; ") + kUsage);

    std::ifstream in(file, std::ios::binary);
    if (!in) return Refuse(file + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();

    Log quiet;
    quiet.SetQuiet(true);
    Resources resources(&quiet);
    const GameContent content = LoadGameContent(resources);

    StepsResult steps;
    {
        // Names are checked against a game built the same way as the ones that run.
        ScriptServices probeServices;
        ScriptGame probe(probeServices, content, seed);
        steps = ReadSteps(text.str(), probe);
    }
    if (!steps.error.empty()) return Refuse(file + ": " + steps.error);

    std::FILE* out = stdout;
    if (log && *log != "-") {
        out = std::fopen(log->c_str(), "wb");
        if (!out) return Refuse(*log + ": cannot be written");
    }
    const int status = RunSteps(steps.steps, content, seed, out);
    const bool written = std::fflush(out) == 0 && !std::ferror(out);
    if (out != stdout) std::fclose(out);
    if (!written) {
        std::fprintf(stderr, "script: the output could not be written completely\n");
        return 1;
    }
    return status;
}

}  // namespace tf::script
