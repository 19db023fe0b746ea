#pragma once

namespace tf {

class MainMenu;
class SceneObject;
class World;

// The menu's button that opens the inventory; built with the other menu buttons, before
// any window, so every window lies over it.
void BuildInventoryButton(World& world, SceneObject& shell, MainMenu& menu);
// The inventory window: the item grid under seven kind tabs, the selected item's stats and
// actions, the shown hero with its six slots, and the rarity forge window. Wired into the
// menu's Inventory part.
void BuildInventoryWindow(World& world, SceneObject& shell, MainMenu& menu);

}  // namespace tf
