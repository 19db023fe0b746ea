#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Provokes a random living enemy in reach into attacking it; an enemy in astral form is
// not provoked, though the cast counts. Walks and attacks like an ordinary unit.
class Hero_Provocation : public AbilityKindOf<Hero_Provocation> {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "provocationPrebab" ? &provocationPrebab : HeroLogic::TemplateSlot(name);
    }
    Routine SetupTarget() override;
    static const FieldTable<Hero_Provocation>& Fields();

    float provocationTime = 0;                       // also the lifetime of both effects
    const SceneObject* provocationPrebab = nullptr;  // the effect shown on the provoked unit

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
