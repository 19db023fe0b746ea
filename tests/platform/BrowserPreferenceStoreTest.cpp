#include <gtest/gtest.h>

#include <map>

#include "engine/Log.h"
#include "platform/BrowserPreferenceStore.h"

namespace tf {
namespace {

// Local storage as a map that can be made to refuse writes (a full quota) or reads.
struct FakeStorage : KeyValueStorage {
    std::map<std::string, std::string> entries;
    bool full = false;
    bool readable = true;
    std::string refusePrefix;  // writes under this prefix fail even when not full
    bool Entries(const std::string& prefix, std::vector<std::pair<std::string, std::string>>& out) override {
        out.clear();
        if (!readable) return false;
        for (const auto& [k, v] : entries)
            if (k.rfind(prefix, 0) == 0) out.emplace_back(k, v);
        return true;
    }
    bool Set(const std::string& key, const std::string& value) override {
        if (full || (!refusePrefix.empty() && key.rfind(refusePrefix, 0) == 0)) return false;
        entries[key] = value;
        return true;
    }
    bool Remove(const std::string& key) override { return entries.erase(key), true; }
};

double fakeNow = 0;
double FakeNow() { return fakeNow; }

struct BrowserStoreTest : ::testing::Test {
    FakeStorage storage;
    std::vector<std::string> lines;
    Log log;
    BrowserStoreTest() {
        log.SetSink([this](LogLevel, std::string_view l) { lines.emplace_back(l); });
    }
    std::unique_ptr<BrowserPreferenceStore> Open() {
        BrowserOpenResult r = BrowserPreferenceStore::Open(storage, log, "20240301-120000");
        EXPECT_TRUE(r.store) << r.error;
        if (r.store) r.store->SetSecondsSource(FakeNow);
        return std::move(r.store);
    }
};

TEST_F(BrowserStoreTest, ValuesAreWrittenAtOnceAndReadBackWithTheirKinds) {
    {
        auto s = Open();
        s->SetInt("Level", 12);
        s->SetInt("Min", INT32_MIN);
        s->SetFloat("Music", 0.7f);
        s->SetFloat("Tiny", 1.17549435e-38f);
        s->SetString("0_HeroName", "Avenger");
        s->SetString("PlayerName", std::string("Ké\"}\n\0x", 8));
        s->SetString("Empty", "");
        s->SetInt("Changed", 1);
        s->SetString("Changed", "now text");
        // Nothing waits for an exit: the storage already holds every value.
        EXPECT_EQ(storage.entries.at("tenfold/profile/Level"), "i12");
        EXPECT_EQ(storage.entries.at("tenfold/profile/Changed"), "tnow text");
    }
    auto s = Open();
    EXPECT_EQ(s->GetInt("Level"), 12);
    EXPECT_EQ(s->GetInt("Min"), INT32_MIN);
    EXPECT_EQ(s->GetFloat("Music"), 0.7f);  // exact, not approximately
    EXPECT_EQ(s->GetFloat("Tiny"), 1.17549435e-38f);
    EXPECT_EQ(s->GetString("0_HeroName"), "Avenger");
    EXPECT_EQ(s->GetString("PlayerName"), std::string("Ké\"}\n\0x", 8));
    EXPECT_TRUE(s->HasKey("Empty"));
    EXPECT_EQ(s->GetString("Changed"), "now text");
    // Keys are case-sensitive; absent and other-kind reads give the default.
    EXPECT_EQ(s->GetInt("level"), 0);
    EXPECT_EQ(s->GetInt("Music"), 0);
    EXPECT_EQ(s->GetFloat("Level", -1.f), -1.f);
    EXPECT_EQ(s->GetString("Level"), "");
    EXPECT_EQ(s->GetInt("Changed"), 0);
    EXPECT_FALSE(s->HasKey("Missing"));

    storage.entries["another-site-key"] = "kept";
    s->DeleteAll();
    EXPECT_EQ(s->GetInt("Level"), 0);
    EXPECT_EQ(storage.entries, (std::map<std::string, std::string>{{"another-site-key", "kept"}}));
}

TEST_F(BrowserStoreTest, ADamagedProfileIsKeptAsideWholeAndAFreshOneStarts) {
    for (const char* bad : {"x1", "i", "i12a", "i99999999999", "fzero", ""}) {
        SCOPED_TRACE(bad);
        storage.entries = {{"tenfold/profile/Level", "i24"}, {"tenfold/profile/AllGold", bad}, {"other", "o"}};
        lines.clear();
        BrowserOpenResult r = BrowserPreferenceStore::Open(storage, log, "20240301-120000");
        ASSERT_TRUE(r.store);
        EXPECT_EQ(r.movedAsideTo, "tenfold/damaged-20240301-120000/");
        EXPECT_EQ(r.store->GetInt("Level"), 0);
        EXPECT_EQ(storage.entries, (std::map<std::string, std::string>{{"tenfold/damaged-20240301-120000/Level", "i24"},
                                                                       {"tenfold/damaged-20240301-120000/AllGold", bad},
                                                                       {"other", "o"}}));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("AllGold"), std::string::npos) << lines[0];
    }
    // No room for the copy: nothing is removed, and no store is made over it.
    storage.entries = {{"tenfold/profile/Level", "i24"}, {"tenfold/profile/AllGold", "bad"}};
    storage.refusePrefix = "tenfold/damaged-";
    BrowserOpenResult r = BrowserPreferenceStore::Open(storage, log, "20240301-120001");
    EXPECT_FALSE(r.store);
    EXPECT_NE(r.error.find("no room"), std::string::npos) << r.error;
    EXPECT_EQ(storage.entries.size(), 2u);
    // A storage that cannot be read at all is reported, never taken for an empty profile.
    storage.readable = false;
    EXPECT_FALSE(BrowserPreferenceStore::Open(storage, log, "20240301-120002").store);
}

TEST_F(BrowserStoreTest, AFullStorageKeepsValuesInMemoryAndCatchesUpLater) {
    auto s = Open();
    s->SetInt("Level", 1);
    s->SetInt("Gone", 5);
    storage.full = true;
    fakeNow = 100;
    s->SetInt("Level", 2);
    s->SetInt("AllGold", 50);
    EXPECT_EQ(s->GetInt("Level"), 2);  // the game goes on with what it wrote
    EXPECT_TRUE(s->HasUnwrittenChanges());
    EXPECT_EQ(lines.size(), 1u);  // said once, not at every write
    storage.full = false;
    fakeNow = 102;  // too soon after the failure: no retry at every write
    s->SetInt("AllCrystal", 7);
    EXPECT_EQ(storage.entries.count("tenfold/profile/AllCrystal"), 0u);
    s->DeleteAll();  // the first-run reset while behind: the stored copy follows it exactly
    s->SetInt("Level", 3);
    fakeNow = 106;
    s->SetInt("AllGold", 60);
    EXPECT_FALSE(s->HasUnwrittenChanges());
    EXPECT_EQ(storage.entries,
              (std::map<std::string, std::string>{{"tenfold/profile/Level", "i3"}, {"tenfold/profile/AllGold", "i60"}}));
    storage.full = true;
    s->SetInt("Level", 4);
    storage.full = false;
    s->Save();  // Save catches up at once
    EXPECT_EQ(storage.entries.at("tenfold/profile/Level"), "i4");
}

}  // namespace
}  // namespace tf
