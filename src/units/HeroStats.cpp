/*
 * Turns a unit's template settings into the stats it fights with and connects it to its body,
 * sprites, material and bars. SetupLevels drives the work: stats first, then the parts among the
 * unit's children, then full life and the depth and idle routines. Saved values are reached
 * through `battle`, so it has to be set beforehand for them to count. Results overwrite the
 * template fields, so a second run would scale them again.
 */
#include <string>

#include "units/BattleContext.h"
#include "engine/Saturating.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/ItemRecord.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"
#include "units/UnitMath.h"

namespace tf {

namespace {

PreferenceStore* PrefsOf(const BattleContext* battle) {
    return battle ? battle->Store() : nullptr;
}

// Without a battle or its store, a key answers with its own `absent` value, so the stats can still
// be worked out.
int ReadInt(const PreferenceStore* p, const IntKey& k) { return p ? Read(*p, k) : k.absent; }
std::string ReadText(const PreferenceStore* p, const TextKey& k) { return p ? Read(*p, k) : k.absent; }

}  // namespace

void HeroLogic::SetupLevels(Color tempColorLife, Color tempColorBackLife) {
    switch (factionCard) {
        case Faction::undead: isCanRessurected = false; isCanBeSkeleton = false; break;
        case Faction::demon: isCanRessurected = false; isCanBeSkeleton = true; break;
        case Faction::human:
        case Faction::neutral: isCanRessurected = true; isCanBeSkeleton = true; break;
    }

    SetupStartLife();
    SetupStartAbility();

    // The body is found by its place among the children, so the template's child order matters;
    // GettingMaterial and the animator lookup depend on it.
    SceneObject* bodyObject = gameObject().GetChild(3);
    if (!bodyObject) world().log.Info(gameObject().name + ": broken unit template, no body at child 3");
    body = bodyObject ? &bodyObject->transform : nullptr;
    allSprites.clear();
    gameObject().GetComponentsInChildren(allSprites);
    newMat = Material{hurtShader, Color{1, 1, 1, 0}};
    GettingMaterial();

    anim = bodyObject ? bodyObject->GetComponent<Animator>() : nullptr;
    if (anim) anim->enabled = false;

    // Turning the body 180 degrees about y also reverses depth, so each sprite's local z is
    // negated to keep the same ones in front. allSprites must be filled by now.
    if (heroSide == Person::enemy) {
        if (body) body->localEulerAngles = {0, 180, 0};
        FlipSpritesZ();
    }

    for (SceneObject* child : gameObject().Children()) {
        if (child->tag == "CanvasLife") {
            canvasLife = child;
            SceneObject* back = child->GetChild(0);
            SceneObject* anchor = child->GetChild(1);
            damagePos = anchor ? &anchor->transform : nullptr;
            imgLifeBack = back ? back->GetComponent<Picture>() : nullptr;
            SceneObject* fill = back ? back->GetChild(0) : nullptr;
            imgLife = fill ? fill->GetComponent<Picture>() : nullptr;
        } else if (child->tag == "CanvasTime") {
            canvasTime = child;
            SceneObject* cast = child->GetChild(0) ? child->GetChild(0)->GetChild(0) : nullptr;
            SceneObject* attack = child->GetChild(1) ? child->GetChild(1)->GetChild(0) : nullptr;
            timeCast = cast ? cast->GetComponent<Picture>() : nullptr;
            timeAttack = attack ? attack->GetComponent<Picture>() : nullptr;
        }
    }
    if (!canvasLife || !canvasTime)
        world().log.Info(gameObject().name + ": broken unit template, no CanvasLife or CanvasTime child");

    if (imgLife) imgLife->color = tempColorLife;
    if (imgLifeBack) imgLifeBack->color = tempColorBackLife;
    if (canvasTime) {
        if (auto* c = canvasTime->GetComponent<Canvas>()) c->sortingOrder = 0;
        canvasTime->SetActive(false);
    }
    if (canvasLife) canvasLife->SetActive(false);

    // Taken after both stat steps, so the unit starts with full life, bonuses included.
    curLife = allLife;
    transformCached = &transform();
    if (anim) anim->enabled = true;

    StartRoutine(SetupZPoz());
    StartRoutine(StartAnimation());

    const Vec3 p = transform().position();
    startPosition = {p.x, p.y};
}

void HeroLogic::SetupStartLife() {
    Random& random = world().random;
    const PreferenceStore* prefs = PrefsOf(battle);

    attackDistance *= random.Range(1.5f, 1.7f);
    abilityDistance *= random.Range(1.5f, 1.7f);
    // A short reach is lifted to 4: a setting of 1 gives at most 1.7 and becomes 4, while 3 gives
    // 4.5 to 5.1 and stays.
    if (attackDistance <= 4) attackDistance = 4;
    if (abilityDistance <= 4) abilityDistance = 4;

    const bool isBot = battle && battle->IsBot();
    if (ReadInt(prefs, SaveKeys::isTutorEnd) == 1 && !isBot) {
        abilityDelay += 1;
        attackDelay += 1;
        allLife = SatMul(allLife, 2);
    }

    resistHero = 0;

    const bool playerSide = heroSide == Person::hero;
    if (playerSide) {
        level = ReadInt(prefs, SaveKeys::HeroLvl(personName));
        // A squad hero always has a level; a damaged save must not shrink the unit.
        if (level < 1) {
            world().log.Info(personName + ": saved level " + std::to_string(level) + " is not a level, using 1");
            level = 1;
        }
    }

    // Levels above the first add a percentage of the value so far: 200 life at level 5 and 5
    // percent gains 200 / 100 * 4 * 5 = 40. An enemy uses the level it already holds.
    if (level != 1) {
        const float L = static_cast<float>(SatSub(level, 1));
        allLife = SatAdd(allLife, RoundHalfEven(static_cast<float>(allLife) / 100.f * L *
                                                static_cast<float>(percentLifeForLevel)));
        abilityDamage = SatAdd(abilityDamage, RoundHalfEven(static_cast<float>(abilityDamage) / 100.f * L *
                                                            static_cast<float>(percentAbilityForLevel)));
        abilityDelay -= RoundTenthHalfEven(percentAbilityDelayForLevel * (abilityDelay / 100.f * L));
        attackDamageMax = SatAdd(attackDamageMax, RoundHalfEven(static_cast<float>(attackDamageMax) / 100.f * L *
                                                                static_cast<float>(percentDamageForLevel)));
    }

    if (playerSide) {
        const WornTotals items = prefs ? SumWornItems(*prefs, personName) : WornTotals{};
        abilityDelay -= items.Ability;
        allLife = SatAdd(allLife, items.Hp);
        speed = random.Range(speed - 0.1f, speed + 0.1f);
        attackDamageMax = SatAdd(attackDamageMax, items.Damage);
    }

    // Kept before the random shift, so it holds the plain delay unless the 0.1 floor below
    // replaces both.
    abilityDelayInfo = abilityDelay;

    abilityDelay = random.Range(abilityDelay - 0.1f, abilityDelay + 0.1f);
    attackDelay = random.Range(attackDelay - 0.1f, attackDelay + 0.1f);
    if (abilityDelay < 0.1f) {
        abilityDelay = 0.1f;
        abilityDelayInfo = 0.1f;
    }

    if (playerSide) {
        // The squad bonus comes last and multiplies the total, items included: 200 life becomes
        // 230 for "Human". Text other than these four changes nothing.
        const std::string bonus = ReadText(prefs, SaveKeys::SquadBonus);
        if (bonus == "Human") allLife = RoundHalfEven(static_cast<float>(allLife) * 1.15f);
        else if (bonus == "Undead") attackDamageMax = RoundHalfEven(static_cast<float>(attackDamageMax) * 1.1f);
        else if (bonus == "Demon") allLife = RoundHalfEven(static_cast<float>(allLife) * 1.12f);
        else if (bonus == "Neutral") attackDamageMax = RoundHalfEven(static_cast<float>(attackDamageMax) * 1.2f);
    }

    if (typeHero != heroType::wizard && attackDamageMax == 0) world().log.Info(personName);
}

// Runs right after SetupStartLife, so an override sees damage and delays with their bonuses
// applied.
void HeroLogic::SetupStartAbility() {}

void HeroLogic::SetColor(Color color) {
    if (material) material->SetColor(shaderColorName, color);
}

// The rig gets a copy of newMat and `material` points at that copy, so SetColor reaches the rig's
// own material. Without a rig `material` stays as it was. Alpha 0 is the resting look; HurtOff
// raises it to 0.5 for its flash.
void HeroLogic::GettingMaterial() {
    SpriteRig* rig = body ? body->object().GetComponent<SpriteRig>() : nullptr;
    if (rig) {
        rig->material = newMat;
        material = &rig->material;
    }
    SetColor({1, 1, 1, 0});
}

}  // namespace tf
