#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BattleLogic.h"
#include "battle/BattleObserver.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"
#include "units/UnitMath.h"

namespace tf {

void HeroLogic::GetHealth(float damage) {
    const int n = static_cast<int>(damage);  // the fraction is dropped
    int gained = 0;
    if (curLife > 0 && curLife < allLife) {
        gained = n;
        curLife += n;
        if (battle) {
            const std::string& tag = gameObject().tag;
            auto side = [](int& life, int start, Label* label, Picture* bar, int add) {
                life = std::min(life + add, start);
                if (label) label->text = std::to_string(life);
                if (bar) bar->fillAmount = start != 0 ? static_cast<float>(life) / static_cast<float>(start) : 0.f;
            };
            if (tag == "Hero") side(battle->lifeHero, battle->allHeroLife, battle->allLifeHero, battle->allLifeHeroImg, n);
            else if (tag == "Enemy")
                side(battle->lifeEnemy, battle->allEnemyLife, battle->allLifeEnemy, battle->allLifeEnemyImg, n);
        }
        if (imgLife) imgLife->fillAmount = allLife != 0 ? static_cast<float>(curLife) / static_cast<float>(allLife) : 0.f;
    }
    StartRoutine(DamageNumber(this, damageNumberColorHeal, "+", damage));
    if (BattleObserver* o = Observer()) o->OnHeal(*this, RoundHalfEven(damage), std::min(gained, allLife));
    if (curLife > allLife) curLife = allLife;
    else StartRoutine(HurtOff(false));
}

Routine HeroLogic::HurtOff(bool isDamageNow) {
    if (anim) anim->speed = 1;
    if (!isDamage && isLife && isCanAttackCast && hurtTime < abilityDelay - curAbilityDelay &&
        hurtTime < attackDelay - curAttackDelay) {
        if (anim) anim->Play(AnimState::hurt);
        isDamage = true;
    }
    co_await Wait(0.1);
    if (isDamageNow) {
        SetColor({1, 1, 1, 0.5f});
        co_await Wait(0.1);
    }
    SetColor({1, 1, 1, 0});
    if (hurtTime - 0.2f > 0) co_await Wait(hurtTime - 0.2f);
    if (!isLife) {
        if (anim) anim->Play(AnimState::dying);
    } else if (isDamage) {
        if (anim) anim->Play(AnimState::idle);
    }
    isDamage = false;
}

// The floating number over the unit; it is left in place for a second.
Routine HeroLogic::DamageNumber(HeroLogic* target, Color colorDamage, std::string plus, float countDamage) {
    co_await Wait(0.1);
    if (!target || !damageNumberTemplate || !target->canvasLife || !target->damagePos) co_return;
    SceneObject& number = world().Instantiate(*damageNumberTemplate, target->damagePos->position(),
                                              target->transform().localEulerAngles);
    tempDamage = &number;
    if (battle) {
        ObjectRef ref(&number);
        if (std::find(battle->allDamageNumber.begin(), battle->allDamageNumber.end(), ref) ==
            battle->allDamageNumber.end())
            battle->allDamageNumber.push_back(ref);
    }
    number.SetParent(target->canvasLife);
    number.transform.localPosition = target->damagePos->localPosition;
    number.transform.localPosition.x += world().random.Range(-0.5f, 0.5f);
    if (Label* label = number.GetComponentInChildren<Label>()) {
        label->text = countDamage != 0 ? plus + std::to_string(RoundHalfEven(countDamage)) : plus;
        label->color = colorDamage;
    }
    const ObjectRef shown(&number);
    co_await Wait(1.0);
    if (SceneObject* o = shown.Get()) world().Destroy(o);
}

void HeroLogic::InstSound(const AudioClip& sound) {
    const PreferenceStore* prefs = battle && battle->services ? battle->services->prefs : nullptr;
    const float volume = prefs ? Read(*prefs, SaveKeys::Sound) : 1.f;
    world().audio.Backend().Play(sound.name, volume, false, this);
}

}  // namespace tf
