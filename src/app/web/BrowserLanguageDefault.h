#pragma once
#include <memory>
#include <string>

#include "platform/PreferenceStore.h"

namespace tf {

// The profile as the game sees it in the browser: the stored one, except that an empty or
// absent interface language reads as the browser's language, so a first visit speaks it
// (and the menu stores it as the player's choice). Everything else passes through.
class BrowserLanguageDefault : public PreferenceStore {
public:
    BrowserLanguageDefault(std::unique_ptr<PreferenceStore> stored, std::string language)
        : stored(std::move(stored)), language(std::move(language)) {}

    int32_t GetInt(const std::string& key, int32_t absent) const override { return stored->GetInt(key, absent); }
    float GetFloat(const std::string& key, float absent) const override { return stored->GetFloat(key, absent); }
    std::string GetString(const std::string& key, const std::string& absent) const override;
    bool HasKey(const std::string& key) const override { return stored->HasKey(key); }
    void SetInt(const std::string& key, int32_t value) override { stored->SetInt(key, value); }
    void SetFloat(const std::string& key, float value) override { stored->SetFloat(key, value); }
    void SetString(const std::string& key, const std::string& value) override { stored->SetString(key, value); }
    void DeleteAll() override { stored->DeleteAll(); }
    void Save() override { stored->Save(); }

private:
    std::unique_ptr<PreferenceStore> stored;
    std::string language;
};

}  // namespace tf
