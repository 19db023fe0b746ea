/*
 * Small helpers that write item texts and set widgets, skipping null ones so that optional widgets
 * need no check at the call.
 */
#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Widgets.h"
#include "profile/LocalText.h"

namespace tf {

inline void ShowObject(SceneObject* o, bool shown) {
    if (o) o->SetActive(shown);
}
inline void SetLabel(Label* l, const std::string& text) {
    if (l) l->text = text;
}

// "LV." and the level.
inline std::string LevelText(const Services* services, int lvl) { return LocalText(services, "LV.") + std::to_string(lvl); }

// Seconds rounded to 3 decimals, without trailing zeros ("0.105", "0.1").
inline std::string SecondsText(float seconds) {
    char buf[32];
    // Three decimals are always printed, so stripping zeros stops at the point: 10 becomes
    // "10.000", then "10." and finally "10".
    std::snprintf(buf, sizeof buf, "%.3f", std::round(static_cast<double>(seconds) * 1000.0) / 1000.0);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// "-", the seconds and "s".
inline std::string AbilityText(float seconds) { return "-" + SecondsText(seconds) + "s"; }

// "+" effective "% -> +" effective plus base "%".
inline std::string ResistText(int effective, int base) {
    // An effective 12 with base 10 gives "+12% -> +22%".
    return "+" + std::to_string(effective) + "% -> +" + std::to_string(effective + base) + "%";
}

}  // namespace tf
