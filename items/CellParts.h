#pragma once

#include <string_view>

namespace engine {
class GameObject;
class RawImage;
class RectTransform;
class Transform;
} // namespace engine

namespace items {

// Finding and making the parts of item cells and screens.
class CellParts {
public:
    CellParts() = delete;

    // The direct child with that name (ordinal), or null.
    static engine::Transform* Child(const engine::Transform& parent, std::string_view name);
    // The first object with that name below `root` (depth first, inactive ones included), or null.
    static engine::Transform* Descendant(const engine::Transform& root, std::string_view name);
    // Anchors (0, 0) to (1, 1), inset `inset` on every side, pivot at the centre.
    static void StretchWithInset(engine::RectTransform& rect, float inset);
    // A new interface object under `parent` with a raw image that never takes the pointer,
    // stretched with `inset`, disabled and last among its siblings.
    static engine::RawImage& NewIcon(engine::Transform& parent, std::string_view name, float inset);
    // The rectangle of an interface object (its transform).
    static engine::RectTransform* RectOf(engine::GameObject& object);
};

} // namespace items
