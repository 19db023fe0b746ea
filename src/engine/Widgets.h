#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// UI widgets are components, so the widget tree is the retained truth that rules read
// and write (a price is read back from its label) and that every frontend only draws.

// Anchored placement of a UI object inside its parent (or the screen for a canvas root).
// anchor (0..1 of the parent's rect) + offset (pixels) gives the centre; size in pixels.
struct RectLayout : ComponentOf<RectLayout> {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 40};
    Vec2 pivot{0.5f, 0.5f};
};

// A screen-space (or world-space) root of UI with a sorting order.
struct Canvas : ComponentOf<Canvas> {
    int sortingOrder = 0;
    bool worldSpace = false;  // world-space canvases hang over units and follow the camera
    float worldUnitsPerPixel = 0.01f;
};

enum class TextAlign { left, center, right };

// Plain or rich text. Rich text understands <color=#RRGGBB[AA]> / <color=name> ... </color>.
struct Label : ComponentOf<Label> {
    std::string text;
    Color color = Color::White();
    float fontSize = 24;
    bool richText = false;
    bool bold = false;
    TextAlign align = TextAlign::center;
};

// Escapes text a player typed so that it shows as written inside rich text.
std::string EscapeRichText(const std::string& typed);

enum class FillMethod { none, horizontal, vertical, radial };

struct Picture : ComponentOf<Picture> {
    std::string sprite;  // a resource path or a procedural sprite name; empty: a plain rectangle
    Color color = Color::White();
    float fillAmount = 1.f;
    FillMethod fill = FillMethod::none;
    float cornerRadius = 0;
};

struct Slider : ComponentOf<Slider> {
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    std::function<void(float)> onValueChanged;
    void SetValue(float v);
};

struct Button : ComponentOf<Button> {
    bool interactable = true;
    std::function<void()> onClick;
    void Click() {
        if (interactable && onClick) onClick();
    }
};

struct InputField : ComponentOf<InputField> {
    std::string text;  // UTF-8
    int characterLimit = 0;  // in UTF-16 code units; 0: no limit
    std::function<void(const std::string&)> onValueChanged, onSelect, onDeselect, onEndEdit;
    bool focused = false;
    void SetText(const std::string& utf8);
    int LengthUtf16() const;
};

int Utf16Length(const std::string& utf8);

}  // namespace tf
