#pragma once
#include <span>
#include <string>
#include <string_view>

#include "content/ui/WindowKit.h"

namespace tf {

class MainMenu;
struct Services;

namespace Ui {

// A fixed text: the label shows the translation of `key` ("Localization.settings") in the
// stored language, translating itself whenever it is shown. Returns the label.
Label& Translated(Label& label, const std::string& key, Services* services);
// Every label under `root` whose text is one of `english` becomes that fixed text.
void TranslateTexts(SceneObject& root, std::span<const std::string_view> english, Services* services);
// A kit button whose caption is the fixed text `key`; `english` sizes it.
SceneObject& TranslatedButton(World& world, SceneObject& parent, std::string name, Place place,
                              const std::string& english, const std::string& key, std::function<void()> onClick,
                              Services* services, ButtonKind kind = ButtonKind::primary);
// A plainly shown window (no slide): the dimming is set once, at OpenWindowColor.
SceneObject& PlainWindow(World& world, SceneObject& parent, std::string name, Vec2 panelSize,
                         const std::string& titleKey, Services* services, float dim, Vec2 portraitSize = {});

}  // namespace Ui

// The menu's windows, each builder in its own file under content/menu/.
void BuildSettingsWindows(World& world, SceneObject& layer, MainMenu& menu);
void BuildFirstStartWindows(World& world, SceneObject& layer, MainMenu& menu);
void BuildTutorialScreens(World& world, SceneObject& layer, MainMenu& menu);
void BuildNotificationBanner(World& world, SceneObject& layer, MainMenu& menu);

}  // namespace tf
