/*
 * Splits marked-up text into coloured pieces in two passes over the same view. The first finds
 * colour tags and pairs them with a stack; the second walks the text again, switching colour at
 * paired tags and leaving the others in as characters. Pieces go to a sink callback as views into
 * the source, so they last only as long as that text does. The functions that return runs or plain
 * text are built on that callback and copy the pieces.
 */
#include "engine/RichText.h"

#include <array>
#include <cstdint>

namespace tf {
namespace {

constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    uint32_t rgb;
};
constexpr NamedColor kNamed[] = {
    {"aqua", 0x00ffff},  {"black", 0x000000},  {"blue", 0x0000ff},   {"brown", 0xa52a2a},     {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff}, {"green", 0x008000}, {"grey", 0x808080},  {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00}, {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000}, {"orange", 0xffa500}, {"purple", 0x800080}, {"red", 0xff0000},      {"silver", 0xc0c0c0},
    {"teal", 0x008080},  {"white", 0xffffff},  {"yellow", 0xffff00},
};

enum class TagKind { open, close };
struct Tag {
    std::size_t begin = 0, end = 0;  // source range, end past '>'
    TagKind kind = TagKind::open;
    Color color;
    bool matched = false;
};

// Reads a tag starting at text[at] == '<'; false when it is not a colour tag.
bool ReadTag(std::string_view text, std::size_t at, Tag& tag) {
    const std::size_t close = text.find('>', at + 1);
    if (close == std::string_view::npos) return false;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    tag.begin = at;
    tag.end = close + 1;
    if (EqualsNoCase(inner, "/color")) {
        tag.kind = TagKind::close;
        return true;
    }
    constexpr std::string_view prefix = "color=";
    if (inner.size() <= prefix.size() || !EqualsNoCase(inner.substr(0, prefix.size()), prefix)) return false;
    std::string_view value = inner.substr(prefix.size());
    // Quotes come off only as a matching pair; a lone or mismatched quote stays and makes the
    // colour lookup fail.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    tag.kind = TagKind::open;
    return ParseRichColor(value, tag.color);
}

}  // namespace

bool ParseRichColor(std::string_view value, Color& out) {
    if (!value.empty() && value[0] == '#') {
        const std::string_view hex = value.substr(1);
        // An even length lets the loop take digits two at a time. "#FF800080" gives 255, 128, 0
        // and 128, so about 1, 0.5, 0 and 0.5; with six digits alpha keeps its initial 1. `out` is
        // written only after every digit has passed.
        if (hex.size() != 6 && hex.size() != 8) return false;
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0) return false;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }
    for (const NamedColor& n : kNamed)
        if (EqualsNoCase(value, n.name)) {
            out = {((n.rgb >> 16) & 0xff) / 255.f, ((n.rgb >> 8) & 0xff) / 255.f, (n.rgb & 0xff) / 255.f, 1.f};
            return true;
        }
    return false;
}

void ParseRichText(std::string_view text, Color base, void* context, RichTextSink sink) {
    // First pass: find the colour tags and pair them like brackets.
    std::array<Tag, kMaxRichTags> tags;
    // Indices into `tags` of openings still waiting for a partner, innermost last.
    std::array<int, kMaxRichTags> open;
    int tagCount = 0, openCount = 0;
    for (std::size_t i = 0; i < text.size() && tagCount < kMaxRichTags; ++i) {
        if (text[i] != '<') continue;
        if (text.substr(i + 1, kZeroWidthSpace.size()) == kZeroWidthSpace) continue;
        Tag tag;
        if (!ReadTag(text, i, tag)) continue;
        if (tag.kind == TagKind::open) {
            open[openCount++] = tagCount;
        } else if (openCount > 0) {
            tag.matched = true;
            // A closing tag pairs with the nearest open one: with a red opening, a blue opening
            // and one close, blue takes effect and the red tag shows as text.
            tags[open[--openCount]].matched = true;
        }
        tags[tagCount++] = tag;
        // Continue past '>'; the loop's own ++i supplies the last step.
        i = tag.end - 1;
    }

    // Second pass: emit the text between the tags that take effect.
    std::array<Color, kMaxRichTags + 1> colors;
    // Index of the current colour. Only paired tags change it, and a paired close comes after its
    // opening, so it never falls below 0 or passes kMaxRichTags.
    int depth = 0;
    colors[0] = base;
    std::size_t pieceStart = 0;
    int next = 0;
    auto emit = [&](std::size_t end) {
        if (end > pieceStart) sink(context, text.substr(pieceStart, end - pieceStart), colors[depth]);
    };
    for (std::size_t i = 0; i < text.size();) {
        // Tags were stored in source order, so only the next one can begin here.
        if (next < tagCount && tags[next].begin == i) {
            const Tag& tag = tags[next++];
            if (!tag.matched) {  // shows as written: stays inside the current piece
                i = tag.end;
                continue;
            }
            emit(i);
            if (tag.kind == TagKind::open) {
                Color c = tag.color;
                // The alpha is scaled by the label's, not by an enclosing tag's: 0.8 in a label at
                // 0.5 gives 0.4.
                c.a *= base.a;
                colors[++depth] = c;
            } else {
                --depth;
            }
            i = pieceStart = tag.end;
            continue;
        }
        if (text[i] == '<' && text.substr(i + 1, kZeroWidthSpace.size()) == kZeroWidthSpace) {
            // Emit up to and including the '<', then restart after the three-byte space so that it
            // never reaches the sink.
            emit(i + 1);
            i = pieceStart = i + 1 + kZeroWidthSpace.size();
            continue;
        }
        ++i;
    }
    emit(text.size());
}

std::vector<RichTextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<RichTextRun> runs;
    ForEachRichPiece(text, base, [&](std::string_view piece, Color c) {
        // Cuts at dropped spaces or at tags repeating a colour leave equal neighbours, which are
        // joined here.
        if (!runs.empty() && runs.back().color == c)
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), c});
    });
    return runs;
}

std::string RichTextPlain(std::string_view text) {
    std::string out;
    ForEachRichPiece(text, Color::White(), [&](std::string_view piece, Color) { out += piece; });
    return out;
}

}  // namespace tf
