#pragma once
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"

namespace tf {

class Log;

// Checks the numbers of the profile against the ranges of their keys at start-up: a value
// outside (a damaged or edited profile) is replaced by the nearest value inside, with one
// line naming the key, the value and what is used. Returns how many were replaced.
int CheckSavedRanges(PreferenceStore& prefs, const std::vector<std::string>& heroNames, Log& log);

}  // namespace tf
