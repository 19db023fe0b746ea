/*
 * Keeps the tutorial card next to the control it explains and aims the arrow at it. LateUpdate
 * calls Place while the card is active. Place converts the control and the buttons around it to
 * canvas units, tries six placements, and keeps one that leaves the control free and covers little
 * else. No choice is carried over between frames, so a moved control, a turned screen or a new
 * target is followed at the next update. With no visible target the card rests near the top and
 * the arrow shrinks to nothing.
 */
#include "content/menu/TutorCard.h"

#include <algorithm>
#include <vector>

#include "engine/Layout.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "engine/World.h"

namespace tf {
namespace {

enum class Side { above, below, right, left };

struct Box {
    Vec2 lo, hi;
    float Overlap(const Box& o) const {
        const float w = std::min(hi.x, o.hi.x) - std::max(lo.x, o.lo.x);
        const float h = std::min(hi.y, o.hi.y) - std::max(lo.y, o.lo.y);
        // A shared strip of half a unit or less counts as no overlap, so rounding at touching
        // edges does no harm: spans 0 to 10 and 9.6 to 20 share 0.4 and give 0.
        return w > 0.5f && h > 0.5f ? w * h : 0;
    }
};

// A zero scale on the object or an ancestor hides it while it stays active, so both have to be
// checked.
bool InView(const SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->transform.localScale.x == 0 || p->transform.localScale.y == 0) return false;
    return true;
}

// What the control is pressed in: the window it lies in (what takes every tap around it), or
// its whole canvas.
SceneObject& Surroundings(SceneObject& control) {
    // `top` trails the walk, so when the parents run out it holds the root.
    SceneObject* top = &control;
    for (SceneObject* p = &control; p; p = p->parent()) {
        if (const Picture* pic = p->GetComponent<Picture>(); pic && pic->takesTaps) return *p;
        top = p;
    }
    return *top;
}

void ButtonsUnder(SceneObject& o, const SceneObject& control, std::vector<const SceneObject*>& out) {
    // activeSelf is enough because the walk comes down from above and has already stopped at an
    // inactive parent. Stopping at the control also leaves out everything beneath it.
    if (!o.activeSelf() || &o == &control) return;
    if (o.transform.localScale.x == 0 || o.transform.localScale.y == 0) return;
    if (o.GetComponent<Button>()) out.push_back(&o);
    for (SceneObject* c : o.Children()) ButtonsUnder(*c, control, out);
}

}  // namespace

void TutorCard::LateUpdate() {
    if (gameObject().activeInHierarchy()) Place();
}

void TutorCard::Place() {
    RectLayout* layout = gameObject().GetComponent<RectLayout>();
    SceneObject* layer = gameObject().parent();
    UiFrame screen;
    // Returning here leaves the layout as it was. The scale has to be positive because it is a
    // divisor further down.
    if (!layout || !layer || !ResolveFrame(world(), *layer, screen) || screen.scale.x <= 0) return;
    const Vec2 half = screen.Size() * 0.5f;
    const Vec2 size = screen.portrait ? upright : wide;
    // Offsets below are measured from the middle of the screen, so the anchor must be the centre,
    // and a separate portrait place must not override them.
    layout->anchor = {0.5f, 0.5f};
    layout->size = size;
    layout->hasPortrait = false;
    RectLayout* a = arrow ? arrow->GetComponent<RectLayout>() : nullptr;

    SceneObject* control = target ? target() : nullptr;
    ScreenRect rect;
    if (!control || !InView(*control) || !ResolveRect(world(), *control, rect)) {
        // This puts the card's top edge three margins below the top of the screen. The arrow is
        // hidden by its size alone, so the next placement only has to give the size back.
        layout->offset = {0, half.y - size.y * 0.5f - 3 * kMargin};
        if (a) a->size = {0, 0};
        return;
    }
    // Canvas units from the screen's middle.
    const auto toCanvas = [&](const ScreenRect& r) {
        return Box{(r.Min() - screen.origin) * (1 / screen.scale.x), (r.Max() - screen.origin) * (1 / screen.scale.x)};
    };
    const Box t = toCanvas(rect);
    const Vec2 mid = (t.lo + t.hi) * 0.5f;
    std::vector<Box> others;
    {
        std::vector<const SceneObject*> buttons;
        ButtonsUnder(Surroundings(*control), *control, buttons);
        for (const SceneObject* b : buttons)
            if (ScreenRect r; ResolveRect(world(), *b, r) && r.size.x > 0) others.push_back(toCanvas(r));
    }

    // Over, under or beside the control, each at the card's size and, beside it, narrower:
    // the first that leaves the control free and covers the least of its other buttons.
    const float reach = kArrowSize + kMargin;  // control edge to card edge
    // With half.y at 270 and a control from -200 to -140 there are 410 units above and 70 below,
    // so above is tried first. Equal room favours above and right.
    const bool upFirst = half.y - t.hi.y >= t.lo.y + half.y;
    const bool rightFirst = half.x - t.hi.x >= t.lo.x + half.x;
    struct Candidate {
        Side side;
        Vec2 card;
    };
    const Side first = upFirst ? Side::above : Side::below, second = upFirst ? Side::below : Side::above;
    const Side third = rightFirst ? Side::right : Side::left, fourth = rightFirst ? Side::left : Side::right;
    const Candidate candidates[] = {{first, size}, {second, size}, {third, size}, {fourth, size}, {third, narrow},
                                    {fourth, narrow}};
    Candidate best = candidates[0];
    Vec2 bestAt{};
    float bestCover = -1;
    for (const Candidate& c : candidates) {
        Vec2 at;
        switch (c.side) {
            case Side::above: at = {mid.x, t.hi.y + reach + c.card.y * 0.5f}; break;
            case Side::below: at = {mid.x, t.lo.y - reach - c.card.y * 0.5f}; break;
            case Side::right: at = {t.hi.x + reach + c.card.x * 0.5f, mid.y}; break;
            case Side::left: at = {t.lo.x - reach - c.card.x * 0.5f, mid.y}; break;
        }
        // std::clamp needs a low bound no greater than the high one, so each card size tried must
        // fit in the screen with a margin on both sides.
        at = {std::clamp(at.x, -half.x + c.card.x * 0.5f + kMargin, half.x - c.card.x * 0.5f - kMargin),
              std::clamp(at.y, -half.y + c.card.y * 0.5f + kMargin, half.y - c.card.y * 0.5f - kMargin)};
        const Box face{at - c.card * 0.5f, at + c.card * 0.5f};
        // Clamped into the screen it must still leave the arrow its room before the control.
        const bool clear = face.Overlap(t) == 0 &&
                           (c.side == Side::above   ? face.lo.y - t.hi.y >= reach - 0.5f
                            : c.side == Side::below ? t.lo.y - face.hi.y >= reach - 0.5f
                            : c.side == Side::right ? face.lo.x - t.hi.x >= reach - 0.5f
                                                    : t.lo.x - face.hi.x >= reach - 0.5f);
        if (!clear) continue;
        float cover = 0;
        for (const Box& o : others) cover += face.Overlap(o);
        // A later placement must cover over one square unit less to win, so near ties stay with
        // the earlier choice. After a cover of 400, 399.5 changes nothing but 0 takes over.
        if (bestCover < 0 || cover < bestCover - 1) {
            best = c;
            bestAt = at;
            bestCover = cover;
        }
    }
    // No placement was clear: the card keeps its full size at mid-height and may cover the
    // control.
    if (bestCover < 0) bestAt = {std::clamp(mid.x, -half.x + size.x * 0.5f, half.x - size.x * 0.5f), 0};
    layout->size = best.card;
    layout->offset = bestAt;
    if (!a) return;
    // The arrow sits just beyond the card's side, across from the control's middle.
    const Vec2 c = best.card;
    // The arrow follows the control's middle along the card's side but stops at the corners. For a
    // control at 300 and a card at 200, it moves 100 from the card's middle if the card is wide
    // enough.
    const float alongX = std::clamp(mid.x - bestAt.x, -c.x * 0.5f + kArrowSize * 0.5f, c.x * 0.5f - kArrowSize * 0.5f);
    const float alongY = std::clamp(mid.y - bestAt.y, -c.y * 0.5f + kArrowSize * 0.5f, c.y * 0.5f - kArrowSize * 0.5f);
    // The card stands kArrowSize + kMargin from the control, so this leaves half a margin on
    // either side of the arrow.
    const float out = kMargin * 0.5f + kArrowSize * 0.5f;
    a->anchor = {0.5f, 0.5f};
    a->hasPortrait = false;
    a->size = {kArrowSize, kArrowSize};
    // The triangle points up unturned.
    switch (best.side) {
        // A card above the control has to point down, hence the half turn; one to its right points
        // left after a quarter turn.
        case Side::above: a->offset = {alongX, -c.y * 0.5f - out}; arrow->transform.localEulerAngles.z = 180; break;
        case Side::below: a->offset = {alongX, c.y * 0.5f + out}; arrow->transform.localEulerAngles.z = 0; break;
        case Side::right: a->offset = {-c.x * 0.5f - out, alongY}; arrow->transform.localEulerAngles.z = 90; break;
        case Side::left: a->offset = {c.x * 0.5f + out, alongY}; arrow->transform.localEulerAngles.z = -90; break;
    }
}

}  // namespace tf
