#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "units/effects/ObjectPool.h"
#include "units/ProjectileLogic.h"
#include "units/UnitFixture.h"

namespace tf::test {

// Everything a battle reports, for tests that read as the rule they check.
struct AbilityEvents : RecordingObserver {
    struct Cast {
        std::string unit, target, kind;
    };
    struct Status {
        std::string unit, status, from;
        bool on;
        float seconds;
    };
    std::vector<Cast> casts;
    std::vector<Status> statuses;
    void OnCast(const HeroLogic& u, const HeroLogic* t, const std::string& kind) override {
        casts.push_back({u.gameObject().name, t ? t->gameObject().name : "", kind});
    }
    void OnStatus(const HeroLogic& u, const std::string& s, bool on, const HeroLogic* from, float sec) override {
        statuses.push_back({u.gameObject().name, s, from ? from->gameObject().name : "", on, sec});
    }
    // Amounts `unit` took, in order.
    std::vector<int> HitsOn(const std::string& unit) const {
        std::vector<int> out;
        for (const Hit& h : hits)
            if (h.unit == unit) out.push_back(h.amount);
        return out;
    }
};

// A battle with a pool holding an effect template (tagged "Ability") and an arrow
// template; units of any kind are placed with their fields exactly as given and wear both.
class AbilityFixture : public UnitFixture {
protected:
    AbilityEvents events;
    SceneObject* effectTemplate = nullptr;
    SceneObject* arrowTemplate = nullptr;
    ObjectPool* pool = nullptr;

    AbilityFixture() {
        battle->observer = &events;
        effectTemplate = &world.CreateTemplate("Effect");
        effectTemplate->tag = "Ability";
        arrowTemplate = &world.CreateTemplate("Arrow");
        arrowTemplate->AddComponent<ProjectileLogic>();
        pool = &world.Create("Pool").AddComponent<ObjectPool>();
        pool->battle = battle;
        pool->caches = {{effectTemplate, 10}, {arrowTemplate, 10}};
        pool->Initialise();
    }

    HeroLogic& Unit(const std::string& name, const std::string& kind, bool hero, Vec3 at, const Fields& fields = {}) {
        HeroLogic& u = Place(name, hero, at, fields, kind);
        u.abilityPrebab = effectTemplate;
        u.attackPrebab = arrowTemplate;
        return u;
    }

    // The shown effect objects parented to the unit.
    std::vector<SceneObject*> EffectsOn(const HeroLogic& u) const {
        std::vector<SceneObject*> out;
        for (SceneObject* c : u.gameObject().Children())
            if (c->activeSelf() && c->name.rfind("Effect", 0) == 0 && c->name != "Effects") out.push_back(c);
        return out;
    }
    // Projectiles in flight right now.
    std::vector<ProjectileLogic*> Flying() const {
        std::vector<ProjectileLogic*> out;
        world.ForEachRoot([&](SceneObject& o) {
            if (auto* p = o.GetComponent<ProjectileLogic>(); p && o.activeSelf() && p->fly.IsRunning()) out.push_back(p);
        });
        return out;
    }

    // Starts the cast as the action timer does (timer full, unit free) and runs `frames`.
    void Cast(HeroLogic& u, int frames = 3) {
        u.curAbilityDelay = u.abilityDelay;
        u.StartRoutine(u.UseAbility());
        world.RunFrames(frames);
    }
};

}  // namespace tf::test
