#pragma once
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace tf {

// A value that a unit field can be set from or read into: what data files and the
// battle lab speak. Enumerations travel as their value names ("melee", "friend").
enum class FieldKind { boolean, integer, number, text, textList, colour };

using FieldValue = std::variant<bool, int, float, std::string, std::vector<std::string>, Color>;

const char* FieldKindName(FieldKind kind);
FieldKind KindOf(const FieldValue& value);
// For messages: 12, 1.5, "text", ["a", "b"], (1, 0.5, 0, 1).
std::string DescribeValue(const FieldValue& value);

}  // namespace tf
