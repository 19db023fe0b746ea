/*
 * Changes one side's life total with saturating arithmetic and redraws the number and the bar
 * after each change.
 */
#include "units/SideLife.h"

#include <algorithm>
#include <string>

#include "engine/Saturating.h"
#include "engine/Widgets.h"

namespace tf {

float SideLife::Fill() const {
    return maximum != 0 ? static_cast<float>(total) / static_cast<float>(maximum) : 0.f;
}

void SideLife::Show() const {
    if (label) label->text = std::to_string(total);
    if (bar) bar->fillAmount = Fill();
}

void SideLife::Lose(int d) {
    // Saturating first means a huge loss cannot wrap to a positive total; 30 less 50 gives -20,
    // stored as 0.
    total = std::max(0, SatSub(total, d));
    Show();
}

void SideLife::Gain(int d) {
    total = std::min(SatAdd(total, d), maximum);
    Show();
}

void SideLife::Join(int life) {
    total = SatAdd(total, life);
    maximum = SatAdd(maximum, life);
    Show();
}

void SideLife::Reset(int life) {
    total = maximum = life;
    if (label) label->text = std::to_string(total);
    if (bar) bar->fillAmount = 1;
}

}  // namespace tf
