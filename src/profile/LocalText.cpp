#include "profile/LocalText.h"

#include "platform/Localisation.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"

namespace tf {

std::string LocalText(const Services* services, const std::string& english) {
    if (!services || !services->localisation) return english;
    const std::string language = services->prefs ? Read(*services->prefs, SaveKeys::Language) : std::string();
    if (!services->localisation->SetLanguage(language.empty() ? "English" : language)) return english;
    // A missing one is reported by the table, once per language and text.
    return services->localisation->Translate(english);
}

}  // namespace tf
