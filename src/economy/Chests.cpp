/*
 * Makes chests of hero cards and runs the window that shows them. Draw picks the heroes and raises
 * their saved levels at once, so the window only presents what is already stored. The state member
 * goes from hidden to closed, opening and opened, and closing returns it to hidden from any of
 * these. A chest made while another is on display waits in a queue, and CloseChest brings up the
 * next one. Slots are matched across several parallel lists by index, and missing widgets are
 * tolerated throughout.
 */
#include "economy/Chests.h"

#include <string>

#include "economy/Timers.h"
#include "engine/Animator.h"
#include "engine/Members.h"
#include "engine/SceneObject.h"
#include "engine/TweenHelpers.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

// Indexed by a card's rarity, so the order must be the one Draw uses: common, rare, epic.
constexpr const char* kPortraitPath[3] = {"StaticSprites/1_Common/", "StaticSprites/2_Rare/", "StaticSprites/3_Epic/"};

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// Gives null for an index outside the list, which Show and the checks at the call sites accept.
// The slot lists may therefore differ in length.
template <class T>
T* At(const std::vector<T*>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : nullptr;
}

// A kind outside the list counts as 0 cards instead of reading past the end: with the default four
// entries, kind 3 reads the last one and kind 4 gives 0.
int CountOf(const std::vector<int>& counts, int kind) {
    return kind >= 0 && kind < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(kind)] : 0;
}

MemberValue Texts(const std::vector<Label*>& labels) {
    MemberValue out = MemberValue::array();
    // A null label still adds an entry, so positions in the result stay equal to slot numbers.
    for (Label* l : labels) out.push_back(l ? MemberValue(l->text) : MemberValue());
    return out;
}

MemberValue Sprites(const std::vector<Picture*>& pictures) {
    MemberValue out = MemberValue::array();
    for (Picture* p : pictures) out.push_back(p ? MemberValue(p->sprite) : MemberValue());
    return out;
}

}  // namespace

// Publishes the fields and operations by name. It hands out member addresses and lambdas holding
// this, so the object must stay in place while the registry or the hook is in use.
void Chests::RegisterMembers(MemberRegistry& m) {
    m.Field("cardsFromChest_common", &cardsFromChest_common);
    m.Field("cardsFromChest_rare", &cardsFromChest_rare);
    m.Field("cardsFromChest_epic", &cardsFromChest_epic);
    m.Field("windowChest", &windowChest);
    m.Field("getChest_chestsClose", &getChest_chestsClose);
    m.Field("getChest_chestsOpen", &getChest_chestsOpen);
    m.Field("getChest_tapToOpen", &getChest_tapToOpen);
    m.Field("getChest_lineReward", &getChest_lineReward);
    m.Field("getChest_buttonContinue", &getChest_buttonContinue);
    m.Field("getChest_hero", &getChest_hero);
    m.Field("getChest_heroQuest", &getChest_heroQuest);
    m.Computed("getChest_heroName", MemberKind::list, [this] { return Texts(getChest_heroName); });
    m.Computed("getChest_heroClose", MemberKind::list, [this] { return Sprites(getChest_heroClose); });
    m.Computed("getChest_back", MemberKind::list, [this] { return Sprites(getChest_back); });
    m.Field("tempChest", &tempChest);
    m.Field("tempHeroChest", &tempHeroChest);
    m.Field("rndHero", &rndHero);
    m.Field("windowChestInformation", &windowChestInformation);
    m.Field("chests", &chests);
    m.Field("windowShopChest", &windowShopChest);
    m.Field("freeChestBtn", &freeChestBtn);
    m.Computed("chestState", MemberKind::text, [this] {
        // Indexed by the numeric value of State; keep the names in the order of the enumerators.
        static constexpr const char* kNames[] = {"hidden", "closed", "opening", "opened"};
        return MemberValue(kNames[static_cast<int>(state)]);
    });

    m.Operation("OpenChest", [this] { OpenChest(); });
    m.Operation("CloseChest", [this] { CloseChest(); });
    m.Operation("OpenChestInformation", [this](int n) { OpenChestInformation(n); });
    m.Operation("CloseChestInformation", [this] { CloseChestInformation(); });
    m.Operation("GetFreeChest", [this] { GetFreeChest(); });
    m.Operation("OpenShopChest", [this] { OpenShopChest(); });
    m.Operation("CloseShopChest", [this] { CloseShopChest(); });

    // Through this hook a caller holding just the menu can ask for a chest by kind, with the
    // counts taken from the lists here.
    menu.hooks.CreateChest = [this](int n) { CreateChestOfKind(n); };
}

// Anything other than 0 or 1 selects the epic pool.
const std::vector<std::string>& Chests::Pool(int rarity) const {
    return menu.HeroNames(rarity == 0 ? HeroPool::common : rarity == 1 ? HeroPool::rare : HeroPool::epic);
}

// ---- making a chest

void Chests::CreateChestOfKind(int chestNumber) {
    // With the default counts kind 0 gives 2 + 1 + 0 = 3 cards and kind 2 gives 3 + 2 + 1 = 6.
    CreateChest(chestNumber, CountOf(cardsFromChest_common, chestNumber), CountOf(cardsFromChest_rare, chestNumber),
                CountOf(cardsFromChest_epic, chestNumber));
}

// Draws cards rarity by rarity, so the common ones come first and fill the first slots. Picks are
// independent: a hero stays in the pool and can turn up twice in one chest.
Chests::Drawn Chests::Draw(int chestNumber, int common, int rare, int epic) {
    Drawn chest{chestNumber, {}};
    const int counts[3] = {common, rare, epic};
    for (int rarity = 0; rarity < 3; ++rarity) {
        const std::vector<std::string>& pool = Pool(rarity);
        for (int i = 0; i < counts[rarity]; ++i) {
            if (pool.empty()) {
                world().log.Warning("CreateChest(" + std::to_string(chestNumber) + "): the " +
                                    (rarity == 0 ? "common" : rarity == 1 ? "rare" : "epic") +
                                    " pool is empty; the card is left out");
                // Leaves only this rarity; the loop goes on with the next one.
                break;
            }
            // Kept in a member rather than a local because it is registered, so the last index
            // drawn can be read from outside.
            rndHero = menu.nextRandom.Range(0, static_cast<int>(pool.size()));
            const std::string& name = pool[static_cast<std::size_t>(rndHero)];
            // The level goes up here, before anything is shown, so a chest that waits or has more
            // cards than slots still counts in full. A hero drawn twice gains two levels.
            Add(Prefs(), SaveKeys::HeroLvl(name), 1);
            chest.cards.push_back({name, rarity});
        }
    }
    if (static_cast<int>(chest.cards.size()) > SlotCount())
        world().log.Warning("CreateChest(" + std::to_string(chestNumber) + "): " + std::to_string(chest.cards.size()) +
                            " cards for " + std::to_string(SlotCount()) +
                            " slots; the levels are raised, the extra cards are not shown");
    return chest;
}

void Chests::CreateChest(int chestNumber, int common, int rare, int epic) {
    // Drawing comes before the state check, so the levels are raised even if the chest has to
    // wait.
    Drawn chest = Draw(chestNumber, common, rare, epic);
    if (state != State::hidden) {
        // Saved already; shown once the chest on display is closed.
        world().log.Info("CreateChest(" + std::to_string(chestNumber) + "): another chest is on display; this one waits");
        waiting.push_back(std::move(chest));
        return;
    }
    Display(chest);
}

// Puts the whole window into its closed look before filling slots, so nothing of the previous
// chest remains. The state changes last, and only then does OpenChest accept a tap.
void Chests::Display(const Drawn& chest) {
    for (SceneObject* o : getChest_chestsClose) Show(o, false);
    for (SceneObject* o : getChest_chestsOpen) Show(o, false);
    Show(At(getChest_chestsClose, chest.chestNumber), true);
    tempChest = chest.chestNumber;
    Show(getChest_buttonContinue, false);
    Show(getChest_lineReward, false);
    Show(getChest_tapToOpen, true);
    for (int i = 0; i < SlotCount(); ++i) {
        if (SceneObject* slot = At(getChest_hero, i)) {
            // Used slots are activated below but stay at scale zero, hence unseen, until
            // OpeningChest grows them.
            slot->transform.localScale = {0, 0, 0};
            slot->SetActive(false);
        }
        Show(At(getChest_heroQuest, i), true);
        // Black picture and transparent name are the starting colours that the reveal fades to
        // white.
        if (Picture* p = At(getChest_heroClose, i)) p->color = Color::Black(1);
        if (Label* l = At(getChest_heroName, i)) l->color = Color{1, 1, 1, 0};
    }
    // Serves as the slot index while filling and ends as the number of cards shown: 6 cards with 4
    // slots end at 4.
    tempHeroChest = 0;
    for (const Card& card : chest.cards) {
        if (tempHeroChest >= SlotCount()) break;
        Show(At(getChest_hero, tempHeroChest), true);
        if (Picture* p = At(getChest_back, tempHeroChest))
            p->sprite = menu.HeroFrame(card.rarity);
        // The path is the rarity's folder followed by the hero's name, so the names in the pools
        // must match the sprite names.
        if (Picture* p = At(getChest_heroClose, tempHeroChest))
            p->sprite = kPortraitPath[card.rarity] + card.name;
        if (Label* l = At(getChest_heroName, tempHeroChest)) l->text = card.name;
        tempHeroChest += 1;
    }
    Show(windowChest, true);
    state = State::closed;
}

// ---- opening and closing

void Chests::OpenChest() {
    // Also turns away a second tap during the opening, which would otherwise restart the routine
    // and replay the sound.
    if (state != State::closed) {
        world().log.Warning("OpenChest: no closed chest on display; nothing opened");
        return;
    }
    InstSound(chestOpenSnd);
    Show(At(getChest_chestsClose, tempChest), false);
    Show(At(getChest_chestsOpen, tempChest), true);
    if (getChest_chestAnim) getChest_chestAnim->enabled = false;
    Show(getChest_lineReward, true);
    Show(getChest_tapToOpen, false);
    // Set before the routine starts, so the opened state it writes at its end cannot be
    // overwritten here.
    state = State::opening;
    opening.Stop();
    opening = StartRoutine(OpeningChest());
}

// Works in two passes over the slots: the first grows them one after another, the second lifts the
// covers and fades in picture and name. Four slots take 2 + 2 = 4 seconds. Between waits the
// routine can be stopped by CloseChest.
Routine Chests::OpeningChest() {
    // Every slot has its cover shown, the empty ones too (they stay hidden), so the opening
    // takes one second per slot.
    for (int k = 0; k < SlotCount(); ++k) {
        SceneObject* cover = At(getChest_heroQuest, k);
        if (!cover || !cover->activeSelf()) continue;
        if (SceneObject* slot = At(getChest_hero, k)) TweenScale(*slot, 1.f, 0.5f);
        co_await Wait(0.5);
    }
    for (int k = 0; k < SlotCount(); ++k) {
        SceneObject* cover = At(getChest_heroQuest, k);
        if (!cover || !cover->activeSelf()) continue;
        // Covers are hidden in this pass only; the first pass tests the same flag and relies on
        // finding them still shown.
        cover->SetActive(false);
        if (Picture* p = At(getChest_heroClose, k)) TweenColor(*p, Color::White(), 0.5f);
        if (Label* l = At(getChest_heroName, k)) TweenColor(*l, Color::White(), 0.5f);
        co_await Wait(0.5);
    }
    // Comes after the last wait, so the button appears once the reveal has run through.
    Show(getChest_buttonContinue, true);
    state = State::opened;
}

void Chests::CloseChest() {
    if (state == State::hidden) {
        world().log.Warning("CloseChest: no chest on display");
        return;
    }
    // Must come before the reset: a routine still running would go on changing slots and set the
    // state to opened on a hidden window.
    opening.Stop();
    Show(freeChestBtn, false);
    if (Read(Prefs(), SaveKeys::Level) == 4) OpenTutors(25);
    ClickSound();
    Show(windowChest, false);
    ResetWindow();
    state = State::hidden;
    if (!waiting.empty()) {
        // Moved out before pop_front, which destroys the element. One chest is taken per close, in
        // the order they were made, and Display shows the window again within this same call.
        Drawn next = std::move(waiting.front());
        waiting.pop_front();
        Display(next);
    }
}

// Returns the window to its resting look and restarts the chest animation that OpenChest switched
// off. Sprites, names and colours are left for Display to set.
void Chests::ResetWindow() {
    for (SceneObject* o : getChest_chestsClose) Show(o, false);
    for (SceneObject* o : getChest_chestsOpen) Show(o, false);
    Show(getChest_buttonContinue, false);
    Show(getChest_lineReward, false);
    Show(getChest_tapToOpen, true);
    for (int i = 0; i < SlotCount(); ++i) {
        if (SceneObject* slot = At(getChest_hero, i)) {
            // Ends a growth still in progress, which would otherwise write over the zero scale set
            // next.
            world().tweens.KillAllOn(slot);
            slot->transform.localScale = {0, 0, 0};
            slot->SetActive(false);
        }
        Show(At(getChest_heroQuest, i), true);
    }
    if (getChest_chestAnim) getChest_chestAnim->enabled = true;
}

// ---- information, the free chest and the shop

void Chests::OpenChestInformation(int chestNumber) {
    ClickSound();
    // Hides the panels first so that one at most is visible. A number outside the list opens the
    // window with none of them shown.
    for (SceneObject* o : chests) Show(o, false);
    Show(At(chests, chestNumber), true);
    OpenWindow(windowChestInformation);
}

void Chests::CloseChestInformation() {
    ClickSound();
    CloseWindow(windowChestInformation);
}

void Chests::GetFreeChest() {
    // Two separate guards: the flag lasts as long as this object, while isTutorEnd is read from
    // the saved preferences.
    if (freeChestTaken || Read(Prefs(), SaveKeys::isTutorEnd) != 0) {
        world().log.Warning("GetFreeChest: the tutorial's free chest was already taken in this run");
        return;
    }
    // Set before the chest is made, so OpenShopChest no longer offers the button.
    freeChestTaken = true;
    CloseTutors();
    CreateChestOfKind(0);
}

void Chests::OpenShopChest() {
    // Without a device service the shop opens as if connected; only a device reporting no
    // connection stops it, before any tutorial step or sound.
    if (services().device && !services().device->InternetReachable()) {
        OpenWindow(menu.windowNoInternet);
        return;
    }
    if (Read(Prefs(), SaveKeys::Level) == 4) OpenTutors(24);
    // Shown here only while the free chest is still to be had; CloseChest hides the button again.
    if (Read(Prefs(), SaveKeys::isTutorEnd) == 0 && !freeChestTaken) Show(freeChestBtn, true);
    ClickSound();
    InstSound(menu.windowOpenSnd);
    // The timers part is optional. Its panel is refreshed before the window is shown, so it does
    // not appear with old values.
    if (Timers* timers = menu.Part<Timers>()) timers->periods.RefreshPanel(timers->chest);
    Show(windowShopChest, true);
}

void Chests::CloseShopChest() {
    // Tutorial steps 24, 25 and 26 go with opening the shop, closing a chest and closing the shop,
    // each only while the saved level is 4.
    if (Read(Prefs(), SaveKeys::Level) == 4) OpenTutors(26);
    ClickSound();
    InstSound(menu.windowCloseSnd);
    Show(windowShopChest, false);
}

}  // namespace tf
