#pragma once

namespace tf {

class World;
class SceneObject;
class MainMenu;
struct RosterContent;
struct ContentMessages;

// The windows of the chests, the videos for crystals and spins and the missions, with
// their buttons on the menu: built from the window kit and wired into the economy parts.
// `menuNode` is the menu's own page (the buttons), `windows` the layer of the menu's windows
// over it, `overlays` the layer above every window and tutorial screen (the chest window).
void BuildEconomyWindows(World& world, SceneObject& menuNode, SceneObject& windows, SceneObject& overlays,
                         MainMenu& menu);

// The chests' hero pools from the roster. Refused, with a message each: a kind whose cards
// outnumber the card slots (its counts become 0), a pool name that is no hero (left out), an
// empty pool that a chest draws from (that rarity's counts become 0).
void ApplyChestContent(const RosterContent& roster, MainMenu& menu, ContentMessages& messages);

}  // namespace tf
