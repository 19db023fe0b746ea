/*
 * Builds the settings, language and rating windows and connects them to the code behind them.
 * Settings and Language run only when the menu has their part, while Rate needs no part and stores
 * its window in the menu itself. The builders put pointers to their controls into the part's
 * fields, and sliders and buttons call back through a captured pointer. The two parts meet in one
 * place: the settings window creates the flag on its language button and stores it in the language
 * part.
 */
#include "content/menu/MenuWidgets.h"
#include "engine/World.h"
#include "menu/LanguageWindow.h"
#include "menu/MainMenu.h"
#include "menu/SettingsWindow.h"

namespace tf {
namespace {

// A row of the settings: the name, the slider 0..10 in whole steps, its number, and the
// on and off pictures.
Slider& VolumeRow(World& world, SceneObject& panel, const char* name, float y, const char* english, const char* key,
                  Services* s, Label*& number, SceneObject*& onImg, SceneObject*& offImg) {
    // y counts down from the panel's top edge. The rows sit at -110, -178 and -246, a step of 68
    // for rows 60 high, which leaves 8 units between them.
    SceneObject& row = Ui::Node(world, panel, name, {{0.5f, 1.f}, {0, y}, {600, 60}});
    Ui::Portrait(row, {{0.5f, 1.f}, {0, y}, {490, 60}});
    // Across the 600 units of the row the name takes 5 to 175, the picture 183 to 227, the slider
    // 245 to 525 and the number 540 to 600. Upright the row has 490 units, with the slider ending
    // at 419 and the number starting at 442. A change to one width has to be checked against its
    // neighbours in both layouts.
    Label& title = Ui::Text(world, row, "Name", {{0.f, 0.5f}, {90, 0}, {170, 44}}, english, 24);
    Ui::Portrait(title.gameObject(), {{0.f, 0.5f}, {68, 0}, {130, 44}});
    title.align = TextAlign::left;
    title.shrinkToFit = true;
    Ui::Translated(title, key, s);
    // Both pictures are placed on the same spot, and the part receives both pointers so it can
    // choose which one shows.
    auto picture = [&](const char* n, Color c) {
        SceneObject& o = Ui::Image(world, row, n, {{0.f, 0.5f}, {205, 0}, {44, 44}}, c, ShapeSprite::circle).gameObject();
        Ui::Portrait(o, {{0.f, 0.5f}, {165, 0}, {40, 40}});
        return &o;
    };
    onImg = picture("On", Ui::Look::gold);
    offImg = picture("Off", {0.4f, 0.4f, 0.45f, 1});
    SceneObject& track = Ui::Node(world, row, "Slider", {{0.f, 0.5f}, {385, 0}, {280, 44}});
    Ui::Portrait(track, {{0.f, 0.5f}, {312, 0}, {214, 44}});
    Slider& slider = track.AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    // With whole steps the slider has eleven positions, 0 to 10. The number's starting text "10"
    // is the widest of them.
    slider.wholeNumbers = true;
    // number, onImg and offImg are references to the part's own pointer fields, so assigning them
    // wires the part directly. Only the slider is returned for the caller to store.
    number = &Ui::OutlinedNumber(world, row, "Number", {{1.f, 0.5f}, {-30, 0}, {60, 44}}, "10", 26);
    Ui::Portrait(number->gameObject(), {{1.f, 0.5f}, {-24, 0}, {48, 44}});
    return slider;
}

void Settings(World& world, SceneObject& layer, MainMenu& menu, SettingsWindow& part) {
    Services* s = menu.services;
    // Low enough for a phone held sideways (540 units), narrow enough for one held upright.
    SceneObject& w = Ui::PlainWindow(world, layer, "WindowSetting", {640, 500}, "Localization.settings", s,
                                     menu.OpenWindowColor, {520, 560});
    part.windowSetting = &w;
    SceneObject& panel = Ui::PanelOf(w);
    part.soundSlider = &VolumeRow(world, panel, "Sound", -110, "Sound", "Localization.sound", s, part.soundSliderMin,
                                  part.soundOnImg, part.soundOffImg);
    // The new value is dropped, since ChangeSound takes no argument. The handler is attached last,
    // when soundSlider, its number and its pictures are already stored in the part. The music row
    // keeps the same order.
    part.soundSlider->onValueChanged = [p = &part](float) { p->ChangeSound(); };
    part.musicSlider = &VolumeRow(world, panel, "Music", -178, "Music", "Localization.music", s, part.musicSliderMin,
                                  part.musicOnImg, part.musicOffImg);
    part.musicSlider->onValueChanged = [p = &part](float) { p->ChangeMusic(); };

    // The notification switch: the button shows the state it is in; a press toggles it.
    SceneObject& push = Ui::Node(world, panel, "Notifications", {{0.5f, 1.f}, {0, -246}, {600, 60}});
    Ui::Portrait(push, {{0.5f, 1.f}, {0, -246}, {490, 60}});
    Label& title = Ui::Text(world, push, "Name", {{0.f, 0.5f}, {150, 0}, {290, 44}}, "Notifications", 24);
    Ui::Portrait(title.gameObject(), {{0.f, 0.5f}, {120, 0}, {230, 44}});
    title.align = TextAlign::left;
    title.shrinkToFit = true;
    Ui::Translated(title, "Localization.notifications", s);
    part.pushOnImg = &Ui::Image(world, push, "OnImg", {{1.f, 0.5f}, {-190, 0}, {40, 40}}, Ui::Look::primary,
                                ShapeSprite::circle).gameObject();
    part.pushOffImg = &Ui::Image(world, push, "OffImg", {{1.f, 0.5f}, {-190, 0}, {40, 40}}, {0.4f, 0.4f, 0.45f, 1},
                                 ShapeSprite::circle).gameObject();
    // Each button gets a copy of this one handler and both lie on the same spot, so a press does
    // the same whichever of them is showing.
    auto toggle = [p = &part] { p->ChangeNotificationAlarm(); };
    part.pushOn = &Ui::TranslatedButton(world, push, "On", {{1.f, 0.5f}, {-80, 0}, {140, 64}}, "On", "Localization.on",
                                        toggle, s, Ui::ButtonKind::primary);
    part.pushOff = &Ui::TranslatedButton(world, push, "Off", {{1.f, 0.5f}, {-80, 0}, {140, 64}}, "Off",
                                         "Localization.off", toggle, s, Ui::ButtonKind::secondary);

    // Measured from the bottom of the sideways panel, the close button covers 22 to 86 and this
    // row 100 to 164. The notification row ends at 224, so there is little height left for another
    // line.
    SceneObject& buttons = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 132}, {600, 64}});
    Ui::Portrait(buttons, {{0.5f, 0.f}, {0, 140}, {490, 64}});
    // This may be null. The language button is built all the same, and its handler checks the
    // pointer, so a press then does nothing.
    LanguageWindow* language = menu.Part<LanguageWindow>();
    SceneObject& lang = Ui::TranslatedButton(world, buttons, "BtnLanguage", {{0.5f, 0.5f}, {0, 0}, {220, 64}},
                                             "Language", "Localization.language",
                                             [language] {
                                                 if (language) language->OpenLanguage();
                                             },
                                             s, Ui::ButtonKind::secondary);
    // The flag hangs outside the button's left edge, from -46 to -6, clear of the caption. The
    // English flag is only the starting picture; the language part holds the pointer.
    if (language)
        language->languageFlag =
            &Ui::Image(world, lang, "Flag", {{0.f, 0.5f}, {-26, 0}, {40, 28}}, Color::White(), "Flags/English");
    Ui::TranslatedButton(world, buttons, "BtnRate", {{0.5f, 0.5f}, {0, 0}, {180, 64}}, "Rate", "Localization.rate",
                         [m = &menu] { m->OpenRate(); }, s, Ui::ButtonKind::secondary);
    Ui::TranslatedButton(world, panel, "Close", {{0.5f, 0.f}, {0, 54}, {220, 64}}, "Close", "Localization.close",
                         [p = &part] { p->CloseSetting(); }, s);
}

void Language(World& world, SceneObject& layer, MainMenu& menu, LanguageWindow& part) {
    Services* s = menu.services;
    // The title is created empty because Translated fills it on the next line.
    SceneObject& w = Ui::Window(world, layer, "WindowLanguage", {520, 460}, "");
    if (Label* title = Ui::TitleOf(w)) Ui::Translated(*title, "Localization.language", s);
    part.windowLanguage = &w;
    SceneObject& panel = Ui::PanelOf(w);
    // `flag` points at the part's field rather than at a picture, so the loop can fill three
    // different fields with the same code.
    struct Choice {
        const char* name;
        const char* caption;  // each language by its own name
        const char* sprite;
        Picture** flag;
    } choices[] = {{"English", "English", "Flags/English", &part.languageEng},
                   {"German", "Deutsch", "Flags/German", &part.languageGer},
                   {"Russian", "Русский", "Flags/Russian", &part.languageRus}};
    // The three slots must exist before the loop writes to them by index. assign also replaces
    // older contents, so entry i matches choices[i].
    part.checkLanguage.assign(3, nullptr);
    for (int i = 0; i < 3; ++i) {
        const Choice& c = choices[i];
        // The buttons sit at -120, -196 and -272, which leaves 12 units between buttons 64 high.
        const float y = -120.f - 76.f * static_cast<float>(i);
        // SelectLanguage receives `name`, such as "German", not the caption "Deutsch". The handler
        // keeps its own string copy of it. The caption is not passed to Translated, so it reads
        // the same in every language.
        SceneObject& b = Ui::KitButton(world, panel, std::string("Btn") + c.name, {{0.5f, 1.f}, {0, y}, {300, 64}},
                                       c.caption, [p = &part, n = std::string(c.name)] { p->SelectLanguage(n); },
                                       Ui::ButtonKind::secondary);
        *c.flag = &Ui::Image(world, b, "Flag", {{0.f, 0.5f}, {-34, 0}, {44, 30}}, Color::White(), c.sprite);
        part.checkLanguage[static_cast<std::size_t>(i)] =
            &Ui::Image(world, b, "Check", {{1.f, 0.5f}, {34, 0}, {34, 34}}, Ui::Look::primary, ShapeSprite::star)
                 .gameObject();
    }
    Ui::TranslatedButton(world, panel, "Close", {{0.5f, 0.f}, {0, 56}, {220, 64}}, "Close", "Localization.close",
                         [p = &part] { p->CloseLanguage(); }, s);
}

void Rate(World& world, SceneObject& layer, MainMenu& menu) {
    Services* s = menu.services;
    SceneObject& w = Ui::PlainWindow(world, layer, "WindowRate", {600, 380}, "Localization.rate_title", s,
                                     menu.OpenWindowColor, {520, 420});
    // The window and both of its handlers depend on the menu itself, so the menu has to outlive
    // them.
    menu.windowRate = &w;
    SceneObject& panel = Ui::PanelOf(w);
    Label& text = Ui::Text(world, panel, "Text", {{0.5f, 0.5f}, {0, 20}, {520, 140}}, "", 24);
    Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {0, 30}, {460, 160}});
    Ui::Translated(text, "Localization.rate_text", s);
    SceneObject& buttons = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 60}, {560, 64}});
    Ui::Portrait(buttons, {{0.5f, 0.f}, {0, 60}, {480, 64}});
    Ui::TranslatedButton(world, buttons, "RateUs", {{0.5f, 0.5f}, {0, 0}, {220, 64}}, "Rate now",
                         "Localization.rate_now", [m = &menu] { m->RateUs(); }, s);
    Ui::BackButton(Ui::TranslatedButton(world, buttons, "Later", {{0.5f, 0.5f}, {0, 0}, {180, 64}}, "Later",
                                        "Localization.later", [m = &menu] { m->CloseRate(); }, s,
                                        Ui::ButtonKind::secondary));
}

}  // namespace

void BuildSettingsWindows(World& world, SceneObject& layer, MainMenu& menu) {
    if (SettingsWindow* settings = menu.Part<SettingsWindow>()) Settings(world, layer, menu, *settings);
    // Building this after the settings window is fine: the button there holds the part, not the
    // window, and calls OpenLanguage only when pressed.
    if (LanguageWindow* language = menu.Part<LanguageWindow>()) Language(world, layer, menu, *language);
    Rate(world, layer, menu);
}

}  // namespace tf
