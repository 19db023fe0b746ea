#include <algorithm>
#include <string>

#include "battle/BattleLogic.h"
#include "battle/BattleObserver.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/UnitMath.h"

namespace tf {

namespace {

void ShowSide(int life, int start, Label* label, Picture* bar) {
    if (label) label->text = std::to_string(life);
    if (bar) bar->fillAmount = start != 0 ? static_cast<float>(life) / static_cast<float>(start) : 0.f;
}

template <class T>
void AddOnce(std::vector<T*>& list, T* u) {
    if (std::find(list.begin(), list.end(), u) == list.end()) list.push_back(u);
}

// A unit that mirrors or sends damage back is never the target of a reflection.
bool CanReflectOnto(const HeroLogic* attacker) {
    return attacker && !attacker->nowIsMirror && !attacker->nowIsDamageBack && attacker->isLife;
}

}  // namespace

// Losses count for the side the unit started on (its scene tag), not its current side.
void HeroLogic::ApplySideTotals(int d) {
    if (!battle) return;
    const std::string& tag = gameObject().tag;
    if (tag == "Hero") {
        battle->lifeHero = std::max(0, battle->lifeHero - d);
        ShowSide(battle->lifeHero, battle->allHeroLife, battle->allLifeHero, battle->allLifeHeroImg);
    } else if (tag == "Enemy") {
        battle->lifeEnemy = std::max(0, battle->lifeEnemy - d);
        ShowSide(battle->lifeEnemy, battle->allEnemyLife, battle->allLifeEnemy, battle->allLifeEnemyImg);
    }
}

void HeroLogic::GetDamage(float damage, HeroLogic* fromWhoDamage) {
    float d = damage;
    bool visible = true;
    if (damage == 0) world().log.Info("Start damage " + std::to_string(static_cast<int>(damage)));

    if (nowIsEvasion && world().random.Range(0, 100) < 50) {
        d = 0;
        visible = false;
    }
    if (nowIsAstral) {
        d = 0;
        visible = false;
    }
    if (nowIsBerserk) d *= 2;
    if (nowIsShieldUp) d *= 0.5f;
    if (nowIsDamageBack && CanReflectOnto(fromWhoDamage)) fromWhoDamage->GetDamage(damage, this);
    if (nowIsMirror) {
        if (CanReflectOnto(fromWhoDamage)) fromWhoDamage->GetDamage(damage, this);
        d = 0;
        visible = false;
    }
    if (nowIsLightning) d *= 1.5f;
    if (nowIsFear) d *= 2;

    int taken = RoundHalfEven(d);
    if (taken >= curLife) taken = curLife;
    curLife -= taken;
    ApplySideTotals(taken);
    if (BattleObserver* o = Observer()) o->OnDamage(*this, fromWhoDamage, taken, visible);

    if (visible) {
        const Color c = heroSide != Person::hero ? damageNumberColorToEnemy : damageNumberColorToHero;
        StartRoutine(DamageNumber(this, c, "-", static_cast<float>(taken)));
        StartRoutine(HurtOff(true));
    }
    if (imgLife) imgLife->fillAmount = allLife != 0 ? static_cast<float>(curLife) / static_cast<float>(allLife) : 0.f;
    if (curLife <= 0 && isLife) {
        isLife = false;
        Death();
    }
}

void HeroLogic::Death() {
    if (battle) {
        auto& enemies = battle->allEnemies;
        if (std::find(enemies.begin(), enemies.end(), this) != enemies.end()) std::erase(enemies, this);
        else std::erase(battle->allHeroes, this);

        bool anyEnemy = false, anyHero = false;
        for (const auto* list : {&battle->allEnemies, &battle->allHeroes})
            for (HeroLogic* u : *list) {
                if (!u) continue;
                anyEnemy = anyEnemy || u->gameObject().tag == "Enemy";
                anyHero = anyHero || u->gameObject().tag == "Hero";
            }
        if (!anyEnemy && anyHero && !battle->isWinOrLose) {
            battle->isWinOrLose = true;
            battle->RoundWin();
        }
        if (!anyHero && anyEnemy && !battle->isWinOrLose) {
            battle->isWinOrLose = true;
            battle->RoundLose();
        }
    }
    if (canvasLife) canvasLife->SetActive(false);
    if (canvasTime) canvasTime->SetActive(false);
    if (BattleObserver* o = Observer()) o->OnDeath(*this);
    StartRoutine(Die());
}

Routine HeroLogic::Die() {
    for (HeroLogic* u : allEnemies)
        if (u && u != this) std::erase(u->allEnemies, this);
    for (HeroLogic* u : allHeroes)
        if (u && u != this) std::erase(u->allHeroes, this);
    if (anim) {
        anim->speed = 1;
        anim->Play(AnimState::dying);
    }
    co_await Wait(0.6);

    if (battle) {
        if (isCanRessurected) AddOnce(heroSide == Person::enemy ? battle->allDieEnemies : battle->allDieHeroes, this);
        if (isCanBeSkeleton) AddOnce(battle->allDiePersons, this);
    }
    gameObject().SetActive(false);
}

}  // namespace tf
