#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace tf {

// Lays the shown children of its object (cards with a RectLayout) out in a grid, row by
// row in child order, so that cards the rules hide close their gaps. Only `rows` rows are
// in view, from `firstRow` on; the others are scaled to nothing (their shown flag belongs
// to the rules). Scroll moves the view by whole rows.
class CardGrid : public ComponentOf<CardGrid> {
public:
    CardGrid() {
        wantsLateUpdate = true;
        wantsStart = false;
    }
    int columns = 6;
    int rows = 4;
    int portraitRows = 0;  // rows in view on screens taller than wide; 0: `rows`
    Vec2 cell{80, 96};   // one card and its gap, canvas units
    int firstRow = 0;

    void Scroll(int byRows);
    // Rows holding shown cards.
    int RowCount() const;
    // Rows in view on the current screen.
    int RowsInView() const;
    void LateUpdate() override;
};

}  // namespace tf
