#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "content/GameContent.h"

namespace tf::tool {

// What the headless tools (`tenfold lab`, `tenfold script`) share: reading their command
// line the same way, loading the shipped content, and writing their lines to the standard
// output or to the file `--log` names.

struct CommonOptions {
    std::string file;               // the one input file
    std::optional<uint64_t> seed;   // --seed N
    std::optional<std::string> log; // --log FILE, "-" for the standard output
};

// A whole number 0 or more, written in decimal with nothing around it.
bool ParseUnsigned(const std::string& s, uint64_t& out);
// Seconds above 0 and at most `max`.
bool ParseSeconds(const std::string& s, double max, double& out);
// "WIDTHxHEIGHT" in pixels, each side from 16 to 8192.
bool ParseSize(const std::string& s, int& width, int& height);
// The value after the option at argv[i] (moving i onto it); false when there is none.
bool OptionValue(int argc, char** argv, int& i, std::string& out);

// Reads argv[i] as one of the options every tool has (--seed, --log), an unknown option,
// or the input file (`fileWord` names it in the line: "script", "scenario file"). Empty on
// success, otherwise the line that refuses the command.
std::string ReadCommonArgument(int argc, char** argv, int& i, CommonOptions& o, const char* fileWord,
                               const char* usage);

// A refusal as one line, whatever the names quoted in it hold: control characters (a key
// written with "\n" in it) become spaces.
std::string OneLine(std::string line);

// The whole file as it is, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// The content shipped with the game, loaded without a word on the log.
GameContent LoadShippedContent();

// The standard output, or the file named by --log.
class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output();
    // False when the file cannot be opened for writing.
    bool Open(const std::optional<std::string>& log);
    std::FILE* file() const { return out; }
    // Flushes (and closes a file); false when not everything could be written.
    bool Finish();

private:
    std::FILE* out = stdout;
};

}  // namespace tf::tool
