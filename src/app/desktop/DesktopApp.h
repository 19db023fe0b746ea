#pragma once
#include <string>
#include <vector>

namespace tf {

struct DesktopOptions {
    bool headless = false;    // no window: run the world at a fixed 1/60 s
    std::string screenshot;   // render offscreen and write this PNG
    int frames = -1;          // frames to run (headless, screenshot); -1: the mode's default
    std::string profile;      // where the saved state lives; empty: the user's data directory
    bool demo = false;        // the drawing demo instead of the game
    int gallery = -1;         // >= 0: a page of the looks gallery instead of the game
    bool battle = false;      // the game (the default; kept for old command lines)
    bool startBattle = false; // a scripted player presses start once the field is shown
    bool campaign = false;    // from the home screen straight into the next campaign level
    bool bot = false;         // automatic play from the moment the menu is up
    bool designer = false;    // the designers' controls on the home screen
    std::vector<std::string> calls;  // menu operations run once the menu is up (--call)
    int benchFrames = 0;      // > 0: time this many frames of a 10-against-10 battle
    bool tap = false;         // tap the screen at tapAt (pixels from the top left) once placement shows
    int tapX = 0, tapY = 0;
    long long seed = -1;      // the world's random seed; -1: from the clock when playing, 1 otherwise
    int width = 1280, height = 720;
};

// Reads the desktop program's flags (--headless, --screenshot FILE, --frames N,
// --profile PATH, --size WxH, --demo, --start-battle, --bot, --designer, --bench-frames N). False with a message on anything it does not understand.
bool ParseDesktopOptions(int argc, char** argv, DesktopOptions& out, std::string& error);
const char* DesktopUsage();

// Runs the desktop program in the mode the options ask for; the process exit code.
int RunDesktop(const DesktopOptions& options);

}  // namespace tf
