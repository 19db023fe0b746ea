#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tf {

using MemberValue = nlohmann::ordered_json;

class SceneObject;
struct Transform;
struct Label;
struct Picture;
struct Slider;
struct InputField;
struct AudioSource;
struct Color;

// What a member holds or takes, for checks made before anything runs.
enum class MemberKind { boolean, integer, number, text, object, list, operation };
const char* MemberKindName(MemberKind kind);

// One member of a controller by its game name: a field read and written as a JSON value,
// or an operation called with JSON arguments. Scene objects read as {"shown": b, ...the
// values of its widget}; lists as arrays; `list[i]` reaches one element.
struct Member {
    std::string name;
    MemberKind kind = MemberKind::integer;
    MemberKind itemKind = MemberKind::integer;  // lists: the kind of the elements

    std::function<MemberValue()> get;
    // Empty on success, else what is wrong. Not set: the field is read-only.
    std::function<std::string(const MemberValue&)> set;
    // Scene-object fields (and their lists, by index): the object itself, may be null.
    std::function<SceneObject*()> object;
    std::function<SceneObject*(std::size_t)> objectAt;
    std::function<std::size_t()> size;

    // Operations: the kinds of the arguments, in order, and the call (arguments checked).
    std::vector<MemberKind> args;
    std::function<void(const MemberValue& args)> call;
};

// A JSON value's fit for a member kind: empty when it fits, otherwise what it is instead.
// An integer fits a number; a scene-object argument is named by a member name (text).
std::string CheckJsonKind(MemberKind kind, const MemberValue& value);
// A JSON number a float can hold: finite and inside the float range.
bool FitsFloat(const MemberValue& value);

// A scene object and its widgets as JSON: {"shown": activeInHierarchy, then a label's
// seen `text` (markup applied) and `color`, a picture's `sprite`, `color`, `fill`, a
// slider's `value` and `max`, an input field's `text`}.
MemberValue SceneObjectJson(const SceneObject* object);
// Writes `shown` and the widget values given; unknown keys are refused.
std::string SetSceneObjectJson(SceneObject* object, const MemberValue& value);
// A float as the JSON number of its shortest text (0.7f reads back as 0.7, not 0.699999988).
MemberValue FloatJson(float v);
// Colours travel as "#RRGGBBAA".
std::string ColorText(const Color& c);

// Whether a table keeps what is registered with it. One that keeps nothing still lets its
// owners register, and so wire whatever they wire alongside (hooks, start-up steps), but
// nothing can be looked up in it: for a world no tool reaches.
enum class MemberTable { kept, none };

// The member table of one controller (a controller with its parts).
// Each owner registers its own members next to their declarations:
//   members.Field("OpenWindowTime", &OpenWindowTime);
//   members.Operation("OpenTutors", [this](int n) { OpenTutors(n); });
class MemberRegistry {
public:
    explicit MemberRegistry(std::string owner, MemberTable table = MemberTable::kept)
        : owner(std::move(owner)), keeps(table == MemberTable::kept) {}
    // Operations call back into their table, and `names` views the members' own names.
    MemberRegistry(const MemberRegistry&) = delete;
    MemberRegistry& operator=(const MemberRegistry&) = delete;

    void Field(std::string name, bool* p);
    void Field(std::string name, int* p);
    void Field(std::string name, float* p);
    void Field(std::string name, std::string* p);
    void Field(std::string name, SceneObject** p);
    void Field(std::string name, Transform** p);
    void Field(std::string name, Label** p);
    void Field(std::string name, Picture** p);
    void Field(std::string name, Slider** p);
    void Field(std::string name, InputField** p);
    void Field(std::string name, std::vector<SceneObject*>* p);
    void Field(std::string name, std::vector<Label*>* p);  // a list of the labels' objects
    void Field(std::string name, std::vector<int>* p);
    void Field(std::string name, std::vector<std::string>* p);
    // A value read through a function (and written through one, when given).
    void Computed(std::string name, MemberKind kind, std::function<MemberValue()> get,
                  std::function<std::string(const MemberValue&)> set = {});

    // An operation; the argument kinds come from the callable's parameters (bool, int,
    // float, std::string, SceneObject*: named by a scene-object member of this table or of
    // a neighbour's, see `Neighbour`).
    template <class F>
    void Operation(std::string name, F&& f) {
        if (!keeps) return;
        AddOperation(std::move(name), std::function(std::forward<F>(f)));
    }

    // The member `name`, or element `base[i]` of a list (a member made for the lookup).
    // Empty when there is none; `error` then says why.
    std::optional<Member> Find(std::string_view name, std::string* error = nullptr) const;
    // Every member name, in registration order.
    std::vector<std::string> Names() const;
    const std::string& Owner() const { return owner; }
    bool Keeps() const { return keeps; }
    // Another controller's table whose scene objects this table's operations may take:
    // named bare (this table is looked at first) or as `Owner.name`. The neighbour must
    // outlive the calls made through this table.
    void Neighbour(const MemberRegistry* other) { neighbour = other; }
    // The member a scene-object argument names (see `Neighbour`); empty with the reason.
    std::optional<Member> FindArgument(std::string_view name, std::string* error = nullptr) const;

    // Runs an operation whose arguments fit (checked here again); empty or the error.
    std::string Call(const Member& m, const MemberValue& args) const;
    // Checks the arguments of a call without running it.
    std::string CheckArgs(const Member& m, const MemberValue& args) const;

private:
    void Add(Member m);

    template <class T>
    static constexpr MemberKind ArgKind() {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, bool>) return MemberKind::boolean;
        else if constexpr (std::is_same_v<U, int>) return MemberKind::integer;
        else if constexpr (std::is_same_v<U, float>) return MemberKind::number;
        else if constexpr (std::is_same_v<U, std::string>) return MemberKind::text;
        else if constexpr (std::is_same_v<U, SceneObject*>) return MemberKind::object;
        else static_assert(sizeof(U) == 0, "operation arguments are bool, int, float, std::string or SceneObject*");
    }
    template <class T>
    T Arg(const MemberValue& v) const {
        using U = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<U, SceneObject*>) return ObjectNamed(v.get<std::string>());
        else if constexpr (std::is_same_v<U, float>) return v.get<float>();
        else return v.get<U>();
    }
    SceneObject* ObjectNamed(const std::string& name) const;

    template <class... A>
    void AddOperation(std::string name, std::function<void(A...)> f) {
        Member m;
        m.name = std::move(name);
        m.kind = MemberKind::operation;
        m.args = {ArgKind<A>()...};
        m.call = [this, f = std::move(f)](const MemberValue& args) {
            CallWith(f, args, std::index_sequence_for<A...>{});
        };
        Add(std::move(m));
    }
    template <class... A, std::size_t... I>
    void CallWith(const std::function<void(A...)>& f, const MemberValue& args, std::index_sequence<I...>) const {
        f(Arg<A>(args[I])...);
    }

    std::string owner;
    bool keeps = true;
    // A deque: a registered member never moves, so `names` can view its name. A table may
    // hold a thousand members and be made again for every scene.
    std::deque<Member> members;
    std::unordered_set<std::string_view> names;  // of `members`: each is registered once
    const MemberRegistry* neighbour = nullptr;
};

}  // namespace tf
