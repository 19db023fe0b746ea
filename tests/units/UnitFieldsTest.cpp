/*
 * Checks that unit fields can be set, read and listed by name, and that unit kinds can add fields
 * of their own. A small kind with one extra field is defined and registered first; the tests then
 * go from single fields to whole templates built from a kind name and a field list. Errors are
 * compared word for word, so changing a message means changing it here too.
 */
#include "units/UnitFixture.h"

namespace tf::test {
namespace {

// A kind of its own with one extra field, registered the way ability kinds register
// (not named Hero_... so that it is not counted among the game's ability kinds).
class TestKind_Frost : public ComponentOf<TestKind_Frost, HeroLogic> {
public:
    float timeCold = 2;
    // Own fields come first and any other name goes to the base. Without that last step, inherited
    // fields such as allLife would be unknown for this kind.
    const FieldInfo* FindField(std::string_view name) const override {
        if (const FieldInfo* f = Table().Find(name)) return f;
        return HeroLogic::FindField(name);
    }
    // Lists the own field before the inherited ones, an order that a test below relies on.
    void ListFields(std::vector<const FieldInfo*>& out) const override {
        for (const FieldInfo& f : Table().All()) out.push_back(&f);
        HeroLogic::ListFields(out);
    }
    // The table is built on the first call and lives until the program ends, so the FieldInfo
    // pointers given out above stay valid.
    static const FieldTable<TestKind_Frost>& Table() {
        static const FieldTable<TestKind_Frost> t = FieldTable<TestKind_Frost>().Add("timeCold", &TestKind_Frost::timeCold);
        return t;
    }
};

}  // namespace
}  // namespace tf::test

namespace tf {
using test::TestKind_Frost;
// Used in namespace tf itself, which is why the unnamed namespace is closed around it; the using
// declaration lets the macro name the class without a qualifier.
TENFOLD_UNIT_KIND(TestKind_Frost)
}  // namespace tf

namespace tf::test {
namespace {

using UnitFields = UnitFixture;

// Each value must come back equal and with the same type. Enum fields travel as text, so "melee"
// is stored as the enumerator and read back as "melee".
TEST_F(UnitFields, SetAndGetByName) {
    HeroLogic& u = Spawn("U", true, {});
    struct Case {
        const char* field;
        FieldValue value;
    };
    const Case cases[] = {
        {"allLife", 250},
        {"attackDistance", 2.5f},
        {"nowIsMirror", true},
        {"typeHero", std::string("melee")},
        {"factionCard", std::string("demon")},
        {"targetForAbility", std::string("friend")},
        {"personName", std::string("Avenger")},
        {"damageNumberColorHeal", Color{0.1f, 0.2f, 0.3f, 0.4f}},
        {"attackSnd", std::vector<std::string>{"Sword1", "Sword2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        ASSERT_TRUE(SetField(u, c.field, c.value).ok());
        FieldValue back;
        ASSERT_TRUE(GetField(u, c.field, back).ok());
        EXPECT_EQ(back, c.value);
    }
    EXPECT_EQ(u.typeHero, HeroLogic::heroType::melee);
    EXPECT_EQ(u.attackSnd.size(), 2u);
    EXPECT_GT(u.attackSnd[0].length, 0.f);  // clip lengths come from the audio backend
    EXPECT_TRUE(SetField(u, "attackDelay", 4).ok());  // a whole number is a fine float
    EXPECT_FLOAT_EQ(u.attackDelay, 4.f);
    // Enum fields also take a number: 2 selects epicCard.
    EXPECT_TRUE(SetField(u, "rarityCard", 2).ok());
    EXPECT_EQ(u.rarityCard, HeroLogic::Rarity::epicCard);
}

// Conversion works one way: a whole number fits a float field, but 1.5 is refused for an int and 1
// for a bool. Enums refuse unknown names and numbers outside their range.
TEST_F(UnitFields, RefusalsSayWhatIsWrong) {
    HeroLogic& u = Spawn("U", true, {});
    struct Case {
        const char* field;
        FieldValue value;
        const char* message;
    };
    const Case cases[] = {
        {"allLifes", 1, "unknown unit field \"allLifes\""},
        {"allLife", 1.5f, "field \"allLife\" takes a int, not float 1.5"},
        {"nowIsStun", 1, "field \"nowIsStun\" takes a bool, not int 1"},
        {"typeHero", std::string("Warrior"), "field \"typeHero\": \"Warrior\" is not one of archer, melee, wizard"},
        {"heroSide", 2, "field \"heroSide\": 2 is out of range 0..1"},
    };
    for (const Case& c : cases) {
        FieldResult r = SetField(u, c.field, c.value);
        EXPECT_EQ(r.error, c.message);
    }
    // A refused value leaves the field as it was, here at the defaults.
    EXPECT_EQ(u.allLife, 10);
    EXPECT_EQ(u.typeHero, HeroLogic::heroType::archer);
}

TEST_F(UnitFields, KindsAddTheirOwnFieldsAndTemplatesCarryTheKind) {
    EXPECT_TRUE(UnitKinds::Has("HeroLogic"));
    EXPECT_TRUE(UnitKinds::Has("TestKind_Frost"));
    UnitTemplateResult r = BuildUnitTemplate(
        world, {"Frost", "TestKind_Frost", {{"timeCold", 3.5f}, {"allLife", 80}}, {UnitLooks::Body::wizard}});
    ASSERT_TRUE(r.ok());
    // The result is typed as the base, so the cast shows that the registered kind was really
    // created.
    auto* kind = dynamic_cast<TestKind_Frost*>(r.unit);
    ASSERT_NE(kind, nullptr);
    EXPECT_FLOAT_EQ(kind->timeCold, 3.5f);
    EXPECT_EQ(kind->allLife, 80);
    std::vector<std::string> names = FieldNames(*kind);
    EXPECT_EQ(names.front(), "timeCold");
    EXPECT_EQ(r.templ->GetChild(3)->GetComponent<SpriteRig>()->look, "wizard");

    // An instance must keep both the derived kind and the set value: 3.5, not the class default of
    // 2.
    SceneObject& copy = world.Instantiate(*r.templ);
    auto* unit = dynamic_cast<TestKind_Frost*>(copy.GetComponent<HeroLogic>());
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->timeCold, 3.5f);

    // An unknown kind yields no template and a single error; the misspelt field in the same
    // request is not reported.
    UnitTemplateResult bad = BuildUnitTemplate(world, {"Nobody", "Hero_Missing", {{"allLifes", 1}}, {}});
    EXPECT_EQ(bad.templ, nullptr);
    EXPECT_EQ(bad.errors, std::vector<std::string>{"unit \"Nobody\": unknown unit kind \"Hero_Missing\""});
    // A wrong field name is milder: the template is still built, the error is listed and the
    // remaining fields are applied.
    UnitTemplateResult typo = BuildUnitTemplate(world, {"Typo", "HeroLogic", {{"allLifes", 1}, {"speed", 2}}, {}});
    ASSERT_NE(typo.templ, nullptr);
    EXPECT_EQ(typo.errors, std::vector<std::string>{"unit \"Typo\": unknown unit field \"allLifes\""});
    EXPECT_FLOAT_EQ(typo.unit->speed, 2.f);
}

}  // namespace
}  // namespace tf::test
