#include "menu/Translate.h"

#include <vector>

#include "engine/Widgets.h"
#include "engine/World.h"
#include "platform/Localisation.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {

void Translate::Setup(Services* s) {
    services = s;
    _text = gameObject().GetComponent<Label>();
    if (!_text) return;
    startValue = _text->text;
    isTextPro = _text->richText;
}

void Translate::TranslateText() {
    if (!_text) {
        world().log.Warning("Translate on \"" + gameObject().name + "\" has no label to translate");
        return;
    }
    if (!services || !services->localisation) return;
    std::string language = services->prefs ? Read(*services->prefs, SaveKeys::Language) : std::string();
    // Without any table (a headless tool) the keys stay as they are, unreported.
    const bool hasTable = services->localisation->SetLanguage(language.empty() ? "English" : language);
    _text->text = startValue;
    if (auto translated = services->localisation->Lookup(startValue)) {
        _text->text = *translated;
    } else if (!isTextPro && hasTable) {
        world().log.Warning("No translation of \"" + startValue + "\" in " + services->localisation->Language());
    }
}

namespace {

// Depth first, children in order; nothing to allocate, as it runs for every object shown.
template <class F>
void ForEachSeen(SceneObject& o, F& f) {
    if (!o.activeSelf()) return;
    f(o);
    for (SceneObject* child : o.Children()) ForEachSeen(*child, f);
}

}  // namespace

// A world that is never drawn holds no Translate (Ui::Translated adds none there), so
// neither walk has anything to find in it.

void TranslateAll(World& world) {
    if (!world.drawn) return;
    world.ForEachRoot([](SceneObject& root) {
        std::vector<SceneObject*> stack{&root};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (Translate* t = o->GetComponent<Translate>()) t->TranslateText();
            for (SceneObject* c : o->Children()) stack.push_back(c);
        }
    });
}

void TranslateShown(SceneObject& shown) {
    if (!shown.world().drawn || !shown.activeInHierarchy()) return;
    auto translate = [](SceneObject& o) {
        if (Translate* t = o.GetComponent<Translate>()) t->TranslateText();  // changes no children
    };
    ForEachSeen(shown, translate);
}

}  // namespace tf
