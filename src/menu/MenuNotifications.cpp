/*
 * Schedules the game's local notifications and shows those that fall due while the menu is
 * running. The start-up step clears what was scheduled before and queues the reminders, while
 * other parts ask for daily and chest notifications through the two hooks set in the constructor.
 * The three senders share Send, which checks the switch, translates the texts and passes the
 * result to the notification service. Update goes the other way: it takes due notifications from
 * the service and gives each to the banner routine.
 */
#include "menu/MenuNotifications.h"

#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "platform/Clock.h"
#include "platform/Localisation.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"

namespace tf {

namespace {
// The last reminder lies 15 * 216000 = 3240000 seconds ahead, which is 900 hours or 37.5 days.
constexpr int kReminders = 15;
constexpr int kReminderSeconds = 216000;  // 60 hours
}  // namespace

MenuNotifications::MenuNotifications(MenuHost& m) : MenuPart(m) {
    menu.startup.At(MenuStep::notifications, [this] {
        // Cancelling has to come first: otherwise each start would add another fifteen reminders
        // to those still waiting. It does not look at the switch, so reminders left from before it
        // was turned off go as well.
        CancelAll();
        // The channel comes one frame later; the reminders are scheduled before it exists.
        StartRoutine(CreateNotificationChannel());
        ScheduleReminders();
    });
    // The daily reward and the videos ask for their notifications through the menu.
    menu.hooks.SendNotification_daily = [this](int pushTime) { SendNotification_daily(pushTime); };
    menu.hooks.SendNotification_chest = [this](int pushTime) { SendNotification_chest(pushTime); };
}

void MenuNotifications::RegisterMembers(MemberRegistry& m) {
    m.Field("id_daily", &id_daily);
    m.Field("id_chest", &id_chest);
    m.Field("id_48hour", &id_48hour);
    m.Field("notificationBanner", &notificationBanner);
    m.Operation("SendNotification_daily", [this](int t) { SendNotification_daily(t); });
    m.Operation("SendNotification_chest", [this](int t) { SendNotification_chest(t); });
    m.Operation("SendNotification_48hour", [this](int t) { SendNotification_48hour(t); });
}

// Also guards the pointers that Send uses afterwards without checking them again: the services,
// the notification service and the preferences.
bool MenuNotifications::Enabled() {
    return menu.services && menu.services->notifications && menu.Prefs() &&
           Read(Prefs(), SaveKeys::IsPush) == 0;
}

void MenuNotifications::CancelAll() {
    if (menu.services && menu.services->notifications) menu.services->notifications->CancelAll();
}

Routine MenuNotifications::CreateNotificationChannel() {
    co_await NextFrame();
    if (menu.services && menu.services->notifications)
        menu.services->notifications->RegisterChannel(androidNotificationChannel);
}

void MenuNotifications::ScheduleReminders() {
    for (int k = 1; k <= kReminders; ++k) SendNotification_48hour(kReminderSeconds * k);
}

// Without a localisation service the key itself becomes the text. Otherwise the saved language is
// set on the shared service before each lookup, with English when none has been saved yet.
std::string MenuNotifications::Localised(const std::string& key) {
    Localisation* loc = menu.services ? menu.services->localisation : nullptr;
    if (!loc) return key;
    const std::string language = Read(Prefs(), SaveKeys::Language);
    loc->SetLanguage(language.empty() ? "English" : language);
    return loc->Translate(key);
}

// Returns the service's id, or 0 when nothing was scheduled; the senders then keep the id they
// had.
int MenuNotifications::Send(const Kind& kind, int pushTime) {
    if (!Enabled()) return 0;
    Write(Prefs(), SaveKeys::Notif_mission, "yes");
    Notification n;
    n.title = Localised(kind.titleKey);
    n.text = Read(Prefs(), SaveKeys::PlayerName) + "! " + Localised(kind.textKey);
    n.smallIcon = kind.smallIcon;
    n.largeIcon = kind.largeIcon;
    const Clock* clock = menu.services->clock;
    // pushTime is a delay in seconds, not a point in time: 216000 means 60 hours after the
    // device's present time.
    n.fireTime = (clock ? clock->DeviceNow() : DateTime()).AddSeconds(pushTime);
    n.channelId = channelId;
    return menu.services->notifications->Schedule(n);
}

void MenuNotifications::SendNotification_daily(int pushTime) {
    static const Kind kind{"Localization.notif_day", "Localization.notif_day_discr", "btn_icon_gift", "big_icon_gift"};
    if (const int id = Send(kind, pushTime)) id_daily = id;
}

void MenuNotifications::SendNotification_chest(int pushTime) {
    static const Kind kind{"Localization.notif_chest", "Localization.notif_chest_discr", "btn_icon_chest",
                           "big_icon_chest"};
    if (const int id = Send(kind, pushTime)) id_chest = id;
}

void MenuNotifications::SendNotification_48hour(int pushTime) {
    static const Kind kind{"Localization.notif_48", "Localization.notif_48_discr", "btn_icon_calendar",
                           "big_icon_calendar"};
    // ScheduleReminders calls this fifteen times, so the field ends up with the id of the latest
    // reminder scheduled, not of the whole series.
    if (const int id = Send(kind, pushTime)) id_48hour = id;
}

// A due notification shows as a banner over the menu; checked once a second.
void MenuNotifications::Update() {
    // Unscaled time keeps the check going when the game's time scale is slowed or stopped.
    sinceCheck += static_cast<float>(world().time.unscaledDeltaTime());
    if (sinceCheck < 1.f) return;
    sinceCheck = 0;
    if (!menu.services || !menu.services->notifications || !menu.services->clock) return;
    for (Notification& n : menu.services->notifications->TakeDue(menu.services->clock->DeviceNow())) {
        // The earlier routine must be stopped, or its ending would hide the new banner: shown at
        // second 0 and replaced at second 3, it would switch the banner off at 4 instead of 7.
        // When several are due together, each replaces the one before.
        banner.Stop();
        banner = StartRoutine(ShowBanner(std::move(n)));
    }
}

// Takes the notification by value, since the coroutine can outlive the list that Update is looping
// over.
Routine MenuNotifications::ShowBanner(Notification n) {
    if (!notificationBanner) co_return;
    if (notificationTitle) notificationTitle->text = n.title;
    if (notificationText) notificationText->text = n.text;
    notificationBanner->SetActive(true);
    co_await WaitRealtime(bannerSeconds);
    notificationBanner->SetActive(false);
}

}  // namespace tf
