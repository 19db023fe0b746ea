#pragma once
#include <string>

#include "menukit/MenuPart.h"
#include "platform/Notifications.h"

namespace tf {

struct Label;

// Local notifications: one channel, three kinds (daily reward, chest, reminder), and the
// banner that shows a due one while the game runs. Nothing is scheduled while the
// notification switch is off (IsPush not 0).
class MenuNotifications : public MenuPart {
public:
    explicit MenuNotifications(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;
    void Update() override;

    Routine CreateNotificationChannel();
    void SendNotification_daily(int pushTime);
    void SendNotification_chest(int pushTime);
    void SendNotification_48hour(int pushTime);
    // The fifteen reminders, 60 hours apart.
    void ScheduleReminders();
    void CancelAll();

    static constexpr const char* channelId = "0";
    NotificationChannel androidNotificationChannel{"0", "Default Channel", "Generic notifications", 4};
    int id_daily = 0, id_chest = 0, id_48hour = 0;

    // The banner a due notification shows in (content), and how long it stays.
    SceneObject* notificationBanner = nullptr;
    Label* notificationTitle = nullptr;
    Label* notificationText = nullptr;
    float bannerSeconds = 4;

private:
    struct Kind {
        const char* titleKey;
        const char* textKey;
        const char* smallIcon;
        const char* largeIcon;
    };
    int Send(const Kind& kind, int pushTime);
    std::string Localised(const std::string& key);
    Routine ShowBanner(Notification n);
    bool Enabled();
    float sinceCheck = 0;
    RoutineHandle banner;
};

}  // namespace tf
