/*
 * Runs the pre-battle input as a small state machine over the pointer. Press records what was hit
 * and may start a drag, Update moves the dragged hero each frame, and Drop snaps it to a cell and
 * saves the place. A release close to the press opens the information card instead, which moves
 * the camera to the unit and parks the others off the field until it is closed. tempHero is shared
 * by both parts: it is the dragged hero as well as the unit on the card. A unit's startPosition is
 * the place it returns to after the card.
 */
#include "battle/placement/MoveBeforeBattle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/BattleLogic.h"
#include "battle/placement/FloarDetection.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/TweenHelpers.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/Services.h"
#include "profile/SaveKeys.h"
#include "units/HeroLogic.h"
#include "units/UnitTemplate.h"

namespace tf {
namespace {

// Limit for a tap, checked on each axis separately: a release 19 pixels away in x and in y still
// counts, one 20 pixels away on either axis does not.
constexpr float kTapPixels = 20;
const Color kCellColor{1, 1, 1, 0.25f};
const Color kDropCellColor{1.f, 0.88f, 0.35f, 0.7f};

bool Shown(const SceneObject* o) { return o && o->activeInHierarchy(); }
void SetShown(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
void SetText(Label* l, const std::string& text) {
    if (l) l->text = text;
}
void SetBar(Slider* s, float v) {
    if (s) s->value = v;
}

// Numbers as the card writes them: whole numbers without decimals.
std::string Number(float v) {
    // Seven significant digits without trailing zeros: 12.0 gives "12" and 2.5 gives "2.5".
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(v));
    return text;
}


// The units the card steps through: the player's side in order, then the enemies.
std::vector<HeroLogic*> Ring(const BattleLogic& b) {
    std::vector<HeroLogic*> ring = b.allHeroes;
    ring.insert(ring.end(), b.allEnemies.begin(), b.allEnemies.end());
    return ring;
}

Vec3 StartOf(const HeroLogic& u) { return {u.startPosition.x, u.startPosition.y, 0}; }

}  // namespace

void MoveBeforeBattle::RememberCamera() {
    if (!cam) return;
    camSize = cam->orthographicSize;
    startCameraPos = cam->transform().position();
}

FloarDetection* MoveBeforeBattle::CellAt(int i) const {
    // Indices outside the list are allowed and give null; Drop relies on this when NearestCell
    // returns -1.
    if (!allCells || i < 0 || i >= static_cast<int>(allCells->cellBattle.size())) return nullptr;
    SceneObject* cell = allCells->cellBattle[static_cast<std::size_t>(i)];
    return cell ? cell->GetComponent<FloarDetection>() : nullptr;
}

bool MoveBeforeBattle::AnyWindowShown() const {
    return (allCells && (Shown(allCells->windowWin) || Shown(allCells->windowLose) || Shown(allCells->windowSettings))) ||
           Shown(windowDiscriptionHero);
}

void MoveBeforeBattle::Update() {
    Input& in = world().input;
    if (!cam || !allCells) return;
    const Vec2 pointer = in.mousePosition();
    const Vec3 worldPointer = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});

    // Press may set isHero, in which case the code below already treats this same frame as part of
    // the drag.
    if (in.GetMouseButtonDown() && !AnyWindowShown()) Press();

    if (!isHero) {
        // Taps on enemies end here. A pressed hero has isHero set, so its tap is recognised in
        // Drop.
        if (in.GetMouseButtonUp() && !isInfo && std::fabs(pointer.x - startClick.x) < kTapPixels &&
            std::fabs(pointer.y - startClick.y) < kTapPixels && hit &&
            (hit.tag == "Hero" || hit.tag == "Enemy") && hit.object) {
            if (HeroLogic* unit = hit.object->GetComponent<HeroLogic>()) {
                tempHero = unit;
                OpenDiscription();
            }
        }
        return;
    }

    HeroLogic* hero = tempHero.Get();
    // The drag ends quietly if the unit is gone.
    if (!hero) {
        isHero = false;
        return;
    }
    Vec3 p = hero->transform().position();
    // pointClick keeps the grabbed point under the pointer. A unit at x 2.0 grabbed at 1.7 has an
    // offset of 0.3, so a pointer at 3.0 puts it at 3.3. The depth is left alone during the drag.
    p.x = worldPointer.x + pointClick.x;
    p.y = worldPointer.y + pointClick.y;
    hero->transform().SetPosition(p);
    MarkDropCell(hero);
    if (in.GetMouseButtonUp()) Drop(*hero);
}

void MoveBeforeBattle::Press() {
    const Vec2 pointer = world().input.mousePosition();
    const Vec3 at = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    // The result is stored even on a miss, so a release after pressing empty ground does not act
    // on an earlier unit.
    hit = world().physics.Raycast(at);
    if (!hit) return;
    if (hit.tag == "Hero") {
        HeroLogic* unit = hit.object ? hit.object->GetComponent<HeroLogic>() : nullptr;
        if (!unit) return;
        tempHero = unit;
        isHero = true;
        const Vec3 p = unit->transform().position();
        pointClick = {p.x - hit.point.x, p.y - hit.point.y};
        startClick = pointer;
        if (SceneObject* ring = unit->gameObject().GetChild(UnitParts::selection)) ring->SetActive(true);
    } else if (hit.tag == "Enemy") {
        // Only the start point is kept: without isHero an enemy can be tapped but not dragged.
        startClick = pointer;
    }
}

int MoveBeforeBattle::NearestCell(const HeroLogic& hero, float& best) const {
    // The start value is also the upper limit: a cell 9999 or more away is not chosen. With no
    // usable cell the result is -1 and best stays 9999.
    best = 9999;
    int found = -1;
    const Vec3 p = hero.transform().position();
    for (int i = 0; i < static_cast<int>(allCells->cellBattle.size()); ++i) {
        const FloarDetection* cell = CellAt(i);
        if (!cell || !(cell->isEmpty || cell->Target() == &hero)) continue;
        const float d = Distance2D(p, cell->transform().position());
        if (d < best) {
            best = d;
            found = i;
        }
    }
    return found;
}

void MoveBeforeBattle::MarkDropCell(const HeroLogic* hero) {
    float best = 0;
    // A null hero gives -1, which matches no index, so the loop paints every cell in the plain
    // colour. Drop uses this to clear the mark.
    const int drop = hero ? NearestCell(*hero, best) : -1;
    for (int i = 0; i < static_cast<int>(allCells->cellBattle.size()); ++i) {
        SceneObject* cell = allCells->cellBattle[static_cast<std::size_t>(i)];
        if (SpriteRenderer* look = cell ? cell->GetComponent<SpriteRenderer>() : nullptr)
            look->color = i == drop ? kDropCellColor : kCellColor;
    }
}

void MoveBeforeBattle::Drop(HeroLogic& hero) {
    // Measured where the hero was let go, before the snap below moves it. The cell it came from is
    // not freed here; that is left to the detector's exit event.
    cellPos = NearestCell(hero, distance);
    MarkDropCell(nullptr);
    if (SceneObject* ring = hero.gameObject().GetChild(UnitParts::selection)) ring->SetActive(false);
    if (FloarDetection* cell = CellAt(cellPos)) {
        cell->Occupy(&hero);
        const Vec3 c = cell->transform().position();
        hero.transform().SetPosition({c.x, c.y, hero.transform().position().z});
    }
    isHero = false;
    const Vec2 pointer = world().input.mousePosition();
    if (std::fabs(pointer.x - startClick.x) < kTapPixels && std::fabs(pointer.y - startClick.y) < kTapPixels)
        OpenDiscription();
    Vec3 p = hero.transform().position();
    // Depth follows the place on the field: a lower unit gets a smaller z, and x counts for a
    // tenth so that units in one row differ. At x 2, y -1 the result is -1 - 15 + 0.2 = -15.8.
    p.z = p.y - 15.f + 0.1f * p.x;
    hero.transform().SetPosition(p);
    // The card puts units back at this place, so it must follow every drop. Without a preference
    // store it is the only record of the move.
    hero.startPosition = {p.x, p.y};
    if (allCells->services && allCells->services->prefs) {
        PreferenceStore& prefs = *allCells->services->prefs;
        Write(prefs, SaveKeys::HeroPositionX(hero.countHero), p.x);
        Write(prefs, SaveKeys::HeroPositionY(hero.countHero), p.y);
    }
}

// ---- the information card

void MoveBeforeBattle::OpenDiscription() {
    // Works on tempHero, so the caller has to set it first.
    StartRoutine(SetupInvisibleHeroes());
    if (cam) TweenCameraZoom(*cam, camSizeNow, timeScaleCamera);
    // Keeps Update from taking a further release as a tap until CloseDiscription clears it.
    isInfo = true;
    OpenWindow(windowDiscriptionHero);
    ShowBar(false);
}

void MoveBeforeBattle::ShowBar(bool shown) {
    SetShown(backBtn, shown);
    SetShown(doubleSpeedBtn, shown);
    SetShown(heroesLife, shown);
}

void MoveBeforeBattle::ShowCellPictures(bool shown) {
    if (!allCells) return;
    // Only the renderers are switched. The cell objects stay active, and with them their
    // detectors.
    for (SceneObject* cell : allCells->cellBattle)
        if (SpriteRenderer* look = cell ? cell->GetComponent<SpriteRenderer>() : nullptr) look->enabled = shown;
}

Routine MoveBeforeBattle::SetupInvisibleHeroes() {
    HeroLogic* shown = tempHero.Get();
    if (!shown || !allCells) co_return;
    // While another unit's card was open this one was parked far outside the field, so it is
    // brought back before the camera aims at it.
    shown->transform().SetPosition(StartOf(*shown));
    ShowCellPictures(false);
    SetupInformationHero();
    if (cam) {
        const Vec3 c = cam->transform().position();
        const Vec3 u = shown->transform().position();
        // The camera keeps its own z; only x and y follow the unit, shifted by delayPosition.
        TweenMove(cam->gameObject(), {u.x + delayPosition.x, u.y + delayPosition.y, c.z}, timeMoveCamera);
    }
    // The other units vanish halfway through the camera move, after 0.2 s with the default 0.4.
    co_await Wait(timeMoveCamera * 0.5);
    // tempHero is read again here, not the unit taken at the start: Step may have changed it
    // during the wait, and the newly chosen unit must not be parked.
    for (HeroLogic* u : Ring(*allCells))
        if (u && u != tempHero.Get()) u->transform().SetPosition({-9999, -9999, 0});
    co_await Wait(timeMoveCamera * 0.5);
    // The buttons appear only once the full camera time has passed.
    SetShown(discriptionBtn_back, true);
    SetShown(discriptionBtn_prev, true);
    SetShown(discriptionBtn_next, true);
}

void MoveBeforeBattle::SetupInformationHero() {
    const HeroLogic* u = tempHero.Get();
    if (!u) return;
    const int rarity = static_cast<int>(u->rarityCard);
    // The two stars count the rarity up: 0 leaves both empty, 1 fills heroRare, 2 or more fills
    // both.
    if (heroRare) heroRare->sprite = rarity >= 1 ? starFull : starEmpty;
    if (heroEpic) heroEpic->sprite = rarity >= 2 ? starFull : starEmpty;
    SetText(infoName, u->personName);
    SetText(infoLevel, std::to_string(u->level));
    SetText(infoAttack, std::to_string(u->attackDamageMax));
    SetText(infoLevelPercent, std::to_string(u->level) + "%");
    SetText(infoLife, std::to_string(u->allLife));
    SetText(infoResistPhysic, Number(u->resistHero) + "%");
    SetText(infoAbility, Number(u->abilityDelayInfo));
    SetText(infoAbilityDiscription, u->abilityDiscription);
    SetText(infoAbilityName, u->abilityName);
    SetBar(infoLevelSlider, static_cast<float>(u->level));
    SetBar(infoHealthSlider, static_cast<float>(u->allLife));
    SetBar(infoDamageSlider, static_cast<float>(u->attackDamageMax));
    SetBar(infoAbilitySlider, u->abilityDelayInfo);
    SetBar(infoPhysSlider, u->resistHero);
    if (infoTypeHero) {
        switch (u->typeHero) {
            case HeroLogic::heroType::archer: infoTypeHero->sprite = distanceWeapon; break;
            case HeroLogic::heroType::melee: infoTypeHero->sprite = meleeWeapon; break;
            case HeroLogic::heroType::wizard: infoTypeHero->sprite = magicWeapon; break;
        }
    }
}

void MoveBeforeBattle::Step(int direction) {
    Click();
    if (allCells) {
        const std::vector<HeroLogic*> ring = Ring(*allCells);
        const auto at = std::find(ring.begin(), ring.end(), tempHero.Get());
        // If the unit is no longer in either list, tempHero stays as it is and the same card is
        // set up again.
        if (at != ring.end() && !ring.empty()) {
            const int n = static_cast<int>(ring.size());
            const int i = static_cast<int>(at - ring.begin());
            // Adding n before the second remainder handles the step back from the first unit,
            // since % keeps the sign in C++. With 5 units, index 0 and direction -1 give (-1 + 5)
            // % 5 = 4, the last one.
            tempHero = ring[static_cast<std::size_t>(((i + direction) % n + n) % n)];
        }
    }
    StartRoutine(SetupInvisibleHeroes());
    Sound(true);
}

void MoveBeforeBattle::NextHero() { Step(1); }
void MoveBeforeBattle::PrevHero() { Step(-1); }

void MoveBeforeBattle::CloseDiscription() {
    Click();
    SetShown(discriptionBtn_back, false);
    SetShown(discriptionBtn_prev, false);
    SetShown(discriptionBtn_next, false);
    if (cam) TweenMove(cam->gameObject(), startCameraPos, timeMoveCamera);
    isInfo = false;
    CloseWindow(windowDiscriptionHero);
    // Brings back the units parked by SetupInvisibleHeroes, the player's and the enemies' alike.
    if (allCells)
        for (HeroLogic* u : Ring(*allCells))
            if (u) u->transform().SetPosition(StartOf(*u));
    if (cam) TweenCameraZoom(*cam, camSize, timeScaleCamera);
    StartRoutine(AfterCloseDiscription());
}

Routine MoveBeforeBattle::AfterCloseDiscription() {
    // Cells and buttons stay hidden for as long as the camera takes to zoom out.
    co_await Wait(timeScaleCamera);
    ShowCellPictures(true);
    ShowBar(true);
}

// ---- the card window: it slides in from below the screen; the game goes on behind it

void MoveBeforeBattle::OpenWindow(SceneObject* window) {
    // Without a window there is neither a slide nor a sound.
    if (!window) return;
    StartRoutine(OpenWindowRoutine(window));
    Sound(true);
}

void MoveBeforeBattle::CloseWindow(SceneObject* window) {
    if (!window) return;
    StartRoutine(CloseWindowRoutine(window));
    Sound(false);
}

// The placement's windows slide from the screen's height with the default ease.
WindowSlide MoveBeforeBattle::Slide() const {
    return {alphaColorOpenWindow, timeOpenWindow, static_cast<float>(world().screen.height), Ease::inOutQuad};
}

Routine MoveBeforeBattle::OpenWindowRoutine(SceneObject* window) {
    co_await OpenWindowSlide(window, Slide());
    co_await Wait(timeOpenWindow);
}

Routine MoveBeforeBattle::CloseWindowRoutine(SceneObject* window) { return CloseWindowSlide(window, Slide()); }

void MoveBeforeBattle::Sound(bool open) {
    if (menu) menu->InstSound(open ? MenuSound::windowOpen : MenuSound::windowClose);
}

void MoveBeforeBattle::Click() {
    if (menu) menu->InstSound(MenuSound::click);
}

}  // namespace tf
