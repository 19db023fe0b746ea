#pragma once
#include <deque>
#include <string>

namespace tf {

class Random;

// Random fantasy names (enemy and arena names).
class NameGenerator {
public:
    virtual ~NameGenerator() = default;
    // Never empty, at most kMaxLength characters, starting with a capital letter.
    virtual std::string Next(Random& random) = 0;
    static constexpr std::size_t kMaxLength = 16;
};

// Pronounceable names from syllable tables: an opening syllable, sometimes a middle one,
// and an ending. The same seed gives the same names.
class SyllableNameGenerator : public NameGenerator {
public:
    std::string Next(Random& random) override;
};

// Test double: hands out the scripted names in order, then falls back to syllable names.
class ScriptedNameGenerator : public NameGenerator {
public:
    std::string Next(Random& random) override;
    std::deque<std::string> names;

private:
    SyllableNameGenerator fallback;
};

}  // namespace tf
