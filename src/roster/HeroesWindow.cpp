/*
 * Runs the heroes window: opening and closing it, filtering the roster cards by list, and
 * selecting a card for the hero panel. ApplyCardState redraws a listed card from the profile, and
 * its level label then feeds BordersOff, which copies it to the panel before SetupHeroStat fills
 * the rest. The current filter and selection can be read from the scene itself: SelectList finds
 * the filter by its shown marker, and FrameShown finds the selection by its frame.
 */
#include "roster/HeroesWindow.h"

#include "engine/Widgets.h"
#include "engine/World.h"
#include "menukit/MenuHost.h"
#include "profile/SaveKeys.h"

namespace tf {
namespace {

void Show(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
// Tests the object's own flag, so a marker or frame still counts while the window around it is
// closed.
bool Shown(const SceneObject* o) { return o && o->activeSelf(); }

}  // namespace

HeroesWindow::HeroesWindow(MenuHost& menu) : MenuPart(menu) {
    // The hook captures this, so the window must outlive any call made through it.
    menu.hooks.OpenHeroes = [this] { OpenHeroes(); };
}

void HeroesWindow::Refuse(const char* operation, const std::string& why) {
    world().log.Info(std::string(operation) + " refused: " + why);
}

std::vector<SceneObject*>& HeroesWindow::Cards(List list) {
    switch (list) {
        case List::human: return allHumanInGame;
        case List::demon: return allDemonInGame;
        case List::undead: return allUndeadInGame;
        case List::neutral: return allNeutralInGame;
    }
    return allHumanInGame;
}

std::vector<SceneObject*>& HeroesWindow::Borders(List list) {
    switch (list) {
        case List::human: return bordersHuman;
        case List::demon: return bordersDemon;
        case List::undead: return bordersUndead;
        case List::neutral: return bordersNeutral;
    }
    return bordersHuman;
}

SceneObject* HeroesWindow::Marker(List list) const {
    switch (list) {
        case List::human: return focusListHuman;
        case List::demon: return focusListDemon;
        case List::undead: return focusListUndead;
        case List::neutral: return focusListNeutral;
    }
    return nullptr;
}

void HeroesWindow::HideFrames() {
    for (auto* frames : {&bordersSquad, &bordersHuman, &bordersDemon, &bordersUndead, &bordersNeutral})
        for (SceneObject* f : *frames) Show(f, false);
}

bool HeroesWindow::FrameShown(const std::vector<SceneObject*>& frames) const {
    for (const SceneObject* f : frames)
        if (Shown(f)) return true;
    return false;
}

void HeroesWindow::ShowPanel(bool shown) {
    Show(tempHero, shown);
    Show(statTempHero, shown);
}

// ---- the window

void HeroesWindow::OpenHeroes() {
    // Frames, panel and squad buttons left from an earlier visit are hidden before the window
    // appears, so it opens with no hero selected and the human list shown.
    HideFrames();
    ShowPanel(false);
    Show(removeFromSquad, false);
    Show(addToSquad, false);
    Show(noPlacesSquad, false);
    if (Read(Prefs(), SaveKeys::Level) == 1) OpenTutors(3);
    ClickSound();
    InstSound(menu.windowOpenSnd);
    Show(windowHeroes, true);
    SetupSquad();
    SelectOnlyHuman();
    if (menu.isBot) {
        // The bot runs while EndRound is below 1000; at 1000 or more the counter goes back to 0
        // and isBot is turned off instead.
        if (Read(Prefs(), SaveKeys::EndRound) < 1000) {
            if (menu.hooks.BotUpdateHeroes) menu.hooks.BotUpdateHeroes();
        } else {
            Write(Prefs(), SaveKeys::EndRound, 0);
            menu.isBot = false;
        }
    }
}

void HeroesWindow::CloseHeroes() {
    if (Read(Prefs(), SaveKeys::Level) == 1) OpenTutors(8);
    ClickSound();
    InstSound(menu.windowCloseSnd);
    // Panel and frames keep their state; LevelUp still refuses, as it checks that windowHeroes is
    // shown.
    Show(windowHeroes, false);
}

void HeroesWindow::OpenFractionTuturial() {
    ClickSound();
    OpenWindow(windowTutorial);
    Show(tutorialTextFraction, true);
}

void HeroesWindow::CloseFractionTuturial() {
    ClickSound();
    CloseWindow(windowTutorial);
    Show(tutorialTextFraction, false);
}

// ---- cards and filters

void HeroesWindow::ApplyCardState(SceneObject* card) {
    // Activates the card first, then hides it again if its hero is in the squad; a card without
    // HeroInformation is shown as it is.
    if (!card) return;
    HeroInformation* info = card->GetComponent<HeroInformation>();
    card->SetActive(true);
    if (!info) return;
    const int lvl = Read(Prefs(), SaveKeys::HeroLvl(info->heroName));
    if (lvl <= 0) {
        Show(info->heroOpen, false);
        Show(info->heroClose, true);
        // SetupHeroStat recognises a hero not owned by this "0".
        if (info->heroLvl) info->heroLvl->text = "0";
        return;
    }
    Show(info->heroOpen, true);
    Show(info->heroClose, false);
    if (info->heroLvl) info->heroLvl->text = NumberText(lvl);
    // Looks through all slots rather than up to the count; cleared slots hold empty names and
    // match no named hero.
    for (int j = 0; j < SaveKeys::kSquadSlots; ++j)
        if (Read(Prefs(), SaveKeys::HeroName(j)) == info->heroName) {
            card->SetActive(false);  // a hero in the squad is not listed
            break;
        }
}

void HeroesWindow::DeselectAll() {
    for (List l : {List::human, List::demon, List::undead, List::neutral})
        for (SceneObject* c : Cards(l)) Show(c, false);
    for (SceneObject* m : {focusListAll, focusListHuman, focusListDemon, focusListUndead, focusListNeutral}) Show(m, false);
}

void HeroesWindow::SelectOnly(List list) {
    ClickSound();
    // Needed first, since the loop below touches just one list and the others would stay visible.
    DeselectAll();
    for (SceneObject* c : Cards(list)) ApplyCardState(c);
    Show(Marker(list), true);
}

void HeroesWindow::SelectOnlyHuman() { SelectOnly(List::human); }
void HeroesWindow::SelectOnlyDemon() { SelectOnly(List::demon); }
void HeroesWindow::SelectOnlyUndead() { SelectOnly(List::undead); }
void HeroesWindow::SelectOnlyNeutral() { SelectOnly(List::neutral); }

void HeroesWindow::SelectAll() {
    ClickSound();
    DeselectAll();
    for (List l : {List::human, List::demon, List::undead, List::neutral})
        for (SceneObject* c : Cards(l)) ApplyCardState(c);
    Show(focusListAll, true);
}

// Applies the current filter again, for instance after a purchase changed a level; with no marker
// shown nothing happens.
void HeroesWindow::SelectList() {
    if (Shown(focusListAll)) SelectAll();
    else if (Shown(focusListHuman)) SelectOnlyHuman();
    else if (Shown(focusListDemon)) SelectOnlyDemon();
    else if (Shown(focusListUndead)) SelectOnlyUndead();
    else if (Shown(focusListNeutral)) SelectOnlyNeutral();
}

// ---- selecting a roster card

void HeroesWindow::SetInfoHeroFromHuman(int number) { SetInfoHeroFrom(List::human, number); }
void HeroesWindow::SetInfoHeroFromDemon(int number) { SetInfoHeroFrom(List::demon, number); }
void HeroesWindow::SetInfoHeroFromUndead(int number) { SetInfoHeroFrom(List::undead, number); }
void HeroesWindow::SetInfoHeroFromNeutral(int number) { SetInfoHeroFrom(List::neutral, number); }

void HeroesWindow::SetInfoHeroFrom(List list, int number) {
    static constexpr const char* kNames[] = {"SetInfoHeroFromHuman", "SetInfoHeroFromDemon", "SetInfoHeroFromUndead",
                                             "SetInfoHeroFromNeutral"};
    // The list's number is the index, so kNames must stay in the order of List's values.
    const char* op = kNames[static_cast<int>(list)];
    std::vector<SceneObject*>& cards = Cards(list);
    // Checked before anything changes, so a refused number leaves the earlier selection in place.
    if (number < 0 || number >= static_cast<int>(cards.size()) || !cards[static_cast<std::size_t>(number)]) {
        Refuse(op, "there is no card " + std::to_string(number) + " in that list");
        return;
    }
    HeroInformation* info = cards[static_cast<std::size_t>(number)]->GetComponent<HeroInformation>();
    if (!info) {
        Refuse(op, "card " + std::to_string(number) + " carries no hero");
        return;
    }
    if (list == List::human && Read(Prefs(), SaveKeys::Level) == 1) OpenTutors(4);
    InstSound(menu.selectSnd);
    tempNumber = number;
    // Must be set before BordersOff, which copies this card's name and level to the labels that
    // SetupHeroStat and LevelUp read.
    tempInformation = info;
    BordersOff();
    std::vector<SceneObject*>& frames = Borders(list);
    if (number < static_cast<int>(frames.size())) Show(frames[static_cast<std::size_t>(number)], true);
    // tempNumber is a card index here, not a squad slot; false keeps SetupHeroStat from looking up
    // worn items with it.
    isSetBonusItem = false;
    SetupHeroStat(number);
}

void HeroesWindow::BordersOff() {
    // The labels stay unchanged when no card is selected; a card without a level label gives "0",
    // which brings no level-up offer.
    if (tempInformation) {
        if (tempHeroName) tempHeroName->text = tempInformation->heroName;
        if (tempHeroRareLvl) tempHeroRareLvl->text = tempInformation->heroLvl ? tempInformation->heroLvl->text : "0";
    }
    HideFrames();
}

}  // namespace tf
