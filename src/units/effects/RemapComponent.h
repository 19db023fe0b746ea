#pragma once
#include <cstddef>

#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace tf {

// Points a component reference held inside a copied tree at the matching component of
// the copy (same object, same place among its components). References outside the
// copied tree stay as they are.
template <class T>
T* RemapComponent(T* c, const CloneMap& map) {
    if (!c || !c->HasOwner()) return c;
    auto it = map.find(&c->gameObject());
    if (it == map.end()) return c;
    const auto& from = c->gameObject().Components();
    const auto& to = it->second->Components();
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].get() == c) return dynamic_cast<T*>(to[i].get());
    return nullptr;
}

}  // namespace tf
