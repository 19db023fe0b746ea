/*
 * Checks translation tables from three sources: the game's own, ones set by hand, and damaged
 * files in a temporary directory. Lookup tells whether a key exists, while Translate falls back to
 * the key itself and notes the gap.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/TestServices.h"

namespace tf {
namespace {

TEST(Localisation, TheGameTablesLoadForAllThreeLanguages) {
    TestServices s;
    // Loading returns a list of errors, so an empty list means success.
    EXPECT_TRUE(s.LoadGameTables().empty());
    EXPECT_EQ(s.localisation.Languages(), (std::vector<std::string>{"English", "German", "Russian"}));
    const std::pair<const char*, const char*> hello[] = {{"English", "Hello"}, {"German", "Hallo"}, {"Russian", "Привет"}};
    for (auto [language, text] : hello) {
        EXPECT_TRUE(s.localisation.SetLanguage(language));
        EXPECT_EQ(s.localisation.Translate("demo.hello"), text);
        for (const char* key : {"Localization.notif_day", "Localization.notif_day_discr", "Localization.notif_chest",
                                "Localization.notif_chest_discr", "Localization.notif_48", "Localization.notif_48_discr"})
            EXPECT_TRUE(s.localisation.Lookup(key)) << language << " " << key;
    }
    EXPECT_TRUE(s.logLines.empty());
}

TEST(Localisation, AMissingKeyReadsAsItselfAndIsLoggedOncePerLanguage) {
    TestServices s;
    s.localisation.SetTable("English", {{"a", "A"}});
    s.localisation.SetTable("German", {});
    EXPECT_FALSE(s.localisation.Lookup("Localization.none"));
    // Three reads of the same missing key leave one record for English; the switch to German below
    // adds a second, which makes two log lines.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.localisation.Translate("Localization.none"), "Localization.none");
    s.localisation.SetLanguage("German");
    s.localisation.Translate("Localization.none");
    EXPECT_EQ(s.localisation.MissingKeys(),
              (std::vector<Localisation::MissingKey>{{"English", "Localization.none"}, {"German", "Localization.none"}}));
    EXPECT_EQ(s.logLines.size(), 2u);

    // An unknown language is English; with no English table the current one stays.
    EXPECT_TRUE(s.localisation.SetLanguage("Klingon"));
    EXPECT_EQ(s.localisation.Language(), "English");
    TableLocalisation bare;
    bare.SetTable("German", {});
    bare.SetLanguage("German");
    EXPECT_FALSE(bare.SetLanguage("Klingon"));
    EXPECT_EQ(bare.Language(), "German");
}

TEST(Localisation, BadFilesAreReportedAndTheRestStillLoads) {
    testing_support::TempDir dir;
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before LoadDirectory reads them.
    std::ofstream(dir.File("English.json")) << R"({"ok": "Fine", "number": 5})";
    std::ofstream(dir.File("German.json")) << "{\n  \"ok\": \"Gut\",\n  \"no\" \"Nein\"\n}";
    std::ofstream(dir.File("Russian.json")) << R"(["not", "an", "object"])";
    std::ofstream(dir.File("notes.txt")) << "ignored";
    TableLocalisation loc;
    auto errors = loc.LoadDirectory(dir.path.string());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("German.json: not valid JSON: line 3, column"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Russian.json"), std::string::npos);
    EXPECT_EQ(loc.Languages(), std::vector<std::string>{"English"});
    EXPECT_EQ(loc.Translate("ok"), "Fine");
    EXPECT_FALSE(loc.Lookup("number"));
    EXPECT_EQ(loc.LoadDirectory(dir.File("missing")).size(), 1u);
}

}  // namespace
}  // namespace tf
