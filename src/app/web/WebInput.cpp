/*
 * Once a frame, drains the page's queued events into the world's input and the focused field, then
 * passes on typed text, and last tells the page whether a field wants text.
 */
#include "app/web/WebInput.h"

#include <string_view>

#include "engine/Layout.h"
#include "engine/World.h"

extern "C" {
void tf_input_open();
int tf_input_drain(float* records, int max);
int tf_input_take_text(char* buffer, int max);
void tf_input_focus_text(int on);
}

namespace tf {
namespace {

// These numbers are the first float of each record and must match what the page's script writes.
enum Event { down = 1, move = 2, up = 3, back = 4, touches = 5, backspace = 7, submit = 8 };
constexpr int kBatch = 64;

}  // namespace

WebInput::WebInput() { tf_input_open(); }

void WebInput::Poll(World& world, UiPointer& ui) {
    Input& in = world.input;
    const float h = static_cast<float>(world.screen.height);
    float records[kBatch * 4];
    int n = 0;
    while ((n = tf_input_drain(records, kBatch)) > 0) {
        for (int i = 0; i < n; ++i) {
            const float* r = records + 4 * i;
            // The page counts y from the top: with a height of 800, a y of 100 becomes 700.
            const Vec2 at{r[1], h - r[2]};
            switch (static_cast<int>(r[0])) {
                case down:
                    in.PointerDown(at);
                    if (r[3] > 0) in.SetTouchCount(static_cast<int>(r[3]));
                    break;
                case move: in.PointerMove(at); break;
                case up: in.PointerUp(at); break;
                case touches:
                    if (in.GetMouseButton() || r[3] > 0) in.SetTouchCount(static_cast<int>(r[3]));
                    break;
                case back:
                    // While a field has the focus, back ends the typing and the game does not see
                    // the key.
                    if (ui.Focused())
                        ui.Submit();
                    else
                        in.BackKey();
                    break;
                case backspace: ui.Backspace(); break;
                case submit: ui.Submit(); break;
                default: break;
            }
        }
        // A short batch means the queue is empty: 130 events arrive as 64, 64 and 2.
        if (n < kBatch) break;
    }
    char text[512];
    const int bytes = tf_input_take_text(text, sizeof text);
    // Text that arrives while no field has the focus is dropped.
    if (bytes > 0 && ui.Focused()) ui.TypeText(std::string_view(text, static_cast<std::size_t>(bytes)));
    tf_input_focus_text(ui.Focused() ? 1 : 0);
}

}  // namespace tf
