/*
 * Makes the looks of the effects, animates them and picks one for units that name none. An effect
 * is a template whose children are single sprites, each with an EffectMotion that moves it around
 * its rest values. ParseDefaultEffects reads a table from template field and unit kind to effect
 * name; AssignDefaultEffects later looks those names up among the built templates and writes them
 * into the units' empty fields. Parsing and building therefore both come before assigning.
 */
#include "content/EffectLooks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "content/GameContent.h"
#include "content/JsonEntry.h"
#include "units/UnitKinds.h"
#include "engine/Animator.h"
#include "engine/World.h"
#include "units/HeroLogic.h"

namespace tf {

// Computes the pose from the age and the rest values every frame, adding nothing to the last
// frame's pose, so the motion starts over cleanly when the age goes back to 0.
void EffectMotion::Update() {
    const GameTime& t = world().time;
    // A gap in the frame numbers means that the object was not updated in between. Updated in
    // frames 10 and 11, then again in 50: 50 is not 12, so the age restarts.
    if (t.frameCount() != lastFrame + 1) age = 0;  // shown again from the pool
    lastFrame = t.frameCount();
    age += t.deltaTime();
    const float a = age - delay;
    Transform& tr = transform();
    // Still waiting for its delay: scale zero hides the part while its Update keeps running, which
    // the frame check above needs.
    if (a < 0) {
        tr.localScale = {0, 0, 0};
        return;
    }
    // The product in * (2 - in) grows fast and then slows: halfway through `grow` the part has 0.5
    // * 1.5 = 75 percent of its size. A `grow` of 0 gives full size at once and avoids the
    // division.
    const float in = grow > 0 ? std::min(1.f, a / grow) : 1.f;
    const float throb = 1 + pulse * std::sin(a * pulseSpeed);
    tr.localScale = restScale * (in * (2 - in) * throb);
    Vec3 p = restPosition;
    float alpha = restAlpha;
    if (rise != 0) {
        // u runs from 0 to just under 1 in each loop. `rise` is a speed: with rise 1.2 and loop 1
        // the part is 0.6 up at half time with 1 - 0.25 = 75 percent of its alpha, then fades out
        // and starts again at the bottom. A negative rise sinks instead. `loop` must not be 0 for
        // a rising part.
        const float u = std::fmod(a, loop) / loop;
        p.y += rise * loop * u;
        alpha *= 1 - u * u;
    }
    if (orbit != 0) {
        // For an orbiting part `spin` is the speed round the path, 240 degrees per second if it is
        // 0, and the sprite itself does not turn. The 0.3 below flattens the circle to an ellipse.
        const float w = a * (spin != 0 ? spin : 240.f) * 3.14159265f / 180.f;
        p.x += orbit * std::cos(w);
        p.y += orbit * 0.3f * std::sin(w);
        p.z -= 0.05f * std::sin(w);  // in front while it passes in front
    } else if (spin != 0) {
        tr.localEulerAngles.z = a * spin;
    }
    tr.localPosition = p;
    // Written even when nothing fades, so `restAlpha` decides the alpha; a change to the sprite's
    // own alpha would be overwritten here.
    if (SpriteRenderer* s = gameObject().GetComponent<SpriteRenderer>()) s->color.a = alpha;
}

namespace {

// One sprite of an effect and how it moves.
struct Part {
    const char* sprite;
    Color color;
    Vec2 size;
    Vec3 at{};
    // The lists below fill these by position: spin in degrees per second, pulse as a share of the
    // size, rise in units per second, loop and delay in seconds, orbit as a radius. A new field
    // belongs at the end, or the numbers already there would shift into the wrong one.
    float spin = 0, pulse = 0, rise = 0, loop = 1, orbit = 0, delay = 0;
};

// Effects are made at a unit's size (about 2 tall) and shown at the unit's scale.
const SceneObject* Effect(World& world, std::vector<const SceneObject*>& out, const char* look,
                          std::initializer_list<Part> parts) {
    SceneObject& root = world.CreateTemplate(std::string("Effect_") + look);
    root.tag = "Ability";
    int k = 0;
    for (const Part& p : parts) {
        SceneObject& o = world.Create(p.sprite, &root);
        // Each further part lies 0.01 nearer the front, so a list of parts reads from back to
        // front.
        o.transform.localPosition = p.at + Vec3{0, 0, -0.01f * k++};
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = p.sprite;
        s.color = p.color;
        s.size = p.size;
        auto& m = o.AddComponent<EffectMotion>();
        m.spin = p.spin;
        m.pulse = p.pulse;
        m.rise = p.rise;
        m.loop = p.loop;
        m.orbit = p.orbit;
        m.delay = p.delay;
        // Taken after the position is set, so it includes the depth step; EffectMotion works from
        // these rest values every frame.
        m.restPosition = o.transform.localPosition;
        m.restAlpha = p.color.a;
    }
    out.push_back(&root);
    return &root;
}

const Color kIce{0.6f, 0.88f, 1.f, 0.95f}, kFlame{1.f, 0.45f, 0.1f, 0.95f}, kVenom{0.45f, 0.95f, 0.3f, 0.9f};
const Color kStar{1.f, 0.9f, 0.25f, 1}, kGoldFx{1.f, 0.82f, 0.3f, 1};
const Color kBlood{1.f, 0.2f, 0.15f, 0.9f}, kViolet{0.75f, 0.4f, 1.f, 0.9f}, kHealFx{0.4f, 1.f, 0.45f, 0.95f};
const Color kShieldFx{0.45f, 0.75f, 1.f, 0.85f}, kDark{0.35f, 0.2f, 0.45f, 0.9f};

}  // namespace

std::vector<const SceneObject*> BuildEffectTemplates(World& world) {
    std::vector<const SceneObject*> out;
    Effect(world, out, "Frost", {{"fx_glow", {0.5f, 0.8f, 1.f, 0.6f}, {2.4f, 1.2f}, {0, 0.2f, 0}, 0, 0.08f},
                                 {"fx_snowflake", kIce, {0.9f, 0.9f}, {-0.5f, 1.2f, 0}, 60, 0.1f},
                                 {"fx_snowflake", kIce, {0.6f, 0.6f}, {0.55f, 0.7f, 0}, -80, 0.1f, 0, 1, 0, 0.1f},
                                 {"fx_snowflake", kIce, {0.5f, 0.5f}, {0.1f, 1.9f, 0}, 90, 0, 0.4f, 1.2f, 0, 0.2f}});
    Effect(world, out, "Fire", {{"fx_glow", {1.f, 0.5f, 0.1f, 0.55f}, {2.2f, 1.4f}, {0, 0.4f, 0}, 0, 0.12f},
                                {"fx_flame", kFlame, {0.9f, 1.3f}, {-0.35f, 0.6f, 0}, 0, 0.15f},
                                {"fx_flame", {1.f, 0.65f, 0.15f, 0.95f}, {0.7f, 1.1f}, {0.4f, 0.5f, 0}, 0, 0.18f, 0, 1, 0, 0.1f},
                                {"fx_flame", {1.f, 0.85f, 0.3f, 0.9f}, {0.5f, 0.8f}, {0, 1.0f, 0}, 0, 0.2f, 0.6f, 0.8f}});
    // The drops climb 0.9 * 1.1 = 0.99 and 0.8 * 0.9 = 0.72; their different loops keep them out
    // of step.
    Effect(world, out, "Poison", {{"fx_glow", {0.4f, 0.9f, 0.25f, 0.45f}, {1.8f, 1.8f}, {}, 0, 0.1f},
                                  {"fx_drop", kVenom, {0.45f, 0.55f}, {-0.3f, 0, 0}, 0, 0, 0.9f, 1.1f},
                                  {"fx_drop", kVenom, {0.35f, 0.45f}, {0.3f, -0.2f, 0}, 0, 0, 0.8f, 0.9f, 0, 0.3f},
                                  {"fx_skull", {0.7f, 1.f, 0.5f, 0.9f}, {0.6f, 0.6f}, {0, 0.6f, 0}, 0, 0.08f}});
    // Three sparkles share one orbit at 300 degrees per second, a turn in 1.2 seconds. Their
    // delays keep each 0.33 * 300 = 99 degrees behind the one before, so they don't overlap.
    Effect(world, out, "Stun", {{"fx_sparkle", kStar, {0.45f, 0.45f}, {0, 0.2f, 0}, 300, 0, 0, 1, 0.55f},
                                {"fx_sparkle", kStar, {0.4f, 0.4f}, {0, 0.25f, 0}, 300, 0, 0, 1, 0.55f, 0.33f},
                                {"fx_sparkle", kStar, {0.35f, 0.35f}, {0, 0.15f, 0}, 300, 0, 0, 1, 0.55f, 0.66f}});
    Effect(world, out, "Kick", {{"fx_burst", {1.f, 0.95f, 0.7f, 0.9f}, {1.6f, 1.6f}, {}, 120, 0.15f},
                                {"fx_sparkle", kStar, {0.45f, 0.45f}, {0, 0.9f, 0}, 320, 0, 0, 1, 0.5f},
                                {"fx_sparkle", kStar, {0.4f, 0.4f}, {0, 0.9f, 0}, 320, 0, 0, 1, 0.5f, 0.5f}});
    Effect(world, out, "Strike", {{"fx_burst", kBlood, {1.4f, 1.4f}, {}, 90, 0.2f},
                                  {"fx_slash", {1.f, 1.f, 1.f, 0.95f}, {1.6f, 1.2f}, {0, 0.1f, 0}, 0, 0.1f},
                                  {"fx_slash", {1.f, 0.85f, 0.5f, 0.9f}, {1.3f, 1.0f}, {0.15f, -0.15f, 0}, 0, 0.1f, 0, 1, 0, 0.12f}});
    Effect(world, out, "Shockwave", {{"fx_ring", {1.f, 0.9f, 0.6f, 0.9f}, {3.2f, 1.2f}, {0, 0.1f, 0}, 0, 0.25f},
                                     {"fx_ring", {1.f, 0.6f, 0.3f, 0.8f}, {2.2f, 0.8f}, {0, 0.1f, 0}, 0, 0.3f, 0, 1, 0, 0.12f},
                                     {"fx_burst", {1.f, 0.75f, 0.4f, 0.7f}, {1.4f, 1.4f}, {0, 0.9f, 0}, 200, 0.2f}});
    Effect(world, out, "Lightning", {{"fx_glow", {0.6f, 0.75f, 1.f, 0.6f}, {1.8f, 1.8f}, {0, 0.6f, 0}, 0, 0.3f},
                                     {"fx_bolt", {0.7f, 0.85f, 1.f, 1}, {0.9f, 2.6f}, {0, 1.4f, 0}, 0, 0.12f},
                                     {"fx_bolt", {0.85f, 0.95f, 1.f, 1}, {0.6f, 1.8f}, {0.5f, 1.0f, 0}, 0, 0.15f, 0, 1, 0, 0.1f}});
    Effect(world, out, "Sparks", {{"fx_sparkle", {1.f, 0.95f, 0.6f, 1}, {0.8f, 0.8f}, {}, 180, 0.2f},
                                  {"fx_burst", {1.f, 0.8f, 0.3f, 0.8f}, {1.0f, 1.0f}, {}, -120, 0.15f}});
    Effect(world, out, "Shield", {{"fx_glow", {0.4f, 0.7f, 1.f, 0.5f}, {2.0f, 2.0f}, {}, 0, 0.1f},
                                  {"fx_ring", kShieldFx, {1.9f, 1.9f}, {}, 40, 0.05f},
                                  {"fx_shield", kShieldFx, {0.8f, 0.95f}, {0, 0.1f, 0}, 0, 0.08f}});
    Effect(world, out, "Rage", {{"fx_glow", {1.f, 0.15f, 0.1f, 0.6f}, {2.4f, 3.0f}, {0, 1.0f, 0}, 0, 0.15f},
                                {"fx_arrow_up", kBlood, {0.4f, 0.5f}, {-0.45f, 0.5f, 0}, 0, 0, 1.4f, 0.9f},
                                {"fx_arrow_up", kBlood, {0.35f, 0.45f}, {0.45f, 0.2f, 0}, 0, 0, 1.4f, 0.9f, 0, 0.4f}});
    Effect(world, out, "Berserk", {{"fx_glow", {1.f, 0.55f, 0.1f, 0.6f}, {2.4f, 3.0f}, {0, 1.0f, 0}, 0, 0.2f},
                                   {"fx_burst", {1.f, 0.6f, 0.15f, 0.7f}, {1.6f, 1.6f}, {0, 1.0f, 0}, 60, 0.1f},
                                   {"fx_flame", {1.f, 0.5f, 0.1f, 0.8f}, {0.5f, 0.8f}, {0, 2.0f, 0}, 0, 0.2f}});
    Effect(world, out, "Evasion", {{"fx_swirl", {0.85f, 0.95f, 1.f, 0.7f}, {1.6f, 1.6f}, {0, 1.0f, 0}, -200, 0.05f},
                                   {"fx_glow", {0.8f, 0.9f, 1.f, 0.35f}, {2.0f, 2.6f}, {0, 1.0f, 0}, 0, 0.1f}});
    Effect(world, out, "Thorns", {{"fx_burst", {0.75f, 0.7f, 0.65f, 0.9f}, {2.4f, 2.4f}, {0, 1.0f, 0}, 30, 0.05f},
                                  {"fx_ring", {0.9f, 0.5f, 0.3f, 0.8f}, {2.0f, 2.0f}, {0, 1.0f, 0}, -30, 0.05f}});
    Effect(world, out, "Motivation", {{"fx_glow", {1.f, 0.85f, 0.3f, 0.5f}, {1.8f, 1.8f}, {}, 0, 0.1f},
                                      {"fx_arrow_up", kGoldFx, {0.5f, 0.6f}, {0, 0, 0}, 0, 0, 1.2f, 1.0f},
                                      {"fx_sparkle", kGoldFx, {0.4f, 0.4f}, {0.45f, 0.3f, 0}, 200, 0.2f}});
    Effect(world, out, "Mirror", {{"fx_mirror", {0.85f, 0.9f, 1.f, 0.9f}, {0.8f, 1.0f}, {}, 0, 0.1f},
                                  {"fx_ring", {0.9f, 0.95f, 1.f, 0.7f}, {1.8f, 1.8f}, {}, 90, 0.05f}});
    Effect(world, out, "Astral", {{"fx_glow", {0.7f, 0.5f, 1.f, 0.55f}, {2.2f, 2.2f}, {}, 0, 0.12f},
                                  {"fx_swirl", kViolet, {1.4f, 1.4f}, {}, 160, 0.05f},
                                  {"fx_sparkle", {0.9f, 0.8f, 1.f, 1}, {0.35f, 0.35f}, {0, 0.2f, 0}, 260, 0, 0, 1, 0.6f}});
    Effect(world, out, "Heal", {{"fx_glow", {0.35f, 1.f, 0.4f, 0.5f}, {1.8f, 1.8f}, {}, 0, 0.1f},
                                {"fx_cross", kHealFx, {0.5f, 0.5f}, {-0.3f, -0.3f, 0}, 0, 0, 1.2f, 1.0f},
                                {"fx_cross", kHealFx, {0.4f, 0.4f}, {0.35f, -0.1f, 0}, 0, 0, 1.2f, 1.0f, 0, 0.45f},
                                {"fx_sparkle", {0.8f, 1.f, 0.8f, 1}, {0.3f, 0.3f}, {0, 0.5f, 0}, 200, 0.2f}});
    Effect(world, out, "Fear", {{"fx_glow", {0.3f, 0.2f, 0.4f, 0.5f}, {1.6f, 1.6f}, {}, 0, 0.1f},
                                {"fx_skull", {0.95f, 0.95f, 1.f, 0.95f}, {0.7f, 0.7f}, {0, 0.1f, 0}, 0, 0.12f}});
    Effect(world, out, "Blind", {{"fx_glow", {0.2f, 0.15f, 0.3f, 0.6f}, {1.6f, 1.0f}, {}, 0, 0.08f},
                                 {"fx_eye", {0.9f, 0.85f, 1.f, 0.95f}, {0.9f, 0.6f}, {}, 0, 0.1f},
                                 {"fx_swirl", kDark, {1.2f, 1.2f}, {}, -180, 0}});
    // The negative rise makes the arrow sink 1 unit per loop while it fades.
    Effect(world, out, "Weakness", {{"fx_glow", {0.5f, 0.4f, 0.6f, 0.5f}, {1.6f, 1.6f}, {}, 0, 0.1f},
                                    {"fx_arrow_down", {0.65f, 0.45f, 0.8f, 0.95f}, {0.5f, 0.6f}, {0, 0.6f, 0}, 0, 0, -1.0f, 1.0f}});
    Effect(world, out, "Hypnosis", {{"fx_swirl", {0.9f, 0.4f, 1.f, 0.95f}, {1.1f, 1.1f}, {}, 220, 0.1f},
                                    {"fx_glow", {0.8f, 0.3f, 1.f, 0.45f}, {1.8f, 1.8f}, {}, 0, 0.15f}});
    Effect(world, out, "Provocation", {{"fx_ring", {1.f, 0.25f, 0.2f, 0.9f}, {1.8f, 1.8f}, {}, 0, 0.25f},
                                       {"fx_burst", {1.f, 0.3f, 0.2f, 0.7f}, {1.2f, 1.2f}, {}, 90, 0.15f}});
    Effect(world, out, "Taunt", {{"fx_ring", {1.f, 0.3f, 0.2f, 0.8f}, {1.2f, 1.2f}, {}, 0, 0.3f},
                                 {"fx_arrow_down", {1.f, 0.25f, 0.2f, 0.95f}, {0.4f, 0.5f}, {0, 0.5f, 0}, 0, 0.15f}});
    // The second ring sweeps up 2.4 * 0.7 = 1.68 in each loop, most of the height of a unit about
    // 2 tall.
    Effect(world, out, "Teleport", {{"fx_ring", kViolet, {2.2f, 0.8f}, {0, 0.1f, 0}, 0, 0.2f},
                                    {"fx_ring", {0.9f, 0.7f, 1.f, 0.8f}, {1.6f, 0.6f}, {0, 0.1f, 0}, 0, 0, 2.4f, 0.7f},
                                    {"fx_glow", {0.7f, 0.4f, 1.f, 0.5f}, {1.8f, 2.8f}, {0, 1.2f, 0}, 0, 0.2f},
                                    {"fx_sparkle", {1.f, 0.9f, 1.f, 1}, {0.4f, 0.4f}, {0, 1.0f, 0}, 280, 0, 0, 1, 0.5f}});
    Effect(world, out, "Summon", {{"fx_rune", {1.f, 0.35f, 0.2f, 0.9f}, {2.6f, 1.0f}, {0, 0.05f, 0}, 0, 0.1f},
                                  {"fx_glow", {1.f, 0.4f, 0.15f, 0.5f}, {2.0f, 3.0f}, {0, 1.2f, 0}, 0, 0.2f},
                                  {"fx_flame", {1.f, 0.5f, 0.15f, 0.8f}, {0.5f, 0.8f}, {0, 0.5f, 0}, 0, 0.2f, 1.5f, 1.0f}});
    Effect(world, out, "Raise", {{"fx_rune", {0.5f, 1.f, 0.7f, 0.9f}, {2.6f, 1.0f}, {0, 0.05f, 0}, 0, 0.1f},
                                 {"fx_glow", {0.4f, 1.f, 0.6f, 0.45f}, {2.0f, 3.0f}, {0, 1.2f, 0}, 0, 0.2f},
                                 {"fx_skull", {0.8f, 1.f, 0.85f, 0.9f}, {0.6f, 0.6f}, {0, 1.0f, 0}, 0, 0.1f, 0.8f, 1.2f}});
    Effect(world, out, "Revive", {{"fx_rune", kGoldFx, {2.6f, 1.0f}, {0, 0.05f, 0}, 0, 0.1f},
                                  {"fx_glow", {1.f, 0.9f, 0.5f, 0.55f}, {2.0f, 3.2f}, {0, 1.3f, 0}, 0, 0.2f},
                                  {"fx_cross", {1.f, 0.95f, 0.6f, 0.95f}, {0.5f, 0.5f}, {0, 0.6f, 0}, 0, 0, 1.4f, 1.2f}});
    return out;
}

// Gives an empty view both for an unknown field and for a kind without an entry, so callers need
// one test. The view points into the table and is valid only as long as that entry.
std::string_view DefaultEffects::For(std::string_view kind, std::string_view field) const {
    const auto f = byField.find(field);
    if (f == byField.end()) return "";
    const auto k = f->second.find(kind);
    return k == f->second.end() ? std::string_view() : std::string_view(k->second);
}

// Refuses piece by piece: a bad field or kind costs its own entry and a message, and the rest is
// kept. Whether an effect of that name exists is not checked here but in AssignDefaultEffects.
void ParseDefaultEffects(std::string_view file, std::string_view text, DefaultEffects& out, ContentMessages& msgs) {
    // Cleared first, so a file that can't be parsed leaves an empty table and not the one from an
    // earlier load.
    out = DefaultEffects{};
    const std::optional<Json> doc = ParseJsonFile(file, text, msgs);
    if (!doc) return;
    if (!doc->is_object()) {
        msgs.Add(file, "", "", "expected an object of template fields; units show no effect of their kind");
        return;
    }
    const std::vector<std::string> kinds = UnitKinds::Names();
    for (const auto& [field, table] : doc->items()) {
        bool known = false;
        for (const char* f : kEffectFields) known = known || field == f;
        if (!known) {
            msgs.Add(file, field, "", "is not a template field an effect fills (abilityPrebab, provocationPrebab); left out");
            continue;
        }
        if (!table.is_object()) {
            msgs.Add(file, field, "", std::string("expected an object of effect names by unit kind, got ") +
                                          std::string(JsonKindName(table)));
            continue;
        }
        auto& byKind = out.byField[field];
        for (const auto& [kind, effect] : table.items()) {
            if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                msgs.Add(file, field, kind, "is not a unit kind; left out");
            else if (!effect.is_string() || effect.get_ref<const std::string&>().empty())
                msgs.Add(file, field, kind, std::string("expected the name of an effect template, got ") +
                                                std::string(JsonKindName(effect)));
            else
                byKind.emplace(kind, effect.get<std::string>());
        }
    }
}

// `templates` is const, yet the units in it are changed: a slot points into the unit's own
// component. It has to run before scenes copy the templates, or the copies would lack the effects.
void AssignDefaultEffects(const GameContent& content, const ContentTemplates& templates, ContentMessages& msgs) {
    for (const auto* list : {&content.heroes, &content.enemies})
        for (const UnitContent& u : *list) {
            const SceneObject* t = templates.Find(u.recipe.name);
            HeroLogic* unit = t ? t->GetComponent<HeroLogic>() : nullptr;
            if (!unit) continue;
            for (const char* field : kEffectFields) {
                const SceneObject** slot = unit->TemplateSlot(field);
                // Filled only if the unit has such a field, it is still null, and the unit's
                // content names nothing for it. A field the content names stays null if that name
                // led nowhere, so the default doesn't hide a wrong name.
                if (!slot || *slot || u.templateRefs.count(field)) continue;
                const std::string_view name = content.effects.For(u.recipe.kind, field);
                if (name.empty()) continue;
                *slot = templates.FindAny(name);
                // Reported per unit, so one wrong name for a kind that three units share can give
                // three messages.
                if (!*slot)
                    msgs.Add(ContentFiles::effects, field, u.recipe.kind,
                             "names \"" + std::string(name) + "\", which is no template; " + u.recipe.name +
                                 " shows no effect");
            }
        }
}

}  // namespace tf
