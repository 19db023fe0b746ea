#include <algorithm>
#include <string>

#include "units/BattleContext.h"
#include "units/effects/DamageNumber.h"
#include "units/effects/DestroyAfterTime.h"
#include "units/effects/ObjectPool.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"
#include "units/UnitMath.h"

namespace tf {

// Several may run at once, one per hit; only a free unit with time to spare before its next
// action plays "Hurt", and the last reaction to end clears isDamage.
Routine HeroLogic::HurtOff(bool isDamageNow) {
    if (anim) anim->speed = 1;
    if (!isDamage && isLife && isCanAttackCast && hurtTime < abilityDelay - curAbilityDelay &&
        hurtTime < attackDelay - curAttackDelay) {
        if (anim) anim->Play(AnimState::hurt);
        isDamage = true;
    }
    co_await Wait(0.1);
    if (isDamageNow) SetColor({1, 1, 1, 0.5f});  // white flash
    co_await Wait(0.1);
    SetColor({1, 1, 1, 0});
    if (hurtTime - 0.2f > 0) co_await Wait(hurtTime - 0.2f);
    if (!isLife) {
        if (anim) anim->Play(AnimState::dying);
    } else if (isDamage) {
        if (anim) anim->Play(AnimState::idle);
    }
    isDamage = false;
}

// The floating number over `target`, taken from the pool and parented to its life-bar canvas.
Routine HeroLogic::DamageNumber(HeroLogic* target, Color colorDamage, std::string plus, float countDamage) {
    co_await Wait(0.1);
    if (!target || !damageNumberTemplate || !target->canvasLife || !target->damagePos) co_return;
    // Placed at the anchor in the life bar's own space: no world position is needed.
    SceneObject& number = ObjectPool::SpawnUnder(world(), ObjectPool::Of(battle), *damageNumberTemplate,
                                                 *target->canvasLife, target->damagePos->localPosition,
                                                 target->transform().localEulerAngles);
    tempDamage = &number;
    if (battle) battle->KeepDamageNumber(number);
    number.transform.localPosition.x += world().random.Range(-0.5f, 0.5f);

    // A template without the floating component gets one with its default motion.
    tf::DamageNumber* floating = number.GetComponent<tf::DamageNumber>();
    if (!floating) floating = &number.AddComponent<tf::DamageNumber>();
    if (!floating->textDamage) floating->textDamage = number.GetComponentInChildren<Label>();
    // Its text and colour are only drawn: a world that is never drawn leaves them as they are.
    if (Label* label = floating->textDamage; label && world().drawn) {
        label->text = countDamage != 0 ? plus + std::to_string(RoundHalfEven(countDamage)) : plus;
        label->color = colorDamage;
    }
    // Over a hidden canvas (a unit that has just died) the number stays where it is.
    if (target->canvasLife->activeInHierarchy()) floating->StartRoutine(floating->Move());
}

// Sounds play from a pooled player at the unit and run to their end even if the unit dies.
void HeroLogic::InstSound(const AudioClip& sound) {
    const PreferenceStore* prefs = battle ? battle->Store() : nullptr;
    const float volume = prefs ? Read(*prefs, SaveKeys::Sound) : 1.f;
    if (!audioTemplate) {
        // No sound-player template on this unit: play straight through the engine.
        world().audio.Backend().Play(sound.name, volume, false, this);
        return;
    }
    SceneObject& player = ObjectPool::Spawn(world(), ObjectPool::Of(battle), *audioTemplate, transform().position(),
                                            transform().localEulerAngles);
    AudioSource* source = player.GetComponentInChildren<AudioSource>();
    if (!source) source = &player.AddComponent<AudioSource>();
    source->clip = sound;
    source->volume = volume;
    source->loop = false;
    source->Play();
    const float length = sound.length > 0 ? sound.length : world().audio.Backend().ClipLength(sound.name);
    DestroyAfterTime::Start(player, length);
}

}  // namespace tf
