#pragma once

namespace engine {
class Component;
class Transform;
} // namespace engine

namespace board {

class TransformUtility {
public:
    TransformUtility() = delete;

    // The first child of the component's transform; null without children.
    static engine::Transform* FirstChild(const engine::Component& component);
};

} // namespace board
