#pragma once
#include "abilities/AbilityFramework.h"

namespace tf {

// Raises a skeleton for its side where a dead unit lies. Takes the chosen body off the
// list at once; a skeleton rises only while a second body is still listed.
class Hero_CreateSkeleton : public AbilityKindOf<Hero_CreateSkeleton> {
public:
    Routine UseAbility() override;
    const SceneObject** TemplateSlot(std::string_view name) override {
        return name == "skeleton" ? &skeleton : HeroLogic::TemplateSlot(name);
    }
    static const FieldTable<Hero_CreateSkeleton>& Fields();

    const SceneObject* skeleton = nullptr;  // the unit template of the raised skeleton
    Color tempColorLifeHero{0.2f, 0.8f, 0.2f, 1};
    Color tempColorBackLifeHero{0.1f, 0.25f, 0.1f, 1};
    Color tempColorLifeEnemy{0.9f, 0.2f, 0.2f, 1};
    Color tempColorBackLifeEnemy{0.3f, 0.08f, 0.08f, 1};

private:
    Routine UnspawnAbility(ObjectRef effect);
};

}  // namespace tf
