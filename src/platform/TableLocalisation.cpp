/*
 * Holds one table per language and looks keys up in the current language's table. LoadDirectory
 * passes each file to LoadJson, which builds a complete table before SetTable puts it in place;
 * the file name without its extension becomes the language name. Errors come back as text. Loading
 * does not change the current language, and SetLanguage can choose only among tables already
 * present, so tables must be loaded first.
 */
#include "platform/TableLocalisation.h"

#include "platform/JsonText.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace tf {

// True means a table is in use, not necessarily the one asked for: the fallback to English also
// returns true. On false the language is unchanged.
bool TableLocalisation::SetLanguage(const std::string& name) {
    if (tables.count(name)) {
        language = name;
        return true;
    }
    // An unknown name is English, the language every table is written from.
    const bool english = tables.count("English") != 0;
    // Each unknown name is warned about once, however often it is set.
    if (std::find(unknownReported.begin(), unknownReported.end(), name) == unknownReported.end()) {
        unknownReported.push_back(name);
        Warn("Localisation: no table for the language \"" + name + "\"; " +
             (english ? std::string("using English") : "staying with " + language));
    }
    if (!english) return false;
    language = "English";
    return true;
}

// Looks in the current language only, with no fallback to English for a missing key. An empty text
// counts as found.
std::optional<std::string> TableLocalisation::Lookup(const std::string& key) const {
    auto t = tables.find(language);
    if (t == tables.end()) return std::nullopt;
    auto it = t->second.find(key);
    if (it == t->second.end()) return std::nullopt;
    return it->second;
}

void TableLocalisation::SetTable(const std::string& languageName, Table table) {
    // Replaces the whole table rather than merging, so keys found only in the old one are gone.
    tables[languageName] = std::move(table);
}

std::string TableLocalisation::LoadJson(const std::string& languageName, const std::string& jsonText) {
    JsonTextResult parsed = ParseJsonText(jsonText);
    if (!parsed.value) return "not valid JSON: " + parsed.error;
    const nlohmann::json& doc = *parsed.value;
    if (!doc.is_object()) return "not a JSON object of key and text";
    Table table;
    std::vector<std::string> skipped;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // A value of another kind costs only its own key: {"a": "x", "b": 3} keeps a, warns about
        // b and still counts as success.
        if (it.value().is_string())
            table[it.key()] = it.value().get<std::string>();
        else
            skipped.push_back(it.key());
    }
    for (const std::string& key : skipped)
        Warn("Localisation: " + languageName + " " + BriefJson(nlohmann::json(key)) + " is not a text; skipped");
    SetTable(languageName, std::move(table));
    return "";
}

std::vector<std::string> TableLocalisation::LoadDirectory(const std::string& directory) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code forms report a missing directory as an error line instead of throwing. If the
    // walk breaks off, the files found so far are still loaded.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) errors.push_back(directory + ": " + ec.message());
    // Directory order is unspecified; sorting gives the same order of loading and warnings on each
    // run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // The stream is tested after the read, so a file that could not be opened is reported as
        // such and not as bad JSON.
        std::string error = in ? LoadJson(file.stem().string(), text.str()) : "cannot be read";
        if (!error.empty()) errors.push_back(file.string() + ": " + error);
    }
    for (const std::string& e : errors) Warn("Localisation: " + e);
    return errors;
}

std::vector<std::string> TableLocalisation::Languages() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, table] : tables) names.push_back(name);
    return names;
}

}  // namespace tf
