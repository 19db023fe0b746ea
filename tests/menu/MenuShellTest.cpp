/*
 * Runs the real menu scene on test services and checks its start-up, windows, back key, sound,
 * settings, notifications and translations. A test usually writes saved values, calls Start to
 * build a new world on them, and lets frames pass before it looks. The services live as long as
 * the test while the world is replaced on each Start, so saved values, log lines and recorded
 * events carry over from one start to the next. Timing matters throughout: some effects belong to
 * creation, some to the first frame, and windows appear a frame after they are asked for.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLogic.h"
#include "content/BattleScene.h"
#include "engine/DisplayListBuilder.h"
#include "engine/Layout.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "items/ItemTexts.h"
#include "menu/LanguageWindow.h"
#include "menu/MainMenu.h"
#include "menu/MenuNotifications.h"
#include "menu/SettingsWindow.h"
#include "menu/Translate.h"
#include "platform/TestServices.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

constexpr double kFrame = 1.0 / 60;

// The real scene on the test doubles, started the way the game starts: the controllers'
// creation, then frames. The store outlives a game, so a second start sees the first's.
struct MenuShell : ::testing::Test {
    TestServices services;
    std::unique_ptr<World> world;
    BattleScene scene;
    MainMenu* menu = nullptr;

    void SetUp() override { services.LoadGameTables(); }

    void Start() {
        // The scene's pointers lead into the old world, so they are dropped before that world is
        // destroyed.
        scene = {};
        world = std::make_unique<World>();
        world->screen = {1280, 720};
        // The sink is set before the scene is built, so lines logged during creation are caught as
        // well.
        world->log.SetSink([this](LogLevel, std::string_view line) { services.logLines.emplace_back(line); });
        scene = BuildBattleScene(*world, services.services);
        menu = scene.menu;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(kFrame);
    }
    void Seconds(double s) { world->RunFor(s); }
    PreferenceStore& prefs() { return services.prefs; }
    SettingsWindow& settings() { return *menu->Part<SettingsWindow>(); }
    LanguageWindow& language() { return *menu->Part<LanguageWindow>(); }
    // Searches the lines of the whole test, earlier starts included, so the text looked for should
    // be particular to the case.
    bool Logged(const std::string& part) const {
        for (const std::string& l : services.logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    void PlayedProfile() {
        // Marks the tutorial as finished; without it the next start would reset the profile and
        // the values below would be lost.
        Write(prefs(), SaveKeys::isTutorEnd, 1);
        Write(prefs(), SaveKeys::AllGold, 1500);
        Write(prefs(), SaveKeys::Sound, 0.7f);
        Write(prefs(), SaveKeys::Music, 1.f);
    }
};

TEST_F(MenuShell, AFreshStartResetsThenStartsTheServicesInOrder) {
    Start();
    // Creation: frame rate, statistics from IsPrivacyRead (erased by the reset), menu music,
    // every notification cancelled, nothing scheduled while the switch is off (IsPush 1).
    EXPECT_EQ(services.device.frameRate, 60);
    EXPECT_TRUE(services.device.neverSleep);
    EXPECT_FALSE(services.stats.enabled);
    ASSERT_TRUE(menu->music);
    // rfind with position 0 can match only at the beginning, so a result of 0 means "starts with".
    EXPECT_EQ(menu->music->clip.name.rfind("Music/Menu", 0), 0u);
    EXPECT_EQ(services.notifications.cancelAllCount, 1);
    EXPECT_TRUE(services.notifications.channels.empty());
    EXPECT_TRUE(services.notifications.scheduled.empty());

    Frames(1);
    // One frame later: the channel; the first-frame steps: counters, language, loading hidden.
    ASSERT_EQ(services.notifications.channels.size(), 1u);
    EXPECT_EQ(services.notifications.channels[0].id, "0");
    EXPECT_EQ(services.notifications.channels[0].name, "Default Channel");
    // The counters show what the reset hands out to a new profile: 102 crystals and 3 spins.
    EXPECT_EQ(menu->allCrystal->text, "102");
    EXPECT_EQ(menu->allSpins->text, "3");
    EXPECT_EQ(Read(prefs(), SaveKeys::Language), "English");
    EXPECT_FALSE(menu->windowLoading->activeSelf());
    // With nothing chosen by the player, the sound slider stands at the top of its 0 to 10 scale.
    EXPECT_EQ(settings().soundSlider->value, 10);
    EXPECT_TRUE(settings().pushOff->activeSelf());
    EXPECT_FALSE(settings().pushOn->activeSelf());
    // The notice needs this second frame, since a window becomes active one frame after it is
    // opened.
    Frames(1);
    EXPECT_TRUE(menu->windowPrivacy->activeSelf());  // the first-start notice slides in
}

TEST_F(MenuShell, APlayedProfileKeepsItsStateAndItsSettings) {
    PlayedProfile();
    Write(prefs(), SaveKeys::IsPrivacyRead, 1);
    // The switch is stored the other way round: 0 means notifications are on, 1 means off.
    Write(prefs(), SaveKeys::IsPush, 0);
    Write(prefs(), SaveKeys::Language, "German");
    Write(prefs(), SaveKeys::PlayerName, "Ann");
    Start();
    EXPECT_TRUE(services.stats.enabled);
    // The fifteen reminders, 60 hours apart, on channel "0", before the channel exists.
    ASSERT_EQ(services.notifications.scheduled.size(), 15u);
    // No frame has run since Start, so the clock still shows the moment at which the reminders
    // were scheduled.
    const DateTime now = services.clock.DeviceNow();
    for (int k = 0; k < 15; ++k) {
        const Notification& n = services.notifications.scheduled[static_cast<std::size_t>(k)];
        // 60 hours are 216000 seconds: the first reminder is due after 216000 s, the fifteenth
        // after 3240000 s, which is 37.5 days.
        EXPECT_EQ(n.fireTime.SecondsSince(now), 216000.0 * (k + 1));
        EXPECT_EQ(n.channelId, "0");
        EXPECT_EQ(n.smallIcon, "btn_icon_calendar");
        EXPECT_EQ(n.largeIcon, "big_icon_calendar");
        // The text opens with the stored player name.
        EXPECT_EQ(n.text.rfind("Ann! ", 0), 0u);
    }
    EXPECT_EQ(Read(prefs(), SaveKeys::Notif_mission), "yes");
    Frames(2);
    EXPECT_EQ(menu->allGold->text, "1500");
    // The store holds a volume from 0 to 1 and the slider shows tenths, so 0.7 becomes 7.
    EXPECT_EQ(settings().soundSlider->value, 7);
    EXPECT_EQ(settings().soundSliderMin->text, "7");
    EXPECT_EQ(Read(prefs(), SaveKeys::Language), "German");
    // The check marks follow the window's order of languages: 0 is English, 1 is German.
    EXPECT_TRUE(language().checkLanguage[1]->activeSelf());
    EXPECT_FALSE(menu->windowPrivacy->activeSelf());
    // Fixed labels show the stored language.
    const Translate* campaign = menu->windowHome->FindInChildren("BtnCampaign")->GetComponentInChildren<Translate>();
    // The label was built with its key and must have been translated during the first frames,
    // without the language window being opened.
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->_text->text, "Kampagne");
}

TEST_F(MenuShell, StatisticsStayOffAfterAcceptanceUntilTheNextStartAndTheResetErasesIt) {
    Start();
    Frames(2);
    menu->ClosePrivacy();
    EXPECT_EQ(Read(prefs(), SaveKeys::IsPrivacyRead), 1);
    // Accepting writes the saved flag alone; the statistics switch is read from it at creation, so
    // this run stays off.
    EXPECT_FALSE(services.stats.enabled);
    // Still in the tutorial: the next start's reset erases the acceptance.
    Start();
    EXPECT_FALSE(services.stats.enabled);
    EXPECT_EQ(Read(prefs(), SaveKeys::IsPrivacyRead), 0);
    // Past the tutorial it holds.
    Write(prefs(), SaveKeys::IsPrivacyRead, 1);
    // With the tutorial finished, the start below skips the reset and finds the acceptance still
    // stored.
    Write(prefs(), SaveKeys::isTutorEnd, 1);
    Start();
    EXPECT_TRUE(services.stats.enabled);
}

TEST_F(MenuShell, AClosingWindowSlidesOutForItsTimeAndAReopenedOneStaysOpen) {
    PlayedProfile();
    Start();
    Frames(2);
    SceneObject* w = language().windowLanguage;
    menu->OpenWindow(w);
    EXPECT_FALSE(w->activeSelf());  // shown one frame later
    Seconds(1);
    EXPECT_TRUE(w->activeSelf());
    EXPECT_FLOAT_EQ(w->GetChild(0)->transform.localPosition.y, 0);
    // Remembered so that the close can be shown to leave the game's speed as it was.
    const float scale = world->time.timeScale();
    menu->CloseWindow(w);
    // Looks 0.05 s before the slide-out is due to end, then 0.05 s after it, which pins the moment
    // of hiding to a tenth of a second.
    Seconds(menu->OpenWindowTime - 0.05);
    EXPECT_TRUE(w->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(w->activeSelf());
    EXPECT_EQ(world->time.timeScale(), scale);

    menu->OpenWindow(w);
    Seconds(1);
    menu->CloseWindow(w);
    // Long enough to be partway out. The reopening must cancel the hide that is still pending, or
    // the window would be gone after the second that follows.
    Seconds(0.2);
    menu->OpenWindow(w);  // while sliding out
    Seconds(1);
    EXPECT_TRUE(w->activeSelf());
    // The panel must come back to its resting place, not stay where the broken-off slide left it.
    EXPECT_FLOAT_EQ(w->GetChild(0)->transform.localPosition.y, 0);
}

TEST_F(MenuShell, TheBackKeyClosesTheWindowOnTopAndPausesARound) {
    PlayedProfile();
    // A squad of one hero, stored under index 0, gives the round at the end of this test someone
    // to fight with.
    Write(prefs(), SaveKeys::CountSquad, 1);
    prefs().SetString("0_HeroName", "Avenger");
    Start();
    Frames(2);
    DisplayList shown;
    UiPointer ui;
    auto back = [&] {
        // The key is routed against the list of what is drawn, so the list has to be rebuilt
        // before each press or the key would meet the previous screen.
        BuildDisplayList(*world, shown);
        world->input.BackKey();
        ui.Route(*world, shown);
        Frames(1);
        // One second covers the slide-out, so the callers can test at once whether the window is
        // gone.
        Seconds(1);
    };
    SceneObject* setting = settings().windowSetting;
    SceneObject* lang = language().windowLanguage;
    // Opened in this order so that the language window is drawn over the settings.
    settings().OpenSetting();
    language().OpenLanguage();
    Seconds(1);
    back();  // the language window lies on top
    EXPECT_FALSE(lang->activeSelf());
    EXPECT_TRUE(setting->activeSelf());
    back();
    EXPECT_FALSE(setting->activeSelf());
    menu->isBot = true;
    back();  // nothing open: the automatic play ends, nothing else happens
    EXPECT_FALSE(menu->isBot);
    EXPECT_TRUE(menu->windowHome->activeInHierarchy());

    menu->OpenPrivacy();  // to be accepted, not put away
    Seconds(1);
    back();
    EXPECT_TRUE(menu->windowPrivacy->activeSelf());
    // Put away by hand, because the back key leaves this window open and it would take the presses
    // meant for the round.
    menu->windowPrivacy->SetActive(false);

    BattleLogic& battle = *scene.battle;
    // SetupLevel comes first, since StartBattle starts the round it has prepared.
    battle.SetupLevel();
    Seconds(2);
    battle.StartBattle();
    Frames(2);
    back();  // pauses the round
    EXPECT_TRUE(battle.windowSettings->activeSelf());
    back();  // and goes on with it
    EXPECT_FALSE(battle.windowSettings->activeSelf());
    // Pausing changes the time scale, so going on has to bring it back to 1.
    EXPECT_EQ(world->time.timeScale(), 1.f);
}

TEST_F(MenuShell, ASoundAtVolumeZeroStillPlaysAndGoesBackAfterItsClip) {
    PlayedProfile();
    Write(prefs(), SaveKeys::Sound, 0.f);
    Start();
    Frames(2);
    menu->InstSound(menu->clickSnd);
    SceneObject* player = nullptr;
    // The player of the sound is recognised as an active root object with an audio source that is
    // not the one playing the menu music.
    world->ForEachRoot([&](SceneObject& o) {
        if (o.activeSelf() && o.GetComponent<AudioSource>() && &o != &menu->music->gameObject()) player = &o;
    });
    ASSERT_TRUE(player);
    // Volume zero does not skip the sound: the clip is still assigned and its player stays active
    // for the clip's length.
    EXPECT_EQ(player->GetComponent<AudioSource>()->volume, 0.f);
    EXPECT_EQ(player->GetComponent<AudioSource>()->clip, menu->clickSnd);
    Seconds(menu->clickSnd.length - 0.05);
    EXPECT_TRUE(player->activeSelf());
    Seconds(0.1);
    EXPECT_FALSE(player->activeSelf());

    // A damaged volume is used clamped, with a line in the log.
    Write(prefs(), SaveKeys::Sound, 3.f);
    // Volumes range from 0 to 1, so the stored 3 is read as 1.
    EXPECT_EQ(menu->StoredVolume(SaveKeys::Sound), 1.f);
    EXPECT_TRUE(Logged("Sound volume"));
}

TEST_F(MenuShell, OpeningATutorialScreenHidesTheShownOneAtOnce) {
    PlayedProfile();
    Start();
    Frames(2);
    // Cleared so that the count below covers just the two openings that follow.
    services.stats.events.clear();
    menu->OpenTutors(3);
    Seconds(1);
    EXPECT_TRUE(menu->tutorWindows[3]->activeSelf());
    menu->OpenTutors(5);
    // Checked without letting a frame pass: the change from screen 3 to screen 5 happens inside
    // the call.
    EXPECT_FALSE(menu->tutorWindows[3]->activeSelf());
    EXPECT_TRUE(menu->tutorWindows[5]->activeSelf());
    ASSERT_EQ(services.stats.events.size(), 2u);
    // One event per opening, so index 1 belongs to screen 5, whose number is sent as the value.
    EXPECT_EQ(services.stats.events[1].name, "BuyRoulet");
    EXPECT_EQ(services.stats.events[1].parameter, "OpenTutor");
    EXPECT_EQ(services.stats.events[1].intValue, 5);
    // The screen grows in: its children from 0 to 1.1, then 1.
    EXPECT_EQ(menu->tutorWindows[5]->GetChild(0)->transform.localScale.x, 0);
    // After 0.6 s the overshoot to 1.1 must be over and the scale settled at exactly 1.
    Seconds(0.6);
    EXPECT_FLOAT_EQ(menu->tutorWindows[5]->GetChild(0)->transform.localScale.x, 1);

    // The screens are numbered 0 to 29, so 30 is the first number past the end. The call is logged
    // and still hides the screen that was open.
    menu->OpenTutors(30);
    EXPECT_TRUE(Logged("no tutorial screen 30"));
    for (SceneObject* s : menu->tutorWindows) EXPECT_FALSE(s->activeSelf());
}

TEST_F(MenuShell, SlidersShowTheStoredVolumesAndMusicFollowsAtOnce) {
    PlayedProfile();
    Start();
    Frames(2);
    SettingsWindow& s = settings();
    EXPECT_EQ(s.soundSlider->value, 7);
    EXPECT_TRUE(s.soundOnImg->activeSelf());
    // SetValue runs the same change handler as a drag, so the store, the playing music, the icons
    // and the number are all updated by this one call.
    s.musicSlider->SetValue(0);  // as a drag
    EXPECT_EQ(Read(prefs(), SaveKeys::Music), 0.f);
    EXPECT_EQ(menu->music->volume, 0.f);
    EXPECT_TRUE(s.musicOffImg->activeSelf());
    EXPECT_FALSE(s.musicOnImg->activeSelf());
    EXPECT_EQ(s.musicSliderMin->text, "0");
    // 3.4 is rounded to step 3, which is stored as 0.3.
    s.soundSlider->SetValue(3.4f);  // whole steps
    EXPECT_EQ(Read(prefs(), SaveKeys::Sound), 0.3f);
    EXPECT_EQ(s.soundSliderMin->text, "3");
}

TEST_F(MenuShell, TheNotificationSwitchSchedulesWhatItShows) {
    Start();
    Frames(2);
    SettingsWindow& s = settings();
    EXPECT_EQ(Read(prefs(), SaveKeys::IsPush), 1);  // the reset leaves it off
    // Drops the events of the start, so the switch's own event is the one at index 0.
    services.stats.events.clear();
    s.ChangeNotificationAlarm();
    EXPECT_EQ(Read(prefs(), SaveKeys::IsPush), 0);
    ASSERT_EQ(services.stats.events.size(), 1u);
    EXPECT_EQ(services.stats.events[0].name, "PushOn");
    // Switching on schedules the full set of fifteen reminders at once, without waiting for the
    // next start.
    EXPECT_EQ(services.notifications.scheduled.size(), 15u);
    EXPECT_TRUE(s.pushOn->activeSelf());
    EXPECT_TRUE(s.pushOnImg->activeSelf());
    EXPECT_FALSE(s.pushOff->activeSelf());
    EXPECT_FALSE(s.pushOffImg->activeSelf());
    // An empty player name: the text starts with "! ".
    EXPECT_EQ(services.notifications.scheduled[0].text.rfind("! ", 0), 0u);

    s.ChangeNotificationAlarm();
    EXPECT_EQ(services.stats.events.back().name, "PushOff");
    // Switching off also takes back what was already scheduled.
    EXPECT_TRUE(services.notifications.scheduled.empty());
    EXPECT_TRUE(s.pushOff->activeSelf());
    EXPECT_TRUE(s.pushOffImg->activeSelf());
    EXPECT_FALSE(s.pushOnImg->activeSelf());
    // 28800 seconds are 8 hours; the request is ignored because the switch is off.
    menu->Part<MenuNotifications>()->SendNotification_chest(28800);
    EXPECT_TRUE(services.notifications.scheduled.empty());  // off: nothing is scheduled
}

TEST_F(MenuShell, LanguagesAreStoredAsTheWindowShowsThem) {
    // An empty and an unknown language both fall back to English, and the fallback is written to
    // the store. The second pass starts a new world on the same services.
    for (const char* stored : {"", "Klingon"}) {
        SCOPED_TRACE(stored);
        PlayedProfile();
        Write(prefs(), SaveKeys::Language, stored);
        Start();
        Frames(2);
        EXPECT_EQ(Read(prefs(), SaveKeys::Language), "English");
        EXPECT_TRUE(language().checkLanguage[0]->activeSelf());
    }
    // From here on the choice is made through the window, which must move the check mark from 0 to
    // 1 and change the flag as well.
    language().SelectLanguage("German");
    EXPECT_EQ(Read(prefs(), SaveKeys::Language), "German");
    EXPECT_TRUE(language().checkLanguage[1]->activeSelf());
    EXPECT_FALSE(language().checkLanguage[0]->activeSelf());
    EXPECT_EQ(language().languageFlag->sprite, "Flags/German");
    // The settings title translated itself as the window was shown again.
    const Translate* title = nullptr;
    // The title is looked for by name among the direct children of the window's panel.
    for (SceneObject* c : settings().windowSetting->GetChild(0)->Children())
        if (c->name == "Title") title = c->GetComponent<Translate>();
    ASSERT_TRUE(title);
    EXPECT_EQ(title->_text->text, "Einstellungen");
}

// Texts the rules compose around a number keep their fixed part in the player's language.
TEST_F(MenuShell, ComposedTextsFollowTheStoredLanguage) {
    // The same moments in three languages: the fixed part changes while the numbers stay, as in
    // "LV.3", "ST.3" and "УР.3".
    struct Case {
        const char* language;
        const char* raid;
        const char* completed;
        const char* itemLevel;
    } cases[] = {
        {"English", "Raid #1", "Completed levels: 0 / ", "LV.3"},
        {"German", "Raubzug #1", "Abgeschlossene Stufen: 0 / ", "ST.3"},
        {"Russian", "Набег №1", "Пройдено уровней: 0 / ", "УР.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        PlayedProfile();
        Write(prefs(), SaveKeys::Language, c.language);
        Start();
        Frames(2);
        // Compares the beginning alone, because the total after the slash depends on the game's
        // data.
        EXPECT_EQ(menu->prisonCount->text.rfind(c.completed, 0), 0u) << menu->prisonCount->text;
        scene.battle->SetupLevel();
        EXPECT_EQ(scene.battle->nameEnemy->text, c.raid);
        EXPECT_EQ(LevelText(&services.services, 3), c.itemLevel);
    }
    // Covers the three passes together: a key that one of the languages lacked would have been
    // collected here.
    EXPECT_TRUE(services.localisation.MissingKeys().empty());
}

TEST_F(MenuShell, AMissingTranslationShowsItsKeyAndIsLogged) {
    PlayedProfile();
    Start();
    Frames(2);
    SceneObject& o = world->Create("Probe", menu->windowHome);
    o.AddComponent<Label>().text = "Localization.nothing_here";
    Translate& t = o.AddComponent<Translate>();
    // The component is added by hand, so it has to be given the services before it can look
    // anything up.
    t.Setup(&services.services);
    t.TranslateText();
    EXPECT_EQ(o.GetComponent<Label>()->text, "Localization.nothing_here");
    EXPECT_TRUE(Logged("Localization.nothing_here"));
    // An object with no label and no Setup call: translating it must end in a log line.
    SceneObject& bare = world->Create("Bare");
    bare.AddComponent<Translate>().TranslateText();
    EXPECT_TRUE(Logged("has no label"));
}

// Every fixed label of the menu has its text in all three languages.
TEST_F(MenuShell, EveryFixedLabelIsTranslatedInEveryLanguage) {
    Start();
    std::vector<std::string> keys;
    world->ForEachRoot([&](SceneObject& root) {
        // Walks the tree with a stack of its own, so the depth of the scene does not matter.
        std::vector<SceneObject*> stack{&root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // startValue holds the key, whatever text the label shows at the moment.
            if (const Translate* t = o->GetComponent<Translate>()) keys.push_back(t->startValue);
            for (SceneObject* c : o->Children()) stack.push_back(c);
        }
    });
    // Guards the loop below, which would pass without checking anything if the walk had found no
    // labels.
    EXPECT_GT(keys.size(), 60u);
    for (const char* language : {"English", "German", "Russian"}) {
        ASSERT_TRUE(services.localisation.SetLanguage(language));
        for (const std::string& key : keys) EXPECT_TRUE(services.localisation.Lookup(key)) << language << " " << key;
    }
}

// In German no label the player can be shown still reads as one of the English texts the
// tables translate: a fixed text without its Translate component would.
TEST_F(MenuShell, NoLabelKeepsAnEnglishTextInAnotherLanguage) {
    PlayedProfile();
    Write(prefs(), SaveKeys::Language, "German");
    Start();
    Frames(2);
    std::vector<std::string> english;
    world->ForEachRoot([&](SceneObject& root) {
        std::vector<SceneObject*> stack{&root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            const Label* label = o->GetComponent<Label>();
            // A card's name is the rules' text.
            if (label && o->name != "Name" && !o->GetComponent<Translate>() && !label->text.empty()) {
                // The label's text is looked up in both languages. It is reported if English knows
                // it and German has something different, so a word spelled alike in both passes.
                // The language is back on German afterwards.
                ASSERT_TRUE(services.localisation.SetLanguage("English"));
                const bool isEnglishText = services.localisation.Lookup(label->text).has_value();
                ASSERT_TRUE(services.localisation.SetLanguage("German"));
                const auto german = services.localisation.Lookup(label->text);
                if (isEnglishText && german && *german != label->text) {
                    std::string path = o->name;
                    // Climbs to the root to build a path such as "Window/Panel/Title", since a
                    // bare object name would be hard to find in the scene.
                    for (const SceneObject* p = o->parent(); p; p = p->parent()) path = p->name + "/" + path;
                    english.push_back(path + ": " + label->text);
                }
            }
            for (SceneObject* c : o->Children()) stack.push_back(c);
        }
    });
    // Reported after the walk, one failure per label, so a single run lists them together.
    for (const std::string& e : english) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace tf
