/*
 * Fills the member table with the shell's own names: first the fields, each by its address, then
 * the operations, each as a lambda that calls back into the menu. The MainMenu constructor runs
 * this before it creates the parts, so the shell's entries go in first and AddPart then passes the
 * same registry to each part. Everything registered here points into this one menu object, so the
 * entries are good only while it lives at the same address.
 */
#include "menu/MainMenu.h"

namespace tf {

// The shell's own members; every part registers its own in its RegisterMembers.
void MainMenu::RegisterShellMembers() {
    // An alias for the host's registry, not a copy; a copy would lose the entries when this method
    // returns.
    MemberRegistry& m = members;
    // Addresses are passed rather than values because this runs in the constructor, when scene
    // references such as windowHome are still null. The string is separate from the identifier, so
    // renaming a field in code leaves its name in the table as it was.
    m.Field("OpenWindowColor", &OpenWindowColor);
    m.Field("OpenWindowTime", &OpenWindowTime);
    m.Field("isArena", &isArena);
    m.Field("isPrison", &isPrison);
    m.Field("isBot", &isBot);
    m.Field("forLevel", &forLevel);
    m.Field("levelPrison", &levelPrison);
    m.Field("levelForOpenArena", &levelForOpenArena);
    m.Field("levelForOpenPrison", &levelForOpenPrison);
    m.Field("levelForOpenMissions", &levelForOpenMissions);
    m.Field("levelForOpenRoulette", &levelForOpenRoulette);
    m.Field("allCommonHeroes", &allCommonHeroes);
    m.Field("allRareHeroes", &allRareHeroes);
    m.Field("allEpicHeroes", &allEpicHeroes);
    m.Field("allEpicNeutralHeroes", &allEpicNeutralHeroes);
    m.Field("borderCommon", &borderCommon);
    m.Field("borderMagic", &borderMagic);
    m.Field("borderRare", &borderRare);
    m.Field("borderEpic", &borderEpic);
    m.Field("borderLegendary", &borderLegendary);
    m.Field("adsFreeBattle", &adsFreeBattle);

    m.Field("storePageUrl", &storePageUrl);
    m.Field("privacyStoreUrl", &privacyStoreUrl);
    m.Field("privacyStatisticsUrl", &privacyStatisticsUrl);
    m.Field("privacyAdsUrl", &privacyAdsUrl);
    m.Field("privacyEngineUrl", &privacyEngineUrl);

    m.Field("canvas", &canvas);
    m.Field("windowHome", &windowHome);
    m.Field("windowLoading", &windowLoading);
    m.Field("windowPrivacy", &windowPrivacy);
    m.Field("windowNoInternet", &windowNoInternet);
    m.Field("windowPrivacyRead", &windowPrivacyRead);
    m.Field("windowTermsRead", &windowTermsRead);
    m.Field("windowRate", &windowRate);
    m.Field("windowName", &windowName);
    // The end points of the flights: the SetupFlyGold and SetupFlyCrystal operations below pass
    // these as the target.
    m.Field("mainGold", &mainGold);
    m.Field("mainCrystal", &mainCrystal);
    m.Field("tempFlyObject", &tempFlyObject);
    m.Field("btnArena", &btnArena);
    m.Field("btnRanking", &btnRanking);
    m.Field("btnPrison", &btnPrison);
    m.Field("btnMissions", &btnMissions);
    m.Field("btnRoulette", &btnRoulette);
    m.Field("prisonCountMain", &prisonCountMain);
    m.Field("prisonCount", &prisonCount);
    m.Field("allGold", &allGold);
    m.Field("allCrystal", &allCrystal);
    m.Field("allSpins", &allSpins);
    m.Field("tutorWindows", &tutorWindows);
    m.Field("freeDoubleRewardButton_win", &freeDoubleRewardButton_win);
    m.Field("freeDoubleRewardButton_lose", &freeDoubleRewardButton_lose);

    // The lambdas capture the menu itself and make an ordinary member call, so a call by name
    // takes the same path as a call from code, sounds and null checks included.
    m.Operation("OpenWindow", [this](SceneObject* w) { OpenWindow(w); });
    m.Operation("CloseWindow", [this](SceneObject* w) { CloseWindow(w); });
    m.Operation("InstMusicMenu", [this] { InstMusicMenu(); });
    m.Operation("InstMusicLevel", [this] { InstMusicLevel(); });
    m.Operation("SetupGoldAndCrystal", [this] { SetupGoldAndCrystal(); });
    m.Operation("ClearMemory", [this] { ClearMemory(); });
    m.Operation("OpenTutors", [this](int n) { OpenTutors(n); });
    m.Operation("CloseTutors", [this] { CloseTutors(); });
    m.Operation("OpenPrivacy", [this] { OpenPrivacy(); });
    m.Operation("OpenPrivacyRead", [this] { OpenPrivacyRead(); });
    m.Operation("ClosePrivacyRead", [this] { ClosePrivacyRead(); });
    m.Operation("OpenTermsRead", [this] { OpenTermsRead(); });
    m.Operation("CloseTermsRead", [this] { CloseTermsRead(); });
    m.Operation("ClosePrivacy", [this] { ClosePrivacy(); });
    m.Operation("OpenPrivacyStore", [this] { OpenPrivacyStore(); });
    m.Operation("OpenPrivacyStatistics", [this] { OpenPrivacyStatistics(); });
    m.Operation("OpenPrivacyAds", [this] { OpenPrivacyAds(); });
    m.Operation("OpenPrivacyEngine", [this] { OpenPrivacyEngine(); });
    m.Operation("OpenRate", [this] { OpenRate(); });
    m.Operation("RateUs", [this] { RateUs(); });
    m.Operation("CloseRate", [this] { CloseRate(); });
    // The flights as their callers start them: five icons from the middle of the screen.
    m.Operation("SetupFlyGold", [this](int count) {
        // SetupFlyGold is a coroutine, so its result has to go to StartRoutine to be run over
        // several frames. Without a canvas the icons start at the origin.
        StartRoutine(SetupFlyGold(count, canvas ? canvas->position() : Vec3{}, mainGold, 1));
    });
    // The last argument multiplies the icon's speeds, so 1 leaves them as the template has them.
    m.Operation("SetupFlyCrystal", [this](int count) {
        StartRoutine(SetupFlyCrystal(count, canvas ? canvas->position() : Vec3{}, mainCrystal, 1));
    });
    // This and the next three go through hooks that are looked up at call time, so they can be
    // registered before the parts exist. With an empty hook, CreateChest and OpenHeroes do
    // nothing, while NewValueMissions adds to the stored counter itself and OpenFreeDoubleReward
    // switches the panels from the saved value.
    m.Operation("NewValueMissions", [this](int kind, int amount) { NewValueMissions(kind, amount); });
    m.Operation("CreateChest", [this](int chest) { CreateChest(chest); });
    m.Operation("OpenFreeDoubleReward", [this] { OpenFreeDoubleReward(); });
    m.Operation("OpenHeroes", [this] { OpenHeroes(); });
    m.Operation("SetupPrisonCounters", [this] { SetupPrisonCounters(); });
}

}  // namespace tf
