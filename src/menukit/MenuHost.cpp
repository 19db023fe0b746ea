/*
 * Passes usage events and the preference store on from the menu's services; without services
 * events are dropped and the store is null, so callers of Prefs must test it.
 */
#include "menukit/MenuHost.h"

#include "platform/Services.h"
#include "platform/Statistics.h"

namespace tf {

PreferenceStore* MenuHost::Prefs() const { return services ? services->prefs : nullptr; }

void MenuHost::LogUsage(const std::string& name) {
    if (services && services->stats) services->stats->LogEvent(name);
}
void MenuHost::LogUsage(const std::string& name, const std::string& parameter, int value) {
    if (services && services->stats) services->stats->LogEvent(name, parameter, value);
}
void MenuHost::LogUsage(const std::string& name, const std::string& parameter, const std::string& value) {
    if (services && services->stats) services->stats->LogEvent(name, parameter, value);
}

}  // namespace tf
