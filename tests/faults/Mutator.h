#pragma once
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace tf::faults {

// Seeded mutations of a text, the way a careless editor or a hostile one changes a file:
// bits and bytes changed, pieces cut, doubled or moved, and tokens that break readers
// (huge and tiny numbers, deep nesting, control bytes, invalid UTF-8) put in at random.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : random(seed) {}

    std::string Mutate(const std::string& original) {
        std::string s = original;
        const int ops = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < ops; ++i) Once(s);
        return s;
    }

    uint64_t Below(uint64_t n) { return n == 0 ? 0 : random() % n; }
    std::mt19937_64& Engine() { return random; }

    static const std::vector<std::string>& Tokens() {
        static const std::vector<std::string> tokens = {
            "1e400", "-1e400", "1e-300", "1e38", "3.5e38", "-0", "0", "-1", "2147483647", "2147483648",
            "-2147483649", "9223372036854775807", "9223372036854775808", "18446744073709551616", "NaN",
            "Infinity", "null", "true", "\"\"", "[]", "{}", std::string(200, '['), std::string(70, '{') + "\"a\":",
            "\"\\u0000\"", "\"\\ud800\"", "\xff\xfe", "\xc3", "\xe2\x80\xae", "<color=red>", "\n", "\t", "\\n", "\\u0000",
            "\"" + std::string(10000, 'x') + "\"", ",", ":", "\"", "\\"};
        return tokens;
    }

private:
    void Once(std::string& s) {
        const std::size_t n = s.size();
        switch (Below(8)) {
            case 0:  // flip a bit
                if (n) s[Below(n)] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // a random byte
                if (n) s[Below(n)] = static_cast<char>(Below(256));
                break;
            case 2:  // cut a piece
                if (n) {
                    const std::size_t at = Below(n);
                    s.erase(at, 1 + Below(std::min<std::size_t>(n - at, 64)));
                }
                break;
            case 3:  // double a piece
                if (n) {
                    const std::size_t at = Below(n);
                    s.insert(at, s.substr(at, 1 + Below(std::min<std::size_t>(n - at, 64))));
                }
                break;
            case 4:
            case 5:  // a token anywhere
                s.insert(Below(n + 1), Tokens()[Below(Tokens().size())]);
                break;
            default: {  // a number replaced by a token
                std::vector<std::size_t> starts;
                for (std::size_t i = 0; i < n; ++i)
                    if (std::isdigit(static_cast<unsigned char>(s[i])) && (i == 0 || !std::isdigit(static_cast<unsigned char>(s[i - 1]))))
                        starts.push_back(i);
                if (starts.empty()) break;
                const std::size_t at = starts[Below(starts.size())];
                std::size_t end = at;
                while (end < n && (std::isdigit(static_cast<unsigned char>(s[end])) || s[end] == '.')) ++end;
                s.replace(at, end - at, Tokens()[Below(12)]);
                break;
            }
        }
    }

    std::mt19937_64 random;
};

// How many inputs a target tries: `ci` by default, times TENFOLD_FUZZ_SCALE when set
// (tests/faults/fuzz --scale N).
inline int FuzzRuns(int ci) {
    const char* v = std::getenv("TENFOLD_FUZZ_SCALE");
    const int scale = v ? std::atoi(v) : 1;
    return ci * (scale > 0 ? scale : 1);
}

}  // namespace tf::faults
