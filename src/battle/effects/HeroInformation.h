#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace tf {

class SceneObject;
struct Label;
struct Picture;

// The data behind one hero card of the menu. The enumerations' value names are the texts
// the squad records store ("Human", "Common", "Archer", ...).
class HeroInformation : public ComponentOf<HeroInformation> {
public:
    enum class Fraction : int32_t { Human = 0, Demon = 1, Undead = 2, Neutral = 3 };
    enum class Rarity : int32_t { Common = 0, Rare = 1, Epic = 2 };
    enum class TypeHero : int32_t { Archer = 0, Warrior = 1, Wizard = 2 };

    std::string heroName;
    std::string heroAbilityName;
    std::string heroAbilityDiscription;
    SceneObject* heroOpen = nullptr;   // the card's open look
    SceneObject* heroClose = nullptr;  // the card's closed look (hero not owned)
    float heroDamageMax = 0;
    float heroLife = 0;
    float heroAbility = 0;
    float heroDamageForLvl = 0;
    float heroLifeForLvl = 0;
    float heroAbilityForLvl = 0;
    float heroMagResist = 0;
    float heroPhysResist = 0;
    float heroMageResistForLvl = 0;
    float heroPhysResistForLvl = 0;
    Label* heroLvl = nullptr;
    Picture* heroBorder = nullptr;
    Rarity heroRarity = Rarity::Common;
    Fraction heroFaction = Fraction::Human;
    TypeHero heroType = TypeHero::Archer;

    // The creation adjustments the hero card reads: life doubled, ability cooldown one
    // second longer, no damage shown for a wizard. Once per card; Start applies them if
    // the scene has not. A copy of an adjusted card keeps its values as they are.
    void ApplyCreationAdjustments();
    bool CreationAdjusted() const { return adjusted; }
    void Start() override;
    void RemapReferences(const CloneMap& map) override;

private:
    bool adjusted = false;
};

}  // namespace tf
