#pragma once
#include <string>
#include <vector>

#include "engine/DisplayList.h"

namespace tf {

// Remembers how the still items of a display list looked, so a backend that keeps them as a
// picture knows when to paint it again: any change of a still item (its shape, colour,
// points, text or picture), of the screen's size or the clear colour. Live items count only
// by their place among the others; what they show may change freely.
class StillScenery {
public:
    // True when `list`'s still items look as the ones last recorded; otherwise records
    // them and returns false. A list without still items never matches.
    bool Matches(const DisplayList& list);
    void Forget();

private:
    DisplayList kept;
};

}  // namespace tf
