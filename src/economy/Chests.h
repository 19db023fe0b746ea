#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/RoutineHandle.h"
#include "menukit/MenuPart.h"

namespace tf {

class SceneObject;
struct Animator;
struct Label;
struct Picture;

// Chests of hero cards. A chest holds a number of common, rare and epic cards; each names a
// hero drawn from the pool of its rarity and raises that hero's level by one, saved the
// moment the chest is made. The chest window shows it closed; a tap opens it (the cards grow
// in, then turn from black to their colours) and the continue button closes it.
// Kinds: 0 the free chest and the video chest, 1 the roulette, 2 the seventh daily reward,
// 3 a completed mission set.
class Chests : public MenuPart {
public:
    using MenuPart::MenuPart;
    void RegisterMembers(MemberRegistry& m) override;

    void CreateChest(int chestNumber, int common, int rare, int epic);
    // CreateChest with the counts of the kind.
    void CreateChestOfKind(int chestNumber);
    void OpenChest();
    void CloseChest();
    void OpenChestInformation(int chestNumber);
    void CloseChestInformation();
    void GetFreeChest();
    void OpenShopChest();
    void CloseShopChest();

    enum class State { hidden, closed, opening, opened };
    State state = State::hidden;

    // ---- counts per kind and pools
    std::vector<int> cardsFromChest_common{2, 2, 3, 4};
    std::vector<int> cardsFromChest_rare{1, 1, 2, 2};
    std::vector<int> cardsFromChest_epic{0, 0, 1, 1};
    // The pools (allCommonHeroes, allRareHeroes, allEpicHeroes) and the rarity frames
    // (rarityCommon, rarityRare, rarityEpic) are the menu's: the battle's rewards share them.

    // ---- the chest window
    SceneObject* windowChest = nullptr;
    std::vector<SceneObject*> getChest_chestsClose, getChest_chestsOpen;
    Animator* getChest_chestAnim = nullptr;
    SceneObject* getChest_tapToOpen = nullptr;
    SceneObject* getChest_lineReward = nullptr;
    SceneObject* getChest_buttonContinue = nullptr;
    std::vector<SceneObject*> getChest_hero;    // the card slots, in display order
    std::vector<Picture*> getChest_back;        // per slot: the rarity frame
    std::vector<Picture*> getChest_heroClose;   // per slot: the hero picture
    std::vector<SceneObject*> getChest_heroQuest;  // per slot: the question-mark cover
    std::vector<Label*> getChest_heroName;      // per slot: the hero name
    int tempChest = 0;
    int tempHeroChest = 0;
    int rndHero = 0;

    SceneObject* windowChestInformation = nullptr;
    std::vector<SceneObject*> chests;  // information panels, one per kind
    SceneObject* windowShopChest = nullptr;
    SceneObject* freeChestBtn = nullptr;  // the tutorial's free chest in windowShopChest
    // The tutorial's free chest was taken in this run (offered once per run).
    bool freeChestTaken = false;

    AudioClip chestOpenSnd;

private:
    struct Card {
        std::string name;
        int rarity = 0;  // 0 common, 1 rare, 2 epic
    };
    struct Drawn {
        int chestNumber = 0;
        std::vector<Card> cards;
    };
    Drawn Draw(int chestNumber, int common, int rare, int epic);
    void Display(const Drawn& chest);
    void ResetWindow();
    Routine OpeningChest();
    const std::vector<std::string>& Pool(int rarity) const;
    int SlotCount() const { return static_cast<int>(getChest_hero.size()); }

    std::deque<Drawn> waiting;  // chests made while another was on display
    RoutineHandle opening;
};

}  // namespace tf
