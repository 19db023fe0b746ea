#include "content/SponsorScreen.h"

#include <cmath>
#include <string>

#include "content/SceneWidgets.h"
#include "content/menu/MenuWidgets.h"
#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "platform/SponsorRewardedVideo.h"

namespace tf {
namespace {

// Shows the window while the video plays and counts its seconds down. It sits on the
// canvas, which stays active while the window is hidden.
struct SponsorShow : ComponentOf<SponsorShow> {
    SponsorShow() { wantsUpdate = true; }
    SponsorRewardedVideo* video = nullptr;
    SceneObject* window = nullptr;
    Label* left = nullptr;
    void Update() override {
        const bool showing = video && video->IsShowing();
        if (window && window->activeSelf() != showing) window->SetActive(showing);
        if (showing && left) left->text = std::to_string(static_cast<int>(std::ceil(video->SecondsLeft()))) + " s";
    }
};

}  // namespace

SceneObject& BuildSponsorScreen(World& world, SponsorRewardedVideo& video, Services* services) {
    // Above the menu's windows, the tutorial cards and the battle's interface.
    SceneObject& canvas = Ui::ScreenCanvas(world, "SponsorScreen", 100);
    SceneObject& window =
        Ui::PlainWindow(world, canvas, "WindowSponsor", {560, 320}, "Sponsor", services, 0.92f, {500, 340});
    SceneObject& panel = Ui::PanelOf(window);
    Label& line = Ui::Text(world, panel, "Line", {{0.5f, 1.f}, {0, -110}, {500, 40}}, video.Title(), 24);
    Ui::Portrait(line.gameObject(), {{0.5f, 1.f}, {0, -110}, {440, 60}});
    line.shrinkToFit = true;
    Ui::Translated(line, video.Title(), services);
    Label& left = Ui::OutlinedNumber(world, panel, "SecondsLeft", {{0.5f, 0.5f}, {0, -10}, {200, 60}}, "", 44);
    SceneObject& close = Ui::SecondaryButton(world, panel, "Close", {{0.5f, 0.f}, {0, 56}, {200, 64}}, "Close",
                                             [v = &video] { v->Close(); });
    if (Label* caption = Ui::CaptionOf(close)) Ui::Translated(*caption, "Close", services);
    window.SetActive(false);
    SponsorShow& show = canvas.AddComponent<SponsorShow>();
    show.video = &video;
    show.window = &window;
    show.left = &left;
    return window;
}

}  // namespace tf
