#pragma once
#include <string>
#include <vector>

#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct WaitingPeriod;

// Rewarded videos: one video is kept loading or loaded; a video button shows it for one
// purpose (a chest, a crystal, a roulette spin, the doubled piggy bank, the doubled battle
// reward), and the reward report turns into that reward 0.1 s later.
class RewardedVideos : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override;

    enum class Purpose { none, chest, crystal, pig, roulet, battle };

    void CreateAndLoadRewardedAd();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    Routine CheckAds();
    Routine CheckAdsButtons();

    void AdChest();
    void AdCrystal();
    void AdRoulet();
    void TakeFromPigX2();
    // The battle's doubled reward: the battle's TakeRewardAds has played the click.
    void ShowBattleRewardVideo();
    void ClearReward();
    Routine GetAdReward(Purpose purpose, int request);

    void OpenFreeCrystal();
    void CloseFreeCrystal();
    void OpenFreeRoulet();
    void CloseFreeRoulet();

    // The purpose of the video on show; at most one is set.
    // (adsFreeBattle is the menu's: the battle reads it.)
    bool adsFreeChest = false, adsFreeCrystal = false, adsFreePig = false, adsFreeRoulet = false;
    std::vector<SceneObject*> buttonsNoAds;  // cover every video button while no video is there
    SceneObject* windowFreeCrystal = nullptr;
    SceneObject* windowFreeRoulet = nullptr;
    std::string rewardedVideoUnit = "tenfold-rewarded";
    static constexpr int kVideoLimit = 30;  // videos of one kind per period
    static constexpr int kChestNotificationSeconds = 28800;

private:
    // Shows a video for `purpose` unless its period runs or none is loaded.
    enum class Click { always, whenLoaded, never };
    void AskForVideo(Purpose purpose, WaitingPeriod* period, const char* operation, Click click);
    Purpose CurrentPurpose() const;
    bool Online() const;
    void SendChestNotification();
    bool VideoLoaded() const;

    int requestCount = 0;  // videos asked for; a dispatch clears only its own request's purpose
};

}  // namespace tf
