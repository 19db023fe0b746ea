/*
 * Gives labels texts that follow the stored language. Translated is the step the others share: it
 * writes the key as the label's text and, in a drawn world, puts a Translate on the label's
 * object. TranslateTexts walks a tree and passes matching labels to it, while TranslatedButton and
 * PlainWindow build the kit widget first and then pass on its caption or title.
 */
#include "content/menu/MenuWidgets.h"

#include "engine/World.h"
#include "menu/Translate.h"

namespace tf::Ui {

Label& Translated(Label& label, const std::string& key, Services* services) {
    label.text = key;
    SceneObject& o = label.gameObject();
    // A world that is never drawn shows no text: its labels keep their keys, untranslated.
    if (!o.world().drawn) return label;
    Translate* t = o.GetComponent<Translate>();
    // An existing Translate is reused, so calling this again on a label doesn't stack components.
    if (!t) t = &o.AddComponent<Translate>();
    t->Setup(services);
    return label;
}

namespace {

void TranslateTree(SceneObject& root, std::span<const std::string_view> english, Services* services) {
    // The root itself is tested before its children, and only a label's whole text counts as a
    // match.
    if (Label* l = root.GetComponent<Label>())
        for (const std::string_view text : english)
            if (l->text == text) {
                Translated(*l, std::string(text), services);
                break;
            }
    for (SceneObject* child : root.Children()) TranslateTree(*child, english, services);
}

}  // namespace

void TranslateTexts(SceneObject& root, std::span<const std::string_view> english, Services* services) {
    // Each text is its own key: where nothing is drawn (no Translate) nothing would change.
    if (root.world().drawn) TranslateTree(root, english, services);
}

SceneObject& TranslatedButton(World& world, SceneObject& parent, std::string name, Place place,
                              const std::string& english, const std::string& key, std::function<void()> onClick,
                              Services* services, ButtonKind kind) {
    SceneObject& b = KitButton(world, parent, std::move(name), place, english, std::move(onClick), kind);
    // In a world that is never drawn the caption ends up as the key, not as `english`.
    if (Label* caption = CaptionOf(b)) Translated(*caption, key, services);
    return b;
}

SceneObject& PlainWindow(World& world, SceneObject& parent, std::string name, Vec2 panelSize,
                         const std::string& titleKey, Services* services, float dim, Vec2 portraitSize) {
    SceneObject& w = Window(world, parent, std::move(name), panelSize, "", portraitSize);
    if (Picture* p = w.GetComponent<Picture>()) p->color = Color::Black(dim);
    if (Label* title = TitleOf(w)) Translated(*title, titleKey, services);
    return w;
}

}  // namespace tf::Ui
