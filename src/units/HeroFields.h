#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "units/FieldValue.h"

namespace tf {

class HeroLogic;

// The outcome of a field operation: empty error means it worked.
struct [[nodiscard]] FieldResult {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// One named field of a unit class. Setters take the unit as HeroLogic; a table built for
// a derived kind casts to that kind, which is safe because FindField only hands out a
// kind's own fields for a unit of that kind.
struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::integer;
    std::vector<std::string> enumNames;  // non-empty for enumerations (stored as int, named as text)
    std::function<FieldResult(HeroLogic&, const FieldValue&)> set;
    std::function<FieldValue(const HeroLogic&)> get;
};

// A list of fields of one class, built once:
//   static const FieldTable<Hero_Cold> table = FieldTable<Hero_Cold>().Add("timeCold", &Hero_Cold::timeCold);
template <class Owner>
class FieldTable {
public:
    FieldTable& Add(const char* name, bool Owner::*m);
    FieldTable& Add(const char* name, int Owner::*m);
    FieldTable& Add(const char* name, float Owner::*m);
    FieldTable& Add(const char* name, std::string Owner::*m);
    FieldTable& Add(const char* name, Color Owner::*m);
    FieldTable& Add(const char* name, std::vector<std::string> Owner::*m);
    // An enumeration stored as a 32-bit integer; names[i] is the name of value i.
    template <class E>
    FieldTable& AddEnum(const char* name, E Owner::*m, std::vector<std::string> names);
    // Anything else: the caller supplies the conversion (sound clip lists, ...).
    FieldTable& AddCustom(const char* name, FieldKind kind, std::function<FieldResult(Owner&, const FieldValue&)> set,
                          std::function<FieldValue(const Owner&)> get);

    const FieldInfo* Find(std::string_view name) const {
        for (const FieldInfo& f : fields)
            if (f.name == name) return &f;
        return nullptr;
    }
    const std::vector<FieldInfo>& All() const { return fields; }

private:
    // `strict`: only the value's own kind is accepted (no number widening).
    FieldTable& Push(const char* name, FieldKind kind, std::vector<std::string> enumNames,
                     std::function<FieldResult(Owner&, const FieldValue&)> set,
                     std::function<FieldValue(const Owner&)> get, bool strict);
    std::vector<FieldInfo> fields;
};

// Wrong-kind message shared by the tables.
FieldResult WrongKind(std::string_view field, FieldKind expected, const FieldValue& got);

// Sets a field of the unit (its own kind's fields first, then those of HeroLogic).
FieldResult SetField(HeroLogic& unit, std::string_view name, const FieldValue& value);
// Reads a field; `out` is untouched on error.
FieldResult GetField(const HeroLogic& unit, std::string_view name, FieldValue& out);
// Every field name the unit answers to, its kind's own first.
std::vector<std::string> FieldNames(const HeroLogic& unit);

// ---- table implementation

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Push(const char* name, FieldKind kind, std::vector<std::string> enumNames,
                                           std::function<FieldResult(Owner&, const FieldValue&)> set,
                                           std::function<FieldValue(const Owner&)> get, bool strict) {
    FieldInfo f;
    f.name = name;
    f.kind = kind;
    f.enumNames = std::move(enumNames);
    const bool isEnum = !f.enumNames.empty();
    std::string fieldName = name;
    f.set = [set = std::move(set), kind, strict, isEnum, fieldName](HeroLogic& h, const FieldValue& v) -> FieldResult {
        const FieldKind got = KindOf(v);
        const bool widen = !strict && kind == FieldKind::number && got == FieldKind::integer;
        const bool named = isEnum && got == FieldKind::text;
        if (got != kind && !widen && !named) return WrongKind(fieldName, kind, v);
        return set(static_cast<Owner&>(h), v);
    };
    f.get = [get = std::move(get)](const HeroLogic& h) { return get(static_cast<const Owner&>(h)); };
    fields.push_back(std::move(f));
    return *this;
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Add(const char* name, bool Owner::*m) {
    return Push(name, FieldKind::boolean, {}, [m](Owner& o, const FieldValue& v) -> FieldResult {
        o.*m = std::get<bool>(v);
        return {};
    }, [m](const Owner& o) -> FieldValue { return o.*m; }, true);
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Add(const char* name, int Owner::*m) {
    return Push(name, FieldKind::integer, {}, [m](Owner& o, const FieldValue& v) -> FieldResult {
        o.*m = std::get<int>(v);
        return {};
    }, [m](const Owner& o) -> FieldValue { return o.*m; }, true);
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Add(const char* name, float Owner::*m) {
    return Push(name, FieldKind::number, {}, [m](Owner& o, const FieldValue& v) -> FieldResult {
        if (auto* i = std::get_if<int>(&v)) o.*m = static_cast<float>(*i);
        else o.*m = std::get<float>(v);
        return {};
    }, [m](const Owner& o) -> FieldValue { return o.*m; }, false);
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Add(const char* name, std::string Owner::*m) {
    return Push(name, FieldKind::text, {}, [m](Owner& o, const FieldValue& v) -> FieldResult {
        o.*m = std::get<std::string>(v);
        return {};
    }, [m](const Owner& o) -> FieldValue { return o.*m; }, true);
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Add(const char* name, Color Owner::*m) {
    return Push(name, FieldKind::colour, {}, [m](Owner& o, const FieldValue& v) -> FieldResult {
        o.*m = std::get<Color>(v);
        return {};
    }, [m](const Owner& o) -> FieldValue { return o.*m; }, true);
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::Add(const char* name, std::vector<std::string> Owner::*m) {
    return Push(name, FieldKind::textList, {}, [m](Owner& o, const FieldValue& v) -> FieldResult {
        o.*m = std::get<std::vector<std::string>>(v);
        return {};
    }, [m](const Owner& o) -> FieldValue { return o.*m; }, true);
}

template <class Owner>
template <class E>
FieldTable<Owner>& FieldTable<Owner>::AddEnum(const char* name, E Owner::*m, std::vector<std::string> names) {
    std::string fieldName = name;
    std::vector<std::string> copy = names;
    return Push(name, FieldKind::integer, std::move(names),
                [m, copy, fieldName](Owner& o, const FieldValue& v) -> FieldResult {
                    if (auto* t = std::get_if<std::string>(&v)) {
                        for (std::size_t i = 0; i < copy.size(); ++i)
                            if (copy[i] == *t) {
                                o.*m = static_cast<E>(i);
                                return {};
                            }
                        std::string known;
                        for (const auto& n : copy) known += (known.empty() ? "" : ", ") + n;
                        return {"field \"" + fieldName + "\": \"" + *t + "\" is not one of " + known};
                    }
                    const int i = std::get<int>(v);
                    if (i < 0 || i >= static_cast<int>(copy.size()))
                        return {"field \"" + fieldName + "\": " + std::to_string(i) + " is out of range 0.." +
                                std::to_string(copy.size() - 1)};
                    o.*m = static_cast<E>(i);
                    return {};
                },
                [m, copy](const Owner& o) -> FieldValue {
                    const auto i = static_cast<std::size_t>(o.*m);
                    return i < copy.size() ? FieldValue{copy[i]} : FieldValue{static_cast<int>(i)};
                },
                true);
}

template <class Owner>
FieldTable<Owner>& FieldTable<Owner>::AddCustom(const char* name, FieldKind kind,
                                                std::function<FieldResult(Owner&, const FieldValue&)> set,
                                                std::function<FieldValue(const Owner&)> get) {
    return Push(name, kind, {}, std::move(set), std::move(get), true);
}

}  // namespace tf
