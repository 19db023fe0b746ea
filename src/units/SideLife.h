#pragma once

namespace tf {

struct Label;
struct Picture;

// The life total of one side of the battle and its display: the number over the field and
// the bar. Every writer goes through these operations, so the label and the bar always show
// the total.
struct SideLife {
    int total = 0;    // lifeHero / lifeEnemy
    int maximum = 0;  // allHeroLife / allEnemyLife
    Label* label = nullptr;  // allLifeHero / allLifeEnemy
    Picture* bar = nullptr;  // allLifeHeroImg / allLifeEnemyImg

    // A unit of the side lost d: the total never goes below 0.
    void Lose(int d);
    // A unit of the side gained d: the total never goes above the maximum.
    void Gain(int d);
    // A unit joins the side during the round: total and maximum both grow by its life.
    void Join(int life);
    // The round begins with `life` on the side: total and maximum, a full bar.
    void Reset(int life);

    // The bar's fill: total over maximum, 0 without a maximum.
    float Fill() const;
    void Show() const;
};

}  // namespace tf
