#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentMessages.h"

namespace tf {

// The enemy groups by template name: campaign group g serves the levels whose tens
// digit is g; prison group p serves prison level p. Also the templates that the
// summoning kinds raise.
struct EnemyTables {
    std::vector<std::vector<std::string>> campaign;
    std::vector<std::vector<std::string>> prison;
    std::string demon;
    std::string skeleton;
};

inline constexpr std::size_t kCampaignGroups = 10;
inline constexpr std::size_t kPrisonGroups = 10;  // ten prison levels per period

void ParseEnemyTables(std::string_view file, std::string_view text, EnemyTables& tables, ContentMessages& msgs);

// Drops names that match no template (one message each) and fills every group the
// game can reach: a missing or emptied group takes `fallback` with a message, so a
// set-up always finds enemies to create.
void CheckEnemyTables(std::string_view file, EnemyTables& tables, const std::function<bool(const std::string&)>& known,
                      const std::vector<std::string>& fallback, ContentMessages& msgs);

}  // namespace tf
