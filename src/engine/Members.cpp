/*
 * Gives named access to C++ variables as JSON: a table of members can be read, written, listed and
 * called by name. Registration stores closures over pointers to the variables, so a read or write
 * acts on their current contents and the variables must outlive the table and the members it hands
 * out. Find resolves a name or list[i] and wraps the setter with a kind check, which the plain
 * setters rely on. Setters and checks report by string: empty means success, otherwise it holds
 * the reason. Call runs an operation only after CheckArgs has accepted its arguments.
 */
#include "engine/Members.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/Math.h"
#include "engine/RichText.h"
#include "engine/SceneObject.h"
#include "engine/Widgets.h"

namespace tf {

// The phrases carry their article because they are set into messages such as "x" is an integer,
// not a text.
const char* MemberKindName(MemberKind kind) {
    switch (kind) {
        case MemberKind::boolean: return "true or false";
        case MemberKind::integer: return "an integer";
        case MemberKind::number: return "a number";
        case MemberKind::text: return "a text";
        case MemberKind::object: return "a scene object";
        case MemberKind::list: return "a list";
        case MemberKind::operation: return "an operation";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new kind is left out.
    return "?";
}

namespace {

// Integers are tested before numbers because is_number is true for them as well.
std::string JsonKind(const MemberValue& v) {
    if (v.is_boolean()) return "true/false";
    if (v.is_number_integer()) return "an integer";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a text";
    if (v.is_array()) return "a list";
    if (v.is_object()) return "an object";
    return "null";
}

// A value as it may be quoted in a one-line message: short, and never an exception for
// bytes that are not UTF-8.
std::string Brief(const MemberValue& v) {
    std::string s = v.dump(-1, ' ', false, MemberValue::error_handler_t::replace);
    constexpr std::size_t kMax = 60;
    if (s.size() <= kMax) return s;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so the cut never splits a character: if
    // a two-byte character fills bytes 59 and 60, the cut moves from 60 to 59.
    std::size_t cut = kMax;
    while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
    return s.substr(0, cut) + "...";
}

// Unsigned values are compared as uint64_t first, since one above INT64_MAX would turn negative
// when read as int64_t and could seem to fit. A number written with a fraction, even 3.0, is
// refused.
bool FitsInt(const MemberValue& v) {
    if (!v.is_number_integer()) return false;
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    const int64_t i = v.get<int64_t>();
    return i >= INT32_MIN && i <= INT32_MAX;
}

// Gives -1 for a character that is no hex digit, which ParseColor takes as a refusal.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers; alpha is 1 when left out.
// "#FF8000" gives 1, 128/255 (about 0.502), 0, 1. List numbers are taken as they are, without
// clamping to 0..1. `out` is written only on success.
bool ParseColor(const MemberValue& v, Color& out) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        float c[4] = {1, 1, 1, 1};
        // Here i is the first digit of a pair and k its channel. The length is 7 or 9, so the
        // digits after # come in whole pairs and i + 1 stays inside the string.
        for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            c[k] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!FitsFloat(v[i])) return false;
            c[i] = v[i].get<float>();
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return false;
}

// Captures the address of the pointer field, not the pointer, so a call finds whatever the field
// points at by then, including null. A field assigned after registration therefore works.
template <class T>
std::function<SceneObject*()> ObjectOf(T** p) {
    return [p]() -> SceneObject* {
        if (!*p) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) return *p;
        else if constexpr (std::is_same_v<T, Transform>) return &(*p)->object();
        else return &(*p)->gameObject();
    };
}

}  // namespace

// The range is tested in double, before narrowing to float: 1e39 is a valid JSON number but has no
// finite float, so it is refused.
bool FitsFloat(const MemberValue& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Returns an empty string when the value fits the kind, otherwise the name of what was found,
// ready to follow "not" in a message. For a list only the outer array is checked, not its
// elements.
std::string CheckJsonKind(MemberKind kind, const MemberValue& v) {
    bool fits = false;
    switch (kind) {
        case MemberKind::boolean: fits = v.is_boolean(); break;
        case MemberKind::integer: fits = FitsInt(v); break;
        case MemberKind::number: fits = FitsFloat(v); break;
        case MemberKind::text: fits = v.is_string(); break;
        case MemberKind::object: fits = v.is_object(); break;
        case MemberKind::list: fits = v.is_array(); break;
        // An operation is called, not assigned, so no JSON value fits it.
        case MemberKind::operation: fits = false; break;
    }
    return fits ? "" : JsonKind(v);
}

// JSON has no infinity or NaN, so these are given as null.
MemberValue FloatJson(float v) {
    if (!std::isfinite(v)) return nullptr;
    // The shortest text that reads back to the same float (the web library has no
    // floating-point to_chars).
    char buf[32];
    // Nine significant digits are enough to restore any float, so the loop ends with a matching
    // text. For 0.1f one digit already does: "0.1" reads back to the same float.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    // The short text is read again as a double, so 0.1f is written out as 0.1 and not as
    // 0.10000000149011612.
    return std::strtod(buf, nullptr);
}

// Writes the form ParseColor reads, with alpha included. Channels are clamped to 0..1 first, so
// each one takes exactly two digits; 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string ColorText(const Color& c) {
    auto byte = [](float f) {
        const float x = f < 0 ? 0 : f > 1 ? 1 : f;
        return static_cast<unsigned>(std::lround(x * 255.f));
    };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Describes an object by the components it has. Keys are shared, and a later block overwrites an
// earlier one: with both a Label and a Picture, "color" is the picture's. "shown" is read from
// activeInHierarchy but written with SetActive, so the value read need not be the one last set.
MemberValue SceneObjectJson(const SceneObject* o) {
    if (!o) return nullptr;
    MemberValue j = MemberValue::object();
    j["shown"] = o->activeInHierarchy();
    if (const Label* l = o->GetComponent<Label>()) {
        // A rich label is read as plain text, while SetSceneObjectJson stores the text it is given
        // unchanged, so what is read may differ from what was set.
        j["text"] = l->richText ? RichTextPlain(l->text) : l->text;
        j["color"] = ColorText(l->color);
    }
    if (const Picture* p = o->GetComponent<Picture>()) {
        j["sprite"] = p->sprite;
        j["color"] = ColorText(p->color);
        j["fill"] = FloatJson(p->fillAmount);
    }
    if (const Slider* s = o->GetComponent<Slider>()) {
        j["value"] = FloatJson(s->value);
        j["max"] = FloatJson(s->maxValue);
    }
    if (const InputField* f = o->GetComponent<InputField>()) j["text"] = f->text;
    return j;
}

// Takes the keys SceneObjectJson writes, in any selection; keys left out keep their values. The
// check pass and the apply pass must accept the same keys, so a new key has to be added to both.
std::string SetSceneObjectJson(SceneObject* o, const MemberValue& v) {
    if (!o) return "there is no scene object there";
    if (!v.is_object()) return "a scene object is set from an object such as {\"shown\": true}, not " + JsonKind(v);
    Label* label = o->GetComponent<Label>();
    Picture* picture = o->GetComponent<Picture>();
    Slider* slider = o->GetComponent<Slider>();
    InputField* field = o->GetComponent<InputField>();
    // Check everything first, so a refused value changes nothing.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        Color c;
        if (k == "shown" && it->is_boolean()) continue;
        if (k == "text" && it->is_string() && (label || field)) continue;
        if (k == "color" && (label || picture) && ParseColor(*it, c)) continue;
        if (k == "sprite" && it->is_string() && picture) continue;
        if ((k == "fill" && picture) || ((k == "value" || k == "max") && slider))
            if (FitsFloat(*it)) continue;
        // An unknown key, a value of the wrong kind and a missing component all end here: "fill"
        // on an object without a Picture is refused even if the number is fine.
        return "\"" + k + "\" cannot be set to " + Brief(*it) + " on \"" + o->name + "\"";
    }
    // The first pass has shown that each key has a component to take it. That is why "text"
    // without a label can use `field` unchecked, and why the result of ParseColor is not tested
    // again.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string& k = it.key();
        if (k == "shown") o->SetActive(it->get<bool>());
        else if (k == "text" && label) label->text = it->get<std::string>();
        else if (k == "text") field->SetText(it->get<std::string>());  // as if typed: filtered, then onValueChanged
        else if (k == "color") {
            Color c;
            ParseColor(*it, c);
            // An object with both a label and a picture has both coloured.
            if (label) label->color = c;
            if (picture) picture->color = c;
        } else if (k == "sprite") picture->sprite = it->get<std::string>();
        else if (k == "fill") picture->fillAmount = it->get<float>();
        else if (k == "max") slider->maxValue = it->get<float>();
        // A value set by code runs no change operation.
        else if (k == "value") slider->value = it->get<float>();
    }
    return "";
}

// ---- registry

void MemberRegistry::Add(Member m) {
    members.push_back(std::move(m));
    const Member& added = members.back();
    // Names must be unique within a table because Find looks members up by name alone and could
    // reach only one of two. A duplicate stops the program at registration, with the owner and
    // name printed.
    if (!names.insert(added.name).second) {
        std::fprintf(stderr, "%s: member \"%s\" registered twice\n", owner.c_str(), added.name.c_str());
        std::abort();
    }
}

namespace {

// A registered member as it is handed out: its setter sees only values of its own kind.
// Wrapped here rather than at registration: a table may hold a thousand members that are
// hardly ever looked up.
Member Checked(const Member& m) {
    // Works on a copy, so the table keeps its unwrapped setter and repeated lookups don't stack
    // checks. A member without a setter stays without one.
    Member out = m;
    if (out.set && out.kind != MemberKind::operation)
        out.set = [kind = out.kind, set = std::move(out.set), name = out.name](const MemberValue& v) {
            // Tests the kind before the stored setter runs, so that setter can convert without
            // checking: a text sent to an int field is answered with a message and never reaches
            // get<int>.
            const std::string got = CheckJsonKind(kind, v);
            if (!got.empty()) return "\"" + name + "\" is " + MemberKindName(kind) + ", not " + got;
            return set(v);
        };
    return out;
}

}  // namespace

void MemberRegistry::Field(std::string name, bool* p) {
    // With `keeps` false, registration does nothing: the Field overloads and Computed all return
    // before building a member.
    if (!keeps) return;
    Computed(std::move(name), MemberKind::boolean, [p] { return MemberValue(*p); }, [p](const MemberValue& v) {
        *p = v.get<bool>();
        return std::string();
    });
}

void MemberRegistry::Field(std::string name, int* p) {
    if (!keeps) return;
    // The FitsInt check made by Checked keeps get<int> from cutting off a larger number.
    Computed(std::move(name), MemberKind::integer, [p] { return MemberValue(*p); }, [p](const MemberValue& v) {
        *p = v.get<int>();
        return std::string();
    });
}

void MemberRegistry::Field(std::string name, float* p) {
    if (!keeps) return;
    // Reads go through FloatJson, so a float holding infinity or NaN reads as null, a value the
    // setter's kind check would refuse.
    Computed(std::move(name), MemberKind::number, [p] { return FloatJson(*p); }, [p](const MemberValue& v) {
        *p = v.get<float>();
        return std::string();
    });
}

void MemberRegistry::Field(std::string name, std::string* p) {
    if (!keeps) return;
    Computed(std::move(name), MemberKind::text, [p] { return MemberValue(*p); }, [p](const MemberValue& v) {
        *p = v.get<std::string>();
        return std::string();
    });
}

// Object fields need the `object` resolver, which Computed does not fill in, so they build the
// member themselves. Setting one changes the object pointed at, never the pointer. While the
// pointer is null, reading gives null and setting returns a message.
#define TF_OBJECT_FIELD(T)                                                              \
    void MemberRegistry::Field(std::string name, T** p) {                               \
        if (!keeps) return;                                                             \
        Member m;                                                                       \
        m.name = std::move(name);                                                       \
        m.kind = MemberKind::object;                                                    \
        m.object = ObjectOf(p);                                                         \
        m.get = [o = m.object] { return SceneObjectJson(o()); };                        \
        m.set = [o = m.object](const MemberValue& v) { return SetSceneObjectJson(o(), v); };   \
        Add(std::move(m));                                                              \
    }
TF_OBJECT_FIELD(SceneObject)
TF_OBJECT_FIELD(Transform)
TF_OBJECT_FIELD(Label)
TF_OBJECT_FIELD(Picture)
TF_OBJECT_FIELD(Slider)
TF_OBJECT_FIELD(InputField)
#undef TF_OBJECT_FIELD

void MemberRegistry::Field(std::string name, std::vector<SceneObject*>* p) {
    // The list has no setter, so it cannot be replaced as a whole; its objects are changed one at
    // a time through list[i], which Find builds from objectAt.
    if (!keeps) return;
    Member m;
    m.name = std::move(name);
    m.kind = MemberKind::list;
    m.itemKind = MemberKind::object;
    m.size = [p] { return p->size(); };
    // An index past the end gives null, like an empty slot, so a read yields null and a write is
    // refused by SetSceneObjectJson.
    m.objectAt = [p](std::size_t i) { return i < p->size() ? (*p)[i] : nullptr; };
    m.get = [p] {
        MemberValue a = MemberValue::array();
        for (const SceneObject* o : *p) a.push_back(SceneObjectJson(o));
        return a;
    };
    Add(std::move(m));
}

void MemberRegistry::Field(std::string name, std::vector<Label*>* p) {
    if (!keeps) return;
    Member m;
    m.name = std::move(name);
    m.kind = MemberKind::list;
    m.itemKind = MemberKind::object;
    m.size = [p] { return p->size(); };
    // Resolves a label to its object; the null test must come before gameObject() is called on the
    // entry.
    m.objectAt = [p](std::size_t i) -> SceneObject* {
        return i < p->size() && (*p)[i] ? &(*p)[i]->gameObject() : nullptr;
    };
    m.get = [p] {
        MemberValue a = MemberValue::array();
        for (const Label* l : *p) a.push_back(SceneObjectJson(l ? &l->gameObject() : nullptr));
        return a;
    };
    Add(std::move(m));
}

void MemberRegistry::Field(std::string name, std::vector<int>* p) {
    if (!keeps) return;
    Member m;
    m.name = std::move(name);
    m.kind = MemberKind::list;
    m.itemKind = MemberKind::integer;
    m.size = [p] { return p->size(); };
    m.get = [p] { return MemberValue(*p); };
    // The kind check has only proved that v is an array, so each element is tested here. The new
    // list is built aside and moved in at the end: [1, "x"] is refused and the old contents stay.
    m.set = [p](const MemberValue& v) {
        std::vector<int> out;
        for (const MemberValue& e : v) {
            if (!FitsInt(e)) return "a list of integers, not one holding " + Brief(e);
            out.push_back(e.get<int>());
        }
        *p = std::move(out);
        return std::string();
    };
    Add(std::move(m));
}

void MemberRegistry::Field(std::string name, std::vector<std::string>* p) {
    if (!keeps) return;
    Member m;
    m.name = std::move(name);
    m.kind = MemberKind::list;
    m.itemKind = MemberKind::text;
    m.size = [p] { return p->size(); };
    m.get = [p] { return MemberValue(*p); };
    // Follows the integer list: one element that is not a text refuses the whole list and leaves
    // the old one in place.
    m.set = [p](const MemberValue& v) {
        std::vector<std::string> out;
        for (const MemberValue& e : v) {
            if (!e.is_string()) return "a list of texts, not one holding " + Brief(e);
            out.push_back(e.get<std::string>());
        }
        *p = std::move(out);
        return std::string();
    };
    Add(std::move(m));
}

void MemberRegistry::Computed(std::string name, MemberKind kind, std::function<MemberValue()> get,
                              std::function<std::string(const MemberValue&)> set) {
    // The bool, int, float and string fields come through here too. An empty `set` makes the
    // member read-only, as Checked adds no setter of its own.
    if (!keeps) return;
    Member m;
    m.name = std::move(name);
    m.kind = kind;
    m.get = std::move(get);
    m.set = std::move(set);
    Add(std::move(m));
}

// Looks up "name" or "name[i]" and returns a member of its own, not a reference into the table.
// The index is only parsed here; its range is tested when the element is used, since the list may
// grow or shrink in between.
std::optional<Member> MemberRegistry::Find(std::string_view name, std::string* error) const {
    auto fail = [&](std::string why) -> std::optional<Member> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    std::string_view base = name;
    std::optional<std::size_t> index;
    if (const auto open = name.find('['); open != std::string_view::npos) {
        // The bracket must close at the end and hold something. "items[3]" has open 5 and size 8,
        // so one digit is taken from position 6; "items[]" gives 7 > 6 and is refused.
        if (name.back() != ']' || open + 2 > name.size() - 1)
            return fail("\"" + std::string(name) + "\": an element is written list[i]");
        const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
        std::size_t i = 0;
        // from_chars stops at the first character it cannot use, so the end pointer is compared
        // too: "1x" would otherwise pass as 1. A minus sign or a number too big for size_t fails
        // as well.
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        if (ec != std::errc() || ptr != digits.data() + digits.size())
            return fail("\"" + std::string(name) + "\": the index must be a whole number");
        base = name.substr(0, open);
        index = i;
    }
    const Member* found = nullptr;
    for (const Member& m : members)
        if (m.name == base) found = &m;
    if (!found) return fail(owner + " has no member \"" + std::string(base) + "\"");
    if (!index) return Checked(*found);
    if (found->kind != MemberKind::list) return fail("\"" + std::string(base) + "\" is not a list");
    const std::size_t i = *index;
    Member e;
    e.name = std::string(name);
    e.kind = found->itemKind;
    // The closures below hold this copy by value, so the element stays usable after Find returns.
    // Its checked setter also serves writes to single elements.
    const Member list = Checked(*found);
    if (list.objectAt) {
        e.object = [list, i] { return list.objectAt(i); };
        e.get = [obj = e.object] { return SceneObjectJson(obj()); };
        e.set = [obj = e.object](const MemberValue& v) { return SetSceneObjectJson(obj(), v); };
    } else {
        // Lists of plain values have no access by element, so the whole list is read and one entry
        // picked; past the end the result is null.
        e.get = [list, i] {
            MemberValue all = list.get();
            return i < all.size() ? all[i] : MemberValue();
        };
        if (list.set)
            e.set = [list, i](const MemberValue& v) {
                // Writes one element by reading the list, replacing the entry and setting the
                // whole list again, so the list's own setter judges the new value. Putting "x"
                // into [1, 2] is refused there and changes nothing.
                MemberValue all = list.get();
                if (i >= all.size()) return std::string("index out of range");
                all[i] = v;
                return list.set(all);
            };
    }
    return e;
}

// Names come in the order of registration, without the owner in front.
std::vector<std::string> MemberRegistry::Names() const {
    std::vector<std::string> out;
    for (const Member& m : members) out.push_back(m.name);
    return out;
}

// Finds a member for an operation's argument, in this table or its neighbour. A name that starts
// with a table's owner and a dot is looked up in that table alone, and a failure there is final.
// With owner "shop", "shop.title" asks that table for "title".
std::optional<Member> MemberRegistry::FindArgument(std::string_view name, std::string* error) const {
    for (const MemberRegistry* t : {this, neighbour})
        if (t && name.size() > t->owner.size() && name.starts_with(t->owner) && name[t->owner.size()] == '.')
            return t->Find(name.substr(t->owner.size() + 1), error);
    // For a name without an owner this table wins when both have it; the neighbour is asked only
    // after a miss.
    if (auto own = Find(name)) return own;
    if (neighbour)
        if (auto other = neighbour->Find(name)) return other;
    // Both lookups failed, so the own one is repeated just for its reason, and the neighbour's
    // owner is added to show that it was searched too.
    std::string why;
    Find(name, &why);
    if (error) *error = neighbour ? why + " (nor has " + neighbour->owner + ")" : why;
    return std::nullopt;
}

// Null covers several cases alike: an unknown name, a member that is not an object, and an object
// field that is null at the moment.
SceneObject* MemberRegistry::ObjectNamed(const std::string& name) const {
    const auto m = FindArgument(name);
    return m && m->object ? m->object() : nullptr;
}

// Returns the first reason the call cannot be made, or an empty string. It runs nothing, so it can
// be used to test a call beforehand.
std::string MemberRegistry::CheckArgs(const Member& m, const MemberValue& args) const {
    if (m.kind != MemberKind::operation) return "\"" + m.name + "\" is a field, not an operation";
    if (!args.is_array()) return "the arguments of \"" + m.name + "\" are a list";
    if (args.size() != m.args.size())
        return "\"" + m.name + "\" takes " + std::to_string(m.args.size()) + " argument(s), not " +
               std::to_string(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        const MemberKind k = m.args[i];
        // An object argument is passed as the name of a member, not as a JSON object, so it is
        // resolved by FindArgument and skips the kind check below. Whether the pointer behind it
        // is null is not tested here.
        if (k == MemberKind::object) {
            if (!args[i].is_string()) return "argument " + std::to_string(i) + " of \"" + m.name + "\" names a scene object";
            std::string why;
            const auto target = FindArgument(args[i].get<std::string>(), &why);
            if (!target) return why;
            if (!target->object) return "\"" + target->name + "\" is not a scene object";
            continue;
        }
        const std::string got = CheckJsonKind(k, args[i]);
        if (!got.empty())
            return "argument " + std::to_string(i) + " of \"" + m.name + "\" is " + MemberKindName(k) + ", not " + got;
    }
    return "";
}

// The operation runs only with the right number and kinds of arguments. An empty result means it
// was run; nothing it produces is passed back.
std::string MemberRegistry::Call(const Member& m, const MemberValue& args) const {
    std::string why = CheckArgs(m, args);
    if (!why.empty()) return why;
    m.call(args);
    return "";
}

}  // namespace tf
