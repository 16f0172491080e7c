/*
 * Implements normalising, stepping and projecting for Vector4 by instantiating the shared
 * templates, so w takes part like the other three components.
 */
#include "engine/math/Vector4.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector4 Vector4::normalized() const
{
    return VectorAlgorithms::Normalized(*this);
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta)
{
    return VectorAlgorithms::MoveTowards(current, target, maxDistanceDelta);
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal)
{
    return VectorAlgorithms::Project(vector, onNormal);
}

} // namespace engine
