#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class Transform;

namespace detail {

// The local values along a transform's parent chain. It matches again exactly when nothing on
// the chain changed: no local value, no parent, no depth. Cheap to check, so that cached world
// shapes can be trusted without recomputing them.
class ChainStamp {
public:
    bool Matches(const Transform& transform) const;
    void Record(const Transform& transform);
    void Clear() { m_depth = 0; }

private:
    struct Link {
        const Transform* transform = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static constexpr int kInlineLinks = 3;
    const Link& At(int index) const;

    Link m_links[kInlineLinks];
    std::vector<Link> m_deepLinks; // past the inline ones
    int m_depth = 0;
};

} // namespace detail
} // namespace engine
