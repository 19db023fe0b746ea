/*
 * Turns a command line and a script file into one headless run. The options are read first, then
 * the whole script is checked, and only a script without errors gets its output opened and its
 * steps run. Refusals go to stderr with status 2, an incomplete output gives 1, and otherwise
 * RunSteps decides the status.
 */
#include "app/script/ScriptCommand.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/ToolCommand.h"
#include "app/script/ScriptGame.h"
#include "app/script/ScriptRun.h"
#include "app/script/ScriptSteps.h"

namespace tf::script {

namespace {

constexpr const char* kUsage = "usage: tenfold script FILE [--seed N] [--size WxH] [--log FILE|-]";

int Refuse(const std::string& line) {
    std::fprintf(stderr, "script: %s\n", line.c_str());
    return 2;
}

}  // namespace

int RunScriptCommand(int argc, char** argv) {
    tool::CommonOptions o;
    ScriptSettings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size") {
            std::string v;
            if (!tool::OptionValue(argc, argv, i, v) || !tool::ParseSize(v, settings.screen.width, settings.screen.height))
                return Refuse("--size takes WIDTHxHEIGHT in pixels, each from 16 to 8192");
        } else if (std::string e = tool::ReadCommonArgument(argc, argv, i, o, "script", kUsage); !e.empty()) {
            return Refuse(e);
        }
    }
    if (o.file.empty()) return Refuse(std::string("no script file; ") + kUsage);
    // Without --seed every run starts from seed 1, so repeated runs of a script begin alike.
    settings.seed = o.seed.value_or(1);

    const std::optional<std::string> text = tool::ReadWholeFile(o.file);
    if (!text) return Refuse(o.file + ": cannot be read");
    const GameContent content = tool::LoadShippedContent();

    StepsResult steps;
    {
        // Names are checked against a game built the same way as the ones that run.
        ScriptServices probeServices;
        ScriptGame probe(probeServices, content, settings);
        // The probe and its own services end with this block, before the run starts, so the steps
        // must not refer to anything inside them.
        steps = ReadSteps(*text, probe);
    }
    if (!steps.error.empty()) return Refuse(o.file + ": " + steps.error);

    tool::Output out;
    if (!out.Open(o.log)) return Refuse(*o.log + ": cannot be written");
    const int status = RunSteps(steps.steps, content, settings, out.file());
    // An output that could not be finished outranks the status of the steps, even when they all
    // went well.
    if (!out.Finish()) {
        std::fprintf(stderr, "script: the output could not be written completely\n");
        return 1;
    }
    return status;
}

}  // namespace tf::script
