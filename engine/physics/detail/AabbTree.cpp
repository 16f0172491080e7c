#include "engine/physics/detail/AabbTree.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine::detail {
namespace {

Aabb Union(const Aabb& a, const Aabb& b)
{
    Aabb result;
    for (int i = 0; i < 3; ++i) {
        result.lo[i] = std::min(a.lo[i], b.lo[i]);
        result.hi[i] = std::max(a.hi[i], b.hi[i]);
    }
    return result;
}

// Half the surface area: what a walk pays, on average, for entering the box.
double Area(const Aabb& box)
{
    const double x = static_cast<double>(box.hi[0]) - box.lo[0];
    const double y = static_cast<double>(box.hi[1]) - box.lo[1];
    const double z = static_cast<double>(box.hi[2]) - box.lo[2];
    return x * y + y * z + z * x;
}

// The box grown for a leaf on the move: a margin all round and, towards where it is going, twice
// the step it just made (capped), so that steady movement reinserts it only now and then.
// Subtracting a margin from a float never lands above the value, so the result holds `box`.
Aabb Fattened(const Aabb& box, const Aabb& previous)
{
    Aabb fat;
    for (int i = 0; i < 3; ++i) {
        const float margin = 0.1f + 0.1f * (box.hi[i] - box.lo[i]);
        const float step = 0.5f * ((box.lo[i] + box.hi[i]) - (previous.lo[i] + previous.hi[i]));
        const float ahead = std::clamp(2.0f * step, -4.0f * margin, 4.0f * margin);
        fat.lo[i] = box.lo[i] - (margin + std::max(0.0f, -ahead));
        fat.hi[i] = box.hi[i] + (margin + std::max(0.0f, ahead));
    }
    return fat;
}

} // namespace

int AabbTree::Allocate()
{
    if (m_free < 0) {
        m_nodes.emplace_back();
        return static_cast<int>(m_nodes.size()) - 1;
    }
    const int index = m_free;
    m_free = At(index).parent;
    At(index) = Node {};
    return index;
}

void AabbTree::Free(int index)
{
    Node& node = At(index);
    node.height = -1;
    node.parent = m_free;
    m_free = index;
}

int AabbTree::Insert(const Aabb& box, int payload)
{
    const int leaf = Allocate();
    At(leaf).box = box;
    At(leaf).payload = payload;
    InsertLeaf(leaf);
    return leaf;
}

void AabbTree::Remove(int leaf)
{
    assert(At(leaf).IsLeaf() && At(leaf).height == 0);
    RemoveLeaf(leaf);
    Free(leaf);
}

void AabbTree::Move(int leaf, const Aabb& box)
{
    if (At(leaf).box.Contains(box))
        return;
    const Aabb previous = At(leaf).box;
    RemoveLeaf(leaf);
    At(leaf).box = Fattened(box, previous);
    InsertLeaf(leaf);
}

void AabbTree::InsertLeaf(int leaf)
{
    if (m_root < 0) {
        m_root = leaf;
        At(leaf).parent = -1;
        return;
    }

    // Go down towards the sibling whose pairing with the leaf costs least: the area of the new
    // parent, plus what every ancestor grows by.
    const Aabb box = At(leaf).box;
    int index = m_root;
    while (!At(index).IsLeaf()) {
        const Node& node = At(index);
        const double area = Area(node.box);
        const double combined = Area(Union(node.box, box));
        const double here = 2.0 * combined;
        const double inherited = 2.0 * (combined - area);
        auto descend = [&](int child) {
            const Node& next = At(child);
            const double grown = Area(Union(next.box, box));
            return (next.IsLeaf() ? grown : grown - Area(next.box)) + inherited;
        };
        const double cost1 = descend(node.child1);
        const double cost2 = descend(node.child2);
        if (here < cost1 && here < cost2)
            break;
        index = cost1 < cost2 ? node.child1 : node.child2;
    }

    const int sibling = index;
    const int oldParent = At(sibling).parent;
    const int newParent = Allocate();
    Node& parent = At(newParent);
    parent.parent = oldParent;
    parent.box = Union(box, At(sibling).box);
    parent.height = At(sibling).height + 1;
    parent.child1 = sibling;
    parent.child2 = leaf;
    At(sibling).parent = newParent;
    At(leaf).parent = newParent;
    if (oldParent < 0) {
        m_root = newParent;
    } else if (At(oldParent).child1 == sibling) {
        At(oldParent).child1 = newParent;
    } else {
        At(oldParent).child2 = newParent;
    }
    Refit(At(leaf).parent);
}

void AabbTree::RemoveLeaf(int leaf)
{
    if (leaf == m_root) {
        m_root = -1;
        return;
    }
    const int parent = At(leaf).parent;
    const int grandParent = At(parent).parent;
    const int sibling = At(parent).child1 == leaf ? At(parent).child2 : At(parent).child1;
    if (grandParent < 0) {
        m_root = sibling;
        At(sibling).parent = -1;
        Free(parent);
        return;
    }
    if (At(grandParent).child1 == parent)
        At(grandParent).child1 = sibling;
    else
        At(grandParent).child2 = sibling;
    At(sibling).parent = grandParent;
    Free(parent);
    Refit(grandParent);
}

void AabbTree::Refit(int index)
{
    while (index >= 0) {
        index = Balance(index);
        Node& node = At(index);
        node.height = 1 + std::max(At(node.child1).height, At(node.child2).height);
        node.box = Union(At(node.child1).box, At(node.child2).box);
        index = node.parent;
    }
}

int AabbTree::Balance(int indexA)
{
    Node& a = At(indexA);
    if (a.IsLeaf() || a.height < 2)
        return indexA;
    const int indexB = a.child1;
    const int indexC = a.child2;
    const int balance = At(indexC).height - At(indexB).height;
    if (balance >= -1 && balance <= 1)
        return indexA;

    // Lift the taller child (`up`) into A's place; A keeps its other child and takes the
    // shorter of up's children, up keeps the taller one.
    const bool rightTaller = balance > 1;
    const int indexUp = rightTaller ? indexC : indexB;
    const int indexStay = rightTaller ? indexB : indexC;
    Node& up = At(indexUp);
    const int indexF = up.child1;
    const int indexG = up.child2;
    const bool firstTaller = At(indexF).height > At(indexG).height;
    const int indexTall = firstTaller ? indexF : indexG;
    const int indexShort = firstTaller ? indexG : indexF;

    up.child1 = indexA;
    up.child2 = indexTall;
    up.parent = a.parent;
    a.parent = indexUp;
    if (up.parent < 0) {
        m_root = indexUp;
    } else if (At(up.parent).child1 == indexA) {
        At(up.parent).child1 = indexUp;
    } else {
        At(up.parent).child2 = indexUp;
    }

    a.child1 = indexStay;
    a.child2 = indexShort;
    At(indexShort).parent = indexA;
    a.box = Union(At(indexStay).box, At(indexShort).box);
    a.height = 1 + std::max(At(indexStay).height, At(indexShort).height);
    up.box = Union(a.box, At(indexTall).box);
    up.height = 1 + std::max(a.height, At(indexTall).height);
    return indexUp;
}

} // namespace engine::detail
