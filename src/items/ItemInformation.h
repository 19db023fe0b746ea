#pragma once
#include "engine/Component.h"
#include "engine/Widgets.h"

namespace tf {

class Inventory;

// One entry of the inventory list: its pictures, its level label and the inventory index
// it shows. Its button selects the item.
class ItemInformation : public ComponentOf<ItemInformation> {
public:
    Picture* backgroundItem = nullptr;  // rarity colour
    Picture* borderItem = nullptr;      // rarity border
    Picture* spriteItem = nullptr;      // the item's picture
    SceneObject* borderSelect = nullptr;
    Label* levelItem = nullptr;
    Inventory* menu = nullptr;
    int countItem = 0;

    void SetupInfo();
    // A pooled copy of the template points at its own pictures and labels.
    void RemapReferences(const CloneMap& map) override;
};

}  // namespace tf
