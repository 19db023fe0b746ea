#include "content/GameContent.h"

#include "engine/Resources.h"
#include "engine/World.h"
#include "content/SharedTemplates.h"
#include "profile/FirstRun.h"
#include "units/HeroLogic.h"

namespace tf {
namespace {

bool Has(const std::vector<UnitContent>& list, const std::string& name) {
    for (const UnitContent& u : list)
        if (u.recipe.name == name) return true;
    return false;
}

// A plain unit so that a missing or broken file still leaves something to fight with.
UnitContent BuiltInUnit(const char* file, std::string name, const char* type) {
    UnitContent u{file, {}, {}};
    u.recipe.name = name;
    u.recipe.fields["personName"] = std::move(name);
    u.recipe.fields["typeHero"] = std::string(type);
    u.recipe.fields["attackSnd"] = std::vector<std::string>{"Sounds/Hit"};
    u.recipe.fields["abilitySnd"] = std::vector<std::string>{"Sounds/Cast"};
    u.recipe.looks.body = UnitLooks::Body::warrior;
    return u;
}

}  // namespace

GameContent ParseGameContent(const ContentTexts& texts) {
    GameContent c;
    auto parseOrReport = [&](const char* file, const std::string& text, auto&& parse) {
        if (text.empty())
            c.messages.Add(file, "", "", "missing or empty; the built-in values are used");
        else
            parse(file, text);
    };
    parseOrReport(ContentFiles::heroes, texts.heroes, [&](const char* f, const std::string& t) {
        ParseUnitTemplates(f, t, "heroes", {}, c.heroes, c.messages);
    });
    parseOrReport(ContentFiles::enemies, texts.enemies, [&](const char* f, const std::string& t) {
        ParseUnitTemplates(f, t, "enemies", c.heroes, c.enemies, c.messages);
    });
    parseOrReport(ContentFiles::tables, texts.tables,
                  [&](const char* f, const std::string& t) { ParseEnemyTables(f, t, c.tables, c.messages); });
    parseOrReport(ContentFiles::scene, texts.scene,
                  [&](const char* f, const std::string& t) { ParseSceneValues(f, t, c.scene, c.messages); });

    // The logic itself names the starting hero; without its template a fresh profile
    // could not fight at all.
    // The stand-ins keep tools and tests going; the game and the lab do not play on them.
    if (!Has(c.heroes, kStartingHero)) {
        c.messages.AddUnplayable(ContentFiles::heroes, "", "", std::string("has no hero \"") + kStartingHero +
                                                                   "\", the first hero of every new profile");
        // Goes to the front of the list; heroes that were read keep their order behind it.
        c.heroes.insert(c.heroes.begin(), BuiltInUnit(ContentFiles::heroes, kStartingHero, "melee"));
    }
    if (c.enemies.empty()) {
        c.messages.AddUnplayable(ContentFiles::enemies, "", "", "has no enemy template; there is nothing to fight");
        c.enemies.push_back(BuiltInUnit(ContentFiles::enemies, "Raider", "melee"));
    }

    ParseRoster(ContentFiles::roster, texts.roster, c.heroes, c.roster, c.messages);
    if (texts.effects.empty())
        c.messages.Add(ContentFiles::effects, "", "", "missing or empty; units show no effect of their kind");
    else
        ParseDefaultEffects(ContentFiles::effects, texts.effects, c.effects, c.messages);

    std::vector<std::string> everyEnemy;
    for (const UnitContent& u : c.enemies) everyEnemy.push_back(u.recipe.name);
    // A group may name heroes as well as enemies, but the fallback consists of enemies only.
    CheckEnemyTables(
        ContentFiles::tables, c.tables,
        [&](const std::string& name) { return Has(c.enemies, name) || Has(c.heroes, name); }, everyEnemy,
        c.messages);
    return c;
}

// A file that cannot be loaded becomes an empty text, which the parser then treats the same as an
// empty file.
GameContent LoadGameContent(Resources& resources) {
    auto read = [&](const char* file) {
        auto asset = resources.LoadText(file);
        return asset ? asset->text : std::string();
    };
    // The texts are matched by position, so this order has to follow the members of ContentTexts.
    return ParseGameContent({read(ContentFiles::heroes), read(ContentFiles::enemies), read(ContentFiles::tables),
                             read(ContentFiles::scene), read(ContentFiles::roster),
                             read(ContentFiles::effects)});
}

// Heroes are searched first, so a name used in both lists gives the hero.
const SceneObject* ContentTemplates::Find(std::string_view name) const {
    for (const auto* list : {&heroes, &enemies})
        for (const SceneObject* t : *list)
            if (t->name == name) return t;
    return nullptr;
}

// Unit templates win over shared ones of the same name.
const SceneObject* ContentTemplates::FindAny(std::string_view name) const {
    if (const SceneObject* t = Find(name)) return t;
    for (const SceneObject* t : shared)
        if (t->name == name) return t;
    return nullptr;
}

ContentTemplates BuildContentTemplates(World& world, const GameContent& content, ContentMessages& msgs) {
    ContentTemplates out;
    out.shared = BuildSharedTemplates(world);
    // Pairs each built unit with its content for the later passes. The pointers lead into the
    // content lists, which must not change during this function.
    std::vector<std::pair<HeroLogic*, const UnitContent*>> built;
    auto build = [&](const std::vector<UnitContent>& list, std::vector<const SceneObject*>& into) {
        for (const UnitContent& u : list) {
            UnitTemplateResult r = BuildUnitTemplate(world, u.recipe);
            for (const std::string& e : r.errors) msgs.Add(u.file, "", "", e + "; left at its default");
            // A unit that could not be built is left out of all later passes, so references to its
            // name find nothing.
            if (!r.templ) continue;
            into.push_back(r.templ);
            built.emplace_back(r.unit, &u);
        }
    };
    build(content.heroes, out.heroes);
    build(content.enemies, out.enemies);

    // Template fields are resolved once every template exists (a unit may name another unit).
    for (auto [unit, u] : built) {
        unit->damageNumberTemplate = out.FindAny(kDamageNumberTemplate);
        for (const auto& [field, name] : u->templateRefs) {
            const SceneObject* t = out.FindAny(name);
            if (!t) {
                msgs.Add(u->file, "unit \"" + u->recipe.name + "\"", field,
                         "no template is named \"" + name + "\"; left empty");
                continue;
            }
            // The slot is the unit's own pointer field, written in place; null means that this
            // kind of unit has no such field.
            if (const SceneObject** slot = unit->TemplateSlot(field))
                *slot = t;
            else
                msgs.Add(u->file, "unit \"" + u->recipe.name + "\"", field,
                         "is not a template field of " + u->recipe.kind + "; left out");
        }
    }

    // Uses Find, not FindAny, so a shared template such as the damage number cannot become an
    // enemy. A name without a template is skipped silently, but its group is still added, which
    // keeps the group numbers in step with the tables.
    auto groups = [&](const std::vector<std::vector<std::string>>& names, EnemiesInGame& table) {
        for (const auto& group : names) {
            EnemiesOnLevel g;
            for (const std::string& n : group)
                if (const SceneObject* t = out.Find(n)) g.enemiesOnLevel.push_back(t);
            table.enemiesInGame.push_back(std::move(g));
        }
    };
    groups(content.tables.campaign, out.campaign);
    groups(content.tables.prison, out.prison);
    // An empty name means no summon. CheckEnemyTables has already cleared unknown names, but a
    // known unit that failed to build also ends up null here.
    out.demon = content.tables.demon.empty() ? nullptr : out.Find(content.tables.demon);
    out.skeleton = content.tables.skeleton.empty() ? nullptr : out.Find(content.tables.skeleton);
    // Summoners that name no unit of their own raise the tables' demon and skeleton.
    for (auto [unit, u] : built) {
        // Has to run after the named references are resolved: only a slot that is still null takes
        // the default, so a unit's own choice stays.
        if (const SceneObject** s = unit->TemplateSlot("demon"); s && !*s) *s = out.demon;
        if (const SceneObject** s = unit->TemplateSlot("skeleton"); s && !*s) *s = out.skeleton;
    }
    return out;
}

}  // namespace tf
