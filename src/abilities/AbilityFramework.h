#pragma once
// Everything an ability kind needs. A kind is a class Hero_<Kind> in its own pair of files:
//
//   // Hero_RoundDamage.h
//   class Hero_RoundDamage : public AbilityKindOf<Hero_RoundDamage> {
//   public:
//       Routine UseAbility() override;
//   private:
//       Routine UnspawnAbility(ObjectRef effect);   // only when it shows effects on itself
//   };
//
//   // Hero_RoundDamage.cpp, at namespace tf scope
//   TENFOLD_UNIT_KIND(Hero_RoundDamage)
//
// (the file name is the kind name: the build lists every Hero_*.cpp for RegisterAllKinds). A kind with
// fields of its own lists them in `static const FieldTable<Hero_X>& Fields();` so the data
// files and the battle lab can set them by name. The on-hit kinds derive from
// AbilityKindOf<Hero_X, OnHitAbility> and write MeleeAttack and DistanceAttack.
// See docs/abilities.md.
#include "abilities/AbilityEffect.h"
#include "abilities/AbilityKind.h"
#include "abilities/OnHitAbility.h"
