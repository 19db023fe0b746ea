#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// UI widgets are components, so the widget tree is the retained truth that rules read
// and write (a price is read back from its label) and that every frontend only draws.

// Anchored placement of a UI object inside its parent's rectangle (engine/Layout.h resolves it).
// The pivot point of the object sits at anchor (0..1 of the parent's rect, 0 = left/bottom)
// + offset + the transform's local position, all in canvas units; the rect spans `size`
// around the pivot (pivot 0..1 of the own rect). A stretched axis takes the parent's
// length plus size on that axis (size 0: exactly the parent's).
// An object under a canvas without a RectLayout is a group: it has its parent's rect,
// moved by its local position.
// A layout may carry a second place for portrait screens (screen canvases taller than
// wide): anchor, offset and size used instead of the landscape ones there.
struct RectLayout : ComponentOf<RectLayout> {
    RectLayout() { wantsStart = false; }
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset{0, 0};
    Vec2 size{100, 40};
    Vec2 pivot{0.5f, 0.5f};
    bool stretchWidth = false;
    bool stretchHeight = false;
    bool hasPortrait = false;
    Vec2 portraitAnchor{0.5f, 0.5f};
    Vec2 portraitOffset{0, 0};
    Vec2 portraitSize{100, 40};
    Vec2 Anchor(bool portrait) const { return portrait && hasPortrait ? portraitAnchor : anchor; }
    Vec2 Offset(bool portrait) const { return portrait && hasPortrait ? portraitOffset : offset; }
    Vec2 Size(bool portrait) const { return portrait && hasPortrait ? portraitSize : size; }
};

// Lays the shown children that have a RectLayout side by side, centred on the object's
// own rect horizontally with `spacing` canvas units between them; their anchor and offset
// on x are ignored (y is theirs). A child hidden by the rules closes the gap.
// With `columnInPortrait` they stand one above the other (top first) on portrait screens.
struct RowLayout : ComponentOf<RowLayout> {
    RowLayout() { wantsStart = false; }
    float spacing = 20;
    bool columnInPortrait = false;
};

// A screen-space (or world-space) root of UI with a sorting order. Only a canvas with no
// canvas above it starts a layer; a nested one draws as part of its parent's tree.
struct Canvas : ComponentOf<Canvas> {
    Canvas() { wantsStart = false; }
    int sortingOrder = 0;
    bool worldSpace = false;  // world-space canvases hang over units and follow the camera
    // Scenery behind everything that changes only when the scene does (its painters mark
    // what moves as live): drawn first, it may be kept as a picture (DisplayList::stillItems).
    bool still = false;
    float worldUnitsPerPixel = 0.01f;
    // Screen canvases: one canvas unit is min(width / reference x, height / reference y)
    // pixels, so a layout made for the reference size is never cut off, in any window shape.
    // The reference is turned on portrait screens (720x1280 for 1280x720). Screens whose
    // short side is below the reference's get larger units, up to one pixel per unit at a
    // short side of `compactShortSide` and below it shortSide / compactShortSide, so text and
    // buttons stay readable and touchable on phones (0: off).
    bool scaleWithScreen = true;
    Vec2 referenceResolution{1280, 720};
    float compactShortSide = 0;
};

enum class TextAlign { left, center, right };

// Plain or rich text, wrapped at spaces to the width of its rect and centred vertically.
// Rich text understands <color=#RRGGBB[AA]> / <color=name> ... </color> (engine/RichText.h).
struct Label : ComponentOf<Label> {
    Label() { wantsStart = false; }
    std::string text;
    Color color = Color::White();
    float fontSize = 24;
    bool richText = false;
    bool bold = false;
    TextAlign align = TextAlign::center;
    // A dark edge this wide (canvas units) around every letter, so text reads on any ground.
    float outline = 0;
    Color outlineColor = Color::Black(0.85f);
    // Shrinks the text, down to minFontSize, until it fits its rect (a caption in any language).
    bool shrinkToFit = false;
    float minFontSize = 12;
    // Never drawn smaller than this many pixels (0: no floor), for text on world canvases that
    // the camera may show small.
    float minPixelSize = 0;
    // Text a player typed or a profile holds (a name): drawn as written on one line, cut
    // with "..." to the label's width; see TypedLine. Rich text is not read in it.
    bool typed = false;
};

// Escapes text a player typed so that it shows as written inside rich text.
std::string EscapeRichText(const std::string& typed);

enum class FillMethod { none, horizontal, vertical, radial };

struct Picture : ComponentOf<Picture> {
    Picture() { wantsStart = false; }
    std::string sprite;  // a resource path or a procedural sprite name; empty: a plain rectangle
    Color color = Color::White();
    float fillAmount = 1.f;
    // horizontal fills from the left, vertical from the bottom, radial clockwise from the top.
    FillMethod fill = FillMethod::none;
    float cornerRadius = 0;
    // Takes every press inside it, as the background of a window does: nothing under it
    // can be pressed. Recorded as a hit target even while fully transparent.
    bool takesTaps = false;
};

// Sprite names drawn as shapes rather than read from a file. Any other non-empty sprite is a
// picture path; a picture that cannot be read shows as a placeholder.
namespace ShapeSprite {
inline constexpr const char* circle = "circle";
inline constexpr const char* triangle = "triangle";
inline constexpr const char* diamond = "diamond";
inline constexpr const char* star = "star";
}  // namespace ShapeSprite

// Drawn as a track over the object's rect, a fill up to the value and a round knob.
struct Slider : ComponentOf<Slider> {
    Slider() { wantsStart = false; }
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;  // a drag moves in whole steps
    Color trackColor{0.16f, 0.17f, 0.22f, 1};
    Color fillColor{0.35f, 0.68f, 1.f, 1};
    Color knobColor = Color::White();
    bool interactable = true;
    // Where the value lies between min and max, 0..1.
    float Normalized() const;
    std::function<void(float)> onValueChanged;
    void SetValue(float v);
};

struct Button : ComponentOf<Button> {
    Button() { wantsStart = false; }
    bool interactable = true;
    // The back key presses it while it is the topmost shown back button (UiPointer).
    bool pressedByBack = false;
    std::function<void()> onClick;
    void Click() {
        if (interactable && onClick) onClick();
    }
};

// Drawn as its text (left aligned) with a caret while focused, unless the object also has
// a Label that shows it.
struct InputField : ComponentOf<InputField> {
    InputField() { wantsStart = false; }
    std::string text;  // UTF-8
    Color textColor = Color::White();
    float fontSize = 24;
    int characterLimit = 0;  // in UTF-16 code units; 0: no limit
    std::function<void(const std::string&)> onValueChanged, onSelect, onDeselect, onEndEdit;
    bool focused = false;
    // One line of text: malformed UTF-8 and control characters are dropped, the rest is cut
    // to characterLimit; onValueChanged follows a change.
    void SetText(const std::string& utf8);
    int LengthUtf16() const;
};

int Utf16Length(const std::string& utf8);

}  // namespace tf
