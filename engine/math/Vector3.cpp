/*
 * Implements the Vector3 functions that need roots, angles or projection by handing them to the
 * shared templates, which keeps the template header out of Vector3.h.
 */
#include "engine/math/Vector3.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector3 Vector3::normalized() const
{
    return VectorAlgorithms::Normalized(*this);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
{
    return VectorAlgorithms::MoveTowards(current, target, maxDistanceDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to)
{
    return VectorAlgorithms::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis)
{
    // The cross product points along axis or against it depending on the turn, and only that sign
    // is used, so axis need not be unit length. From right to forward around up, the cross is
    // down, the dot -1 and the result -90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength)
{
    return VectorAlgorithms::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal)
{
    return VectorAlgorithms::Project(vector, onNormal);
}

} // namespace engine
