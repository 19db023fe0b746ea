#pragma once

namespace tf {

class MainMenu;

// Creates the menu's feature parts, in the fixed order of menu/MenuPartList.cpp.
void CreateMenuParts(MainMenu& menu);

}  // namespace tf
