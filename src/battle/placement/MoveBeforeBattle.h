#pragma once
#include <string>

#include "engine/WindowSlide.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Physics2D.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

class BattleLogic;
class HeroLogic;
class MenuLink;
class FloarDetection;
struct Camera;

// The pre-battle placement: drag a hero of the squad onto another cell (the drop snaps
// to the nearest free cell and is saved), tap any unit for its information card. Enabled
// by the level set-up, disabled by the start of the battle.
class MoveBeforeBattle : public ComponentOf<MoveBeforeBattle> {
public:
    MoveBeforeBattle() { wantsUpdate = true; }
    void Update() override;

    // ---- the card's buttons
    void CloseDiscription();
    void NextHero();
    void PrevHero();

    void OpenDiscription();
    void SetupInformationHero();
    void OpenWindow(SceneObject* window);
    void CloseWindow(SceneObject* window);

    // Takes the camera's size and position as the ones to come back to.
    void RememberCamera();

    BattleLogic* allCells = nullptr;
    MenuLink* menu = nullptr;
    Camera* cam = nullptr;
    float camSize = 6;
    Vec3 startCameraPos{};
    float camSizeNow = 3.2f;
    Vec2 delayPosition{2.6f, 0.9f};
    float timeMoveCamera = 0.4f;
    float timeScaleCamera = 0.4f;
    float timeOpenWindow = 0.3f;
    float alphaColorOpenWindow = 0.35f;

    RaycastHit2D hit;
    bool isHero = false;
    Ref<HeroLogic> tempHero;
    Vec2 pointClick{};
    Vec2 startClick{};
    float distance = 9999;
    int cellPos = 0;
    bool isInfo = false;

    SceneObject* windowDiscriptionHero = nullptr;
    SceneObject* backBtn = nullptr;
    SceneObject* doubleSpeedBtn = nullptr;
    SceneObject* heroesLife = nullptr;
    SceneObject* discriptionBtn_back = nullptr;
    SceneObject* discriptionBtn_prev = nullptr;
    SceneObject* discriptionBtn_next = nullptr;

    Label* infoName = nullptr;
    Label* infoLevel = nullptr;
    Label* infoLevelPercent = nullptr;
    Label* infoAttack = nullptr;
    Label* infoLife = nullptr;
    Label* infoResistPhysic = nullptr;
    Label* infoAbility = nullptr;
    Label* infoAbilityDiscription = nullptr;
    Label* infoAbilityName = nullptr;
    Slider* infoLevelSlider = nullptr;
    Slider* infoHealthSlider = nullptr;
    Slider* infoDamageSlider = nullptr;
    Slider* infoAbilitySlider = nullptr;
    Slider* infoPhysSlider = nullptr;
    Picture* infoTypeHero = nullptr;
    Picture* heroRare = nullptr;
    Picture* heroEpic = nullptr;
    std::string distanceWeapon, meleeWeapon, magicWeapon;
    std::string starFull, starEmpty;

private:
    Routine SetupInvisibleHeroes();
    Routine AfterCloseDiscription();
    Routine OpenWindowRoutine(SceneObject* window);
    Routine CloseWindowRoutine(SceneObject* window);
    WindowSlide Slide() const;

    bool AnyWindowShown() const;
    void Press();
    void Drop(HeroLogic& hero);
    void Step(int direction);
    // The cell a hero would land on: the nearest free one or its own, first in list order on a tie.
    int NearestCell(const HeroLogic& hero, float& best) const;
    FloarDetection* CellAt(int i) const;
    void ShowCellPictures(bool shown);
    void ShowBar(bool shown);
    void MarkDropCell(const HeroLogic* hero);
    void Sound(bool open);
    void Click();
};

}  // namespace tf
