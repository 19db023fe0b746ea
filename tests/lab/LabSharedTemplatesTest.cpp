// The lab builds the templates of its content once and every battle's scene copies from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/ToolCommand.h"
#include "app/lab/LabBattle.h"
#include "app/lab/LabKinds.h"
#include "app/lab/LabScenario.h"
#include "content/BattleScene.h"
#include "content/BuiltTemplates.h"
#include "engine/World.h"
#include "platform/TempDir.h"
#include "platform/TestServices.h"

namespace tf::lab {
namespace {

using testing_support::ReadFile;

LabPlan Plan(const char* scenario) {
    GameContent content = tool::LoadShippedContent();
    KindProbe probe;
    const std::string text = ReadFile(std::string(TENFOLD_SOURCE_DIR) + "/examples/lab/" + scenario);
    ScenarioResult read = ReadScenario(text, content, probe);
    EXPECT_EQ(read.error, "");
    return MakePlan(std::move(read.scenario), std::move(content));
}

std::string EventLog(const LabPlan& plan, uint64_t seed) {
    std::FILE* f = std::tmpfile();
    EXPECT_TRUE(f);
    if (!f) return {};
    EXPECT_EQ(RunBattle(plan, seed, f).failure, "");
    std::string bytes(static_cast<std::size_t>(std::ftell(f)), '\0');
    std::rewind(f);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    return bytes;
}

// Shared templates (and a menu without its member table, as the lab builds it) fight the
// battle a scene with templates of its own fights, and a battle leaves nothing in them for
// the next: the same seed again gives the same log.
TEST(LabSharedTemplates, BattlesCopyingOneSetFightAsScenesWithTheirOwn) {
    const LabPlan shared = Plan("bench-10v10.json");
    ASSERT_TRUE(shared.templates);
    LabPlan own = shared;
    own.templates = nullptr;

    const std::string alone = EventLog(own, 2);
    ASSERT_GT(alone.size(), 10000u);
    EXPECT_EQ(EventLog(shared, 2), alone);
    EXPECT_NE(EventLog(shared, 3), alone);
    EXPECT_EQ(EventLog(shared, 2), alone);
}

// What building the templates refused is said by every scene made from them, in the place a
// scene building its own would say it.
TEST(LabSharedTemplates, RefusedTemplateFieldsAreReportedByTheSceneAsBefore) {
    GameContent content = tool::LoadShippedContent();
    content.enemies[0].templateRefs["attackPrebab"] = "Catapult";  // names no template
    const BuiltTemplates templates(content);
    auto messages = [&](const BuiltTemplates* built) {
        TestServices services;
        World world;
        world.log.SetQuiet(true);
        const BattleScene scene = built ? BuildBattleScene(world, services.services, content, *built, false)
                                        : BuildBattleScene(world, services.services, content, false);
        return scene.messages.lines;
    };
    const std::vector<std::string> own = messages(nullptr);
    ASSERT_NE(std::find_if(own.begin(), own.end(),
                           [](const std::string& l) { return l.find("Catapult") != std::string::npos; }),
              own.end());
    EXPECT_EQ(messages(&templates), own);
}

}  // namespace
}  // namespace tf::lab
