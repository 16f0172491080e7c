/*
 * Walks a transform and its ancestors through parent(), either copying each node's address and
 * local values into links or comparing them with the copies. Record replaces the whole stamp;
 * Matches reads just the first m_depth links.
 */
#include "engine/physics/detail/ChainStamp.h"

#include "engine/core/Transform.h"

#include <cstring>

namespace engine::detail {
namespace {

// Bitwise: any write that changes a bit counts as a change, and a NaN equals itself.
template<typename T>
bool Same(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

} // namespace

const ChainStamp::Link& ChainStamp::At(int index) const
{
    return index < kInlineLinks ? m_links[index] : m_deepLinks[static_cast<size_t>(index - kInlineLinks)];
}

bool ChainStamp::Matches(const Transform& transform) const
{
    if (m_depth == 0)
        return false;
    const Transform* node = &transform;
    for (int i = 0; i < m_depth; ++i) {
        const Link& link = At(i);
        // The address is compared first: if the chain has become shorter, node is null here and
        // the test fails before it is dereferenced.
        if (node != link.transform || !Same(node->localPosition(), link.position)
            || !Same(node->localRotation(), link.rotation) || !Same(node->localScale(), link.scale))
            return false;
        node = node->parent();
    }
    // The walk must also end at the root: a new ancestor above the recorded ones leaves node
    // non-null.
    return node == nullptr;
}

void ChainStamp::Record(const Transform& transform)
{
    m_depth = 0;
    m_deepLinks.clear();
    for (const Transform* node = &transform; node; node = node->parent()) {
        const Link link { node, node->localPosition(), node->localRotation(), node->localScale() };
        if (m_depth < kInlineLinks)
            m_links[m_depth] = link;
        else
            m_deepLinks.push_back(link);
        ++m_depth;
    }
}

} // namespace engine::detail
