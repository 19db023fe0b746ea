/*
 * Lets callers read and write a unit's members by text name. SetField and GetField ask the unit
 * for a FieldInfo and call its stored setter or getter; for the members listed here that entry
 * comes from one table shared by all units and built on first use. Failures such as an unknown
 * name or a wrong kind come back as a message in FieldResult.
 */
#include "units/HeroFields.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

// The message names the field, the kind it takes, and the kind and value it got. Enumerations are
// registered as integers, so their message asks for an integer although a text name is accepted
// too.
FieldResult WrongKind(std::string_view field, FieldKind expected, const FieldValue& got) {
    return {"field \"" + std::string(field) + "\" takes a " + FieldKindName(expected) + ", not " +
            FieldKindName(KindOf(got)) + " " + DescribeValue(got)};
}

FieldResult SetField(HeroLogic& unit, std::string_view name, const FieldValue& value) {
    const FieldInfo* f = unit.FindField(name);
    if (!f) return {"unknown unit field \"" + std::string(name) + "\""};
    // The table's setter checks the value's kind before touching the member, so a rejected value
    // leaves the unit as it was.
    return f->set(unit, value);
}

FieldResult GetField(const HeroLogic& unit, std::string_view name, FieldValue& out) {
    const FieldInfo* f = unit.FindField(name);
    if (!f) return {"unknown unit field \"" + std::string(name) + "\""};
    out = f->get(unit);
    return {};
}

std::vector<std::string> FieldNames(const HeroLogic& unit) {
    std::vector<const FieldInfo*> all;
    // The pointers refer to entries owned by the tables, so only the names are copied out.
    unit.ListFields(all);
    std::vector<std::string> names;
    names.reserve(all.size());
    for (const FieldInfo* f : all) names.push_back(f->name);
    return names;
}

namespace {

// Sound clips are named in data; their length comes from the world's audio.
FieldTable<HeroLogic>& AddClips(FieldTable<HeroLogic>& t, const char* name, std::vector<AudioClip> HeroLogic::*m) {
    return t.AddCustom(
        name, FieldKind::textList,
        [m](HeroLogic& h, const FieldValue& v) -> FieldResult {
            std::vector<AudioClip> clips;
            // The table has already checked that the value is a text list, so std::get can't throw
            // here. A unit without an owner skips the audio lookup and gets clips with the given
            // name and zero length.
            for (const std::string& n : std::get<std::vector<std::string>>(v))
                clips.push_back(h.HasOwner() ? h.world().audio.Clip(n) : AudioClip{n, 0.f});
            // The new list replaces the old one as a whole; nothing is appended.
            h.*m = std::move(clips);
            return {};
        },
        [m](const HeroLogic& h) -> FieldValue {
            // Only names are returned, in the form the setter accepts, so a value read here can be
            // written back.
            std::vector<std::string> names;
            for (const AudioClip& c : h.*m) names.push_back(c.name);
            return names;
        });
}

const FieldTable<HeroLogic>& BaseTable() {
    // Built once and constant afterwards. FindField and ListFields hand out pointers into it,
    // which would dangle if entries were added later and the vector reallocated.
    static const FieldTable<HeroLogic> table = [] {
        using H = HeroLogic;
        FieldTable<H> t;
        // The strings are the exact, case-sensitive lookup keys, so correcting a spelling here
        // breaks whoever uses the old one. The member's type selects the Add overload and with it
        // the accepted kinds: a float member also takes the integer 3, while an int member refuses
        // 3.5.
        t.Add("speed", &H::speed)
            .Add("allLife", &H::allLife)
            .Add("curLife", &H::curLife)
            .Add("attackDistance", &H::attackDistance)
            .Add("attackDelay", &H::attackDelay)
            .Add("attackDamageMax", &H::attackDamageMax)
            .Add("attackTime", &H::attackTime)
            .Add("abilityDistance", &H::abilityDistance)
            .Add("abilityDelay", &H::abilityDelay)
            .Add("abilityDamage", &H::abilityDamage)
            .Add("abilityTime", &H::abilityTime)
            .Add("hurtTime", &H::hurtTime)
            .Add("curAbilityDelay", &H::curAbilityDelay)
            .Add("curAttackDelay", &H::curAttackDelay)
            .Add("nowIsFire", &H::nowIsFire)
            .Add("nowIsCold", &H::nowIsCold)
            .Add("nowIsPoison", &H::nowIsPoison)
            .Add("nowIsLightning", &H::nowIsLightning)
            .Add("nowIsStun", &H::nowIsStun)
            .Add("nowIsHypnosis", &H::nowIsHypnosis)
            .Add("nowIsEvasion", &H::nowIsEvasion)
            .Add("nowIsDamageBack", &H::nowIsDamageBack)
            .Add("nowIsBerserk", &H::nowIsBerserk)
            .Add("nowIsMotivation", &H::nowIsMotivation)
            .Add("nowIsDouble", &H::nowIsDouble)
            .Add("nowIsShieldUp", &H::nowIsShieldUp)
            .Add("nowIsRage", &H::nowIsRage)
            .Add("nowIsWeakness", &H::nowIsWeakness)
            .Add("nowIsProvocation", &H::nowIsProvocation)
            .Add("nowIsMirror", &H::nowIsMirror)
            .Add("nowIsAstral", &H::nowIsAstral)
            .Add("nowIsFear", &H::nowIsFear)
            .Add("isLife", &H::isLife)
            .Add("step", &H::step)
            .Add("isCanAttackCast", &H::isCanAttackCast)
            .Add("isDamage", &H::isDamage)
            .Add("isCanRessurected", &H::isCanRessurected)
            .Add("isCanBeSkeleton", &H::isCanBeSkeleton)
            .Add("countHero", &H::countHero);
        AddClips(t, "attackSnd", &H::attackSnd);
        AddClips(t, "abilitySnd", &H::abilitySnd);
        // A name's position is the value stored, so each list must follow the order of its
        // enumerators. For factionCard, "demon" and 2 both store 2, reading gives "demon" back,
        // and 4 is refused as outside 0..3.
        t.AddEnum("heroSide", &H::heroSide, {"hero", "enemy"})
            .AddEnum("rarityCard", &H::rarityCard, {"commonCard", "rareCard", "epicCard"})
            .AddEnum("typeHero", &H::typeHero, {"archer", "melee", "wizard"})
            .AddEnum("factionCard", &H::factionCard, {"human", "undead", "demon", "neutral"})
            .AddEnum("targetForAttack", &H::targetForAttack, {"enemy", "friend"})
            .AddEnum("targetForAbility", &H::targetForAbility, {"enemy", "friend"})
            .Add("resistHero", &H::resistHero)
            .Add("damageColor", &H::damageColor)
            .Add("damageNumberColorToEnemy", &H::damageNumberColorToEnemy)
            .Add("damageNumberColorToHero", &H::damageNumberColorToHero)
            .Add("damageNumberColorHeal", &H::damageNumberColorHeal)
            .Add("damageNumberColor", &H::damageNumberColor)
            .Add("hurtShader", &H::hurtShader)
            .Add("level", &H::level)
            .Add("percentLifeForLevel", &H::percentLifeForLevel)
            .Add("percentDamageForLevel", &H::percentDamageForLevel)
            .Add("percentAbilityForLevel", &H::percentAbilityForLevel)
            .Add("percentAbilityDelayForLevel", &H::percentAbilityDelayForLevel)
            .Add("distanceToHalfDamage", &H::distanceToHalfDamage)
            .Add("isHalfDamage", &H::isHalfDamage)
            .Add("personName", &H::personName)
            .Add("abilityName", &H::abilityName)
            .Add("abilityDiscription", &H::abilityDiscription)
            .Add("abilityDelayInfo", &H::abilityDelayInfo)
            .Add("distanceTarget", &H::distanceTarget)
            .Add("isIdle", &H::isIdle);
        return t;
    }();
    return table;
}

}  // namespace

const FieldInfo* HeroLogic::FindField(std::string_view name) const { return BaseTable().Find(name); }

// Templates are scene object pointers kept out of the field table. The caller gets the address of
// the member itself and can therefore point the unit at another template, but can't modify the
// template through it. Unknown names give null.
const SceneObject** HeroLogic::TemplateSlot(std::string_view name) {
    if (name == "attackPrebab") return &attackPrebab;
    if (name == "abilityPrebab") return &abilityPrebab;
    if (name == "damageNumberTemplate") return &damageNumberTemplate;
    if (name == "audioTemplate") return &audioTemplate;
    return nullptr;
}

void HeroLogic::ListFields(std::vector<const FieldInfo*>& out) const {
    // Entries are appended without clearing the list, so fields collected earlier stay in front.
    for (const FieldInfo& f : BaseTable().All()) out.push_back(&f);
}

}  // namespace tf
