/*
 * Stores the points of a line and computes the box that encloses them. Point access goes through
 * CheckIndex, which logs a bad index and lets the caller carry on with a harmless result. The
 * points are read as world or object coordinates depending on m_useWorldSpace, and bounds() has to
 * respect that choice.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

LineRenderer::LineRenderer() = default;

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositionCount(int count)
{
    if (count < 0) {
        Debug::LogError("LineRenderer.positionCount: " + std::to_string(count) + " is negative (" + name() + ")");
        return;
    }
    m_positions.resize(static_cast<size_t>(count));
}

bool LineRenderer::CheckIndex(int index) const
{
    if (index >= 0 && index < positionCount())
        return true;
    Debug::LogError("LineRenderer: point " + std::to_string(index) + " is outside the " + std::to_string(positionCount())
        + " points (" + name() + ")");
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const
{
    return CheckIndex(index) ? m_positions[static_cast<size_t>(index)] : Vector3::zero();
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (CheckIndex(index))
        m_positions[static_cast<size_t>(index)] = position;
}

Bounds LineRenderer::localBounds() const
{
    if (m_positions.empty())
        return Bounds();
    // Starts at the first point, so the box does not take in the origin by accident.
    Bounds box(m_positions.front(), Vector3::zero());
    for (const Vector3& point : m_positions)
        box.Encapsulate(point);
    // The setters accept negative widths. Widths 0.5 and -2 with multiplier 3 pass 6 to Expand.
    box.Expand(Mathf::Max(Mathf::Abs(m_startWidth), Mathf::Abs(m_endWidth)) * Mathf::Abs(m_widthMultiplier));
    return box;
}

Bounds LineRenderer::bounds() const
{
    if (m_positions.empty())
        return Bounds(transform().position(), Vector3::zero());
    // World-space points already give a world box, so the transform plays no part.
    return m_useWorldSpace ? localBounds() : Renderer::bounds();
}

} // namespace engine
