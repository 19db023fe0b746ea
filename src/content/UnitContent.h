#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentMessages.h"
#include "units/UnitTemplate.h"

namespace tf {

// One unit template read from a content file; the file is kept for the messages of
// the build step.
struct UnitContent {
    std::string file;
    UnitTemplateSpec recipe;
    // Fields that name another template (a projectile, an effect, the floating number):
    // field name -> template name, resolved when the templates are built.
    std::map<std::string, std::string> templateRefs;
};

// The unit fields whose value is a template, named in the data by the template's name.
inline constexpr const char* kTemplateFields[] = {"attackPrebab", "abilityPrebab", "damageNumberTemplate",
                                                  "audioTemplate", "demon", "skeleton", "provocationPrebab"};

// Reads the list `listKey` ("heroes" or "enemies") of unit templates. An entry without
// a usable name, or whose name is already taken in `out` or `taken`, is skipped; an
// unknown kind plays as the plain unit; a field that cannot be read is left out.
void ParseUnitTemplates(std::string_view file, std::string_view text, const char* listKey,
                        const std::vector<UnitContent>& taken, std::vector<UnitContent>& out, ContentMessages& msgs);

}  // namespace tf
