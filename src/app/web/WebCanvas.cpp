/*
 * Flattens a display list into float arrays and draws it with a single call to the page. Texts and
 * images are sent ahead of that call, when first met, and go by integer ids afterwards, so the
 * tables here must stay in step with the page's.
 */
#include "app/web/WebCanvas.h"

#include "engine/Resources.h"

extern "C" {
void tf_canvas_open();
void tf_canvas_measure(void* size);
void tf_canvas_string(int id, const char* text, int length);
void tf_canvas_forget_strings();
void tf_canvas_image(int id, const void* bytes, int length);
void tf_canvas_draw(const float* items, int count, const float* points, const float* runs, const float* clear);
}

namespace tf {
namespace {

// Texts change (counters, timers); past this many the table starts afresh on both sides.
constexpr std::size_t kStringLimit = 4096;

}  // namespace

WebCanvas::WebCanvas(Resources& r) : resources(r) { tf_canvas_open(); }

WebCanvas::Size WebCanvas::Measure() {
    // The page fills this through a bare pointer, so field order and sizes must match what it
    // writes.
    struct {
        int width, height;
        float ratio;
    } raw{1, 1, 1};
    tf_canvas_measure(&raw);
    return {raw.width, raw.height, raw.ratio};
}

int WebCanvas::StringId(std::string_view text) {
    key.assign(text);
    if (auto it = strings.find(key); it != strings.end()) return it->second;
    const int id = static_cast<int>(strings.size());
    tf_canvas_string(id, text.data(), static_cast<int>(text.size()));
    strings.emplace(key, id);
    return id;
}

int WebCanvas::ImageId(std::string_view path) {
    key.assign(path);
    if (auto it = images.find(key); it != images.end()) return it->second;
    const int id = static_cast<int>(images.size());
    std::string name = key;
    auto picture = resources.LoadPicture(name);
    if (picture && !picture->encoded.empty())
        tf_canvas_image(id, picture->encoded.data(), static_cast<int>(picture->encoded.size()));
    else
        tf_canvas_image(id, nullptr, 0);  // drawn as the placeholder
    // A failed load is remembered too, so it is not retried on every frame.
    images.emplace(std::move(name), id);
    return id;
}

void WebCanvas::Draw(const DisplayList& list) {
    // Checked only before a frame hands out ids. Clearing midway would restart them at 0 while
    // earlier runs still used the old ones.
    if (strings.size() > kStringLimit) {
        strings.clear();
        tf_canvas_forget_strings();
    }
    items.clear();
    runs.clear();
    points.clear();
    for (const Vec2& p : list.points) {
        points.push_back(p.x);
        points.push_back(p.y);
    }
    for (const DrawItem& it : list.items) {
        // `first` depends on the kind: a picture id for images, an index into `runs` for text,
        // otherwise the list's own value.
        float first = static_cast<float>(it.first), count = static_cast<float>(it.count);
        if (it.kind == DrawItem::Kind::image) {
            first = static_cast<float>(ImageId(list.ImagePath(it)));
        } else if (it.kind == DrawItem::Kind::text) {
            // kRunFloats must equal the five floats pushed per run; ten already there make the
            // next run number 2.
            first = static_cast<float>(runs.size() / kRunFloats);
            for (const TextRun& r : list.Runs(it)) {
                runs.push_back(static_cast<float>(StringId(list.Chars(r))));
                runs.insert(runs.end(), {r.color.r, r.color.g, r.color.b, r.color.a});
            }
        }
        // Twenty floats per item, in the order the page reads them; kItemFloats must agree, as it
        // turns the array's length into the item count.
        items.insert(items.end(), {static_cast<float>(it.kind), it.color.r, it.color.g, it.color.b, it.color.a,
                                   it.center.x, it.center.y, it.size.x, it.size.y, it.rotation, it.cornerRadius,
                                   it.fillAmount, static_cast<float>(it.fill), it.radius, it.lineWidth, first, count,
                                   it.fontSize, it.bold ? 1.f : 0.f, static_cast<float>(it.align)});
    }
    // An empty vector's data() may be null, so one unused zero keeps the pointer valid.
    if (runs.empty()) runs.push_back(0);
    if (points.empty()) points.push_back(0);
    const float clear[4] = {list.clearColor.r, list.clearColor.g, list.clearColor.b, list.clearColor.a};
    tf_canvas_draw(items.data(), static_cast<int>(items.size() / kItemFloats), points.data(), runs.data(), clear);
}

}  // namespace tf
