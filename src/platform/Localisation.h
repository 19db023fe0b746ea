#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tf {

class Log;

// The localisation table: the current language by name and the translation of a key.
class Localisation {
public:
    struct MissingKey {
        std::string language, key;
        friend bool operator==(const MissingKey&, const MissingKey&) = default;
    };

    explicit Localisation(Log* log = nullptr) : log(log) {}
    virtual ~Localisation() = default;

    // An unknown name means English; false only when there is no table to use, and the
    // current language then stays as it was.
    virtual bool SetLanguage(const std::string& name) = 0;
    virtual const std::string& Language() const = 0;
    // The translation in the current language, or nullopt: the error the caller reacts to.
    virtual std::optional<std::string> Lookup(const std::string& key) const = 0;

    // Lookup, or the key itself when there is no translation (logged once per language and key).
    std::string Translate(const std::string& key);
    const std::vector<MissingKey>& MissingKeys() const { return missing; }

protected:
    void Warn(const std::string& line) const;

private:
    Log* log;
    std::vector<MissingKey> missing;
    std::set<std::pair<std::string, std::string>> reported;
};

}  // namespace tf
