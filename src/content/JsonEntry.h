#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/ContentMessages.h"
#include "engine/Math.h"

namespace tf {

using Json = nlohmann::json;

// Parses a whole file without throwing: on a syntax error the result is empty and one
// message names the file and where the text went wrong.
std::optional<Json> ParseJsonFile(std::string_view file, std::string_view text, ContentMessages& msgs);

// Reads the fields of one JSON object (an entry of a content file). A field that is
// absent keeps the value it has; a field that is present but of the wrong shape keeps
// it too and adds one message naming file, entry and field. Nothing here throws.
class JsonEntry {
public:
    JsonEntry(const Json& object, std::string_view file, std::string entry, ContentMessages& msgs);

    bool Has(const char* key) const;
    const Json* Find(const char* key) const;

    bool Int(const char* key, int& out, int min, int max);
    bool Float(const char* key, float& out, float min, float max);
    bool Bool(const char* key, bool& out);
    bool Text(const char* key, std::string& out);
    bool TextList(const char* key, std::vector<std::string>& out);
    bool Color(const char* key, tf::Color& out);
    // One [x, y] pair.
    bool Point(const char* key, Vec2& out);
    // A list of [x, y] pairs with at least minCount good ones; broken pairs are skipped
    // with a message, too few keeps `out` as it was.
    bool Points(const char* key, std::vector<Vec2>& out, std::size_t minCount);

    // One message per field of the object that is not in `known`.
    void RejectUnknown(const std::vector<std::string_view>& known);

    void Problem(std::string_view field, std::string_view what) { msgs.Add(file, entry, field, what); }
    const std::string& Name() const { return entry; }
    std::string_view File() const { return file; }
    ContentMessages& Messages() { return msgs; }

private:
    const Json& object;
    std::string_view file;
    std::string entry;
    ContentMessages& msgs;
};

// "#RRGGBB" or "#RRGGBBAA" into a colour; none when the text is not that.
std::optional<tf::Color> ParseHexColor(std::string_view text);
// What a JSON value is, for messages ("text", "a number", ...).
std::string_view JsonKindName(const Json& v);

}  // namespace tf
