/*
 * Ties the sliders and the notification switch of the settings window to the preference store. A
 * start-up step sets the controls from the stored values; after that each change operation writes
 * the store and then redraws its numbers and pictures.
 */
#include "menu/SettingsWindow.h"

#include <cmath>
#include <string>

#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/MenuNotifications.h"
#include "menukit/UsageEvents.h"
#include "platform/PreferenceStore.h"

namespace tf {

namespace {

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Slider values are whole steps; the number shows them without a fraction.
std::string StepText(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

}  // namespace

SettingsWindow::SettingsWindow(MainMenu& m) : MenuPart(m), shell(m) {
    // The work is only queued here. The control pointers are still null in the constructor and
    // must be filled in before the step runs, or SetupControls passes over them.
    menu.startup.At(MenuStep::settingsControls, [this] { SetupControls(); });
}

void SettingsWindow::RegisterMembers(MemberRegistry& m) {
    m.Field("windowSetting", &windowSetting);
    m.Field("soundSlider", &soundSlider);
    m.Field("musicSlider", &musicSlider);
    m.Field("soundSliderMin", &soundSliderMin);
    m.Field("musicSliderMin", &musicSliderMin);
    m.Field("soundOnImg", &soundOnImg);
    m.Field("soundOffImg", &soundOffImg);
    m.Field("musicOnImg", &musicOnImg);
    m.Field("musicOffImg", &musicOffImg);
    m.Field("pushOn", &pushOn);
    m.Field("pushOff", &pushOff);
    m.Field("pushOnImg", &pushOnImg);
    m.Field("pushOffImg", &pushOffImg);
    m.Operation("OpenSetting", [this] { OpenSetting(); });
    m.Operation("CloseSetting", [this] { CloseSetting(); });
    // The operation carries no value: ChangeSound and ChangeMusic read the slider itself, so it
    // must already hold the new position.
    m.Operation("ChangeSound", [this] { ChangeSound(); });
    m.Operation("ChangeMusic", [this] { ChangeMusic(); });
    m.Operation("ChangeNotificationAlarm", [this] { ChangeNotificationAlarm(); });
}

void SettingsWindow::ShowVolume(Slider* slider, Label* number, SceneObject* onImg, SceneObject* offImg) {
    if (!slider) return;
    if (number) number->text = StepText(slider->value);
    // Only an exact 0 counts as off, so step 1, a volume of 0.1, still shows the on picture.
    const bool on = slider->value != 0;
    Show(onImg, on);
    Show(offImg, !on);
}

// IsPush 0 is "on"; any other value "off".
void SettingsWindow::ShowSwitch() {
    const bool on = Read(Prefs(), SaveKeys::IsPush) == 0;
    Show(pushOn, on);
    Show(pushOnImg, on);
    Show(pushOff, !on);
    Show(pushOffImg, !on);
}

// Rounding moves a stored volume between two steps to the nearest one: 0.26 gives 2.6 and shows as
// 3. The store keeps 0.26 until the slider is changed.
void SettingsWindow::SetupControls() {
    // Set by code: the sliders' change operations do not run.
    if (soundSlider) soundSlider->value = std::round(shell.StoredVolume(SaveKeys::Sound) * 10.f);
    if (musicSlider) musicSlider->value = std::round(shell.StoredVolume(SaveKeys::Music) * 10.f);
    ShowVolume(soundSlider, soundSliderMin, soundOnImg, soundOffImg);
    ShowVolume(musicSlider, musicSliderMin, musicOnImg, musicOffImg);
    ShowSwitch();
}

void SettingsWindow::OpenSetting() {
    ClickSound();
    // The window is switched on directly, without the slide of OpenWindow, which would have played
    // this sound itself.
    InstSound(menu.windowOpenSnd);
    if (windowSetting) windowSetting->SetActive(true);
}

void SettingsWindow::CloseSetting() {
    ClickSound();
    InstSound(menu.windowCloseSnd);
    if (windowSetting) windowSetting->SetActive(false);
}

void SettingsWindow::ChangeSound() {
    if (!soundSlider) return;
    // Back from steps to the 0..1 range that StoredVolume accepts: step 7 is stored as 0.7. Sound
    // effects pick it up when they next start.
    Write(Prefs(), SaveKeys::Sound, soundSlider->value / 10.f);
    ShowVolume(soundSlider, soundSliderMin, soundOnImg, soundOffImg);
}

void SettingsWindow::ChangeMusic() {
    if (!musicSlider) return;
    const float volume = musicSlider->value / 10.f;
    Write(Prefs(), SaveKeys::Music, volume);
    // PlayMusic reads the store only when a track starts, so the running music has to be set here.
    if (shell.music) shell.music->SetVolume(volume);
    ShowVolume(musicSlider, musicSliderMin, musicOnImg, musicOffImg);
}

// The switch also schedules: on brings the reminders back, off cancels every notification.
void SettingsWindow::ChangeNotificationAlarm() {
    MenuNotifications* notifications = menu.Part<MenuNotifications>();
    // The old value is tested, so each call flips the switch: 0 becomes 1, and 1 or any other
    // non-zero value becomes 0.
    if (Read(Prefs(), SaveKeys::IsPush) != 0) {
        Write(Prefs(), SaveKeys::IsPush, 0);
        LogUsage(UsageEvents::PushOn);
        if (notifications) notifications->ScheduleReminders();
    } else {
        Write(Prefs(), SaveKeys::IsPush, 1);
        LogUsage(UsageEvents::PushOff);
        if (notifications) notifications->CancelAll();
    }
    ShowSwitch();
}

}  // namespace tf
