#pragma once
#include "menukit/MenuPart.h"

namespace tf {

class MainMenu;
struct Label;
struct Slider;

// The settings window: the sound and music sliders (0..10, the stored volume × 10), their
// numbers and on/off pictures, and the notification switch.
class SettingsWindow : public MenuPart {
public:
    explicit SettingsWindow(MainMenu& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void OpenSetting();
    void CloseSetting();
    void ChangeSound();
    void ChangeMusic();
    void ChangeNotificationAlarm();
    // The controls from the stored volumes and the switch (the menu's creation).
    void SetupControls();

    SceneObject* windowSetting = nullptr;
    Slider* soundSlider = nullptr;
    Slider* musicSlider = nullptr;
    Label* soundSliderMin = nullptr;
    Label* musicSliderMin = nullptr;
    SceneObject* soundOnImg = nullptr;
    SceneObject* soundOffImg = nullptr;
    SceneObject* musicOnImg = nullptr;
    SceneObject* musicOffImg = nullptr;
    SceneObject* pushOn = nullptr;
    SceneObject* pushOff = nullptr;
    SceneObject* pushOnImg = nullptr;
    SceneObject* pushOffImg = nullptr;

private:
    void ShowVolume(Slider* slider, Label* number, SceneObject* onImg, SceneObject* offImg);
    void ShowSwitch();
    MainMenu& shell;  // the stored volumes and the music source are the menu's own
};

}  // namespace tf
