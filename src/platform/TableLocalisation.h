#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Localisation.h"

namespace tf {

// Translation tables in memory: one per language, key → text. The game's tables are JSON
// files, one per language named after it (English.json: {"demo.hello": "Hello", ...});
// tests fill tables in code.
class TableLocalisation : public Localisation {
public:
    using Table = std::unordered_map<std::string, std::string>;

    explicit TableLocalisation(Log* log = nullptr) : Localisation(log) {}

    bool SetLanguage(const std::string& name) override;
    const std::string& Language() const override { return language; }
    std::optional<std::string> Lookup(const std::string& key) const override;

    void SetTable(const std::string& languageName, Table table);
    // Empty on success, otherwise what is wrong (the table is then left as it was).
    std::string LoadJson(const std::string& languageName, const std::string& jsonText);
    // Every *.json file of the directory; returns one line per file that failed.
    std::vector<std::string> LoadDirectory(const std::string& directory);
    std::vector<std::string> Languages() const;

private:
    std::map<std::string, Table> tables;
    std::string language = "English";
    std::vector<std::string> unknownReported;
};

}  // namespace tf
