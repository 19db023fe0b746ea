#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/RoutineHandle.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

class BattleContext;
class BattleObserver;
struct FieldInfo;
struct StatusRule;
enum class Status;

// A fighter on the battle field: the player's heroes, the enemies and every unit an
// ability creates. Ability kinds derive from it (Hero_Cold, Hero_RoundKick, ...).
class HeroLogic : public ComponentOf<HeroLogic> {
public:
    enum class Person : int32_t { hero = 0, enemy = 1 };
    enum class Rarity : int32_t { commonCard = 0, rareCard = 1, epicCard = 2 };
    enum class heroType : int32_t { archer = 0, melee = 1, wizard = 2 };
    enum class Faction : int32_t { human = 0, undead = 1, demon = 2, neutral = 3 };
    enum class TargetCast : int32_t { enemy = 0, friend_ = 1 };

    HeroLogic();
    ~HeroLogic() override;

    // ---- virtual operations, in slot order
    virtual void SetupStartLife();
    virtual void SetupStartAbility();
    virtual Routine HurtOff(bool isDamageNow);
    virtual Routine UseAttack();
    virtual Routine UseDistanceAttack();
    virtual Routine DamageNumber(HeroLogic* target, Color colorDamage, std::string plus, float countDamage);
    virtual Routine UseAbility();
    virtual Routine SetupTarget();

    // ---- named fields (data files, the battle lab); a kind answers its own, then these
    virtual const FieldInfo* FindField(std::string_view name) const;
    virtual void ListFields(std::vector<const FieldInfo*>& out) const;
    // The slot of a field that names another template (a projectile, an effect, a
    // summoned unit), or null when the kind has no such field.
    virtual const SceneObject** TemplateSlot(std::string_view name);

    // ---- set-up
    void SetupLevels(Color tempColorLife, Color tempColorBackLife);

    // ---- fight
    Routine StartBattle();  // the action timer and the walk
    void GetDamage(float damage, HeroLogic* fromWhoDamage);
    void Death();
    void GetHealth(float damage);
    void RestoreLife(float tempLife, HeroLogic* fromWho);
    Routine Regeneration(float tempLife);         // start it on the unit itself
    Routine DeathAfterRessurected(float timeDeath);
    void InstSound(const AudioClip& sound);

    // ---- statuses (units/Status*.cpp): the flag is already set when a Get... returns;
    // applying again restarts the duration. Those taking fromWho are sent back by a mirror.
    void GetStun(float stunTime, HeroLogic* fromWho);
    void GetRage(float rageTime);
    void GetArmorUp(float armorUpTime);
    void GetBerserk(float berserkTime);
    void GetEvasion(float evasionTime);
    void GetFear(float fearTime, HeroLogic* fromWho);
    void GetPoison(float poisonDamage, HeroLogic* fromWho);
    void GetProvocation(float provocationTime);
    void GetAstral(float astralTime);
    void GetMirror(float mirrorTime);
    void GetHypnosis(float hypnosisTime, HeroLogic* fromWho);
    void GetMotivation(float motivationTime);
    void GetWeakness(float weaknessTime, HeroLogic* fromWho);
    void GetDamageBack(float backDamageTime);
    void GetCold(float timeCold, HeroLogic* fromWho);
    void GetFire(float timeFire, HeroLogic* fromWho);
    void GetLightning(float timeLightning, HeroLogic* fromWho);
    void GetTeleport(Vec3 newPosition);
    void ResetPerson();
    // Shows an ability effect on this unit; a mirroring unit sends it back to a caster without
    // mirror, at `returnPos`. It goes back to the pool 2 s later (abilities/AbilityEffect.cpp).
    void SetupAbilityEffect(HeroLogic* fromWho, const SceneObject* effect, Vec3 normalPos, Vec3 returnPos,
                            Vec3 rotation);

    void LateUpdate() override;  // keeps the unit on the screen

    // Shared helpers of the unit's rules.
    float DistanceTo(const HeroLogic& other) const { return Distance2D(Position(), other.Position()); }
    // Where the unit stands: transform().position(), read straight from the object for a unit
    // at the root, as every unit is.
    Vec3 Position() const {
        const SceneObject& o = gameObject();
        return o.parent() ? o.transform.position() : o.transform.localPosition;
    }
    // What this unit's statuses make of the damage it deals: burning divides it by 1.5,
    // fear and a far target (isHalfDamage) each halve it.
    float OutgoingDamage(float damage) const;
    static bool IsAlive(const HeroLogic* u) { return u && u->isLife; }
    BattleObserver* Observer() const;
    // Starts the target choice, ending one still running: a status shorter than one
    // choice tick ends before the old loop notices it, which would leave two loops.
    void BeginTargetChoice();

protected:
    void SetColor(Color color);
    void GettingMaterial();
    Routine SetupZPoz();
    Routine StartAnimation();
    Routine StartIdleAnimation();

    void StartSetupTarget();
    // The ability's and the attack's target as the unit holds them (null: none, or gone).
    struct HeldTargets {
        HeroLogic* ability;
        HeroLogic* attack;
        bool operator==(const HeldTargets&) const = default;
    };
    // One look at the candidates for the ability's and the attack's target (SetupTarget's
    // tick), given the targets held before it; returns the targets held after it.
    HeldTargets ChooseTargets(HeldTargets before);
    RoutineHandle targetChoice;
    // A tenth of a second of the action timer; true when it started an action.
    bool ActionTick();
    // A frame of the walk: a step toward the attack target or, within reach, a rest. True
    // when a pause at rest begins (isIdle; StartBattle ends it).
    bool WalkStep();
    void MoveToTarget(const HeroLogic& target);  // one step toward it
    void FaceTarget();  // turns toward the attack's target
    void FaceToward(const HeroLogic* t);
    void FlipSpritesZ();

    Routine Die();
    // Plays a random clip of the list (nothing for an empty list).
    void PlayRandom(const std::vector<AudioClip>& clips);
    // Shape of every action: release after the busy time.
    void ReleaseAction();
    void ApplySideTotals(int d);

private:
    // The screen clamp's long way: maps the unit afresh and moves it to the edge if it is off.
    void KeepOnScreen();
    // Moves the unit at `at` (off the screen, or NaN) to the screen's edge.
    void BringOnScreen(Vec3 at, const Screen& screen);
    Routine UnspawnAbility(ObjectRef effect);  // the 2-second removal of SetupAbilityEffect

    // ---- statuses, driven by their rules (units/StatusTable.h)
    // Gives the status (a mirror may send it back) and restarts its timer.
    void GiveStatus(Status status, float time, HeroLogic* fromWho);
    // The timer of a status: first step at once, last step after the wait.
    Routine StatusTimer(const StatusRule& rule, float time, Ref<HeroLogic> fromWho, bool inForce);
    // A status that only sets its flag for a time (and may choose a target again after).
    Routine FlagFor(const StatusRule& rule, float time, Ref<HeroLogic> fromWho);
    // The timers of the statuses that undo what they did.
    Routine RageOff(float rageTime, bool inForce);
    Routine BerserkOff(float berserkTime, bool inForce);
    Routine PoisonOff(float poisonDamage, Ref<HeroLogic> fromWho);
    Routine HypnosisTimeOff(float hypnosisTime, Ref<HeroLogic> fromWho);
    Routine ColdTimeOff(float timeCold, Ref<HeroLogic> fromWho, bool inForce);
    // Cancels the recorded timer and starts `timer` in its place.
    void RestartStatus(RoutineHandle& handle, Routine timer);
    void ReportStatus(const char* status, bool on, const HeroLogic* fromWho, float seconds) const;

public:

public:
    // ---- template settings and battle state, in declaration order
    float speed = 1;
    int allLife = 10;
    int curLife = 0;
    float attackDistance = 1;
    float attackDelay = 3;
    int attackDamageMax = 1;
    float attackTime = 0.4f;
    float abilityDistance = 1;
    float abilityDelay = 5;
    int abilityDamage = 1;
    float abilityTime = 0.4f;
    float hurtTime = 0.4f;
    float curAbilityDelay = 0;
    float curAttackDelay = 0;

    bool nowIsFire = false;
    bool nowIsCold = false;
    bool nowIsPoison = false;
    bool nowIsLightning = false;
    bool nowIsStun = false;
    bool nowIsHypnosis = false;
    bool nowIsEvasion = false;
    bool nowIsDamageBack = false;
    bool nowIsBerserk = false;
    bool nowIsMotivation = false;
    bool nowIsDouble = false;
    bool nowIsShieldUp = false;
    bool nowIsRage = false;
    bool nowIsWeakness = false;
    bool nowIsProvocation = false;
    bool nowIsMirror = false;
    bool nowIsAstral = false;
    bool nowIsFear = false;

    Ref<HeroLogic> targetAttack;
    Ref<HeroLogic> targetAbility;

    Picture* imgLife = nullptr;
    Picture* imgLifeBack = nullptr;
    Picture* timeAttack = nullptr;
    Picture* timeCast = nullptr;

    bool isLife = true;
    std::vector<HeroLogic*> allHeroes;   // own side, this unit included
    std::vector<HeroLogic*> allEnemies;  // the opposing side
    BattleContext* battle = nullptr;  // the round the unit fights in (units/BattleContext.h)
    float step = 0;
    SceneObject* canvasLife = nullptr;
    SceneObject* canvasTime = nullptr;
    bool isCanAttackCast = true;
    bool isDamage = false;
    bool isCanRessurected = false;
    bool isCanBeSkeleton = false;
    int countHero = 0;

    const SceneObject* audioTemplate = nullptr;
    std::vector<AudioClip> attackSnd;
    std::vector<AudioClip> abilitySnd;
    const SceneObject* attackPrebab = nullptr;
    const SceneObject* abilityPrebab = nullptr;

    Person heroSide = Person::hero;
    Rarity rarityCard = Rarity::commonCard;
    heroType typeHero = heroType::archer;
    Faction factionCard = Faction::human;
    TargetCast targetForAttack = TargetCast::enemy;
    TargetCast targetForAbility = TargetCast::enemy;

    Transform* transformCached = nullptr;  // the unit's own transform ("transform")
    float resistHero = 0;
    Color damageColor{1, 0.7f, 0.7f, 1};
    const SceneObject* damageNumberTemplate = nullptr;
    Color damageNumberColorToEnemy{1, 1, 1, 1};
    Color damageNumberColorToHero{0.9f, 0, 0.028f, 1};
    Color damageNumberColorHeal{0.3f, 1, 0, 1};
    Color damageNumberColor{};
    Transform* damagePos = nullptr;
    Animator* anim = nullptr;
    std::vector<SpriteRenderer*> allSprites;
    Material* material = nullptr;
    Material newMat;
    std::string hurtShader = "Hurt";
    static constexpr const char* shaderColorName = "_Color";
    int level = 5;
    int percentLifeForLevel = 5;
    int percentDamageForLevel = 5;
    int percentAbilityForLevel = 5;
    float percentAbilityDelayForLevel = 5;
    float distanceToHalfDamage = 3;
    bool isHalfDamage = false;
    std::string personName;
    std::string abilityName;
    std::string abilityDiscription;
    Vec2 startPosition{};
    float abilityDelayInfo = 0;
    Camera* cam = nullptr;
    ObjectRef tempDamage;

    RoutineHandle tempStun, tempRage, tempArmorUp, tempBerserk, tempEvasion, tempFear, tempPoison,
        tempProvocation, tempAstral, tempMirror, tempHypnosis, tempMotivation, tempWeakness, tempDamageBack,
        tempCold, tempFire, tempLightning;

    float distanceTarget = 999;
    Transform* body = nullptr;
    bool isIdle = false;
};

}  // namespace tf
