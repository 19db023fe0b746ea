/*
 * Turns one list of a JSON content file into UnitContent records. ParseUnitTemplates parses the
 * text and hands each element to ReadUnit, which checks the name and the required fields, sorts
 * the fields into plain values and template names, and lets ReadLooks settle the figure. Problems
 * go to the shared messages, and one bad entry does not stop the rest. An entry joins the output
 * only once it has been read to its end, so a skipped one leaves no trace there.
 */
#include "abilities/AllKinds.h"
#include "content/UnitContent.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "content/FieldJson.h"
#include "content/FieldRanges.h"
#include "content/looks/CreatureDrawing.h"
#include "platform/JsonText.h"
#include "content/JsonEntry.h"
#include "units/UnitKinds.h"

namespace tf {
namespace {

bool IsTemplateField(std::string_view name) {
    for (const char* f : kTemplateFields)
        if (name == f) return true;
    return false;
}

bool NameTaken(const std::vector<UnitContent>& list, const std::string& name) {
    for (const UnitContent& u : list)
        if (u.recipe.name == name) return true;
    return false;
}

// Accepts an enum field written as a number or as one of the names, whose place in the list is the
// result: "wizard" in archer, melee, wizard gives 2. A number is returned as it stands, so callers
// must cope with one out of range. A missing field, an unlisted name or a value of another type
// gives nothing.
std::optional<int> EnumIndex(const FieldValue* v, std::initializer_list<const char*> names) {
    if (!v) return std::nullopt;
    if (auto* i = std::get_if<int>(v)) return *i;
    if (auto* t = std::get_if<std::string>(v)) {
        int k = 0;
        for (const char* n : names) {
            if (*t == n) return k;
            ++k;
        }
    }
    return std::nullopt;
}

// The result points into the recipe's own map, or is null when the field was not given, so it must
// not outlive that entry.
const FieldValue* FieldOf(const UnitTemplateSpec& recipe, const char* name) {
    auto it = recipe.fields.find(name);
    return it == recipe.fields.end() ? nullptr : &it->second;
}

void ReadLooks(JsonEntry& unit, UnitTemplateSpec& recipe) {
    // Unless told otherwise the figure follows the unit's type and rarity.
    const auto type = EnumIndex(FieldOf(recipe, "typeHero"), {"archer", "melee", "wizard"}).value_or(0);
    // Anything but 1 or 2 ends as an archer, including a number outside the enum.
    recipe.looks.body = type == 1 ? UnitLooks::Body::warrior
                      : type == 2 ? UnitLooks::Body::wizard
                                  : UnitLooks::Body::archer;
    // The clamp is for fields given as numbers: 7 becomes 2 and -1 becomes 0.
    recipe.looks.rarityTrim = std::clamp(
        EnumIndex(FieldOf(recipe, "rarityCard"), {"commonCard", "rareCard", "epicCard"}).value_or(0), 0, 2);

    // The figure has its defaults by now, so leaving early here or below still gives a complete
    // one.
    const Json* looks = unit.Find("looks");
    if (!looks) return;
    // Made before the type check so that the complaint about a wrong type already names the unit
    // and its looks.
    JsonEntry entry(*looks, unit.File(), unit.Name() + ": looks", unit.Messages());
    if (!looks->is_object()) {
        entry.Problem("", "expected an object; the figure follows the unit's type");
        return;
    }
    std::string body;
    if (entry.Text("body", body)) {
        if (body == "archer") recipe.looks.body = UnitLooks::Body::archer;
        else if (body == "warrior") recipe.looks.body = UnitLooks::Body::warrior;
        else if (body == "wizard") recipe.looks.body = UnitLooks::Body::wizard;
        else entry.Problem("body", "\"" + body + "\" is not one of archer, warrior, wizard");
    }
    entry.Color("skin", recipe.looks.skin);
    entry.Color("primary", recipe.looks.primary);
    entry.Color("secondary", recipe.looks.secondary);
    entry.Color("weapon", recipe.looks.weapon);
    entry.Int("rarityTrim", recipe.looks.rarityTrim, 0, 2);
    std::string creature;
    if (entry.Text("creature", creature)) {
        // The name is stored only if CreatureDrawing knows it; otherwise the creature stays as it
        // was and the message lists the valid names.
        if (IsCreature(creature)) recipe.looks.creature = creature;
        else entry.Problem("creature", "\"" + creature + "\" is not one of " + CreatureNames());
    }
    entry.RejectUnknown({"body", "skin", "primary", "secondary", "weapon", "rarityTrim", "creature"});
}

void ReadUnit(const Json& item, std::size_t index, std::string_view file, const char* listKey,
              const std::vector<UnitContent>& taken, std::vector<UnitContent>& out, ContentMessages& msgs) {
    const std::string position = std::string(listKey) + "[" + std::to_string(index) + "]";
    // Until the name is known, messages can only point at the position, such as heroes[3]. The
    // second entry below reads the same item but reports under the unit's name.
    JsonEntry entry(item, file, position, msgs);
    std::string name;
    if (!item.is_object() || !entry.Text("name", name) || name.empty()) {
        entry.Problem("name", "every unit template needs a name (text); entry skipped");
        return;
    }
    JsonEntry unit(item, file, "unit \"" + name + "\"", msgs);
    // Checks this list and the ones read before, so the first unit of a name wins and later ones
    // are dropped.
    if (NameTaken(out, name) || NameTaken(taken, name)) {
        unit.Problem("name", "a unit template of this name exists already; entry skipped");
        return;
    }
    UnitContent content{std::string(file), {}, {}};
    UnitTemplateSpec& recipe = content.recipe;
    recipe.name = name;
    if (unit.Text("kind", recipe.kind) && !UnitKinds::Has(recipe.kind)) {
        unit.Problem("kind", "\"" + recipe.kind + "\" is no unit kind; it plays as the plain unit HeroLogic");
        recipe.kind = "HeroLogic";
    }
    // A unit with no life, no attack or no pace of its own is a slip, not a design.
    std::string missing;
    const Json* given = unit.Find("fields");
    // Only presence counts here; the values are judged in the loop below. Without a fields object
    // all five count as missing. If only the two delays are absent, the text becomes "attackDelay,
    // abilityDelay".
    for (const char* f : {"typeHero", "allLife", "attackDamageMax", "attackDelay", "abilityDelay"})
        if (!given || !given->is_object() || !given->contains(f)) missing += std::string(missing.empty() ? "" : ", ") + f;
    if (!missing.empty()) {
        unit.Problem("fields", "needs " + missing + "; entry skipped");
        return;
    }
    if (const Json* fields = unit.Find("fields")) {
        if (!fields->is_object()) {
            unit.Problem("fields", "expected an object of unit fields by name");
        } else {
            for (auto it = fields->begin(); it != fields->end(); ++it) {
                // Tested before the general conversion so that a template's name goes to
                // templateRefs and not into the recipe as plain text.
                if (IsTemplateField(it.key())) {
                    if (it->is_string())
                        content.templateRefs[it.key()] = it->get<std::string>();
                    else
                        unit.Problem(it.key(), "expected the name of a template, found " + BriefJson(*it) + "; left out");
                } else if (auto value = JsonToFieldValue(*it)) {
                    // An empty error text means the value is in range. A value out of range is not
                    // stored, and the unit keeps its default for that field.
                    if (std::string e = FieldRangeError(it.key(), *value); !e.empty())
                        unit.Problem(it.key(), e + "; left at its default");
                    else
                        recipe.fields[it.key()] = std::move(*value);
                } else {
                    unit.Problem(it.key(), "cannot be a unit field value: " + BriefJson(*it) + "; left out");
                }
            }
        }
    }
    // The hero's name keys its saved level and worn items, so the unit must carry it.
    if (const FieldValue* person = FieldOf(recipe, "personName"); person && *person != FieldValue{name})
        unit.Problem("personName", "must equal the template name; \"" + name + "\" is used");
    // Written after the loop, so it replaces whatever the file gave; the test above only decides
    // whether to report a difference.
    recipe.fields["personName"] = name;
    // Must follow the field loop, because the default figure comes from typeHero and rarityCard in
    // the finished recipe.
    ReadLooks(unit, recipe);
    unit.RejectUnknown({"name", "kind", "fields", "looks"});
    out.push_back(std::move(content));
}

}  // namespace

void ParseUnitTemplates(std::string_view file, std::string_view text, const char* listKey,
                        const std::vector<UnitContent>& taken, std::vector<UnitContent>& out, ContentMessages& msgs) {
    // Has to run before any entry is read: ReadUnit asks UnitKinds whether a kind exists, and an
    // unregistered one would be turned into HeroLogic.
    RegisterAllKinds();
    std::optional<Json> root = ParseJsonFile(file, text, msgs);
    if (!root) return;
    JsonEntry entry(*root, file, "", msgs);
    const Json* list = entry.Find(listKey);
    if (!list || !list->is_array()) {
        entry.Problem(listKey, "expected a list of unit templates");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) ReadUnit((*list)[i], i, file, listKey, taken, out, msgs);
    entry.RejectUnknown({listKey});
}

}  // namespace tf
