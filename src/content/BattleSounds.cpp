/*
 * Sorts sound clips into kinds by the words in their names and gathers the names the game uses.
 * The results depend only on the arguments and fixed tables, so the functions can be called in any
 * order. GameClipNames starts from a fixed list and adds the units' sounds from the content.
 */
#include "content/BattleSounds.h"

#include <algorithm>
#include <variant>

#include "content/GameContent.h"
#include "content/HeroesScene.h"

namespace tf {
namespace {

// Case counts, and the folder part of the name is searched too.
bool Has(std::string_view s, std::string_view word) { return s.find(word) != std::string_view::npos; }

}  // namespace

SoundKind KindOfClip(std::string_view n) {
    struct Word {
        const char* word;
        SoundKind kind;
    };
    // The first word found decides; specific words come before general ones.
    static const Word words[] = {
        {"Music/Menu", SoundKind::menuMusic}, {"Music/", SoundKind::battleMusic}, {"Click", SoundKind::click},
        {"ForgeBroken", SoundKind::lose}, {"LevelUp", SoundKind::win}, {"Receiving", SoundKind::reward},
        {"ChestOpen", SoundKind::reward}, {"Roulette", SoundKind::windowOpen}, {"Select", SoundKind::click},
        {"Equip", SoundKind::shield}, {"Remove", SoundKind::windowClose}, {"ForgeItem", SoundKind::heavy},
        {"WindowOpen", SoundKind::windowOpen}, {"WindowClose", SoundKind::windowClose}, {"Reward", SoundKind::reward},
        {"StartBattle", SoundKind::battleStart}, {"Win", SoundKind::win}, {"Lose", SoundKind::lose},
        {"Heal", SoundKind::heal}, {"Shield", SoundKind::shield}, {"Frost", SoundKind::frost},
        {"Ice", SoundKind::frost}, {"Fire", SoundKind::fire}, {"Thunder", SoundKind::thunder},
        {"Lightning", SoundKind::thunder}, {"Summon", SoundKind::summon}, {"MagicShot", SoundKind::magicShot},
        {"Bow", SoundKind::bow}, {"Arrow", SoundKind::bow}, {"Heavy", SoundKind::heavy},
        {"Cast", SoundKind::cast}, {"Magic", SoundKind::cast},
    };
    // Order settles overlaps: "Sounds/WindowOpen" also contains "Win", and "Music/Menu_2" also
    // contains "Music/", so the longer words have to stay ahead of the shorter ones.
    for (const Word& w : words)
        if (Has(n, w.word)) return w.kind;
    // Names with none of the words, the empty name included, count as a blade.
    return SoundKind::blade;
}

bool IsMusic(SoundKind k) { return k == SoundKind::menuMusic || k == SoundKind::battleMusic; }

std::vector<std::string> GameClipNames(const GameContent& content) {
    std::vector<std::string> names = {"Sounds/Click",       "Sounds/WindowOpen", "Sounds/WindowClose",
                                      "Sounds/GetReward",   "Sounds/StartBattle", "Sounds/LevelWin",
                                      "Sounds/LevelLose",   "Music/Menu",        "Music/Level",
                                      "Music/Menu_2",       "Music/Level_2",     "Sounds/ChestOpen",
                                      "Sounds/RouletteSpin", "Sounds/GemsReceiving", "Sounds/GoldReceiving",
                                      "Sounds/Select",      "Sounds/Equip",      "Sounds/Remove",
                                      "Sounds/ForgeItem",   "Sounds/LevelUp_1",  "Sounds/LevelUp_2",
                                      "Sounds/ForgeBroken_1", "Sounds/ForgeBroken_2"};
    // Keeps the first occurrence and drops empty names and repeats, so two units sharing a clip
    // add it once. The fixed names above bypass this check and must be unique as written.
    auto add = [&names](const std::string& n) {
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const char* n : kHeroesWindowClips) add(n);
    // Heroes come before enemies, and attack before ability, which keeps the order repeatable for
    // the same content.
    for (const auto* list : {&content.heroes, &content.enemies})
        for (const UnitContent& u : *list)
            for (const char* field : {"attackSnd", "abilitySnd"}) {
                // A unit may lack the field, or hold either a list of clips or a single name; a
                // value of another type adds nothing.
                auto it = u.recipe.fields.find(field);
                if (it == u.recipe.fields.end()) continue;
                if (const auto* clips = std::get_if<std::vector<std::string>>(&it->second))
                    for (const std::string& c : *clips) add(c);
                else if (const auto* one = std::get_if<std::string>(&it->second))
                    add(*one);
            }
    return names;
}

}  // namespace tf
