#pragma once
#include <optional>

#include "content/JsonEntry.h"
#include "units/FieldValue.h"

namespace tf {

struct FieldInfo;

// JSON into the value a unit field is set from: numbers, texts, true/false, lists of
// texts, colours as [r, g, b(, a)], or "#RRGGBB(AA)" where `field` says it is a colour.
// Empty for anything else (objects, mixed lists, out-of-range or non-finite numbers).
std::optional<FieldValue> JsonToFieldValue(const Json& v, const FieldInfo* field = nullptr);

}  // namespace tf
