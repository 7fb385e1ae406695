#pragma once

#include <string_view>

namespace kivra {
class Scene;
}

namespace core {

/// Makes the engine's scene transitions by the names that a configuration uses.
class TransitionFactory {
public:
    /// The scene that leads to `scene`; null for an unknown name.
    static kivra::Scene* createTransition(std::string_view name, float duration, kivra::Scene* scene);
};

}  // namespace core
