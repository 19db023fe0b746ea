/*
 * Handles the buttons of the privacy notice and of the rating request: they play the click, then
 * move a window, open a web page or store a flag. The notice leads to two reading windows and four
 * pages, and closing it passes the player on to the name window. Preferences and device are
 * optional, and without them the windows and sounds still work.
 */
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menukit/UsageEvents.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace tf {

// ---- the privacy notice, shown at every start until the tutorial ends

void MainMenu::OpenPrivacy() { OpenWindow(windowPrivacy); }

void MainMenu::OpenPrivacyRead() {
    InstSound(clickSnd);
    OpenWindow(windowPrivacyRead);
}

void MainMenu::ClosePrivacyRead() {
    InstSound(clickSnd);
    CloseWindow(windowPrivacyRead);
}

void MainMenu::OpenTermsRead() {
    InstSound(clickSnd);
    OpenWindow(windowTermsRead);
}

void MainMenu::CloseTermsRead() {
    InstSound(clickSnd);
    CloseWindow(windowTermsRead);
}

// The stored 1 is the value the statistics start-up step compares with; without preferences the
// player still gets to the name window.
void MainMenu::ClosePrivacy() {
    InstSound(clickSnd);
    CloseWindow(windowPrivacy);
    OpenWindow(windowName);
    if (Prefs()) Write(*Prefs(), SaveKeys::IsPrivacyRead, 1);
}

void MainMenu::OpenLink(const std::string& url) {
    InstSound(clickSnd);
    if (!services || !services->device) return;
    if (!services->device->OpenUrl(url)) world().log.Warning("The page " + url + " could not be opened");
}

void MainMenu::OpenPrivacyStore() { OpenLink(privacyStoreUrl); }
void MainMenu::OpenPrivacyStatistics() { OpenLink(privacyStatisticsUrl); }
void MainMenu::OpenPrivacyAds() { OpenLink(privacyAdsUrl); }
void MainMenu::OpenPrivacyEngine() { OpenLink(privacyEngineUrl); }

// ---- the rating request, opened from the settings

void MainMenu::OpenRate() {
    // The rating window is switched on directly instead of through OpenWindow, so the opening
    // sound is requested here.
    InstSound(clickSnd);
    InstSound(windowOpenSnd);
    if (windowRate) windowRate->SetActive(true);
}

void MainMenu::RateUs() {
    InstSound(clickSnd);
    // Stored before the page is tried, so the request counts as answered even if the page fails to
    // open.
    if (Prefs()) Write(*Prefs(), SaveKeys::IsRate, 1);
    if (services && services->device && !services->device->OpenUrl(storePageUrl))
        world().log.Warning("The page " + storePageUrl + " could not be opened");
    LogUsage(UsageEvents::OpenGooglePlay);
}

void MainMenu::CloseRate() {
    InstSound(clickSnd);
    InstSound(windowCloseSnd);
    LogUsage(UsageEvents::CloseRateUs);
    if (windowRate) windowRate->SetActive(false);
}

}  // namespace tf
