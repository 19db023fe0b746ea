/*
 * The check follows the stored read, so a non-empty fallback returned for the language key beats
 * the browser's language.
 */
#include "app/web/BrowserLanguageDefault.h"

#include "profile/SaveKeys.h"

namespace tf {

std::string BrowserLanguageDefault::GetString(const std::string& key, const std::string& absent) const {
    std::string value = stored->GetString(key, absent);
    if (value.empty() && key == SaveKeys::Language.name) return language;
    return value;
}

}  // namespace tf
