#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/lab/LabBattle.h"
#include "content/GameContent.h"
#include "engine/World.h"

namespace tf::lab {
namespace {

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// What the lab prints about the content is what the game finds, including the problems
// that only show when the templates and the menu's chests are built from the files.
TEST(LabContent, ProblemsOfTheBuiltSceneAreReportedWithThoseOfTheFiles) {
    World world;
    auto read = [&](const char* f) { return world.resources.LoadText(f)->text; };
    ContentTexts texts{read(ContentFiles::heroes), read(ContentFiles::enemies), read(ContentFiles::tables),
                       read(ContentFiles::scene),  read(ContentFiles::roster),  read(ContentFiles::effects)};
    EXPECT_TRUE(ContentProblems(ParseGameContent(texts)).empty());

    nlohmann::json enemies = nlohmann::json::parse(texts.enemies);
    enemies["enemies"][0]["fields"]["attackPrebab"] = "Catapult";  // a template field naming no template
    enemies["enemies"][1]["fields"]["allLife"] = -5;               // refused while the file is read
    texts.enemies = enemies.dump();
    const GameContent content = ParseGameContent(texts);
    ASSERT_FALSE(Mentions(content.messages.lines, "Catapult"));
    const std::vector<std::string> problems = ContentProblems(content);
    EXPECT_TRUE(Mentions(problems, "Catapult"));
    EXPECT_TRUE(Mentions(problems, "allLife"));
}

}  // namespace
}  // namespace tf::lab
