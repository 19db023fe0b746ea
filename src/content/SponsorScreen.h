#pragma once

namespace tf {

class SceneObject;
class SponsorRewardedVideo;
class World;
struct Services;

// The screen of the video stand-in while a video plays: over everything else and taking
// every tap, with the sponsor's line, the seconds left and a Close that ends it early (no
// reward; the back key presses it). The desktop shows it; the browser page has its own.
// Returns the window (hidden while no video plays).
SceneObject& BuildSponsorScreen(World& world, SponsorRewardedVideo& video, Services* services = nullptr);

}  // namespace tf
