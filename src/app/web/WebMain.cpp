#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/web/WebApp.h"

extern "C" {
int tf_page_query(const char* name, char* buffer, int max);
void tf_page_watch();
}

namespace {

// The page owns one visit of the game for as long as it is open.
std::unique_ptr<tf::WebApp> app;
std::string probe;

long long QueryNumber(const char* name, long long otherwise) {
    char buffer[32];
    const int n = tf_page_query(name, buffer, sizeof buffer);
    if (n <= 0) return otherwise;
    char* end = nullptr;
    const long long v = std::strtoll(buffer, &end, 10);
    return *end || v < 0 || v > 100000000 ? otherwise : v;
}

void RunFrame() { app->Frame(emscripten_get_now()); }

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* tf_probe() {
    probe = app ? app->Probe() : std::string("{}");
    return probe.c_str();
}

// One saved value as the game reads it: {"has":…,"int":…,"float":…,"text":…}.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tf_probe_key(const char* key) {
    probe = app ? app->ProbeKey(key ? key : "") : std::string("{}");
    return probe.c_str();
}

// The tab went to the background (1) or came back (0); also 1 when the page is left.
extern "C" EMSCRIPTEN_KEEPALIVE void tf_page_hidden(int hidden) {
    if (app) app->SetHidden(hidden != 0);
}

// The page address may ask for a seed (?seed=N) or the frame benchmark (?bench=N).
int main() {
    tf::WebOptions options;
    options.seed = QueryNumber("seed", -1);
    options.benchFrames = static_cast<int>(QueryNumber("bench", 0));
    app = std::make_unique<tf::WebApp>(options);
    tf_page_watch();
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
