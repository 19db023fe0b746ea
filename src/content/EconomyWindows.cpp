/*
 * Builds the chest, video reward, mission and no-connection windows out of kit widgets and hands
 * their objects and labels to the economy parts, which hold plain pointers to them.
 * BuildEconomyWindows fetches the parts, adds the menu buttons, calls the window builders and
 * translates the finished trees last, because texts are matched by their English wording. Small
 * components then keep layouts and counts current while the game runs. ApplyChestContent is the
 * other entry point: it fills the hero pools and corrects the chest counts, and its slot limit
 * works only after the chest window has made its slots.
 */
#include "content/EconomyWindows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentMessages.h"
#include "content/menu/MenuWidgets.h"
#include "content/RosterContent.h"
#include "content/SceneWidgets.h"
#include "content/ui/WindowKit.h"
#include "economy/Chests.h"
#include "economy/Missions.h"
#include "economy/RewardedVideos.h"
#include "economy/Timers.h"
#include "engine/Animator.h"
#include "engine/Layout.h"
#include "engine/World.h"
#include "menu/MainMenu.h"

namespace tf {
namespace {

const Color kCommon{0.62f, 0.66f, 0.7f, 1}, kRare{0.3f, 0.55f, 0.95f, 1}, kEpic{0.7f, 0.35f, 0.9f, 1};
const Color kCover{0.1f, 0.1f, 0.14f, 1};
const Color kCoolDown{0.08f, 0.08f, 0.12f, 1};

// The windows' fixed texts, translated by their English text (the rules write the others).
constexpr std::string_view kFixedTexts[] = {
    "Chest", "Chests", "Tap to open", "Continue", "Close", "Watch a video", "Free chest", "No video",
    "Free and video chest", "Roulette chest", "Seventh-day chest", "Mission set chest", "Common", "Rare", "Epic",
    "Free crystal", "Free spin", "Crystals", "Spins", "Gain gold", "Gain crystals", "Spend crystals", "Spend gold",
    "Level up heroes", "Level up items", "Spin the roulette", "Win battles", "Raise item rarity", "Done", "Take",
    "Missions", "Set chest taken", "No connection", "Connect to the internet and try again."};

// Walks the whole subtree and translates a label only when its text equals a list entry exactly,
// so "?", "+1" or "0 / 0" stay as they are. A new fixed text in a window must also go into the
// list, or it remains English.
void TranslateFixedTexts(SceneObject& root, Services* services) {
    if (Label* l = root.GetComponent<Label>())
        for (const std::string_view text : kFixedTexts)
            if (l->text == text) {
                Ui::Translated(*l, std::string(text), services);
                break;
            }
    for (SceneObject* child : root.Children()) TranslateFixedTexts(*child, services);
}

bool PortraitScreen(const World& world) { return world.screen.height > world.screen.width; }

// Stacks the shown children top-down from the top of the object's rect, `step` apart (the
// portrait values on screens taller than wide): a mission not in the set leaves no gap.
struct StackShown : ComponentOf<StackShown> {
    StackShown() { wantsLateUpdate = true; }
    // Offsets from each child's own anchor: the mission list uses top 140 and step 70, so three
    // shown entries land at 140, 70 and 0.
    float top = 0, step = 64;
    float portraitTop = 0, portraitStep = 64;
    void LateUpdate() override {
        const bool portrait = PortraitScreen(world());
        float y = portrait ? portraitTop : top;
        for (SceneObject* child : gameObject().Children()) {
            if (!child->activeSelf()) continue;
            // Writes the offset in use now: the portrait one if the screen is portrait and the
            // child has one, otherwise the normal offset. Only y is touched, so x stays as built.
            if (auto* l = child->GetComponent<RectLayout>()) (portrait && l->hasPortrait ? l->portraitOffset : l->offset).y = y;
            y -= portrait ? portraitStep : step;
        }
    }
};

// Lays the shown cards out in centred rows of at most `perRow` (`perRowPortrait` on screens
// taller than wide), the rows centred too: a chest's cards stay in the middle however many
// it holds.
struct CardRows : ComponentOf<CardRows> {
    CardRows() { wantsLateUpdate = true; }
    int perRow = 7, perRowPortrait = 4;
    Vec2 cell{110, 170};
    float spacing = 10;
    void LateUpdate() override {
        // The shown cards are collected first because centring needs their number. Seven cards on
        // a portrait screen give across 4 and rows (7 + 3) / 4 = 2: the first row holds four at x
        // -180, -60, 60 and 180, the second three at -120, 0 and 120, and the rows sit at y 90 and
        // -90.
        std::vector<RectLayout*> shown;
        for (SceneObject* child : gameObject().Children())
            if (child->activeSelf())
                if (auto* l = child->GetComponent<RectLayout>()) shown.push_back(l);
        const int n = static_cast<int>(shown.size());
        // At least 1, because the next lines divide by it.
        const int across = std::max(1, PortraitScreen(world()) ? perRowPortrait : perRow);
        const int rows = (n + across - 1) / across;
        for (int i = 0; i < n; ++i) {
            const int row = i / across;
            // The last row holds what is left over, and centring on that number keeps a short row
            // in the middle.
            const int inRow = std::min(across, n - row * across);
            const float x = (static_cast<float>(i % across) - (inRow - 1) * 0.5f) * (cell.x + spacing);
            const float y = ((rows - 1) * 0.5f - static_cast<float>(row)) * (cell.y + spacing);
            shown[static_cast<std::size_t>(i)]->anchor = {0.5f, 0.5f};
            shown[static_cast<std::size_t>(i)]->offset = {x, y};
        }
    }
};

// The closed chest bobs while its animator runs.
struct ChestBob : ComponentOf<ChestBob> {
    ChestBob() { wantsUpdate = true; }
    // Set by ChestWindow right after the component is added; without an animator nothing moves.
    // `base` has to equal the chest's built y offset, or the chest would jump on its first update.
    Animator* anim = nullptr;
    float base = 0;
    void Update() override {
        auto* l = gameObject().GetComponent<RectLayout>();
        if (!l || !anim) return;
        // Computed from `base` each time, not added up, so the chest can't drift. It swings 6 up
        // and 6 down, one full swing per 2 pi / 3, about 2.1, of StateTime.
        l->offset.y = base + 6.f * std::sin(anim->StateTime() * 3.f);
    }
};

// The information panels show each kind's cards as the chests hold them now (content and
// scene values may change the counts after the window is built).
struct ChestCounts : ComponentOf<ChestCounts> {
    ChestCounts() { wantsLateUpdate = true; }
    const Chests* chests = nullptr;
    std::vector<std::array<Label*, 3>> labels;  // per kind: common, rare, epic
    void LateUpdate() override {
        if (!chests) return;
        // Same order as the label arrays. The three lists may differ in length; a kind past the
        // end of one shows 0 for that rarity.
        const std::vector<int>* lists[3] = {&chests->cardsFromChest_common, &chests->cardsFromChest_rare,
                                            &chests->cardsFromChest_epic};
        for (std::size_t k = 0; k < labels.size(); ++k)
            for (int r = 0; r < 3; ++r)
                if (Label* l = labels[k][static_cast<std::size_t>(r)])
                    l->text = std::to_string(k < lists[r]->size() ? (*lists[r])[k] : 0);
    }
};

// A dark panel over a video button while its waiting period runs, with the time left.
SceneObject& CoolDownPanel(World& world, SceneObject& over, Label*& time) {
    SceneObject& panel = Ui::Node(world, over, "CoolDown", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& l = *panel.GetComponent<RectLayout>();
    l.stretchWidth = l.stretchHeight = true;
    Picture& p = panel.AddComponent<Picture>();
    p.color = kCoolDown;
    p.cornerRadius = 12;
    // Catches taps, so the button underneath can't start a video while the panel shows.
    p.takesTaps = true;
    // Hands the label back through the caller's pointer, so that the time left can be written into
    // it later.
    time = &Ui::OutlinedNumber(world, panel, "Time", {{0.5f, 0.5f}, {0, 0}, {180, 40}}, "0:00:00", 26);
    panel.SetActive(false);
    return panel;
}

// The overlay that covers a video button while no video can be shown.
SceneObject& NoVideoOverlay(World& world, SceneObject& over, MainMenu& menu) {
    SceneObject& o = Ui::Node(world, over, "NoVideo", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto& l = *o.GetComponent<RectLayout>();
    l.stretchWidth = l.stretchHeight = true;
    Picture& p = o.AddComponent<Picture>();
    p.color = {0.2f, 0.2f, 0.24f, 0.9f};
    p.cornerRadius = 12;
    p.takesTaps = true;
    Ui::Text(world, o, "Text", {{0.5f, 0.5f}, {0, 0}, {220, 30}}, "No video", 20);
    // Registers the overlay so that the videos part can reach it. Unlike the cool-down panel it is
    // not hidden here.
    if (auto* videos = menu.Part<RewardedVideos>()) videos->buttonsNoAds.push_back(&o);
    return o;
}

// Builds the button, then its covers as children. The cool-down panel is made only when both out
// pointers are given; `*panel` then receives that panel and not the button, so Timers fields such
// as freeChestButton hold the panel.
SceneObject& VideoButton(World& world, SceneObject& parent, Ui::Place place, std::function<void()> onClick,
                         MainMenu& menu, SceneObject** panel, Label** time) {
    SceneObject& b = Ui::KitButton(world, parent, "WatchVideo", place, "Watch a video", std::move(onClick),
                                   Ui::ButtonKind::video);
    if (panel && time) *panel = &CoolDownPanel(world, b, *time);
    NoVideoOverlay(world, b, menu);
    return b;
}

// Fills the Chests part's pointers for the opening of a chest. The lists get their entries in the
// same pass, so one index means the same chest kind, or the same card, in each of them; nothing
// may be added to one list alone. The clicks and the part hold raw pointers to each other's
// objects, so neither may be used after the other is gone.
void ChestWindow(World& world, SceneObject& overlays, MainMenu& menu, Chests& c) {
    SceneObject& window = Ui::Window(world, overlays, "WindowChest", {900, 530}, "Chest", {520, 780});
    SceneObject& panel = Ui::PanelOf(window);
    c.windowChest = &window;
    SceneObject& chest = Ui::Node(world, panel, "Chest", {{0.5f, 1.f}, {0, -160}, {180, 150}});
    Button& tap = chest.AddComponent<Button>();
    tap.onClick = [p = &c] { p->OpenChest(); };
    c.getChest_chestAnim = &chest.AddComponent<Animator>();
    c.getChest_chestAnim->Play(AnimState::idle);
    chest.AddComponent<ChestBob>().anim = c.getChest_chestAnim;
    // Repeats the y offset of the chest node above; change both together.
    chest.GetComponent<ChestBob>()->base = -160;
    const std::array<Color, 4> tints{Color{0.75f, 0.5f, 0.25f, 1}, Color{0.35f, 0.8f, 0.45f, 1},
                                     Color{0.45f, 0.6f, 1, 1}, Color{1, 0.8f, 0.3f, 1}};
    for (int k = 0; k < 4; ++k) {
        Picture& closed = Ui::Image(world, chest, "Closed" + std::to_string(k), {{0.5f, 0.5f}, {0, 0}, {160, 130}},
                                    tints[static_cast<std::size_t>(k)], Ui::RewardSprite(Ui::Reward::chest));
        Picture& open = Ui::Image(world, chest, "Open" + std::to_string(k), {{0.5f, 0.5f}, {0, 10}, {170, 140}},
                                  tints[static_cast<std::size_t>(k)], Ui::RewardSprite(Ui::Reward::chest));
        open.color.a = 0.6f;
        closed.gameObject().SetActive(false);
        open.gameObject().SetActive(false);
        c.getChest_chestsClose.push_back(&closed.gameObject());
        c.getChest_chestsOpen.push_back(&open.gameObject());
    }
    c.getChest_tapToOpen = &Ui::Text(world, panel, "TapToOpen", {{0.5f, 1.f}, {0, -262}, {400, 30}}, "Tap to open", 22)
                                .gameObject();
    SceneObject& line = Ui::Node(world, panel, "LineReward", {{0.5f, 0.f}, {0, 200}, {860, 190}});
    Ui::Portrait(line, {{0.5f, 0.f}, {0, 300}, {500, 370}});
    line.AddComponent<Picture>().color = {0, 0, 0, 0.35f};
    line.SetActive(false);
    c.getChest_lineReward = &line;
    // The slots lie on the strip but are children of the panel's slot rows (one row, or four
    // and three cards on portrait screens), so an empty strip still keeps the cards centred.
    SceneObject& slots = Ui::Node(world, panel, "Slots", {{0.5f, 0.f}, {0, 200}, {860, 180}});
    // Sized for CardRows: in portrait four cards need 4 * 120 - 10 = 470 of 500, and two rows need
    // 2 * 180 - 10 = 350 of 360.
    Ui::Portrait(slots, {{0.5f, 0.f}, {0, 300}, {500, 360}});
    slots.AddComponent<CardRows>();
    // ApplyChestContent checks each chest kind against this number, through the size of
    // getChest_hero. More than seven would start a second landscape row, which the height of 180
    // can't hold.
    for (int i = 0; i < 7; ++i) {
        SceneObject& slot = Ui::Node(world, slots, "Card" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {110, 170}});
        Picture& back = slot.AddComponent<Picture>();
        back.color = kCommon;
        back.cornerRadius = 10;
        Picture& hero = Ui::Image(world, slot, "Hero", {{0.5f, 0.5f}, {0, 14}, {96, 110}}, Color::Black(1));
        Label& name = Ui::Text(world, slot, "Name", {{0.5f, 0.f}, {0, 18}, {108, 26}}, "", 16);
        name.shrinkToFit = true;
        SceneObject& cover = Ui::Node(world, slot, "Quest", {{0.5f, 0.5f}, {0, 0}, {110, 170}});
        Picture& coverPicture = cover.AddComponent<Picture>();
        coverPicture.color = kCover;
        coverPicture.cornerRadius = 10;
        Ui::OutlinedNumber(world, cover, "Mark", {{0.5f, 0.5f}, {0, 0}, {80, 80}}, "?", 56);
        slot.transform.localScale = {0, 0, 0};
        slot.SetActive(false);
        c.getChest_hero.push_back(&slot);
        c.getChest_back.push_back(&back);
        c.getChest_heroClose.push_back(&hero);
        c.getChest_heroQuest.push_back(&cover);
        c.getChest_heroName.push_back(&name);
    }
    c.getChest_buttonContinue = &Ui::PrimaryButton(world, panel, "Continue", {{0.5f, 0.f}, {0, 56}, {220, 64}},
                                                   "Continue", [p = &c] { p->CloseChest(); });
    c.getChest_buttonContinue->SetActive(false);
    c.chestOpenSnd = world.audio.Clip("Sounds/ChestOpen");
    (void)menu;
}

// Builds two windows: the shop, and the information window whose panels are stored in c.chests by
// chest kind. `t` receives the video button's cool-down panel and time label.
void ShopChestWindow(World& world, SceneObject& layer, MainMenu& menu, Chests& c, Timers& t) {
    SceneObject& window = Ui::Window(world, layer, "WindowShopChest", {640, 460}, "Chests", {500, 520});
    SceneObject& panel = Ui::PanelOf(window);
    c.windowShopChest = &window;
    Ui::RewardIcon(world, panel, "Chest", {{0.5f, 1.f}, {0, -160}, {150, 120}}, Ui::Reward::chest);
    // Kind 0 is "Free and video chest" in kSources below, the chests offered in this window.
    Ui::SecondaryButton(world, panel, "Info", {{1.f, 1.f}, {-60, -110}, {64, 64}}, "?",
                        [p = &c] { p->OpenChestInformation(0); });
    SceneObject& buttons = Ui::Row(world, panel, "Buttons", {{0.5f, 0.f}, {0, 140}, {600, 64}});
    Ui::Portrait(buttons, {{0.5f, 0.f}, {0, 150}, {470, 64}});
    auto* videos = menu.Part<RewardedVideos>();
    VideoButton(world, buttons, {{0.5f, 0.5f}, {0, 0}, {240, 64}}, [videos] { if (videos) videos->AdChest(); }, menu,
                &t.freeChestButton, &t.freeChestTime);
    c.freeChestBtn = &Ui::PrimaryButton(world, buttons, "FreeChest", {{0.5f, 0.5f}, {0, 0}, {200, 64}}, "Free chest",
                                        [p = &c] { p->GetFreeChest(); });
    c.freeChestBtn->SetActive(false);
    Ui::SecondaryButton(world, panel, "Close", {{0.5f, 0.f}, {0, 56}, {200, 64}}, "Close",
                        [p = &c] { p->CloseShopChest(); });

    SceneObject& info = Ui::Window(world, layer, "WindowChestInformation", {560, 380}, "Chest", {500, 420});
    c.windowChestInformation = &info;
    // Indexed by chest kind, like the panels and the tints in ChestWindow; a further kind needs an
    // entry in each.
    static constexpr const char* kSources[4] = {"Free and video chest", "Roulette chest", "Seventh-day chest",
                                                "Mission set chest"};
    // Per kind: where it comes from, then its cards by rarity.
    ChestCounts& counting = info.AddComponent<ChestCounts>();
    counting.chests = &c;
    for (int k = 0; k < 4; ++k) {
        SceneObject& kind = Ui::Node(world, Ui::PanelOf(info), "Chest" + std::to_string(k), {{0.5f, 0.5f}, {0, 20}, {500, 180}});
        Ui::Portrait(kind, {{0.5f, 0.5f}, {0, 30}, {440, 200}});
        // The source and rarity texts are made only for a dressed world, but the count labels in
        // either case, so ChestCounts finds its pointers filled.
        if (Ui::Dressed(world))
            Ui::Text(world, kind, "Source", {{0.5f, 1.f}, {0, -24}, {440, 40}}, kSources[k], 26, Ui::Look::gold)
                .shrinkToFit = true;
        SceneObject& cards = Ui::Row(world, kind, "Cards", {{0.5f, 0.f}, {0, 60}, {440, 110}}, 16);
        static constexpr const char* kRarities[3] = {"Common", "Rare", "Epic"};
        const Color tints[3] = {kCommon, kRare, kEpic};
        // The reference holds only until the next emplace_back may move the vector, so it is used
        // up within this pass.
        std::array<Label*, 3>& numbers = counting.labels.emplace_back();
        for (int r = 0; r < 3; ++r) {
            SceneObject& cell = Ui::Node(world, cards, kRarities[r], {{0.5f, 0.5f}, {0, 0}, {130, 100}});
            numbers[static_cast<std::size_t>(r)] =
                &Ui::OutlinedNumber(world, cell, "Count", {{0.5f, 1.f}, {0, -28}, {120, 50}}, "0", 40, tints[r]);
            if (Ui::Dressed(world))
                Ui::Text(world, cell, "Rarity", {{0.5f, 0.f}, {0, 20}, {130, 30}}, kRarities[r], 20, tints[r])
                    .shrinkToFit = true;
        }
        kind.SetActive(false);
        c.chests.push_back(&kind);
    }
    Ui::SecondaryButton(world, Ui::PanelOf(info), "Close", {{0.5f, 0.f}, {0, 56}, {200, 64}}, "Close",
                        [p = &c] { p->CloseChestInformation(); });
}

// Shared by the crystal and the spin reward. `window` is the part's own pointer, passed by
// reference and set here; `panel` and `time` go on to VideoButton. The "+1" is plain text, not
// tied to the amount the part gives.
void VideoRewardWindow(World& world, SceneObject& layer, MainMenu& menu, const char* name, const char* title,
                       Ui::Reward reward, std::function<void()> watch, std::function<void()> close,
                       SceneObject*& window, SceneObject** panel, Label** time) {
    SceneObject& w = Ui::Window(world, layer, name, {520, 400}, title, {500, 420});
    window = &w;
    SceneObject& p = Ui::PanelOf(w);
    Ui::Amount(world, p, "Reward", {{0.5f, 1.f}, {0, -150}, {200, 70}}, reward, "+1");
    VideoButton(world, p, {{0.5f, 0.f}, {0, 140}, {260, 64}}, std::move(watch), menu, panel, time);
    Ui::SecondaryButton(world, p, "Close", {{0.5f, 0.f}, {0, 56}, {200, 64}}, "Close", std::move(close));
}

// Makes the nine mission entries in advance, hidden, and stores entry, mark, button, slider and
// text in five lists under the same index k. Showing a mission then means switching its entry on,
// and StackShown places it.
void MissionWindow(World& world, SceneObject& layer, Missions& m, Timers& t) {
    SceneObject& window = Ui::Window(world, layer, "WindowMission", {760, 530}, "Missions", {520, 880});
    SceneObject& panel = Ui::PanelOf(window);
    m.windowMission = &window;
    // The time left of the set, at the right of the title band.
    t.freeMissionTime = &Ui::Text(world, panel, "Time", {{1.f, 1.f}, {-100, -36}, {150, 30}}, "", 22);
    // The position in this list is the index k, which TakePartMission also gets, so the names
    // can't be reordered on their own.
    static constexpr const char* kNames[9] = {"Gain gold",       "Gain crystals",    "Spend crystals",
                                              "Spend gold",      "Level up heroes",  "Level up items",
                                              "Spin the roulette", "Win battles",    "Raise item rarity"};
    SceneObject& list = Ui::Node(world, panel, "List", {{0.5f, 1.f}, {0, -275}, {720, 360}});
    Ui::Portrait(list, {{0.5f, 1.f}, {0, -400}, {500, 520}});
    StackShown& stack = list.AddComponent<StackShown>();
    // Five entries fit. In landscape their centres run from 140 to -140 and, 64 high, they reach
    // from 172 to -172 in a list of 360. In portrait they run from 200 to -200 and, 92 high, reach
    // from 246 to -246 in 520. A sixth would stand outside.
    stack.top = 140;
    stack.step = 70;
    stack.portraitTop = 200;
    stack.portraitStep = 100;
    for (int k = 0; k < 9; ++k) {
        // Portrait: the name, the bar and the progress one under another, the button beside them.
        SceneObject& entry = Ui::Node(world, list, "Mission" + std::to_string(k), {{0.5f, 0.5f}, {0, 0}, {700, 64}});
        Ui::Portrait(entry, {{0.5f, 0.5f}, {0, 0}, {500, 92}});
        Picture& face = entry.AddComponent<Picture>();
        face.color = {0.18f, 0.2f, 0.28f, 1};
        face.cornerRadius = 10;
        Label& title = Ui::Text(world, entry, "Name", {{0.f, 0.5f}, {130, 12}, {240, 28}}, kNames[k], 20);
        title.align = TextAlign::left;
        Ui::Portrait(title.gameObject(), {{0.f, 0.5f}, {160, 24}, {300, 28}});
        SceneObject& bar = Ui::Node(world, entry, "Bar", {{0.f, 0.5f}, {130, -14}, {240, 14}});
        Ui::Portrait(bar, {{0.f, 0.5f}, {160, -2}, {300, 14}});
        Slider& slider = bar.AddComponent<Slider>();
        slider.interactable = false;
        slider.knobColor = Color{0, 0, 0, 0};  // a progress bar, not a control
        slider.fillColor = Ui::Look::gold;
        Label& text = Ui::Text(world, entry, "Progress", {{0.5f, 0.5f}, {90, 0}, {180, 28}}, "0 / 0", 20);
        text.shrinkToFit = true;
        text.align = TextAlign::left;
        Ui::Portrait(text.gameObject(), {{0.f, 0.5f}, {160, -28}, {300, 26}});
        // The mark and the Take button share one place at the right edge, so showing both would
        // make them overlap. Both start hidden.
        SceneObject& reached = Ui::Node(world, entry, "Reached", {{1.f, 0.5f}, {-90, 0}, {160, 54}});
        Ui::Portrait(reached, {{1.f, 0.5f}, {-85, 0}, {150, 62}});
        if (Ui::Dressed(world))
            Ui::Text(world, reached, "Mark", {{0.5f, 0.5f}, {0, 0}, {160, 30}}, "Done", 22, {0.5f, 1, 0.5f, 1});
        reached.SetActive(false);
        SceneObject& take = Ui::PrimaryButton(world, entry, "Take", {{1.f, 0.5f}, {-90, 0}, {150, 62}}, "Take",
                                              [p = &m, k] { p->TakePartMission(k); });
        Ui::Portrait(take, {{1.f, 0.5f}, {-85, 0}, {150, 62}});
        take.SetActive(false);
        entry.SetActive(false);
        m.allMissions.push_back(&entry);
        m.allMissionsCompleted.push_back(&reached);
        m.allMissionsCompletedButton.push_back(&take);
        m.allMissionsSlider.push_back(&slider);
        m.allMissionsText.push_back(&text);
    }
    SceneObject& done = Ui::Node(world, panel, "SetReward", {{0.5f, 0.f}, {-200, 50}, {260, 50}});
    Ui::Portrait(done, {{0.5f, 0.f}, {0, 140}, {260, 50}});
    Ui::RewardIcon(world, done, "Chest", {{0.f, 0.5f}, {30, 0}, {50, 44}}, Ui::Reward::chest);
    Ui::Text(world, done, "Text", {{0.5f, 0.5f}, {30, 0}, {200, 30}}, "Set chest taken", 20);
    done.SetActive(false);
    m.checkMissionReward = &done;
    SceneObject& close = Ui::SecondaryButton(world, panel, "Close", {{0.5f, 0.f}, {120, 50}, {200, 64}}, "Close",
                                             [p = &m] { p->CloseMission(); });
    Ui::Portrait(close, {{0.5f, 0.f}, {0, 56}, {200, 64}});
}

}  // namespace

// Call it once per menu: the builders append to the parts' lists without clearing them, so a
// second call would double the entries. The four parts must already be on the menu.
void BuildEconomyWindows(World& world, SceneObject& menuNode, SceneObject& windows, SceneObject& overlays,
                         MainMenu& menu) {
    Chests* chests = menu.Part<Chests>();
    Missions* missions = menu.Part<Missions>();
    RewardedVideos* videos = menu.Part<RewardedVideos>();
    Timers* timers = menu.Part<Timers>();
    // All or nothing: with one part missing no button and no window is made, the no-connection
    // window included.
    if (!chests || !missions || !videos || !timers) return;

    // The entries of the chest shop and the two video rewards, between the mode buttons and
    // the feature row; on portrait screens narrower, near the bottom.
    SceneObject& buttons = Ui::Row(world, menuNode, "EconomyButtons", {{0.5f, 0.5f}, {0, -195}, {1280, 80}}, 24);
    Ui::Portrait(buttons, {{0.5f, 0.5f}, {0, -440}, {540, 80}});
    auto entry = [&](const char* name, const char* caption, std::function<void()> open) {
        SceneObject& b = Ui::KitButton(world, buttons, name, {{0.5f, 0.5f}, {0, 0}, {200, 64}}, caption, std::move(open),
                                       Ui::ButtonKind::secondary);
        Ui::Portrait(b, {{0.5f, 0.5f}, {0, 0}, {160, 64}});
    };
    entry("BtnChests", "Chests", [chests] { chests->OpenShopChest(); });
    entry("BtnFreeCrystal", "Crystals", [videos] { videos->OpenFreeCrystal(); });
    entry("BtnFreeRoulet", "Spins", [videos] { videos->OpenFreeRoulet(); });
    // This button belongs to the menu already, if it exists, so only its click is set; an earlier
    // handler is replaced.
    if (menu.btnMissions)
        if (auto* b = menu.btnMissions->GetComponent<Button>()) b->onClick = [missions] { missions->OpenMission(); };

    ShopChestWindow(world, windows, menu, *chests, *timers);
    VideoRewardWindow(world, windows, menu, "WindowFreeCrystal", "Free crystal", Ui::Reward::crystal,
                      [videos] { videos->AdCrystal(); }, [videos] { videos->CloseFreeCrystal(); },
                      videos->windowFreeCrystal, &timers->freeCrystalButton, &timers->freeCrystalTime);
    VideoRewardWindow(world, windows, menu, "WindowFreeRoulet", "Free spin", Ui::Reward::spinToken,
                      [videos] { videos->AdRoulet(); }, [videos] { videos->CloseFreeRoulet(); },
                      videos->windowFreeRoulet, &timers->freeRouletButton, &timers->freeRouletTime);
    MissionWindow(world, windows, *missions, *timers);
    ChestWindow(world, overlays, menu, *chests);

    // Each text is its own key, so where nothing is drawn (no Translate) there is nothing to do.
    if (world.drawn)
        for (SceneObject* o : {&buttons, chests->windowShopChest, chests->windowChestInformation, chests->windowChest,
                               videos->windowFreeCrystal, videos->windowFreeRoulet, missions->windowMission})
            if (o) TranslateFixedTexts(*o, menu.services);

    // A no-connection window that is already there is kept. This one is not in the loop above, so
    // it is translated separately.
    if (!menu.windowNoInternet) {
        SceneObject& none = Ui::Window(world, overlays, "WindowNoInternet", {520, 300}, "No connection", {500, 320});
        Label& why = Ui::Text(world, Ui::PanelOf(none), "Text", {{0.5f, 0.5f}, {0, 20}, {460, 80}},
                              "Connect to the internet and try again.", 22);
        Ui::Portrait(why.gameObject(), {{0.5f, 0.5f}, {0, 20}, {440, 90}});
        Ui::SecondaryButton(world, Ui::PanelOf(none), "Close", {{0.5f, 0.f}, {0, 56}, {200, 64}}, "Close",
                            [m = &menu, w = &none] { m->CloseWindow(w); });
        TranslateFixedTexts(none, menu.services);
        menu.windowNoInternet = &none;
    }
}

// Replaces the three hero pools and repairs the chest counts in place. Run it after
// BuildEconomyWindows if the slot limit is to count, since the limit is the number of slots built.
// Without a Chests part nothing happens, and the pools stay as they were.
void ApplyChestContent(const RosterContent& roster, MainMenu& menu, ContentMessages& messages) {
    Chests* c = menu.Part<Chests>();
    if (!c) return;
    const char* file = "content/roster.json";
    auto pool = [&](const std::vector<std::string>& names, const char* field) {
        std::vector<std::string> out;
        for (const std::string& n : names) {
            // Order and repeated names are kept; unknown ones drop out. The message takes the pool
            // as its entry and the hero's name as its field.
            if (roster.Card(n))
                out.push_back(n);
            else
                messages.Add(file, field, n, "is no hero of the roster; left out of the chests");
        }
        return out;
    };
    menu.allCommonHeroes = pool(roster.allCommonHeroes, "allCommonHeroes");
    menu.allRareHeroes = pool(roster.allRareHeroes, "allRareHeroes");
    menu.allEpicHeroes = pool(roster.allEpicHeroes, "allEpicHeroes");
    // The longest list decides the number of kinds, and shorter ones are filled up with 0: lengths
    // 4, 4 and 3 become 4 each, and kind 3 gets no epic cards.
    const std::size_t kinds = std::max({c->cardsFromChest_common.size(), c->cardsFromChest_rare.size(),
                                        c->cardsFromChest_epic.size()});
    c->cardsFromChest_common.resize(kinds);
    c->cardsFromChest_rare.resize(kinds);
    c->cardsFromChest_epic.resize(kinds);
    for (std::size_t k = 0; k < kinds; ++k) {
        const std::string kind = "chest kind " + std::to_string(k);
        int* counts[3] = {&c->cardsFromChest_common[k], &c->cardsFromChest_rare[k], &c->cardsFromChest_epic[k]};
        const std::vector<std::string>* pools[3] = {&menu.allCommonHeroes, &menu.allRareHeroes, &menu.allEpicHeroes};
        static constexpr const char* kRarity[3] = {"common", "rare", "epic"};
        for (int r = 0; r < 3; ++r) {
            // A negative count would also let the others past the slot check below.
            if (*counts[r] < 0) {
                messages.Add(file, kind, kRarity[r], std::to_string(*counts[r]) + " cards; none are given");
                *counts[r] = 0;
            }
            // Tests the pools as filtered above, so one whose names were all refused counts as
            // empty. It comes before the total, so cards that can't be drawn take no slots: 6
            // common and 2 rare with no rare heroes leave 6, which fits in 7.
            if (*counts[r] > 0 && pools[r]->empty()) {
                messages.Add(file, kind, kRarity[r], "cards are drawn from an empty pool; none are given");
                *counts[r] = 0;
            }
        }
        // Summed in 64 bits, as three large ints could overflow.
        const int64_t total = int64_t{*counts[0]} + *counts[1] + *counts[2];
        // With seven slots 4 + 2 + 1 passes, while 5 + 2 + 1 = 8 clears all three counts. Where no
        // slots were built there is no limit to check.
        if (total > static_cast<int64_t>(c->getChest_hero.size()) && !c->getChest_hero.empty()) {
            messages.Add(file, kind, "cards", std::to_string(total) + " cards for " +
                                                  std::to_string(c->getChest_hero.size()) +
                                                  " card slots; the kind gives no cards");
            *counts[0] = *counts[1] = *counts[2] = 0;
        }
    }
}

}  // namespace tf
