/*
 * Tells whether the leading still items of a display list are the same as at the last call, by
 * comparing them with a private copy. On a difference the copy is rebuilt from the new list, so
 * the following call compares against that one. Items marked live count as equal whatever they
 * contain.
 */
#include "engine/StillScenery.h"

#include <algorithm>

namespace tf {
namespace {

// Everything but where the item's points, runs and characters sit in their pools.
bool SameFields(const DrawItem& a, const DrawItem& b) {
    // Kind and the live flag are compared even for live items, so an item that turns live or stops
    // being live is a change.
    if (a.kind != b.kind || a.live != b.live) return false;
    if (a.live) return true;
    return a.color == b.color && a.center == b.center && a.size == b.size && a.rotation == b.rotation &&
           a.cornerRadius == b.cornerRadius && a.fillAmount == b.fillAmount && a.fill == b.fill && a.radius == b.radius &&
           a.lineWidth == b.lineWidth && a.count == b.count && a.fontSize == b.fontSize &&
           a.outlineWidth == b.outlineWidth && a.outlineColor == b.outlineColor && a.bold == b.bold && a.align == b.align;
}

bool SameItem(const DisplayList& la, const DrawItem& a, const DisplayList& lb, const DrawItem& b) {
    if (!SameFields(a, b)) return false;
    if (a.live) return true;
    switch (a.kind) {
        case DrawItem::Kind::polygon: {
            const auto pa = la.Points(a), pb = lb.Points(b);
            return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end());
        }
        case DrawItem::Kind::image: return la.ImagePath(a) == lb.ImagePath(b);
        case DrawItem::Kind::text: {
            const auto ra = la.Runs(a), rb = lb.Runs(b);
            // Indexing `rb` by the size of `ra` relies on SameFields having found equal counts.
            for (std::size_t i = 0; i < ra.size(); ++i)
                if (!(ra[i].color == rb[i].color) || la.Chars(ra[i]) != lb.Chars(rb[i])) return false;
            return true;
        }
        default: return true;
    }
}

}  // namespace

bool StillScenery::Matches(const DisplayList& list) {
    // With no still items `n` is 0 and the answer is false, even if nothing changed.
    const std::size_t n = std::min<std::size_t>(list.stillItems, list.items.size());
    bool same = n > 0 && n == kept.items.size() && list.width == kept.width && list.height == kept.height &&
                list.clearColor == kept.clearColor;
    for (std::size_t i = 0; same && i < n; ++i) same = SameItem(list, list.items[i], kept, kept.items[i]);
    if (same) return true;
    kept.Clear();
    kept.width = list.width;
    kept.height = list.height;
    kept.clearColor = list.clearColor;
    for (std::size_t i = 0; i < n; ++i) {
        // Only this copy gets a new `first`, an index into the pools of `kept`; content is still
        // read through `list.items[i]`, whose `first` fits the pools of `list`.
        DrawItem it = list.items[i];
        switch (it.kind) {
            case DrawItem::Kind::polygon:
                it.first = static_cast<uint32_t>(kept.points.size());
                if (!it.live) for (Vec2 p : list.Points(list.items[i])) kept.points.push_back(p);
                else it.count = 0;
                break;
            case DrawItem::Kind::image:
                it.first = static_cast<uint32_t>(kept.chars.size());
                kept.chars.append(list.ImagePath(list.items[i]));
                break;
            case DrawItem::Kind::text:
                it.first = static_cast<uint32_t>(kept.runs.size());
                for (const TextRun& r : list.Runs(list.items[i])) {
                    // The start is taken before the characters are appended: with 10 already kept,
                    // a run of 4 starts at 10 and the next at 14.
                    kept.runs.push_back({static_cast<uint32_t>(kept.chars.size()), r.length, r.color});
                    kept.chars.append(list.Chars(r));
                }
                break;
            default: break;
        }
        kept.items.push_back(it);
    }
    kept.stillItems = static_cast<uint32_t>(n);
    return false;
}

// With no items kept, the next Matches returns false and copies afresh.
void StillScenery::Forget() { kept.Clear(); }

}  // namespace tf
