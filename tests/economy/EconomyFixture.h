/*
 * Puts the real battle scene on test services and gives the tests its economy parts. Begin must
 * run before a part pointer is used: it ties the clock to world time, builds the scene, looks the
 * parts up in its menu and plays one frame. After that Frames moves the world and the services on
 * in equal steps, and Get reads the stored results from the same preferences.
 */
#pragma once
#include <string>
#include <vector>

#include "content/BattleScene.h"
#include "economy/Chests.h"
#include "economy/Missions.h"
#include "economy/RewardedVideos.h"
#include "economy/Timers.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {

// The real scene after its first frame, with a played profile (the tutorial over) unless a
// test writes another before Begin.
struct EconomyFixture {
    World world;
    TestServices sv;
    BattleScene scene;
    Chests* chests = nullptr;
    Missions* missions = nullptr;
    RewardedVideos* videos = nullptr;
    Timers* timers = nullptr;
    std::vector<std::string> lines;

    EconomyFixture() {
        Write(sv.prefs, SaveKeys::isTutorEnd, 1);
        world.log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    void Begin() {
        sv.clock.Follow(&world.time);
        scene = BuildBattleScene(world, sv.services);
        chests = scene.menu->Part<Chests>();
        missions = scene.menu->Part<Missions>();
        videos = scene.menu->Part<RewardedVideos>();
        timers = scene.menu->Part<Timers>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Frame(1.0 / 60);
            sv.Tick(1.0 / 60);
        }
    }
    // Adding 0.5 rounds to the nearest frame, so 10.1 s gives 606 frames even if the product lands
    // just below it.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    int Get(const IntKey& k) const { return Read(sv.prefs, k); }
    std::string Get(const TextKey& k) const { return Read(sv.prefs, k); }
    bool Logged(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace tf
