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

void FloatingNumberLook::LateUpdate() { Arrange(); }

// Newest (lowest: they rise) first, each older one at least a line of text above the one
// after it, so the latest number stays where the rules put it; then the whole column moves
// down as far as its top would reach over the bars. Every number of the unit computes the
// same column, so the order of updates does not matter.
void FloatingNumberLook::Arrange() {
    SceneObject* parent = gameObject().parent();
    if (!parent) return;
    std::array<SceneObject*, 16> numbers;
    std::size_t n = 0;
    for (SceneObject* c : parent->Children())
        if (c->activeSelf() && c->GetComponent<FloatingNumberLook>() && FloatingText(*c) && n < numbers.size())
            numbers[n++] = c;
    if (n == 0) return;
    std::sort(numbers.begin(), numbers.begin() + n, [](const SceneObject* a, const SceneObject* b) {
        if (a->transform.localPosition.y != b->transform.localPosition.y)
            return a->transform.localPosition.y < b->transform.localPosition.y;
        return a->CreationSerial() > b->CreationSerial();
    });
    // Pixels per local unit and a line of the text as drawn, measured on the newest.
    World& w = world();
    SceneObject& first = *FloatingText(*numbers[0]);
    first.transform.localPosition.y = 0;
    ScreenRect at, above;
    if (!ResolveRect(w, first, at)) return;
    first.transform.localPosition.y = 1;
    const bool measured = ResolveRect(w, first, above);
    first.transform.localPosition.y = 0;
    const float pixelsPerUnit = measured ? above.center.y - at.center.y : 0;
    if (pixelsPerUnit <= 0) return;
    float line = gap;
    const Label* label = first.GetComponent<Label>();
    const RectLayout* box = first.GetComponent<RectLayout>();
    if (label && box && box->size.y > 0) {
        const float fontPixels = std::max(label->fontSize * at.size.y / box->size.y, label->minPixelSize);
        line = std::max(gap, fontPixels * 1.15f / pixelsPerUnit);
    }
    std::array<float, 16> shift{};
    float previous = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float y = numbers[i]->transform.localPosition.y;
        shift[i] = i == 0 ? 0.f : std::max(0.f, previous + line - y);
        previous = y + shift[i];
    }
    // The top of the highest text against the lowest bottom edge of the bars (y up).
    const float topY = at.center.y + (previous - numbers[0]->transform.localPosition.y) * pixelsPerUnit + at.size.y * 0.5f;
    const float down = std::max(0.f, topY - BarsBottom()) / pixelsPerUnit;
    for (std::size_t i = 0; i < n; ++i) FloatingText(*numbers[i])->transform.localPosition.y = shift[i] - down;
}

float FloatingNumberLook::BarsBottom() {
    World& w = world();
    float limit = static_cast<float>(w.screen.height);
    SceneObject* canvas = bars.Get();
    if (!canvas || !canvas->activeInHierarchy()) return limit;
    for (const char* name : kBarNames) {
        SceneObject* bar = canvas->FindInChildren(name);
        ScreenRect r;
        if (bar && bar->activeInHierarchy() && ResolveRect(w, *bar, r)) limit = std::min(limit, r.Min().y);
    }
    return limit;
}

}  // namespace tf
