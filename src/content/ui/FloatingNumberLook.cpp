#include "content/ui/FloatingNumberLook.h"

#include <algorithm>
#include <array>

#include "engine/Layout.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

constexpr const char* kText = "Text";
constexpr const char* kBarNames[] = {"HeroSide", "EnemySide", "TimeBattle"};

}  // namespace

SceneObject* FloatingText(SceneObject& number) {
    for (SceneObject* c : number.Children())
        if (c->name == kText) return c;
    return nullptr;
}

void FloatingNumberLook::LateUpdate() {
    Stack();
    KeepBelowBars();
}

// Newest (lowest: they rise) first: each older one stands at least a line of text above the
// one after it, so the latest number stays where the rules put it. Every number of the unit
// computes the same column, so the order of updates does not matter.
void FloatingNumberLook::Stack() {
    SceneObject* parent = gameObject().parent();
    if (!parent) return;
    std::array<SceneObject*, 16> numbers;
    std::size_t n = 0;
    for (SceneObject* c : parent->Children())
        if (c->activeSelf() && c->GetComponent<FloatingNumberLook>() && FloatingText(*c) && n < numbers.size())
            numbers[n++] = c;
    if (n < 2) {
        if (SceneObject* text = FloatingText(gameObject())) text->transform.localPosition.y = 0;
        return;
    }
    std::sort(numbers.begin(), numbers.begin() + n, [](const SceneObject* a, const SceneObject* b) {
        if (a->transform.localPosition.y != b->transform.localPosition.y)
            return a->transform.localPosition.y < b->transform.localPosition.y;
        return a->CreationSerial() > b->CreationSerial();
    });
    // A line of the text as drawn, in the numbers' local units.
    float line = gap;
    SceneObject& text = *FloatingText(*numbers[0]);
    const Label* label = text.GetComponent<Label>();
    const RectLayout* box = text.GetComponent<RectLayout>();
    ScreenRect at, above;
    const float y0 = text.transform.localPosition.y;
    if (label && box && box->size.y > 0 && ResolveRect(world(), text, at)) {
        text.transform.localPosition.y = y0 + 1;
        const bool measured = ResolveRect(world(), text, above);
        text.transform.localPosition.y = y0;
        const float pixelsPerUnit = measured ? above.center.y - at.center.y : 0;
        const float fontPixels = std::max(label->fontSize * at.size.y / box->size.y, label->minPixelSize);
        if (pixelsPerUnit > 0) line = std::max(gap, fontPixels * 1.15f / pixelsPerUnit);
    }
    float previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float y = numbers[i]->transform.localPosition.y;
        const float shift = i == 0 ? 0.f : std::max(0.f, previous + line - y);
        FloatingText(*numbers[i])->transform.localPosition.y = shift;
        previous = y + shift;
    }
}

void FloatingNumberLook::KeepBelowBars() {
    SceneObject* text = FloatingText(gameObject());
    if (!text) return;
    World& w = world();
    if (!bars) bars = w.Find("CanvasLevel");
    SceneObject* canvas = bars.Get();
    if (!canvas || !canvas->activeInHierarchy()) return;
    float limit = static_cast<float>(w.screen.height);  // y up: the lowest bottom edge of the bars
    for (const char* name : kBarNames) {
        SceneObject* bar = canvas->FindInChildren(name);
        ScreenRect r;
        if (bar && bar->activeInHierarchy() && ResolveRect(w, *bar, r)) limit = std::min(limit, r.Min().y);
    }
    ScreenRect here, above;
    if (!ResolveRect(w, *text, here)) return;
    const float overTop = here.Max().y - limit;
    if (overTop <= 0) return;
    text->transform.localPosition.y += 1;
    const bool measured = ResolveRect(w, *text, above);
    text->transform.localPosition.y -= 1;
    const float pixelsPerUnit = measured ? above.center.y - here.center.y : 0;
    if (pixelsPerUnit > 0) text->transform.localPosition.y -= overTop / pixelsPerUnit;
}

}  // namespace tf
