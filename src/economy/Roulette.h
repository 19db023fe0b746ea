#pragma once
#include <vector>

#include "engine/Math.h"
#include "menukit/MenuPart.h"

namespace tf {

struct Label;
struct Transform;

// The roulette: a wheel of eight prize sectors spun with a token for 3 seconds; the marker
// nearest to the fixed pointer wins. The first spin ends the tutorial.
class Roulette : public MenuPart {
public:
    explicit Roulette(MenuHost& menu);
    void RegisterMembers(MemberRegistry& m) override;

    void OpenRoulet();
    void StartRoulet();
    void CloseRoulet();
    Routine StartingRoulet();

    SceneObject* windowRoulet = nullptr;
    std::vector<SceneObject*> rouletPartRotate;  // the parts of the wheel that turn together
    std::vector<SceneObject*> rouletPrise;       // the prize markers, sectors 0 to 7; they turn with the wheel
    Transform* rouletArrow = nullptr;            // the fixed pointer
    Label* rouletGold_1 = nullptr;
    Label* rouletGold_2 = nullptr;
    Label* rouletCrystal_1 = nullptr;
    Label* rouletCrystal_2 = nullptr;
    int rouletGold = 0;
    int rouletRandom = 0;  // the end angle of the current spin, degrees
    bool isRouletStart = false;
    float distance = 0;
    int countPrise = 0;

private:
    // The prize of `sector`, as the amounts written into the labels when the window opened.
    void BookPrize(int sector, Vec3 from);
    bool amountsSet = false;
    int gold1 = 0, gold2 = 0, crystal1 = 0, crystal2 = 0;
    RoutineHandle spinHandle;
};

}  // namespace tf
