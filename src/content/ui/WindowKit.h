#pragma once
#include <functional>
#include <string>

#include "content/SceneWidgets.h"

namespace tf::Ui {

// The one look of every window of the game: colours, panel, buttons, amounts. Menus and
// battle windows build from these so they look like one game.
namespace Look {
inline const Color panel{0.14f, 0.12f, 0.19f, 1};
inline const Color panelEdge{0.86f, 0.69f, 0.34f, 1};
inline const Color panelInner{0.2f, 0.17f, 0.27f, 1};
inline const Color titleBand{0.29f, 0.19f, 0.34f, 1};
inline const Color text = Color::White();
inline const Color textDim{0.78f, 0.76f, 0.84f, 1};
inline const Color primary{0.27f, 0.63f, 0.31f, 1};
inline const Color secondary{0.29f, 0.4f, 0.6f, 1};
inline const Color video{0.83f, 0.48f, 0.16f, 1};
inline const Color gold{1.f, 0.84f, 0.3f, 1};
inline const Color crystal{0.55f, 0.85f, 1.f, 1};
inline constexpr float titleHeight = 64;
inline constexpr float buttonHeight = 64;
inline constexpr float captionSize = 24;
}  // namespace Look

// A hidden window. The window object is a full-screen picture that dims the field (the
// open animation tweens its colour) and takes every tap, so nothing under it can be
// pressed; its first child is the panel the animation slides: an edged, rounded face with
// a title band. Children added to the panel lie in its rect (size `panelSize`, or
// `portraitSize` on portrait screens when given).
SceneObject& Window(World& world, SceneObject& parent, std::string name, Vec2 panelSize, std::string title,
                    Vec2 portraitSize = {});
// Where an object lies on portrait screens (taller than wide) instead of its landscape place.
void Portrait(SceneObject& o, Place place);
// The sliding panel of a window.
SceneObject& PanelOf(SceneObject& window);
// The title label of a window (null when it has none).
Label* TitleOf(SceneObject& window);

// A row whose shown children (buttons, amounts, cards) sit side by side, centred: a child
// the rules hide closes the gap.
SceneObject& Row(World& world, SceneObject& parent, std::string name, Place place, float spacing = 20);

enum class ButtonKind { primary, secondary, video };
// A button: a raised face and its caption. The caption is bold with a dark edge and
// shrinks to fit if a translation is longer than the button; the button itself grows to
// fit the caption at full size, up to `maxWidth` (0: the place's width is kept).
SceneObject& KitButton(World& world, SceneObject& parent, std::string name, Place place, std::string caption,
                       std::function<void()> onClick, ButtonKind kind = ButtonKind::primary, float maxWidth = 0);
inline SceneObject& PrimaryButton(World& world, SceneObject& parent, std::string name, Place place, std::string caption,
                                  std::function<void()> onClick) {
    return KitButton(world, parent, std::move(name), place, std::move(caption), std::move(onClick), ButtonKind::primary);
}
inline SceneObject& SecondaryButton(World& world, SceneObject& parent, std::string name, Place place,
                                    std::string caption, std::function<void()> onClick) {
    return KitButton(world, parent, std::move(name), place, std::move(caption), std::move(onClick), ButtonKind::secondary);
}
// A button named "Close" or "BtnClose" is its window's back button: the back key presses
// it while nothing covers it. BackButton marks any other button so (Pause, Later, OK).
SceneObject& BackButton(SceneObject& button);
// The caption label of a button built by the kit.
Label* CaptionOf(SceneObject& button);

// Currency and reward icons, painted procedurally (content/ui/RewardIcons.h).
enum class Reward { gold, crystal, spinToken, chest, heroCard, item };
const char* RewardSprite(Reward r);
Picture& RewardIcon(World& world, SceneObject& parent, std::string name, Place place, Reward r);

// A number (or short text) in bold with a dark edge, readable on any ground.
Label& OutlinedNumber(World& world, SceneObject& parent, std::string name, Place place, std::string text,
                      float fontSize = 30, Color color = Color::White());
// An icon with its amount beside it, in a rounded plate of `place`; returns the amount's
// label (the plate object is its parent).
Label& Amount(World& world, SceneObject& parent, std::string name, Place place, Reward r, std::string text,
              Color color = Color::White());

}  // namespace tf::Ui
