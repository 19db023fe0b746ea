#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Summons a new demon for its side every time its cast timer fills, a few units toward
// the opposing side.
class Hero_CreateDemon : public AbilityKindOf<Hero_CreateDemon> {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "demon" ? &demon : HeroLogic::TemplateSlot(name);
    }
    static const FieldTable<Hero_CreateDemon>& Fields();

    const SceneObject* demon = nullptr;  // the unit template of the summoned demon
    Color tempColorLifeHero{0.2f, 0.8f, 0.2f, 1};
    Color tempColorBackLifeHero{0.1f, 0.25f, 0.1f, 1};
    Color tempColorLifeEnemy{0.9f, 0.2f, 0.2f, 1};
    Color tempColorBackLifeEnemy{0.3f, 0.08f, 0.08f, 1};

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
