#pragma once
#include <string>
#include <vector>

#include "menukit/MenuPart.h"

namespace tf {

class MainMenu;
struct Picture;

// The language window: one button per language, the check marks, the flag on the settings
// window; and the translation of every fixed label (Translate) when it is shown.
class LanguageWindow : public MenuPart {
public:
    explicit LanguageWindow(MainMenu& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void OpenLanguage();
    void CloseLanguage();
    void SelectLanguage(const std::string& language);
    void SwitchLanguage();

    SceneObject* windowLanguage = nullptr;
    std::vector<SceneObject*> checkLanguage;  // 0 English, 1 German, 2 Russian
    Picture* languageFlag = nullptr;
    Picture* languageEng = nullptr;
    Picture* languageGer = nullptr;
    Picture* languageRus = nullptr;

private:
    void Check(std::size_t mark);
    void Flag(const Picture* flag);
    MainMenu& shell;  // for the home window, which translates with it
};

}  // namespace tf
