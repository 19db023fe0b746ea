#pragma once
#include <string>

#include "engine/Component.h"

namespace tf {

struct Label;
struct Services;
class World;
class SceneObject;

// On a label with fixed text: the text it was made with is the localisation key
// ("Localization.settings"); the label shows its translation in the stored language, and
// translates itself again every time it is shown. Labels the rules write carry none.
class Translate : public ComponentOf<Translate> {
public:
    Translate() { wantsStart = false; }

    // Takes the label of its object and its text as the key.
    void Setup(Services* services);
    void TranslateText();

    Label* _text = nullptr;  // the label (plain or rich)
    std::string startValue;
    bool isTextPro = false;  // the label is rich text: a missing key is not logged
    Services* services = nullptr;
};

// Every Translate in the world translates itself (the menu's creation).
void TranslateAll(World& world);
// The Translate components under `shown` that are now seen translate themselves.
void TranslateShown(SceneObject& shown);

}  // namespace tf
