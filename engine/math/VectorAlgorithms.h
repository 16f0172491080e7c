/*
 * Computes the length, angle and projection operations for any suitable vector type. Each function
 * deals with a degenerate length before it divides, so zero vectors yield a defined result instead
 * of NaN.
 */
#pragma once

#include "engine/math/Mathf.h"

// The algorithms Vector2, Vector3 and Vector4 share, written once. Only the vector .cpp files
// include this; V needs sqrMagnitude(), V::Dot, V::zero() and the arithmetic operators.
namespace engine::VectorAlgorithms {

template <typename V> V Normalized(V vector)
{
    const float length = std::sqrt(vector.sqrMagnitude());
    // The comparison is also false for a NaN length, which therefore gives zero too.
    return length > 1e-5f ? vector / length : V::zero();
}

template <typename V> V MoveTowards(V current, V target, float maxDistanceDelta)
{
    const V toTarget = target - current;
    const float squaredDistance = toTarget.sqrMagnitude();
    // Zero distance is tested on its own because a negative delta skips the second test and would
    // divide by zero. A negative delta moves away from target; without the sign check its square
    // would pass for a large positive step and jump to target.
    if (squaredDistance == 0.0f
        || (maxDistanceDelta >= 0.0f && squaredDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(squaredDistance) * maxDistanceDelta;
}

template <typename V> float Angle(V from, V to)
{
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient just past 1 for parallel vectors, and acos would then return
    // NaN.
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

template <typename V> V ClampMagnitude(V vector, float maxLength)
{
    const float squaredLength = vector.sqrMagnitude();
    if (squaredLength <= maxLength * maxLength)
        return vector;
    // The squared length exceeds a square here, so it cannot be zero: (3, 4) with maxLength 2
    // becomes (1.2, 1.6).
    return vector / std::sqrt(squaredLength) * maxLength;
}

template <typename V> V Project(V vector, V onNormal)
{
    const float squaredLength = V::Dot(onNormal, onNormal);
    if (squaredLength < Mathf::Epsilon)
        return V::zero();
    // Dividing by the squared length makes up for a normal that is not unit length: (3, 4) onto
    // (2, 0) is 6 / 4 = 1.5, giving (3, 0).
    return onNormal * (V::Dot(vector, onNormal) / squaredLength);
}

} // namespace engine::VectorAlgorithms
