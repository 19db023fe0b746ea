#include "content/menu/MenuWidgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/MenuNotifications.h"

namespace tf {

// A due notification shows at the top of the screen for a few seconds; it takes no taps.
void BuildNotificationBanner(World& world, SceneObject& layer, MainMenu& menu) {
    MenuNotifications* part = menu.Part<MenuNotifications>();
    if (!part) return;
    SceneObject& banner = Ui::Node(world, layer, "NotificationBanner", {{0.5f, 1.f}, {0, -70}, {640, 96}});
    Ui::Portrait(banner, {{0.5f, 1.f}, {0, -70}, {520, 104}});
    auto& face = banner.AddComponent<Picture>();
    face.color = {0.1f, 0.09f, 0.14f, 0.94f};
    face.cornerRadius = 16;
    Ui::Image(world, banner, "Icon", {{0.f, 0.5f}, {48, 0}, {56, 56}}, Color::White(), Ui::RewardSprite(Ui::Reward::chest));
    Label& title = Ui::Text(world, banner, "Title", {{0.f, 1.f}, {340, -28}, {520, 34}}, "", 24, Ui::Look::gold);
    Ui::Portrait(title.gameObject(), {{0.f, 1.f}, {292, -28}, {416, 34}});
    title.shrinkToFit = true;
    title.align = TextAlign::left;
    title.bold = true;
    Label& text = Ui::Text(world, banner, "Text", {{0.f, 0.f}, {340, 28}, {520, 34}}, "", 20);
    Ui::Portrait(text.gameObject(), {{0.f, 0.f}, {292, 32}, {416, 44}});
    text.align = TextAlign::left;
    text.shrinkToFit = true;
    text.typed = true;  // it begins with the player's name: as written, on one line
    banner.SetActive(false);
    part->notificationBanner = &banner;
    part->notificationTitle = &title;
    part->notificationText = &text;
}

}  // namespace tf
