#pragma once
#include <optional>
#include <string_view>

namespace tf {

enum class SaveKind { integer, number, text };

// The kind of a saved key by its name, composed keys included ("3_HeroName",
// "Avenger_lvl", "isItem_03"); empty for a name the game never stores.
std::optional<SaveKind> CatalogueKind(std::string_view key);
const char* SaveKindName(SaveKind kind);

}  // namespace tf
