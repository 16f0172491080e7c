#pragma once

#include "engine/math/Bounds.h"

#include <cmath>
#include <vector>

namespace engine::detail {

// An axis-aligned box by its corners, in the floats of the colliders' cached bounds.
struct Aabb {
    float lo[3] = {};
    float hi[3] = {};

    // The corners as Bounds::min() and max() give them.
    static Aabb Of(const Bounds& bounds)
    {
        const Vector3 low = bounds.min();
        const Vector3 high = bounds.max();
        return { { low.x, low.y, low.z }, { high.x, high.y, high.z } };
    }
    bool IsFinite() const
    {
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(lo[i]) || !std::isfinite(hi[i]))
                return false;
        }
        return true;
    }
    // As Bounds::Intersects: touching counts.
    bool Touches(const Aabb& other) const
    {
        for (int i = 0; i < 3; ++i) {
            if (!(lo[i] <= other.hi[i] && hi[i] >= other.lo[i]))
                return false;
        }
        return true;
    }
    bool Contains(const Aabb& other) const
    {
        for (int i = 0; i < 3; ++i) {
            if (other.lo[i] < lo[i] || other.hi[i] > hi[i])
                return false;
        }
        return true;
    }
};

// A bounding-volume hierarchy over boxes that come and go and move: each leaf holds a box a
// little larger than the one it was given (its "fat" box), so that a small move leaves the tree
// alone and a larger one reinserts the leaf. Inserts pick the sibling that grows the surface
// area least and rotations keep the tree balanced, so walks stay logarithmic. A fat box always
// holds its leaf's latest box, so a walk whose node test is monotone in the box (passes for any
// box that holds one it passes for) finds every leaf whose own box passes.
class AabbTree {
public:
    // Adds a leaf for the box with the payload; returns the leaf's id. A box seen for the first
    // time is kept as it is: a collider that never moves costs nothing extra.
    int Insert(const Aabb& box, int payload);
    void Remove(int leaf);
    // The leaf's box is now `box`; reinserts it, with room to move on, when it left its fat box.
    void Move(int leaf, const Aabb& box);
    void SetPayload(int leaf, int payload) { m_nodes[static_cast<size_t>(leaf)].payload = payload; }
    int Height() const { return m_root < 0 ? 0 : m_nodes[static_cast<size_t>(m_root)].height + 1; }

    // Walks the nodes whose box passes `test(box, key)`, nearer keys first, and calls
    // `leaf(payload)` for each leaf reached. A node whose key exceeds `limit` at the time it is
    // taken from the stack is skipped, so a leaf call may lower the limit to cut the walk short.
    // Leaf calls must not change the tree.
    template<typename Test, typename Leaf>
    void Walk(Test&& test, const double& limit, Leaf&& leaf) const;

private:
    struct Node {
        Aabb box;
        int parent = -1;
        int child1 = -1; // -1 on a leaf
        int child2 = -1;
        int height = 0;  // 0 on a leaf; -1 on a free node
        int payload = -1;
        bool IsLeaf() const { return child1 < 0; }
    };
    struct Pending {
        int node;
        double key;
    };

    int Allocate();
    void Free(int index);
    void InsertLeaf(int leaf);
    void RemoveLeaf(int leaf);
    // Rebalances the subtree at the index by one rotation when needed; returns its new root.
    int Balance(int index);
    // Fixes boxes, heights and balance from the index up to the root.
    void Refit(int index);
    Node& At(int index) { return m_nodes[static_cast<size_t>(index)]; }
    const Node& At(int index) const { return m_nodes[static_cast<size_t>(index)]; }

    std::vector<Node> m_nodes;
    int m_root = -1;
    int m_free = -1; // free nodes, linked through parent
    mutable std::vector<Pending> m_stack;
};

template<typename Test, typename Leaf>
void AabbTree::Walk(Test&& test, const double& limit, Leaf&& leaf) const
{
    double key = 0.0;
    if (m_root < 0 || !test(At(m_root).box, key))
        return;
    m_stack.clear();
    m_stack.push_back({ m_root, key });
    while (!m_stack.empty()) {
        const Pending pending = m_stack.back();
        m_stack.pop_back();
        if (pending.key > limit)
            continue;
        const Node& node = At(pending.node);
        if (node.IsLeaf()) {
            leaf(node.payload);
            continue;
        }
        double key1 = 0.0;
        double key2 = 0.0;
        const bool meets1 = test(At(node.child1).box, key1);
        const bool meets2 = test(At(node.child2).box, key2);
        // The nearer child goes on the stack last, so it is taken first.
        if (meets1 && meets2) {
            if (key1 <= key2) {
                m_stack.push_back({ node.child2, key2 });
                m_stack.push_back({ node.child1, key1 });
            } else {
                m_stack.push_back({ node.child1, key1 });
                m_stack.push_back({ node.child2, key2 });
            }
        } else if (meets1) {
            m_stack.push_back({ node.child1, key1 });
        } else if (meets2) {
            m_stack.push_back({ node.child2, key2 });
        }
    }
}

} // namespace engine::detail
