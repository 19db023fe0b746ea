/*
 * Builds names by drawing syllables from three tables and joining them, with a cut to the length
 * limit at the end. The scripted generator uses up its own list first and then turns to the
 * syllable one. All chance comes from the Random passed in, so the order of draws and the size and
 * order of the tables decide which names a seed gives.
 */
#include "platform/NameGenerator.h"

#include <array>
#include <string_view>

#include "engine/Random.h"

namespace tf {
namespace {

constexpr std::array<std::string_view, 32> kOpenings = {
    "Ar", "Bel", "Cor", "Dra", "El", "Fen", "Gal", "Hal", "Is", "Jor", "Kal", "Lor", "Mor", "Nar", "Or", "Per",
    "Quel", "Ryn", "Sar", "Tor", "Ul", "Val", "Wyn", "Xan", "Yor", "Zel", "Ae", "Bryn", "Cael", "Dun", "Eth", "Gor"};
constexpr std::array<std::string_view, 16> kMiddles = {"a", "e", "i", "o", "u", "an", "en", "ar",
                                                      "or", "ia", "el", "ith", "ae", "un", "ir", "ala"};
constexpr std::array<std::string_view, 24> kEndings = {"dor", "wen", "ric", "las", "mir", "thas", "rin", "mund",
                                                      "gar", "ion", "dra", "ys",  "iel", "orn", "ak",  "wyn",
                                                      "eth", "ius", "ra",  "on",  "vir", "dan", "ros", "ka"};

template <std::size_t N>
std::string_view Pick(Random& random, const std::array<std::string_view, N>& table) {
    int i = random.Range(0, static_cast<int>(N));
    // Scripted test values may fall outside the table.
    if (i < 0) i = 0;
    // The clamp keeps the index inside the table: a scripted 99 picks the last syllable.
    if (i >= static_cast<int>(N)) i = static_cast<int>(N) - 1;
    return table[static_cast<std::size_t>(i)];
}

bool IsVowel(char c) { return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos; }

// "Ae" and "ion" give "Aeon". Only one letter is dropped, and y counts as a vowel. The part must
// not be empty, as its first letter is read.
void Join(std::string& name, std::string_view part) {
    // Three vowels in a row read badly: drop the joining one.
    if (name.size() >= 2 && IsVowel(name[name.size() - 1]) && IsVowel(name[name.size() - 2]) && IsVowel(part[0]))
        part.remove_prefix(1);
    name += part;
}

}  // namespace

std::string SyllableNameGenerator::Next(Random& random) {
    std::string name(Pick(random, kOpenings));
    // This draw is made for every name, but the middle table is drawn from only when it gives 0,
    // so names use two draws of syllables or three.
    if (random.Range(0, 3) == 0) Join(name, Pick(random, kMiddles));
    Join(name, Pick(random, kEndings));
    // The longest name from these tables has 4 + 3 + 4 = 11 letters, so the cut matters only if
    // longer syllables are added.
    if (name.size() > kMaxLength) name.resize(kMaxLength);
    return name;
}

std::string ScriptedNameGenerator::Next(Random& random) {
    // Empty entries are used up and skipped. While a scripted name is left, the Random is not
    // touched.
    while (!names.empty()) {
        std::string name = std::move(names.front());
        names.pop_front();
        if (!name.empty()) return name.substr(0, kMaxLength);
    }
    return fallback.Next(random);
}

}  // namespace tf
