/*
 * Covers what a player sees and hears when a unit is hit or healed: the hurt animation, the flash,
 * the floating number and the sound. The fixture builds a pool holding copies of a number and a
 * sound template, units draw from it, and HandedOut tells whether a copy is still in use. The
 * tests step the world's clock to moments just before and after each effect is due, so the order
 * and length of the RunFor calls matter.
 */
#include "units/effects/ObjectPool.h"
#include "units/UnitFixture.h"

namespace tf::test {
namespace {

class UnitHitFeedback : public UnitFixture {
protected:
    UnitHitFeedback() {
        numberTemplate.AddComponent<Label>();
        soundTemplate.AddComponent<AudioSource>();
        pool = &world.Create("Pool").AddComponent<ObjectPool>();
        pool->battle = battle;
        // Three copies of each template. The caches have to be filled in before Initialise, which
        // works from them.
        pool->caches = {{&numberTemplate, 3}, {&soundTemplate, 3}};
        pool->Initialise();
    }
    // The handed-out copy of a template, or null.
    SceneObject* HandedOut(const SceneObject& templ) {
        // Looks only through the cache made from this template and skips references whose object
        // is gone; with several copies out, the first one found is returned.
        for (const ObjectCache& c : pool->caches)
            if (c.sourceTemplate == &templ)
                for (const ObjectRef& r : c.objects)
                    if (r && pool->IsHandedOut(*r.Get())) return r.Get();
        return nullptr;
    }
    SceneObject& numberTemplate = world.CreateTemplate("Number");
    SceneObject& soundTemplate = world.CreateTemplate("SoundPlayer");
    ObjectPool* pool = nullptr;
};

struct HurtCase {
    const char* name;
    Fields fields;
    bool hurt;
};

// Hurt plays only if more than hurtTime is left before both the next attack and the next cast.
// With an attackDelay of 3, a counter at 2 leaves 1 s and plays, while 2.7 leaves 0.3 s and does
// not; 5 - 4.5 equals the hurtTime of 0.5 and does not either. The flash comes in every case.
TEST_F(UnitHitFeedback, HurtPlaysOnlyWithTimeToSpareAndHitsFlashWhite) {
    const HurtCase cases[] = {
        {"1 s before its attack", {{"curAttackDelay", 2.f}}, true},
        {"0.3 s before its attack", {{"curAttackDelay", 2.7f}}, false},
        {"exactly hurtTime before its cast", {{"hurtTime", 0.5f}, {"curAbilityDelay", 4.5f}}, false},
        {"busy", {{"isCanAttackCast", false}}, false},
    };
    HeroLogic& attacker = Place("Attacker", true, {3, 0, 0});
    for (const HurtCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fields f = c.fields;
        // Set after the case's own fields are copied, so all cases share the same life and delays.
        f["allLife"] = 100;
        f["attackDelay"] = 3.f;
        f["abilityDelay"] = 5.f;
        HeroLogic& u = Place(c.name, false, {0, 0, 0}, f);
        Link();
        u.canvasLife->SetActive(true);
        u.GetDamage(18, &attacker);
        EXPECT_EQ(u.isDamage, c.hurt);
        EXPECT_EQ(u.anim->CurrentState() == AnimState::hurt, c.hurt);
        // Moments counted from the hit. RunFor takes a length, so the loop runs the difference
        // each time: 0.05, then 0.1 and 0.1.
        const struct {
            double at;
            float alpha;
        } flash[] = {{0.05, 0}, {0.15, 0.5f}, {0.25, 0}};
        double now = 0;
        for (const auto& s : flash) {
            world.RunFor(s.at - now);
            now = s.at;
            // The strength of the flash is the alpha of the material's colour; 0 means that none
            // shows.
            EXPECT_FLOAT_EQ(u.material->GetColor("_Color").a, s.alpha) << "at " << now;
        }
        world.RunFor(0.2);
        EXPECT_FALSE(u.isDamage);
        // The others never entered hurt, so there is no return to idle to check.
        if (c.hurt) {
            EXPECT_EQ(u.anim->CurrentState(), AnimState::idle);
        }
        world.RunFor(1.5);  // the number goes back to the pool
    }
}

TEST_F(UnitHitFeedback, AHealPlaysHurtForTheWholeHurtTimeWithoutFlash) {
    HeroLogic& u = Place("Healed", true, {0, 0, 0}, {{"allLife", 100}, {"curLife", 50}, {"hurtTime", 0.4f}});
    u.GetHealth(10);
    EXPECT_EQ(u.anim->CurrentState(), AnimState::hurt);
    world.RunFor(0.15);
    EXPECT_FLOAT_EQ(u.material->GetColor("_Color").a, 0);
    world.RunFor(0.2);
    EXPECT_TRUE(u.isDamage);
    world.RunFor(0.1);
    EXPECT_FALSE(u.isDamage);
}

TEST_F(UnitHitFeedback, NumbersComeFromThePoolFloatAndGoBack) {
    HeroLogic& attacker = Place("Attacker", true, {3, 0, 0});
    HeroLogic& u = Place("Enemy", false, {0, 0, 0}, {{"allLife", 100}});
    HeroLogic& hero = Place("Hero", true, {1, 0, 0}, {{"allLife", 100}});
    Link();
    for (HeroLogic* h : {&u, &hero}) {
        h->damageNumberTemplate = &numberTemplate;
        h->canvasLife->SetActive(true);
    }
    u.GetDamage(18, &attacker);
    // A hit of 0 still brings up a number, which shows a bare "-".
    hero.GetDamage(0, &attacker);
    EXPECT_EQ(HandedOut(numberTemplate), nullptr);  // shown 0.1 s later
    world.RunFor(0.11);
    // The colour depends on the side of the unit that was struck, not on the attacker.
    const struct {
        HeroLogic* unit;
        const char* text;
        Color color;
    } shown[] = {{&u, "-18", u.damageNumberColorToEnemy}, {&hero, "-", hero.damageNumberColorToHero}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.text);
        SceneObject* number = s.unit->tempDamage.Get();
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(pool->IsHandedOut(*number));
        EXPECT_EQ(number->parent(), s.unit->canvasLife);
        // The number may stand up to 0.5 to either side of damagePos.
        EXPECT_LE(std::abs(number->transform.localPosition.x - s.unit->damagePos->localPosition.x), 0.5f);
        const Label* label = number->GetComponentInChildren<Label>();
        EXPECT_EQ(label->text, s.text);
        Color opaque = label->color;
        // Only the alpha is evened out, so red, green and blue still have to match.
        opaque.a = s.color.a;  // the fade has begun
        EXPECT_EQ(opaque, s.color);
    }
    EXPECT_EQ(battle->allDamageNumber.size(), 2u);
    world.RunFor(1.0);  // the number's own motion takes it back
    EXPECT_EQ(HandedOut(numberTemplate), nullptr);

    // Over a hidden canvas the number is placed but stays.
    u.canvasLife->SetActive(false);
    u.GetDamage(1, &attacker);
    world.RunFor(1.5);
    // Over a shown canvas the same 1.5 s would have been enough to bring it back.
    EXPECT_NE(HandedOut(numberTemplate), nullptr);
}

// The number still takes its place in the pool for the usual time, but gets no text and no motion.
TEST_F(UnitHitFeedback, WhereNothingIsDrawnANumberComesAndGoesAsADrawnOneWithoutItsLooks) {
    world.drawn = false;
    HeroLogic& attacker = Place("Attacker", true, {3, 0, 0});
    HeroLogic& u = Place("Enemy", false, {0, 0, 0}, {{"allLife", 100}});
    Link();
    u.damageNumberTemplate = &numberTemplate;
    u.canvasLife->SetActive(true);
    u.GetDamage(18, &attacker);
    world.RunFor(0.11);
    SceneObject* number = u.tempDamage.Get();
    ASSERT_NE(number, nullptr);
    EXPECT_TRUE(pool->IsHandedOut(*number));
    EXPECT_EQ(number->parent(), u.canvasLife);
    EXPECT_LE(std::abs(number->transform.localPosition.x - u.damagePos->localPosition.x), 0.5f);
    EXPECT_EQ(number->transform.localPosition.y, u.damagePos->localPosition.y);  // it does not rise
    EXPECT_EQ(number->GetComponentInChildren<Label>()->text, "");
    EXPECT_EQ(world.tweens.ActiveCount(), 0u);
    // It appears 0.1 s after the hit and stays for 1 s, so it is due back at 1.1 s: still out at
    // 1.06 s, returned at 1.16 s.
    world.RunFor(0.95);
    EXPECT_TRUE(pool->IsHandedOut(*number));  // back after its second, as a drawn one
    world.RunFor(0.1);
    EXPECT_FALSE(pool->IsHandedOut(*number));
}

TEST_F(UnitHitFeedback, SoundsPlayFromAPooledPlayerForTheClipsLength) {
    // Saved before the sound is made, since the player's volume is expected to equal this setting.
    Write(prefs(), SaveKeys::Sound, 0.7f);
    HeroLogic& u = Place("Singer", true, {2, 1, 0});
    u.audioTemplate = &soundTemplate;
    u.InstSound({"swing", 0.3f});
    SceneObject* player = HandedOut(soundTemplate);
    ASSERT_NE(player, nullptr);
    const AudioSource* source = player->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip.name, "swing");
    EXPECT_FLOAT_EQ(source->volume, 0.7f);
    EXPECT_EQ(player->transform.position(), u.transform().position());
    // The clip lasts 0.3 s, so the player is still out after 0.25 s and back after 0.35 s.
    world.RunFor(0.25);
    EXPECT_NE(HandedOut(soundTemplate), nullptr);
    world.RunFor(0.1);
    EXPECT_EQ(HandedOut(soundTemplate), nullptr);
}

}  // namespace
}  // namespace tf::test
