/*
 * Lets the player pick the language and keeps the stored choice, the check marks and the flag in
 * step. SelectLanguage stores the name and calls SwitchLanguage, which reads it back and updates
 * the widgets; startup runs SwitchLanguage too. Labels are translated by the listener registered
 * in the constructor, which reacts when an object is shown.
 */
#include "menu/LanguageWindow.h"

#include "engine/Widgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "menu/SettingsWindow.h"
#include "menu/Translate.h"
#include "platform/PreferenceStore.h"

namespace tf {

LanguageWindow::LanguageWindow(MainMenu& m) : MenuPart(m), shell(m) {
    // Fixed labels translate themselves when the menu is created and whenever shown.
    menu.startup.At(MenuStep::frameRate, [this] {
        TranslateAll(world());
        world().AddShownListener([](SceneObject& shown) { TranslateShown(shown); });
    });
    // Runs at startup so that a missing or unknown stored language is replaced before the player
    // opens this window.
    menu.startup.At(MenuStep::language, [this] { SwitchLanguage(); });
}

void LanguageWindow::RegisterMembers(MemberRegistry& m) {
    m.Field("windowLanguage", &windowLanguage);
    m.Field("checkLanguage", &checkLanguage);
    m.Field("languageFlag", &languageFlag);
    m.Field("languageEng", &languageEng);
    m.Field("languageGer", &languageGer);
    m.Field("languageRus", &languageRus);
    m.Operation("OpenLanguage", [this] { OpenLanguage(); });
    m.Operation("CloseLanguage", [this] { CloseLanguage(); });
    m.Operation("SelectLanguage", [this](std::string language) { SelectLanguage(language); });
    m.Operation("SwitchLanguage", [this] { SwitchLanguage(); });
}

void LanguageWindow::OpenLanguage() {
    ClickSound();
    OpenWindow(windowLanguage);
}

void LanguageWindow::CloseLanguage() {
    ClickSound();
    CloseWindow(windowLanguage);
}

// Marks are ordered 0 English, 1 German, 2 Russian. A missing mark is skipped.
void LanguageWindow::Check(std::size_t mark) {
    if (mark < checkLanguage.size() && checkLanguage[mark]) checkLanguage[mark]->SetActive(true);
}

void LanguageWindow::Flag(const Picture* flag) {
    if (languageFlag && flag) languageFlag->sprite = flag->sprite;
}

void LanguageWindow::SwitchLanguage() {
    // Check only turns marks on, so all are cleared first.
    for (SceneObject* mark : checkLanguage)
        if (mark) mark->SetActive(false);
    const std::string language = Read(Prefs(), SaveKeys::Language);
    if (language == "Russian") {
        Check(2);
        Flag(languageRus);
    } else if (language == "English") {
        Check(0);
        Flag(languageEng);
    } else if (language == "German") {
        Check(1);
        Flag(languageGer);
    } else {
        // Empty or unknown: English, the flag left as it is.
        Check(0);
        Write(Prefs(), SaveKeys::Language, "English");
    }
    // language still holds the value read above, so an unknown name does not overwrite the English
    // just stored.
    if (language == "Russian" || language == "English" || language == "German")
        Write(Prefs(), SaveKeys::Language, language);
}

// Hiding and showing the three windows again makes every label in them translate itself.
void LanguageWindow::SelectLanguage(const std::string& language) {
    ClickSound();
    SceneObject* setting = nullptr;
    // The settings window belongs to another part, which may be absent; its place in the array
    // then stays null and is skipped.
    if (SettingsWindow* s = menu.Part<SettingsWindow>()) setting = s->windowSetting;
    SceneObject* windows[] = {windowLanguage, setting, shell.windowHome};
    for (SceneObject* w : windows)
        if (w) w->SetActive(false);
    // The language must be stored before the windows are shown again, because showing them is what
    // triggers the translation.
    Write(Prefs(), SaveKeys::Language, language);
    SwitchLanguage();
    for (SceneObject* w : windows)
        if (w) w->SetActive(true);
}

}  // namespace tf
