/*
 * Builds the privacy notice with its Accept button, and the two long texts that can be opened from
 * it, and hands all three windows to the menu's fields. Labels are created with empty or English
 * text and then tied to a translation key through the menu's services, which are read while
 * building and so must be set beforehand. Buttons call back into MainMenu through a stored
 * address, so the menu has to outlive them. Most blocks carry a second rectangle for an upright
 * screen.
 */
#include "content/menu/MenuWidgets.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

// A window with a title, a long text and one Close button.
SceneObject& TextWindow(World& world, SceneObject& layer, const char* name, const char* titleKey, const char* textKey,
                        MainMenu& menu, void (MainMenu::*close)()) {
    // Shared by both reading windows, which differ in name, keys and the method their Close button
    // calls.
    Services* s = menu.services;
    // At most 520 units high for a phone held sideways; upright it grows for the longer lines.
    SceneObject& w = Ui::Window(world, layer, name, {760, 520}, "", {520, 860});
    // The title is looked up and may be missing, in which case the window simply stays without a
    // translated one.
    if (Label* title = Ui::TitleOf(w)) Ui::Translated(*title, titleKey, s);
    SceneObject& panel = Ui::PanelOf(w);
    Label& text = Ui::Text(world, panel, "Text", {{0.5f, 1.f}, {0, -220}, {680, 280}}, "", 20);
    // The upright window is only 520 wide, so the text gives up width, 680 to 470, and gains
    // height, 280 to 340, for the additional line breaks.
    Ui::Portrait(text.gameObject(), {{0.5f, 1.f}, {0, -250}, {470, 340}});
    text.align = TextAlign::left;
    Ui::Translated(text, textKey, s);
    // The member pointer is captured by value, because the parameter is gone once this function
    // returns and the click comes later. The menu is captured by address, so the click acts on the
    // live menu.
    Ui::TranslatedButton(world, panel, "Close", {{0.5f, 0.f}, {0, 52}, {220, 64}}, "Close", "Localization.close",
                         [m = &menu, close] { (m->*close)(); }, s, Ui::ButtonKind::secondary);
    return w;
}

}  // namespace

void BuildFirstStartWindows(World& world, SceneObject& layer, MainMenu& menu) {
    Services* s = menu.services;
    SceneObject& privacy = Ui::Window(world, layer, "WindowPrivacy", {760, 480}, "", {520, 700});
    if (Label* title = Ui::TitleOf(privacy)) Ui::Translated(*title, "Localization.privacy", s);
    SceneObject& panel = Ui::PanelOf(privacy);
    Label& notice = Ui::Text(world, panel, "Notice", {{0.5f, 1.f}, {0, -170}, {680, 160}}, "", 22);
    Ui::Portrait(notice.gameObject(), {{0.5f, 1.f}, {0, -210}, {470, 260}});
    Ui::Translated(notice, "Localization.privacy_notice", s);
    // Upright, the two reads stand one above the other.
    SceneObject& reads = Ui::Row(world, panel, "Reads", {{0.5f, 0.f}, {0, 150}, {700, 64}});
    // Two buttons of 64 one above the other take 128 of the 148, which leaves 20 between them.
    Ui::Portrait(reads, {{0.5f, 0.f}, {0, 210}, {300, 148}});
    reads.GetComponent<RowLayout>()->columnInPortrait = true;
    // Both buttons pass the same centred rectangle; their places come from the row, so only the
    // size matters here.
    Ui::TranslatedButton(world, reads, "BtnPrivacyRead", {{0.5f, 0.5f}, {0, 0}, {300, 64}}, "Privacy policy",
                         "Localization.privacy_policy", [m = &menu] { m->OpenPrivacyRead(); }, s,
                         Ui::ButtonKind::secondary);
    Ui::TranslatedButton(world, reads, "BtnTermsRead", {{0.5f, 0.5f}, {0, 0}, {300, 64}}, "Terms of use",
                         "Localization.terms", [m = &menu] { m->OpenTermsRead(); }, s, Ui::ButtonKind::secondary);
    Ui::TranslatedButton(world, panel, "Accept", {{0.5f, 0.f}, {0, 60}, {260, 64}}, "Accept", "Localization.accept",
                         [m = &menu] { m->ClosePrivacy(); }, s);
    menu.windowPrivacy = &privacy;

    // The window is kept as a reference because the links are added to its panel afterwards; the
    // terms window needs no such addition and is stored directly.
    SceneObject& read = TextWindow(world, layer, "WindowPrivacyRead", "Localization.privacy_policy",
                                   "Localization.privacy_text", menu, &MainMenu::ClosePrivacyRead);
    // The four sections of our privacy page: the store, statistics, videos, the engine.
    // Upright, the four links stand in a column.
    SceneObject& links = Ui::Row(world, Ui::PanelOf(read), "Links", {{0.5f, 0.f}, {0, 128}, {720, 64}}, 12);
    // The upright height is exact: four buttons of 64 and three gaps of 12 make 292. Sideways,
    // four of 160 with the same gaps need 676 of the 720. A fifth link would need both sizes
    // raised.
    Ui::Portrait(links, {{0.5f, 0.f}, {0, 266}, {240, 292}});
    links.GetComponent<RowLayout>()->columnInPortrait = true;
    // One entry per link, so adding one means a new entry here and a matching MainMenu method. The
    // table lives only during this call; the click handler therefore copies the method pointer out
    // of the entry instead of referring to it.
    struct Link {
        const char* name;
        const char* english;
        const char* key;
        void (MainMenu::*open)();
    } all[] = {{"LinkStore", "Store", "Localization.link_store", &MainMenu::OpenPrivacyStore},
               {"LinkStatistics", "Statistics", "Localization.link_statistics", &MainMenu::OpenPrivacyStatistics},
               {"LinkAds", "Videos", "Localization.link_ads", &MainMenu::OpenPrivacyAds},
               {"LinkEngine", "Engine", "Localization.link_engine", &MainMenu::OpenPrivacyEngine}};
    for (const Link& l : all)
        Ui::TranslatedButton(world, links, l.name, {{0.5f, 0.5f}, {0, 0}, {160, 64}}, l.english, l.key,
                             [m = &menu, open = l.open] { (m->*open)(); }, s, Ui::ButtonKind::secondary);
    menu.windowPrivacyRead = &read;
    menu.windowTermsRead = &TextWindow(world, layer, "WindowTermsRead", "Localization.terms",
                                       "Localization.terms_text", menu, &MainMenu::CloseTermsRead);
}

}  // namespace tf
