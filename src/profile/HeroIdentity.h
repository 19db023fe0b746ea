#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace tf {

// The identity texts a squad record stores; the index is the hero card's enumeration
// value. (The unit's own faction enumeration orders undead and demon the other way.)
inline constexpr std::array<std::string_view, 4> kFactionTexts{"Human", "Demon", "Undead", "Neutral"};
inline constexpr std::array<std::string_view, 3> kRarityTexts{"Common", "Rare", "Epic"};
inline constexpr std::array<std::string_view, 3> kTypeTexts{"Archer", "Warrior", "Wizard"};

// The enumeration value of a stored text; none for a text outside the table, which
// gives no picture and no bonus.
template <std::size_t N>
std::optional<int> IdentityIndex(const std::array<std::string_view, N>& texts, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (texts[i] == text) return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace tf
