#pragma once
#include <string>

namespace tf {

struct Services;

// A fixed English text the rules compose into a label ("Raid #", "Completed levels: ") in
// the player's stored language. The translation tables are keyed by the English text itself,
// so in English, without a table or without a translation the text stays as written.
std::string LocalText(const Services* services, const std::string& english);

}  // namespace tf
