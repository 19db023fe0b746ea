#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace tf {

struct GameContent;

// What a clip sounds like; the game makes its sounds itself (app/SoundSynth.h),
// so every clip name maps to one of these by the words in it.
enum class SoundKind {
    click, windowOpen, windowClose, reward, battleStart, win, lose,
    blade, heavy, bow, magicShot, cast, heal, shield, frost, fire, thunder, summon,
    menuMusic, battleMusic,
};

SoundKind KindOfClip(std::string_view clipName);
bool IsMusic(SoundKind kind);

// Every clip the game can play: the menu's sounds and music and every unit's attack and
// cast sounds named in the content, each once, in a fixed order.
std::vector<std::string> GameClipNames(const GameContent& content);

}  // namespace tf
