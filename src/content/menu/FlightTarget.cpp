#include "content/menu/FlightTarget.h"

#include "engine/Layout.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {

namespace {

// A counter under a group scaled to nothing in width has no width on the screen either.
bool FlattenedInWidth(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->transform.localScale.x == 0) return true;
    return false;
}

}  // namespace

void FlightTarget::LateUpdate() {
    const SceneObject* c = counter.Get();
    // A hidden menu (scaled to nothing during a battle) keeps the last place; known without
    // laying the counter out.
    if (c && FlattenedInWidth(*c)) return;
    SceneObject* root = c ? RootCanvasOf(*c) : nullptr;
    const Canvas* canvas = root ? root->GetComponent<Canvas>() : nullptr;
    ScreenRect r;
    // A hidden menu (scaled to nothing during a battle) keeps the last place.
    if (!canvas || !ResolveRect(world(), *c, r) || r.size.x <= 0) return;
    const Screen& screen = world().screen;
    const float s = CanvasScaleFactor(screen, *canvas);
    const Vec2 fromMiddle = (r.center - Vec2{screen.width * 0.5f, screen.height * 0.5f}) * (1.f / s);
    transform().localPosition = {fromMiddle.x, fromMiddle.y, 0};
}

}  // namespace tf
