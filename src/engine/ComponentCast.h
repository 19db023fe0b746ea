#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#include "engine/Component.h"

namespace tf {

// dynamic_cast<T*>(component), remembered. A dynamic_cast walks the component's bases and
// compares type names every time, and finding components by type is done for every object a
// layout, a search or a frame passes. Whether a type is a T never changes, so each thread
// keeps the answer for every type it has met (up to 64 per T; past that it asks again).
template <class T>
T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    if constexpr (!std::is_base_of_v<Component, std::remove_cv_t<T>>) {
        return dynamic_cast<T*>(c);  // an interface beside Component: a cross-cast
    } else {
        struct Answer {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        constexpr std::size_t kSlots = 64;
        thread_local Answer seen[kSlots];
        const std::type_info* type = &typeid(*c);
        std::size_t i = (reinterpret_cast<std::uintptr_t>(type) >> 3) % kSlots;
        for (std::size_t probe = 0; probe < kSlots; ++probe, i = (i + 1) % kSlots) {
            Answer& a = seen[i];
            if (!a.type) {
                a.is = dynamic_cast<T*>(c) != nullptr;
                a.type = type;
            }
            if (a.type == type) return a.is ? static_cast<T*>(c) : nullptr;
        }
        return dynamic_cast<T*>(c);
    }
}

}  // namespace tf
