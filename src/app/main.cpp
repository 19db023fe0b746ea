/*
 * Chooses what a launch does from its first argument alone: help and version requests are answered
 * first, then a name in the command table is run, and anything else falls through to the desktop
 * game. What the chosen function returns becomes the exit status.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "app/BuildInfo.h"
#include "app/desktop/DesktopApp.h"
#include "app/lab/LabCommand.h"
#include "app/script/ScriptCommand.h"

namespace {

int RunPlay(int argc, char** argv) {
    tf::DesktopOptions options;
    std::string error;
    if (!tf::ParseDesktopOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "tenfold: %s\n%s", error.c_str(), tf::DesktopUsage());
        return 2;
    }
    return tf::RunDesktop(options);
}

// Subcommands: `tenfold NAME args...` runs the entry with NAME (argv[0] is then NAME);
// anything else goes to the desktop program. Add a tool with one line here.
struct Command {
    const char* name;
    const char* summary;
    int (*run)(int argc, char** argv);
};
const Command kCommands[] = {
    {"play", "the game (the default)", RunPlay},
    {"lab", "run battles headless from a scenario file", tf::lab::RunLabCommand},
    {"script", "run the whole game headless from a file of steps", tf::script::RunScriptCommand},
};

void Usage() {
    std::printf("tenfold %s\nusage: tenfold [options] | tenfold COMMAND [args]\noptions:\n%s", tf::BuildVersion(),
                tf::DesktopUsage());
    std::printf("commands:\n");
    for (const Command& c : kCommands) std::printf("  %-24s%s\n", c.name, c.summary);
}

}  // namespace

int main(int argc, char** argv) {
    // Only argv[1] is tested, so `tenfold lab --help` is not caught here and the lab command gets
    // the option.
    if (argc > 1 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        Usage();
        return 0;
    }
    if (argc > 1 && !std::strcmp(argv[1], "--version")) {
        std::printf("tenfold %s\n", tf::BuildVersion());
        return 0;
    }
    if (argc > 1)
        for (const Command& c : kCommands)
            if (!std::strcmp(argv[1], c.name)) return c.run(argc - 1, argv + 1);
    // The arguments go on unshifted here, while `play` drops one, so RunPlay finds the first
    // option at argv[1] whether or not the command was typed.
    return RunPlay(argc, argv);
}
