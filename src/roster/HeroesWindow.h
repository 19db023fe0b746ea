#pragma once
#include <string>
#include <vector>

#include "battle/effects/HeroInformation.h"
#include "engine/Audio.h"
#include "engine/Math.h"
#include "menukit/MenuPart.h"
#include "roster/HeroStatRules.h"

namespace tf {

struct Label;
struct Picture;
struct Slider;

// The heroes window: the roster of hero cards behind five faction tabs, the ten-slot
// squad strip with its bonus, and the hero panel (figure, identity, ability, stats, worn
// item bonuses, the level-up button and add or remove). Every squad change is written to
// the saved squad first and the view is redrawn from it.
// A figure's tint that leaves it as drawn (a not-owned hero's is black).
inline const Color kFigureUnchanged{1, 1, 1, 0};

class HeroesWindow : public MenuPart {
public:
    explicit HeroesWindow(MenuHost& menu);
    void RegisterMembers(MemberRegistry& members) override;

    // ---- roster and squad
    void OpenHeroes();
    void CloseHeroes();
    void SetupSquad();
    void SelectAll();
    void SelectOnlyHuman();
    void SelectOnlyDemon();
    void SelectOnlyUndead();
    void SelectOnlyNeutral();
    void SelectList();
    void DeselectAll();
    void SetInfoHeroFromHuman(int number);
    void SetInfoHeroFromDemon(int number);
    void SetInfoHeroFromUndead(int number);
    void SetInfoHeroFromNeutral(int number);
    void BordersOff();
    void AddToSquad();
    void RemoveFromSquad();
    void OpenFractionTuturial();
    void CloseFractionTuturial();

    // ---- hero card
    void SetInfoHero(int number);
    void SetupHeroStat(int number);
    void LevelUp();

    // ---- scene data: the roster
    SceneObject* windowHeroes = nullptr;
    std::vector<const SceneObject*> allHeroesInGame;  // unit templates; object name = hero name
    // Card objects (each with a HeroInformation); a card's index is its card number.
    std::vector<SceneObject*> allHumanInGame, allDemonInGame, allUndeadInGame, allNeutralInGame;
    std::vector<SceneObject*> bordersHuman, bordersDemon, bordersUndead, bordersNeutral;
    std::vector<SceneObject*> bordersSquad;
    SceneObject* focusListAll = nullptr;
    SceneObject* focusListHuman = nullptr;
    SceneObject* focusListDemon = nullptr;
    SceneObject* focusListUndead = nullptr;
    SceneObject* focusListNeutral = nullptr;

    // ---- scene data: the squad strip, ten of each (index = slot)
    std::vector<SceneObject*> squadPerson;        // anchors of the figures
    std::vector<SceneObject*> squadRareBack;      // Picture + Button (touchable while occupied)
    std::vector<SceneObject*> squadRare;          // level badge picture
    std::vector<SceneObject*> squadRareLvl;       // its label
    std::vector<SceneObject*> squadFractionBack;  // Picture
    std::vector<SceneObject*> squadFraction;      // Picture
    std::vector<SceneObject*> squadHeroType;      // Picture; its parent is shown with it
    Picture* squadBonusSprite = nullptr;
    std::string squadBonusNone;

    // ---- pictures (sprite names)
    std::string rarityEmpty, rarityCommon, rarityRare, rarityEpic;
    std::string rarityCommonLvl, rarityRareLvl, rarityEpicLvl;
    std::string fractionHuman, fractionDemon, fractionUndead, fractionNeutral;
    std::string backFractionHuman, backFractionDemon, backFractionUndead, backFractionNeutral;
    std::string typeHeroArcher, typeHeroMelee, typeHeroWizard;

    // ---- the hero panel
    SceneObject* tempHero = nullptr;
    SceneObject* statTempHero = nullptr;
    SceneObject* addToSquad = nullptr;
    SceneObject* removeFromSquad = nullptr;
    SceneObject* noPlacesSquad = nullptr;
    Label* tempHeroName = nullptr;
    Label* tempHeroRareLvl = nullptr;
    SceneObject* windowTutorial = nullptr;
    SceneObject* tutorialTextFraction = nullptr;
    SceneObject* tempHeroPerson = nullptr;
    Picture* tempHeroRareBack = nullptr;
    Picture* tempHeroRare = nullptr;
    Picture* tempHeroFractionBack = nullptr;
    Picture* tempHeroFraction = nullptr;
    Picture* tempHeroHeroType = nullptr;
    Label* tempHeroAbilityName = nullptr;
    Label* tempHeroAbilityDiscription = nullptr;
    Slider* statHp = nullptr;
    Slider* statDamage = nullptr;
    Slider* statAbility = nullptr;
    Slider* statResistPhys = nullptr;
    Slider* statResistMag = nullptr;
    Slider* statHpMax = nullptr;
    Slider* statDamageMax = nullptr;
    Slider* statAbilityMax = nullptr;
    Slider* statResistPhysMax = nullptr;
    Slider* statResistMagMax = nullptr;
    Label* statHpTxt = nullptr;
    Label* statDamageTxt = nullptr;
    Label* statAbilityTxt = nullptr;
    Label* statResistPhysTxt = nullptr;
    Label* statResistMagTxt = nullptr;
    Label* itemsHpBonus = nullptr;
    Label* itemsDamageBonus = nullptr;
    Label* itemsAbilityBonus = nullptr;
    SceneObject* btnUpdateOn = nullptr;
    SceneObject* btnUpdateOff = nullptr;
    Label* txtUpdateOn = nullptr;
    Label* txtUpdateOff = nullptr;
    Picture* imgUpdateOn = nullptr;
    Picture* imgUpdateOff = nullptr;
    std::string goldOn, goldOff, crystalOn, crystalOff;
    int goldForUpdate = 100;
    int crystalForUpdate = 1;
    std::vector<AudioClip> levelUpSnd;

    // ---- the selection
    int tempNumber = 0;
    HeroInformation* tempInformation = nullptr;
    bool isSetBonusItem = false;

private:
    enum class List { human, demon, undead, neutral };
    std::vector<SceneObject*>& Cards(List list);
    std::vector<SceneObject*>& Borders(List list);
    SceneObject* Marker(List list) const;
    void SelectOnly(List list);
    void SetInfoHeroFrom(List list, int number);
    void ApplyCardState(SceneObject* card);
    void HideFrames();
    bool FrameShown(const std::vector<SceneObject*>& frames) const;
    void ShowPanel(bool shown);
    // The panel's level-up button for a level (hidden at 0 and from 100 on).
    void ShowOffer(int level);
    void ClearSlot(int q);
    // Figures: the template named `name` taken from the pool into `anchor` (none when no
    // template has that name); what the anchor held goes back first.
    SceneObject* PutFigure(SceneObject* anchor, const std::string& name);
    void ClearFigure(SceneObject* anchor);
    const SceneObject* Template(const std::string& name) const;
    HeroInformation* CardNamed(const std::string& name);
    const std::string& RaritySprite(HeroInformation::Rarity r) const;
    const std::string& RarityBadgeSprite(HeroInformation::Rarity r) const;
    const std::string& FactionSprite(HeroInformation::Fraction f) const;
    const std::string& FactionBackSprite(HeroInformation::Fraction f) const;
    const std::string& TypeSprite(HeroInformation::TypeHero t) const;
    void ShowEmptyPanel();
    void Refuse(const char* operation, const std::string& why);
    void FillStats(const HeroInformation& card, int level);
    void FillItemBonuses(const std::string& wornBy);
};

}  // namespace tf
