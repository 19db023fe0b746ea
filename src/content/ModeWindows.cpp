/*
 * Builds the windows of the game modes and ties the menu's buttons to them. BuildModeWindows asks
 * the menu for each mode's part and skips those it lacks; each builder then creates scene objects
 * and stores pointers to them in that part or in the menu, which is how the part reaches its
 * labels, covers and windows afterwards. Button handlers hold plain pointers to the parts, so a
 * part must live as long as its buttons can be pressed. The menu's own buttons have to exist
 * beforehand, because a null one is passed over silently. Most elements get two places, one for
 * landscape and one for portrait.
 */
#include "content/ModeWindows.h"

#include <string>

#include "content/ui/WindowKit.h"
#include "engine/World.h"
#include "menu/MainMenu.h"
#include "modes/ArenaEntry.h"
#include "modes/ArenaRanking.h"
#include "modes/AutoPlay.h"
#include "modes/GameModes.h"
#include "modes/NameInput.h"
#include "modes/PrisonEntry.h"

namespace tf {
namespace {

// Assigning replaces the handler the button had, so a press runs one action even when the button
// was wired before. An object without a Button gets one.
void OnClick(SceneObject* button, std::function<void()> fn) {
    if (!button) return;
    Button* b = button->GetComponent<Button>();
    if (!b) b = &button->AddComponent<Button>();
    b->onClick = std::move(fn);
}

// A panel laid over a window's start button while it must not be pressed: it takes every
// tap, so nothing under it can be reached.
SceneObject& Cover(World& world, SceneObject& panel, const char* name, Ui::Place place, Ui::Place portrait,
                   const char* caption, Label*& time) {
    // The rectangle comes from the caller, who passes the start button's anchor and offset with a
    // larger size. `time` is a reference to the caller's pointer, so the countdown label lands
    // straight in the part's field.
    Picture& face = Ui::Image(world, panel, name, place, {0.1f, 0.08f, 0.13f, 0.94f});
    face.takesTaps = true;
    SceneObject& cover = face.gameObject();
    Ui::Portrait(cover, portrait);
    // The caption sits above the middle and the time below it, both 20 units narrower than the
    // cover: a 260-wide cover leaves 240 for text.
    Label& text = Ui::Text(world, cover, "Caption", {{0.5f, 0.5f}, {0, 16}, {place.size.x - 20, 30}}, caption, 20,
                           Ui::Look::textDim);
    text.shrinkToFit = true;
    Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {0, 16}, {portrait.size.x - 20, 30}});
    time = &Ui::OutlinedNumber(world, cover, "Time", {{0.5f, 0.5f}, {0, -18}, {place.size.x - 20, 36}}, "", 28);
    Ui::Portrait(time->gameObject(), {{0.5f, 0.5f}, {0, -18}, {portrait.size.x - 20, 36}});
    // Starts hidden, so the start button can be pressed until the cover is switched on.
    cover.SetActive(false);
    return cover;
}

// The button closes through GameModes rather than hiding the window itself, so closing has one
// path.
void NoSquadWindow(World& world, SceneObject& shell, MainMenu& menu, GameModes& modes) {
    SceneObject& w = Ui::Window(world, shell, "WindowNoSquad", {560, 320}, "Empty squad", {500, 380});
    Label& text = Ui::Text(world, Ui::PanelOf(w), "Text", {{0.5f, 0.5f}, {0, 20}, {500, 90}},
                           "Put at least one hero in your squad before you fight.", 24);
    Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {0, 24}, {440, 130}});
    Ui::PrimaryButton(world, Ui::PanelOf(w), "Close", {{0.5f, 0.f}, {0, 56}, {200, Ui::Look::buttonHeight}}, "OK",
                      [p = &modes] { p->CloseWindowNoSquad(); });
    modes.windowNoSquad = &w;
    (void)menu;
}

void NoInternetWindow(World& world, SceneObject& shell, MainMenu& menu, ArenaEntry& arena) {
    // Building a second one would overwrite the pointer, and the first window could no longer be
    // reached through the menu.
    if (menu.windowNoInternet) return;  // the menu's shared one
    SceneObject& w = Ui::Window(world, shell, "WindowNoInternet", {560, 320}, "No connection", {500, 380});
    Label& text = Ui::Text(world, Ui::PanelOf(w), "Text", {{0.5f, 0.5f}, {0, 20}, {500, 90}},
                           "The arena needs an internet connection. Check it and try again.", 24);
    Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {0, 24}, {440, 130}});
    Ui::PrimaryButton(world, Ui::PanelOf(w), "Close", {{0.5f, 0.f}, {0, 56}, {200, Ui::Look::buttonHeight}}, "OK",
                      [p = &arena] { p->CloseNotWiFi(); });
    menu.windowNoInternet = &w;
}

void ArenaWindow(World& world, SceneObject& shell, ArenaEntry& arena) {
    // On portrait screens the buttons stand one above the other, the start button on top.
    SceneObject& w = Ui::Window(world, shell, "WindowArena", {640, 440}, "Arena", {500, 560});
    SceneObject& panel = Ui::PanelOf(w);
    Label& text = Ui::Text(world, panel, "Text", {{0.5f, 0.5f}, {0, 90}, {580, 60}},
                           "Fight another commander's squad for arena points.", 22, Ui::Look::textDim);
    Ui::Portrait(text.gameObject(), {{0.5f, 1.f}, {0, -130}, {440, 70}});
    // Made empty here; the arena entry holds the label and supplies its text.
    arena.attepts = &Ui::Text(world, panel, "Attempts", {{0.5f, 0.5f}, {0, 30}, {580, 40}}, "", 26);
    Ui::Portrait(arena.attepts->gameObject(), {{0.5f, 1.f}, {0, -200}, {440, 40}});
    // Three portrait buttons of 144 with two gaps of 14 fill the 460 exactly, so a fourth topic or
    // a wider button needs new sizes.
    SceneObject& topics = Ui::Row(world, panel, "Topics", {{0.5f, 0.5f}, {0, -30}, {580, 50}}, 14);
    Ui::Portrait(topics, {{0.5f, 1.f}, {0, -268}, {460, 64}});
    // The order must match kTexts in ArenaInformationWindow: button i passes i to
    // OpenArenaInformation, and text i is element i of arenaInformation.
    const char* kTopics[] = {"Fights", "Points", "Monthly table"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& b = Ui::SecondaryButton(world, topics, std::string("Info") + std::to_string(i),
                                             {{0.5f, 0.5f}, {0, 0}, {170, 46}}, kTopics[i],
                                             [p = &arena, i] { p->OpenArenaInformation(i); });
        Ui::Portrait(b, {{0.5f, 0.5f}, {0, 0}, {144, 64}});
    }
    // Named because the cover below reuses the anchor and offset: moving the button moves its
    // cover along. The cover spans -240 to 20 across, and the Close button begins at 60, so Close
    // stays free.
    const Ui::Place start{{0.5f, 0.f}, {-110, 60}, {240, Ui::Look::buttonHeight}};
    const Ui::Place startTall{{0.5f, 0.f}, {0, 150}, {300, Ui::Look::buttonHeight}};
    Ui::Portrait(Ui::PrimaryButton(world, panel, "Start", start, "Fight", [p = &arena] { p->TryStartArena(); }),
                 startTall);
    Ui::Portrait(Ui::SecondaryButton(world, panel, "Close", {{0.5f, 0.f}, {150, 60}, {180, Ui::Look::buttonHeight}},
                                     "Close", [p = &arena] { p->CloseArena(); }),
                 {{0.5f, 0.f}, {0, 56}, {300, Ui::Look::buttonHeight}});
    // The cool-down cover lies over the start button only, a little larger than it.
    arena.freeArenaButton = &Cover(world, panel, "FreeArenaButton", {start.anchor, start.offset, {260, 84}},
                                   {startTall.anchor, startTall.offset, {320, 84}}, "Next attempts in",
                                   arena.freeArenaTime);
    arena.windowArena = &w;
}

// One window serves all three topics. Their labels share the same place and start inactive, so
// just one should be switched on at a time or the texts overlap.
void ArenaInformationWindow(World& world, SceneObject& shell, ArenaEntry& arena) {
    SceneObject& w = Ui::Window(world, shell, "WindowArenaInformation", {640, 400}, "Arena", {500, 520});
    SceneObject& panel = Ui::PanelOf(w);
    // The 15 points and the monthly restart are plain words here, not read from the arena's rules,
    // so a change of those rules must be repeated in these texts.
    const char* kTexts[] = {
        "Each arena fight sets your squad against another commander's squad of your strength. "
        "The attempts come back when the waiting time is over.",
        "A won fight gives 15 arena points, a lost one takes 15 away. Your points never fall below zero.",
        "The monthly table ranks you among the arena's best. On the first day of every month the "
        "table starts again and everyone begins from zero.",
    };
    // Emptied first, so that building again leaves no pointers to earlier labels and index i still
    // means topic i.
    arena.arenaInformation.clear();
    for (int i = 0; i < 3; ++i) {
        Label& text = Ui::Text(world, panel, std::string("Topic") + std::to_string(i),
                               {{0.5f, 0.5f}, {0, 20}, {580, 200}}, kTexts[i], 22);
        Ui::Portrait(text.gameObject(), {{0.5f, 0.5f}, {0, 30}, {440, 300}});
        text.gameObject().SetActive(false);
        arena.arenaInformation.push_back(&text.gameObject());
    }
    Ui::PrimaryButton(world, panel, "Close", {{0.5f, 0.f}, {0, 56}, {200, Ui::Look::buttonHeight}}, "OK",
                      [p = &arena] { p->CloseArenaInformation(); });
    arena.windowArenaInformation = &w;
}

// The shell builds the prison window with its counter; the start button and the finished
// cover are the prison entry's.
void PrisonWindow(World& world, SceneObject& shell, PrisonEntry& prison) {
    // Looked up by name, so renaming the window in the shell would lead to a second one being
    // built here.
    SceneObject* w = shell.FindInChildren("WindowPrison");
    if (!w) w = &Ui::Window(world, shell, "WindowPrison", {560, 360}, "Prison");
    // Over every menu button the other parts have added since the shell made it.
    w->SetParent(nullptr, false);
    // Leaving and rejoining makes the window the shell's last child, and later children lie on top
    // of earlier ones.
    w->SetParent(&shell, false);
    SceneObject& panel = Ui::PanelOf(*w);
    // Portrait: a narrower, taller panel, the buttons one above the other.
    Ui::Portrait(panel, {{0.5f, 0.5f}, {0, 0}, {500, 500}});
    // This label comes from the shell; a window made by the fallback above has none, hence the
    // test.
    if (SceneObject* completed = panel.FindInChildren("Completed"))
        Ui::Portrait(*completed, {{0.5f, 1.f}, {0, -130}, {460, 40}});
    // There are two time labels: this one in the panel itself, and freePrisonTimeButton inside the
    // cover, which Cover fills in below.
    prison.freePrisonTime =
        &Ui::Text(world, panel, "NextPeriod", {{0.5f, 0.5f}, {0, -44}, {500, 30}}, "", 20, Ui::Look::textDim);
    Ui::Portrait(prison.freePrisonTime->gameObject(), {{0.5f, 1.f}, {0, -176}, {460, 30}});
    // Shared with the cover, as in the arena window. The button spans -220 to 0, its cover -230 to
    // 10, and Close starts at 55.
    const Ui::Place start{{0.5f, 0.f}, {-110, 56}, {220, Ui::Look::buttonHeight}};
    const Ui::Place startTall{{0.5f, 0.f}, {0, 150}, {300, Ui::Look::buttonHeight}};
    Ui::Portrait(Ui::PrimaryButton(world, panel, "Start", start, "Fight", [p = &prison] { p->StartPrison(); }),
                 startTall);
    Ui::Portrait(Ui::SecondaryButton(world, panel, "Close", {{0.5f, 0.f}, {140, 56}, {170, Ui::Look::buttonHeight}},
                                     "Close", [p = &prison] { p->ClosePrison(); }),
                 {{0.5f, 0.f}, {0, 56}, {300, Ui::Look::buttonHeight}});
    // Must come after the start button is made: as a later child it lies on top and catches the
    // taps.
    prison.freePrisonButton = &Cover(world, panel, "FreePrisonButton", {start.anchor, start.offset, {240, 84}},
                                     {startTall.anchor, startTall.offset, {320, 84}}, "Prison finished, opens in",
                                     prison.freePrisonTimeButton);
    prison.windowPrison = w;
}

// The first start's name window, over the privacy notice's layer. The field's panel is the
// one lifted above the on-screen keyboard.
void NameWindow(World& world, SceneObject& layer, MainMenu& menu, NameInput& name) {
    SceneObject& w = Ui::Window(world, layer, "WindowName", {560, 340}, "Your name", {500, 380});
    SceneObject& panel = Ui::PanelOf(w);
    Label& text = Ui::Text(world, panel, "Text", {{0.5f, 1.f}, {0, -110}, {500, 60}},
                           "What shall your heroes call you?", 24, Ui::Look::textDim);
    Ui::Portrait(text.gameObject(), {{0.5f, 1.f}, {0, -116}, {440, 70}});
    // The field: a dark well with a gold edge, and a hint while it is empty.
    const Ui::Place fieldPlace{{0.5f, 0.5f}, {0, -6}, {440, 60}};
    const Ui::Place fieldTall{{0.5f, 0.5f}, {0, -16}, {420, 64}};
    // The edge is a filled picture 6 units larger than the field, made first so the field lies
    // over it. 446 x 66 behind 440 x 60 leaves a rim of 3 on each side.
    Picture& edge = Ui::Image(world, panel, "FieldEdge", {fieldPlace.anchor, fieldPlace.offset, fieldPlace.size + Vec2{6, 6}},
                              Ui::Look::panelEdge);
    edge.cornerRadius = 12;
    Ui::Portrait(edge.gameObject(), {fieldTall.anchor, fieldTall.offset, fieldTall.size + Vec2{6, 6}});
    Picture& back = Ui::Image(world, panel, "Field", fieldPlace, {0.07f, 0.06f, 0.1f, 1});
    Ui::Portrait(back.gameObject(), fieldTall);
    back.cornerRadius = 10;
    // The text sits inside the well, clear of its edge.
    SceneObject& field = Ui::Node(world, back.gameObject(), "Input", {{0.5f, 0.5f}, {0, 0}, fieldPlace.size - Vec2{28, 8}});
    // The margin is taken from the portrait size as well: 420 x 64 becomes 392 x 56, while the
    // wide field's 440 x 60 becomes 412 x 52.
    Ui::Portrait(field, {{0.5f, 0.5f}, {0, 0}, fieldTall.size - Vec2{28, 8}});
    Label& hint = Ui::Text(world, field, "Hint", {{0.5f, 0.5f}, {0, 0}, {fieldPlace.size.x - 28, 44}},
                           "Tap to type your name", 22, Ui::Look::textDim);
    auto& input = field.AddComponent<InputField>();
    input.fontSize = 26;
    // The limit is NameInput's own constant, so the field and the part cannot drift apart.
    input.characterLimit = NameInput::kMaxNameUnits;
    // Runs on each change of the text: the hint shows only while the field is empty, then the part
    // is told. SetupName gets no text, and the part's way to the field is playerName, which is set
    // further down.
    input.onValueChanged = [p = &name, h = &hint.gameObject()](const std::string& typed) {
        h->SetActive(typed.empty());
        p->SetupName();
    };
    input.onSelect = [p = &name](const std::string&) { p->OnSelect(); };
    input.onDeselect = [p = &name](const std::string&) { p->OnDeselect(); };
    input.onEndEdit = [p = &name](const std::string&) { p->OnEndEdit(); };
    SceneObject& ok = Ui::PrimaryButton(world, panel, "NameOk", {{0.5f, 0.f}, {0, 56}, {220, Ui::Look::buttonHeight}},
                                        "OK", [p = &name] { p->CloseNameInput(); });
    // Hidden at first, when nothing has been typed; nameOk gives the part the means to show it.
    ok.SetActive(false);
    name.playerName = &input;
    name.nameOk = &ok;
    name.nameTransform = &panel.transform;
    menu.windowName = &w;
}

// The month's table: rank, name and points in eleven rows, the player's own line below.
// Portrait screens give the rows more room.
void RankingWindow(World& world, SceneObject& shell, ArenaRanking& ranking) {
    // Row heights in units. With eleven rows the portrait window is 290 + 11 * 52 = 862 high. The
    // landscape height of 660 is fixed and does not follow kRows, so check it when the number of
    // rows changes.
    constexpr float kRowWide = 34, kRowTall = 52;
    const int rows = ArenaRanking::kRows;
    SceneObject& w = Ui::Window(world, shell, "WindowRanking", {640, 660}, "Arena ranking",
                                {500, 290 + rows * kRowTall});
    // Portrait columns: the same order, closer together.
    constexpr float kNarrow = 0.78f;
    SceneObject& panel = Ui::PanelOf(w);
    // Places one label in both layouts, hung from the panel's top centre, so y is negative going
    // down. Portrait scales x and width alike: the points column at 220, 140 wide, goes to 171.6
    // and 109.2, which keeps its right edge at about 226, inside the 250 of half a panel. The
    // label is returned so that callers can colour or store it.
    auto column = [&](SceneObject& parent, const std::string& name, float x, float width, float y, std::string text,
                      float size, TextAlign align, float tallY) -> Label& {
        Label& l = Ui::Text(world, parent, name, {{0.5f, 1.f}, {x, y}, {width, kRowWide}}, std::move(text), size);
        l.align = align;
        l.shrinkToFit = true;
        Ui::Portrait(l.gameObject(), {{0.5f, 1.f}, {x * kNarrow, tallY}, {width * kNarrow, kRowTall}});
        return l;
    };
    // Both heading lines are measured from the bottom of the title band, so a taller title pushes
    // the whole table down.
    const float top = -Ui::Look::titleHeight - 34;
    const float tallTop = -Ui::Look::titleHeight - 40;
    column(panel, "HeadRank", -250, 60, top, "#", 20, TextAlign::center, tallTop).color = Ui::Look::textDim;
    column(panel, "HeadName", -20, 360, top, "Commander", 20, TextAlign::left, tallTop).color = Ui::Look::textDim;
    column(panel, "HeadPoints", 220, 140, top, "Points", 20, TextAlign::right, tallTop).color = Ui::Look::textDim;
    // Cleared so that a rebuilt table starts at index 0 again instead of following pointers to old
    // rows.
    ranking.rankingValueTxt.clear();
    ranking.rankingNameTxt.clear();
    for (int j = 0; j < rows; ++j) {
        // The first row is 36 below the headings and the others follow every 34: row 2 lies at top
        // - 104. In portrait it lies at tallTop - 156.
        const float y = top - 36 - j * kRowWide;
        const float tallY = tallTop - kRowTall - j * kRowTall;
        // Object names count from 0 and the shown ranks from 1: "Rank0" reads 1.
        const std::string n = std::to_string(j);
        column(panel, "Rank" + n, -250, 60, y, std::to_string(j + 1), 22, TextAlign::center, tallY).color =
            Ui::Look::gold;
        Label& name = column(panel, "Name" + n, -20, 360, y, "", 22, TextAlign::left, tallY);
        name.typed = true;  // names from the month's table and the player's own: as written, on one line
        // Names and points are added once per row, so element j of both lists belongs to rank j +
        // 1. The rank itself is fixed text and is not kept.
        ranking.rankingNameTxt.push_back(&name);
        ranking.rankingValueTxt.push_back(
            &column(panel, "Points" + n, 220, 140, y, "", 22, TextAlign::right, tallY));
    }
    // The player's own line, under the table.
    const float ownY = top - 36 - rows * kRowWide - 14;
    // One row step past the last row plus a small gap. With eleven rows the line lies at top - 424
    // in landscape and tallTop - 644 in portrait.
    const float ownTallY = tallTop - kRowTall - rows * kRowTall - 20;
    // The band is made before its labels so they lie over it. They are children of the panel, not
    // of the band, and line up only because they use the same ownY and ownTallY.
    Picture& own = Ui::Image(world, panel, "Own", {{0.5f, 1.f}, {0, ownY}, {580, 44}}, Ui::Look::titleBand);
    own.cornerRadius = 10;
    Ui::Portrait(own.gameObject(), {{0.5f, 1.f}, {0, ownTallY}, {460, 60}});
    column(panel, "OwnCaption", -250, 80, ownY, "You", 22, TextAlign::center, ownTallY).color = Ui::Look::textDim;
    // Kept apart from the two lists, so code that fills the rows by index does not touch the
    // player's line.
    ranking.rankingNameHero = &column(panel, "OwnName", -20, 360, ownY, "", 24, TextAlign::left, ownTallY);
    ranking.rankingNameHero->typed = true;
    ranking.rankingValueHero = &column(panel, "OwnPoints", 220, 140, ownY, "", 24, TextAlign::right, ownTallY);
    Ui::SecondaryButton(world, panel, "Close", {{0.5f, 0.f}, {0, 50}, {200, Ui::Look::buttonHeight}}, "Close",
                        [p = &ranking] { p->CloseRanking(); });
    ranking.windowRanking = &w;
}

// The walk has no early stop, so the test on `found` is what keeps the first match when several
// roots share the name. Null when there is none.
SceneObject* RootNamed(World& world, const std::string& name) {
    SceneObject* found = nullptr;
    world.ForEachRoot([&](SceneObject& root) {
        if (!found && root.name == name) found = &root;
    });
    return found;
}

}  // namespace

void BuildModeWindows(World& world, SceneObject& shell, MainMenu& menu) {
    GameModes* modes = menu.Part<GameModes>();
    ArenaEntry* arena = menu.Part<ArenaEntry>();
    PrisonEntry* prison = menu.Part<PrisonEntry>();
    if (modes) {
        NoSquadWindow(world, shell, menu, *modes);
        // The hook is looked up at the press, not now, so StartLevel may be set after the windows
        // are built; while it is empty a press does nothing.
        OnClick(shell.FindInChildren("BtnCampaign"), [m = &menu] {
            if (m->hooks.StartLevel) m->hooks.StartLevel();
        });
    }
    // Without an arena part its three windows are not built and the Arena button keeps the handler
    // it had.
    if (arena) {
        ArenaWindow(world, shell, *arena);
        ArenaInformationWindow(world, shell, *arena);
        NoInternetWindow(world, shell, menu, *arena);
        OnClick(menu.btnArena, [p = arena] { p->OpenArena(); });
    }
    if (AutoPlay* bot = menu.Part<AutoPlay>()) {
        // Designers only: the game shows it when started with --designer.
        SceneObject* modesRow = shell.FindInChildren("Modes");
        // Joins the mode buttons when the shell has that group, otherwise the shell itself, so the
        // pointer is set either way.
        bot->btnBot = &Ui::SecondaryButton(world, modesRow ? *modesRow : shell, "BtnBot",
                                           {{0.5f, 0.5f}, {0, -70}, {240, 70}}, "Auto play",
                                           [p = bot] { p->StartLevelBot(); });
        bot->btnBot->SetActive(false);
    }
    if (ArenaRanking* ranking = menu.Part<ArenaRanking>()) {
        RankingWindow(world, shell, *ranking);
        OnClick(menu.btnRanking, [p = ranking] { p->OpenRanking(); });
    }
    if (NameInput* name = menu.Part<NameInput>()) {
        // This canvas is a root of its own, not a child of the shell, so it is searched among the
        // world's roots. Without it the window goes into the shell.
        SceneObject* overlays = RootNamed(world, "MenuOverlays");
        NameWindow(world, overlays ? *overlays : shell, menu, *name);
    }
    // Coming after the other builders, the prison window is re-attached behind them in child order
    // and so lies over what they added to the shell as well.
    if (prison) {
        PrisonWindow(world, shell, *prison);
        OnClick(menu.btnPrison, [p = prison] { p->OpenPrison(); });
    }
}

}  // namespace tf
