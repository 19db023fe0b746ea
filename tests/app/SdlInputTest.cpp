#include <gtest/gtest.h>

#include <SDL.h>

#include "app/desktop/SdlInput.h"
#include "engine/Layout.h"
#include "engine/World.h"

namespace tf {
namespace {

// Minimising the window, hiding it or the system sending the app away is the background;
// each change is reported once.
TEST(SdlInput, MinimisingTheWindowIsGoingToTheBackground) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    World world;
    UiPointer ui;
    SdlInput input;
    auto window = [](Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        SDL_PushEvent(&e);
    };
    auto app = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        SDL_PushEvent(&e);
    };
    EXPECT_TRUE(input.Poll(world, ui));
    EXPECT_FALSE(input.TakeBackgroundChange());

    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_HIDDEN);
    input.Poll(world, ui);
    EXPECT_TRUE(input.InBackground());
    EXPECT_EQ(input.TakeBackgroundChange(), std::optional<bool>(true));
    EXPECT_FALSE(input.TakeBackgroundChange());

    window(SDL_WINDOWEVENT_RESTORED);
    input.Poll(world, ui);
    EXPECT_EQ(input.TakeBackgroundChange(), std::optional<bool>(false));

    // Away and back within one poll: nothing to report.
    app(SDL_APP_DIDENTERBACKGROUND);
    app(SDL_APP_DIDENTERFOREGROUND);
    input.Poll(world, ui);
    EXPECT_FALSE(input.TakeBackgroundChange());
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace tf
