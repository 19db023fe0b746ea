/*
 * Fills the world with one page of figures, effects or backgrounds to compare by eye.
 * BuildLooksGallery registers the kinds and picks the page, and the page sets up its own camera
 * and then places its content, mostly through Figure and Caption. The first four pages are fixed;
 * after them come the campaign, arena and prison fields. FieldPage, LooksGalleryPages and
 * LooksGalleryContents each work out that numbering for themselves, so a new page or mode has to
 * be added to all three.
 */
#include "abilities/AllKinds.h"
#include "app/LooksGallery.h"

#include <string>

#include "content/Backgrounds.h"
#include "content/EffectLooks.h"
#include "content/SceneValues.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Widgets.h"
#include "engine/World.h"
#include "units/HeroLogic.h"
#include "units/UnitKinds.h"
#include "units/UnitTemplate.h"

namespace tf {
namespace {

constexpr float kScale = 0.6f;

// Takes over as the world's main camera, so a page calls this once. It sits at z -100, in front of
// the captions at -50, the figures at 0 and the field at 50.
Camera& GalleryCamera(World& world, Vec2 at, float size) {
    SceneObject& o = world.Create("Main Camera");
    o.transform.localPosition = {at.x, at.y, -100};
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = size;
    cam.minAspect = 1.6f;
    cam.background = {0.2f, 0.22f, 0.26f, 1};
    world.mainCamera = &cam;
    return cam;
}

// A caption centred at `at`, shrunk to fit `width` world units (the spacing of its row), so
// neighbours never run into each other.
void Caption(World& world, Vec2 at, const std::string& text, float size, float width) {
    SceneObject& o = world.Create("Caption");
    o.transform.localPosition = {at.x, at.y, -50};
    o.AddComponent<Canvas>().worldSpace = true;
    SceneObject& l = world.Create("Text", &o);
    // The canvas has 100 units to a world unit, and 8% of the width is left as a gap: a width of
    // 3.3 gives 303.6. The height is 1.3 times the font size, so size 18 means a font of 45 in a
    // box 58.5 high. Shrinking stops at 1.2 times `size`, here 21.6.
    l.AddComponent<RectLayout>().size = {width * 100 * 0.92f, size * 2.5f * 1.3f};
    Label& label = l.AddComponent<Label>();
    label.text = text;
    label.fontSize = size * 2.5f;
    label.shrinkToFit = true;
    label.minFontSize = size * 1.2f;
}

// Builds a template for the wanted look, places one copy and returns its unit, so that the caller
// can still set flags or change the scale. `faction` indexes both palettes and must be 0 to 3. A
// body name other than "archer" or "wizard" gives a warrior.
HeroLogic& Figure(World& world, const char* body, int faction, int trim, Vec2 at, const char* state, bool left = false,
                  const UnitLooks* looks = nullptr) {
    UnitTemplateSpec recipe;
    recipe.name = std::string(body) + std::to_string(faction) + std::to_string(trim);
    recipe.looks.body = std::string(body) == "archer" ? UnitLooks::Body::archer
                      : std::string(body) == "wizard" ? UnitLooks::Body::wizard
                                                      : UnitLooks::Body::warrior;
    const Color primaries[4] = {{0.55f, 0.6f, 0.72f, 1}, {0.42f, 0.45f, 0.38f, 1}, {0.55f, 0.15f, 0.14f, 1},
                                {0.35f, 0.5f, 0.3f, 1}};
    const Color skins[4] = {{0.93f, 0.78f, 0.64f, 1}, {0.86f, 0.88f, 0.8f, 1}, {0.85f, 0.3f, 0.25f, 1},
                            {0.55f, 0.72f, 0.35f, 1}};
    recipe.looks.primary = primaries[faction];
    recipe.looks.skin = skins[faction];
    recipe.looks.secondary = {0.3f, 0.22f, 0.16f, 1};
    if (recipe.looks.body == UnitLooks::Body::wizard) recipe.looks.weapon = {0.5f, 0.8f, 1.f, 1};
    recipe.looks.rarityTrim = trim;
    // Replaces the whole look, body and trim included. With `looks` given, the other arguments
    // still decide the template's name and the unit's faction.
    if (looks) recipe.looks = *looks;
    UnitTemplateResult r = BuildUnitTemplate(world, recipe);
    SceneObject& o = world.Instantiate(*r.templ, {at.x, at.y, 0}, {0, 0, 0});
    o.transform.localScale = {kScale, kScale, kScale};
    HeroLogic* u = o.GetComponent<HeroLogic>();
    // The number is cast straight to the enum, so the order of the palettes above has to follow
    // the enum's values.
    u->factionCard = static_cast<HeroLogic::Faction>(faction);
    SceneObject* bodyObj = o.GetChild(UnitParts::body);
    bodyObj->GetComponent<Animator>()->Play(state);
    // Half a turn about y also reverses depth, which would put the back parts in front. Negating
    // each part's z cancels that: 0.1 becomes -0.1 here and 0.1 again after the turn.
    if (left) {
        bodyObj->transform.localEulerAngles = {0, 180, 0};
        for (SceneObject* s : bodyObj->Children()) s->transform.localPosition.z = -s->transform.localPosition.z;
    }
    // The life and time canvases are hidden so that only the figure shows.
    for (int c : {UnitParts::canvasLife, UnitParts::canvasTime}) o.GetChild(c)->SetActive(false);
    return *u;
}

// Page 0: every body in every faction, rarity and animation state.
void FiguresPage(World& world) {
    GalleryCamera(world, {6.5f, 3.6f}, 4.2f);
    const char* bodies[3] = {"warrior", "archer", "wizard"};
    const char* factions[4] = {"human", "undead", "demon", "neutral"};
    for (int b = 0; b < 3; ++b)
        for (int f = 0; f < 4; ++f) {
            // Factions stand 3.3 apart and the bodies within one 1.0 apart: the archer (b 1) of
            // faction 2 lands at x 8.8, y 5.1. `b` is also passed as the trim, so warrior, archer
            // and wizard show trims 0, 1 and 2. The caption sits at the archer's x, the middle of
            // its group.
            const Vec2 at{1.2f + f * 3.3f + b * 1.0f, 5.2f - b * 0.1f};
            Figure(world, bodies[b], f, b, at, AnimState::idle, b == 1);
            if (b == 0) Caption(world, {2.2f + f * 3.3f, 7.3f}, factions[f], 18, 3.3f);
        }
    const char* states[6] = {AnimState::idle, AnimState::idleBlinking, AnimState::walking, AnimState::slashing,
                             AnimState::hurt, AnimState::dying};
    for (int s = 0; s < 6; ++s)
        for (int b = 0; b < 3; ++b) {
            // The three bodies of a state climb to the right so that they overlap less: the wizard
            // in state 3 stands at x 8.7, y 3.0, its warrior at 7.5, 1.2.
            const Vec2 at{0.9f + s * 2.2f + b * 0.6f, 1.2f + b * 0.9f};
            Figure(world, bodies[b], 0, 0, at, states[s]);
            if (b == 0) Caption(world, {1.5f + s * 2.2f, 0.4f}, states[s], 14, 2.2f);
        }
}

// Page 1: every condition a figure shows, and the hurt flash.
void MarksPage(World& world) {
    GalleryCamera(world, {6.5f, 3.6f}, 4.2f);
    struct Mark {
        const char* name;
        // A pointer to member lets the table name the flag, so one loop can set a different one on
        // each figure.
        bool HeroLogic::*flag;
    };
    const Mark marks[] = {{"stun", &HeroLogic::nowIsStun},         {"cold", &HeroLogic::nowIsCold},
                          {"fire", &HeroLogic::nowIsFire},         {"poison", &HeroLogic::nowIsPoison},
                          {"shield", &HeroLogic::nowIsShieldUp},   {"rage", &HeroLogic::nowIsRage},
                          {"berserk", &HeroLogic::nowIsBerserk},   {"mirror", &HeroLogic::nowIsMirror},
                          {"astral", &HeroLogic::nowIsAstral},     {"hypnosis", &HeroLogic::nowIsHypnosis},
                          {"provoked", &HeroLogic::nowIsProvocation}, {"fear", &HeroLogic::nowIsFear},
                          {"weakness", &HeroLogic::nowIsWeakness}, {"motivation", &HeroLogic::nowIsMotivation},
                          {"evasion", &HeroLogic::nowIsEvasion},   {"thorns", &HeroLogic::nowIsDamageBack}};
    // The bound is written out, so a new row in the table needs it raised, and the layout is two
    // rows of eight. For i 10 the figure is an archer of faction 2 at x 4.1, y 1.2.
    for (int i = 0; i < 16; ++i) {
        const Vec2 at{0.9f + (i % 8) * 1.6f, i < 8 ? 4.6f : 1.2f};
        HeroLogic& u = Figure(world, i % 3 == 0 ? "warrior" : i % 3 == 1 ? "archer" : "wizard", i % 4, 0, at,
                              AnimState::idle);
        // Only the flag is set, with no ability behind it; the colour callback of GameDrawOptions
        // turns it into a mark when the figure is drawn.
        u.*(marks[i].flag) = true;
        Caption(world, {at.x, at.y - 0.5f}, marks[i].name, 14, 1.6f);
    }
    HeroLogic& flash = Figure(world, "warrior", 0, 1, {12.3f, 6.6f}, AnimState::hurt);
    // The hurt state gives the pose, and the half-transparent white is put on the rig's material
    // by hand.
    flash.gameObject().GetChild(UnitParts::body)->GetComponent<SpriteRig>()->material.color = {1, 1, 1, 0.5f};
    Caption(world, {12.3f, 6.1f}, "hurt flash", 14, 1.6f);
}

// Page 2: every effect template, shown as a cast shows it.
void EffectsPage(World& world) {
    GalleryCamera(world, {6.5f, 3.6f}, 4.2f);
    int i = 0;
    for (const SceneObject* t : BuildEffectTemplates(world)) {
        // Seven to a row, rows going down: effect 9 is column 2 of row 1, at x 4.6, y 4.45.
        const Vec2 at{0.8f + (i % 7) * 1.9f, 6.2f - (i / 7) * 1.75f};
        SceneObject& o = world.Instantiate(*t, {at.x, at.y, 0}, {0, 0, 0});
        o.transform.localScale = {kScale, kScale, kScale};
        // Drops the first seven characters of the template's name. A shorter name would make
        // substr throw, so new effect templates need a prefix of that length.
        Caption(world, {at.x, at.y - 0.45f}, t->name.substr(7), 13, 1.9f);
        ++i;
    }
}

// Page 3: every creature in its idle, walk, strike, hurt and death poses, with a man for size.
void CreaturesPage(World& world) {
    GalleryCamera(world, {6.5f, 3.6f}, 4.2f);
    struct Kind {
        const char* name;
        const char* skin;
        const char* primary;
        const char* secondary;
    };
    const Kind kinds[] = {{"rat", "#8A7A6A", "#5A4A3A", "#3A2A1A"},       {"wolf", "#7A7A80", "#4A4A50", "#2A2A2A"},
                          {"spider", "#3A2A3A", "#1A1A1A", "#6A2A6A"},    {"drake", "#8A3A2A", "#3A1A14", "#E0A030"},
                          {"gargoyle", "#8A8A90", "#5A5A60", "#3A3A40"},  {"elemental", "#FF8A30", "#C24A10", "#FFD060"},
                          {"ghost", "#D0D8E8", "#8A90A8", "#5A6078"},     {"troll", "#6A8A7A", "#4A4A3A", "#2A3A2A"},
                          {"giant", "#A8C8E0", "#5A7A9A", "#2A3A5A"}};
    // Skips the '#' and splits the number into bytes: "#8A7A6A" gives 138, 122 and 106, or about
    // 0.54, 0.48 and 0.42. Text that doesn't start with a hex digit after the '#' makes stoul
    // throw.
    auto colour = [](const char* hex) {
        const unsigned v = static_cast<unsigned>(std::stoul(hex + 1, nullptr, 16));
        return Color{((v >> 16) & 255) / 255.f, ((v >> 8) & 255) / 255.f, (v & 255) / 255.f, 1};
    };
    const char* states[5] = {AnimState::idle, AnimState::walking, AnimState::slashing, AnimState::hurt, AnimState::dying};
    for (int k = 0; k < 9; ++k) {
        UnitLooks looks;
        looks.creature = kinds[k].name;
        looks.skin = colour(kinds[k].skin);
        looks.primary = colour(kinds[k].primary);
        looks.secondary = colour(kinds[k].secondary);
        looks.weapon = {0.9f, 0.9f, 0.8f, 1};
        const float x = 0.7f + k * 1.45f;
        // One row per state, from y 6.0 down to 0.6 in steps of 1.35. The scale of 0.4 replaces
        // the one Figure set, so that five rows fit.
        for (int s = 0; s < 5; ++s)
            Figure(world, "warrior", 0, 0, {x, 6.0f - s * 1.35f}, states[s], false, &looks).transform().localScale =
                {0.4f, 0.4f, 0.4f};
        Caption(world, {x, 7.25f}, kinds[k].name, 12, 1.45f);
    }
    // Uses the creatures' scale, or the comparison of sizes would mean nothing.
    Figure(world, "warrior", 0, 0, {13.4f, 6.0f}, AnimState::idle).transform().localScale = {0.4f, 0.4f, 0.4f};
}

// Pages 4 on: the field of each mode and variant.
void FieldPage(World& world, int page) {
    GalleryCamera(world, {30, 6}, 6);
    // Turns the page into a variant within its mode. Page 4 is campaign field 0, and page 4 +
    // kLevelBackgrounds is arena field 0. The page has to stay below LooksGalleryPages(), or the
    // index runs past the prison variants.
    int index = page - 4;
    BackgroundName::Mode mode = BackgroundName::Mode::level;
    if (index >= kLevelBackgrounds) {
        index -= kLevelBackgrounds;
        // The mode is chosen before the arena count is taken off, because both tests read the same
        // index.
        mode = index >= kArenaBackgrounds ? BackgroundName::Mode::prison : BackgroundName::Mode::arena;
        if (index >= kArenaBackgrounds) index -= kArenaBackgrounds;
    }
    SceneObject& field = world.Create("Field");
    field.transform.localPosition = {30, 6, 50};
    auto& canvas = field.AddComponent<Canvas>();
    canvas.worldSpace = true;
    canvas.still = true;
    canvas.sortingOrder = -100;
    for (int l = 0; l < 5; ++l) {
        SceneObject& o = world.Create("Layer", &field);
        // At 100 canvas units to a world unit this covers 24 by 12, centred where the camera
        // looks.
        o.AddComponent<RectLayout>().size = {2400, 1200};
        o.AddComponent<Picture>().sprite = BackgroundSprite(mode, l, index);
    }
    Figure(world, "warrior", 0, 1, {24.5f, 5.6f}, AnimState::idle);
    Figure(world, "archer", 3, 0, {22.5f, 3.9f}, AnimState::idle);
    Figure(world, "wizard", 2, 2, {35.0f, 5.6f}, AnimState::idle, true);
    Figure(world, "warrior", 1, 0, {33.5f, 3.9f}, AnimState::walking, true);
}

}  // namespace

int LooksGalleryPages() { return 4 + kLevelBackgrounds + kArenaBackgrounds + kPrisonBackgrounds; }

std::string LooksGalleryContents() {
    const int level = 4, arena = level + kLevelBackgrounds, prison = arena + kArenaBackgrounds;
    // Both ends are included: first 4 with a count of 3 gives "4-6".
    auto range = [](int first, int count) { return std::to_string(first) + "-" + std::to_string(first + count - 1); };
    return "0 figures, 1 conditions, 2 effects, 3 creatures, " + range(level, kLevelBackgrounds) + " campaign fields, " +
           range(arena, kArenaBackgrounds) + " arena fields, " + range(prison, kPrisonBackgrounds) + " prison fields";
}

void BuildLooksGallery(World& world, int page) {
    // Runs before any page creates its units and effects. Page numbers below 0 show the figures
    // page.
    RegisterAllKinds();
    if (page <= 0) FiguresPage(world);
    else if (page == 1) MarksPage(world);
    else if (page == 2) EffectsPage(world);
    else if (page == 3) CreaturesPage(world);
    else FieldPage(world, page);
}

}  // namespace tf
