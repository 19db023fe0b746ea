/*
 * Numbers the shown children in order and turns each number into a row and a column, anew in every
 * LateUpdate. Rows out of view get scale zero and stay active, so RowCount still counts them.
 * Scroll and LateUpdate both clamp firstRow, because cards may be hidden or the screen turned
 * without any scrolling.
 */
#include "content/ui/CardGrid.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Widgets.h"

namespace tf {

int CardGrid::RowCount() const {
    int shown = 0;
    for (const SceneObject* c : gameObject().Children())
        if (c->activeSelf()) ++shown;
    // Rounds up: 13 shown cards in 6 columns give (13 + 5) / 6 = 3 rows.
    return columns > 0 ? (shown + columns - 1) / columns : 0;
}

int CardGrid::RowsInView() const {
    const Screen& screen = world().screen;
    return portraitRows > 0 && screen.height > screen.width ? portraitRows : rows;
}

void CardGrid::Scroll(int byRows) {
    firstRow = std::clamp(firstRow + byRows, 0, std::max(0, RowCount() - RowsInView()));
}

void CardGrid::LateUpdate() {
    if (columns <= 0) return;
    const int rows = RowsInView();
    firstRow = std::clamp(firstRow, 0, std::max(0, RowCount() - rows));
    int k = 0;
    // Centres the grid on its object: 6 columns of 80 put the first card at -200 and the last at
    // 200.
    const float left = -0.5f * cell.x * static_cast<float>(columns - 1);
    const float top = 0.5f * cell.y * static_cast<float>(rows - 1);
    for (SceneObject* c : gameObject().Children()) {
        if (!c->activeSelf()) continue;
        const int row = k / columns, col = k % columns;
        ++k;
        const bool inView = row >= firstRow && row < firstRow + rows;
        c->transform.localScale = inView ? Vec3{1, 1, 1} : Vec3{0, 0, 0};
        if (RectLayout* l = c->GetComponent<RectLayout>()) {
            l->anchor = {0.5f, 0.5f};
            l->offset = {left + cell.x * static_cast<float>(col), top - cell.y * static_cast<float>(row - firstRow)};
        }
    }
}

}  // namespace tf
