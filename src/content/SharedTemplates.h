#pragma once
#include <vector>

namespace tf {

class World;
class SceneObject;

// Templates units refer to by name: the projectiles ("Arrow", "MagicBolt"), the
// floating number ("DamageNumber") and the ability effects ("Effect_...", content/EffectLooks.h).
std::vector<const SceneObject*> BuildSharedTemplates(World& world);

inline constexpr const char* kDamageNumberTemplate = "DamageNumber";
// How many ready copies the scene's object pool keeps of each shared template.
inline constexpr int kSharedPoolSize = 30;
// Ready copies of the menu's sound player and flying icons.
inline constexpr int kMenuPoolSize = 24;  // automatic play clicks every 0.05 s

}  // namespace tf
