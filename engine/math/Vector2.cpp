/*
 * Implements the 2D vector operations by forwarding to the shared VectorAlgorithms templates,
 * adding only the turn direction needed for signed angles.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector2 Vector2::normalized() const
{
    return VectorAlgorithms::Normalized(*this);
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
{
    return VectorAlgorithms::MoveTowards(current, target, maxDistanceDelta);
}

float Vector2::Angle(Vector2 from, Vector2 to)
{
    return VectorAlgorithms::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to)
{
    // Positive when to lies counter-clockwise of from with y up: (1, 0) to (0, 1) gives 1.
    const float cross = from.x * to.y - from.y * to.x;
    return Angle(from, to) * Mathf::Sign(cross);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength)
{
    return VectorAlgorithms::ClampMagnitude(vector, maxLength);
}

} // namespace engine
