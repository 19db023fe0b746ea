#pragma once
// Everything an ability kind needs. A kind is a class Hero_<Kind> in one file of its own,
// src/abilities/Hero_<Kind>.cpp, with no header: nothing outside reaches the class, the game
// makes units of it by name (UnitKinds) and sets its fields by name.
//
//   // Hero_RoundDamage.cpp
//   #include "abilities/AbilityFramework.h"
//   namespace tf {
//   class Hero_RoundDamage : public AbilityKindOf<Hero_RoundDamage> {
//   public:
//       Routine UseAbility() override;
//   private:
//       Routine UnspawnAbility(ObjectRef effect);   // only when it shows effects on itself
//   };
//   TENFOLD_UNIT_KIND(Hero_RoundDamage)
//   ...
//
// The file name is the kind name: the build lists every Hero_*.cpp for RegisterAllKinds, which
// keeps each kind's object file in the static link. A kind with fields of its own lists them in
// `static const FieldTable<Hero_X>& Fields();` so the data files and the battle lab can set them
// by name; a field naming a template answers through TemplateSlot. Its default effect is a line
// in assets/content/effects.json. The on-hit kinds derive from AbilityKindOf<Hero_X, OnHitAbility>
// and write MeleeAttack and DistanceAttack. See docs/abilities.md.
#include "abilities/AbilityEffect.h"
#include "abilities/AbilityKind.h"
#include "abilities/OnHitAbility.h"
