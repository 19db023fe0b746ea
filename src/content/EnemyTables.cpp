/*
 * Reads the enemy groups from JSON, then repairs them against the unit templates that exist.
 * Parsing overwrites only what the text supplies, so the tables keep their earlier contents for an
 * absent or malformed list. Checking has to come second, once the template names are known,
 * because it drops unknown names and fills emptied groups. Both steps report problems as messages
 * and carry on.
 */
#include "content/EnemyTables.h"

#include <algorithm>

#include "content/JsonEntry.h"

namespace tf {
namespace {

// A malformed group is still stored, as an empty one, because a group's position is its meaning:
// dropping entry 2 would shift group 3 into its place.
void ReadGroups(JsonEntry& root, const char* key, std::vector<std::vector<std::string>>& out) {
    const Json* v = root.Find(key);
    if (!v) return;
    if (!v->is_array()) {
        root.Problem(key, "expected a list of groups (each a list of template names)");
        return;
    }
    out.clear();
    for (std::size_t g = 0; g < v->size(); ++g) {
        // TextList looks a list up by key, so the bare array element is wrapped in an object under
        // "group".
        Json wrapper = Json::object({{"group", (*v)[g]}});
        JsonEntry entry(wrapper, root.File(), std::string(key) + "[" + std::to_string(g) + "]", root.Messages());
        std::vector<std::string> names;
        if (!(*v)[g].is_array())
            entry.Problem("", "expected a list of template names; the group is left empty");
        else
            entry.TextList("group", names);
        out.push_back(std::move(names));
    }
}

void CheckGroups(std::string_view file, const char* table, std::vector<std::vector<std::string>>& groups,
                 std::size_t needed, const std::function<bool(const std::string&)>& known,
                 const std::vector<std::string>& fallback, ContentMessages& msgs) {
    if (groups.size() < needed)
        msgs.Add(file, table, "", "has " + std::to_string(groups.size()) + " groups, needs " + std::to_string(needed) +
                                      "; the missing ones take every enemy template");
    // Taken before the resize so that added groups are not reported twice. With 7 groups given and
    // 10 needed, groups 7 to 9 are covered by the one message above.
    const std::size_t given = groups.size();
    // Only ever grows the list; groups beyond the needed count are kept and checked too.
    groups.resize(std::max(groups.size(), needed));
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string entry = std::string(table) + "[" + std::to_string(g) + "]";
        std::vector<std::string> kept;
        for (const std::string& name : groups[g]) {
            if (known(name))
                kept.push_back(name);
            else
                msgs.Add(file, entry, "", "no unit template is named \"" + name + "\"; skipped");
        }
        // groups[g] still holds the names as read, which tells a group whose names were all
        // unknown from one that was written empty.
        if (kept.empty() && !groups[g].empty())
            msgs.Add(file, entry, "", "no usable template left; the group takes every enemy template");
        else if (kept.empty() && g < given)
            msgs.Add(file, entry, "", "is empty; the group takes every enemy template");
        if (kept.empty()) kept = fallback;
        groups[g] = std::move(kept);
    }
}

}  // namespace

void ParseEnemyTables(std::string_view file, std::string_view text, EnemyTables& t, ContentMessages& msgs) {
    std::optional<Json> root = ParseJsonFile(file, text, msgs);
    if (!root) return;
    JsonEntry entry(*root, file, "tables", msgs);
    if (!root->is_object()) {
        entry.Problem("", "expected an object with \"campaign\" and \"prison\" groups");
        return;
    }
    ReadGroups(entry, "campaign", t.campaign);
    ReadGroups(entry, "prison", t.prison);
    entry.Text("demon", t.demon);
    entry.Text("skeleton", t.skeleton);
    entry.RejectUnknown({"campaign", "prison", "demon", "skeleton"});
}

void CheckEnemyTables(std::string_view file, EnemyTables& t, const std::function<bool(const std::string&)>& known,
                      const std::vector<std::string>& fallback, ContentMessages& msgs) {
    CheckGroups(file, "campaign", t.campaign, kCampaignGroups, known, fallback, msgs);
    CheckGroups(file, "prison", t.prison, kPrisonGroups, known, fallback, msgs);
    for (std::string* summon : {&t.demon, &t.skeleton}) {
        if (!summon->empty() && !known(*summon)) {
            msgs.Add(file, "tables", summon == &t.demon ? "demon" : "skeleton",
                     "no unit template is named \"" + *summon + "\"; nothing will be summoned");
            summon->clear();
        }
    }
}

}  // namespace tf
